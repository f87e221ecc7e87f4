/*
 * Checks how the practice tools' settings are kept in practice.ini, both through PracticeIni alone
 * and through the whole window. The direct tests call read() with the program folder, set values,
 * call write(), which takes no path of its own, and compare the outcome with what Qt's QSettings
 * makes of the same file. The window tests put files or folders in place, start a Form1, work its
 * menu actions and close it, then look at the files on disk, the player's state and the dialogs
 * shown. The restart tests rely on close() having put the settings on disk before the next start()
 * reads them.
 */
#include "form1_fixture.h"

#include <QElapsedTimer>
#include <QSettings>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "app/click_label.h"
#include "app/practice_ini.h"
#include "real_input.h"

namespace {

using PracticeIniTest = Form1Test;

// Names and values as learners' files and hand edits give them: the file is the one the
// toolkit's QSettings reads and writes, in both directions.
const QStringList kAwkwardKeys{
    "热身舞示范.wmv", "a b=c;d.mp4", "back\\slash[1].mkv", "50%.webm", " lead and trail .mp4 ",
    "tab\there.mp4",  "@at.mp4",     "#hash.mp4",          "💃.mp4",    "Upper.MP4",
    "quote\"d.mp4",   "comma,s.mp4", "line\nbreak.mp4",    "general",  "%U0041.mp4"};
const QStringList kAwkwardValues{"on",      "50,75,100",    " spaced ",    "a;b",        "@at",
                                 "@@twice", "quote\"d",     "back\\slash", "two\nlines", "中文",
                                 "x=y",     "\x01control1", "tab\t",       "💃"};

// A close that waits without end fails the test instead of holding up the suite.
class Watchdog {
public:
    // The pointer in what is kept, not the text, so the text must outlive the watchdog; the string
    // literals passed here do.
    explicit Watchdog(const char* what, std::chrono::seconds limit)
        : thread_([this, what, limit] {
              std::unique_lock lock(mutex_);
              // The predicate is tested before the first wait and after every wake-up, so a finish
              // that comes before this thread starts waiting is not missed, and a spurious wake-up
              // does not count as one. False means the limit passed with finished_ still unset.
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "FAIL: %s did not end within %llds\n", what,
                               static_cast<long long>(limit.count()));
                  // Ends the whole test process with status 1, running no destructors or exit
                  // handlers: the main thread is the one that is stuck, so an orderly exit could
                  // hang as well.
                  std::_Exit(1);
              }
          })
    {
    }
    // Leaving the scope calls the watchdog off. This also happens when a failed ASSERT returns
    // from the test early.
    ~Watchdog()
    {
        {
            // The flag changes under the mutex so that the change cannot fall between the waiter's
            // check and its going to sleep, which would lose the notification and leave join()
            // waiting for the full limit.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        // A std::thread destroyed while still joinable terminates the program, and the thread uses
        // the mutex and the flag until it returns.
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last because members are initialised in order of declaration: the thread starts
    // running in the constructor and needs the mutex, the condition and the flag to exist already.
    std::thread thread_;
};

// Any text can be a key, a file name with spaces, CJK, "=", ";", "\" or "[" included.
TEST_F(PracticeIniTest, ValuesComeBackUnderTheKeysTheyWereWrittenWith)
{
    const QStringList names{"热身舞示范.wmv", "a b=c;d.mp4", "back\\slash[1].mkv", "50%.webm"};
    PracticeIni written;
    // Reading comes first even when there is nothing to read, since this call is what names the
    // folder that write() saves to.
    written.read(programDir());
    for (const QString& name : names) written.setValue("mirror", name, "on");
    written.setValue("tools", "speedLadder", "50,75,100");
    written.setValue("tools", "countIn", "3");
    written.setValue("tools", "countIn", QString());  // removed again
    ASSERT_TRUE(written.write());

    // A second object, so the values must come from the file and not from the memory of the one
    // that wrote them.
    PracticeIni read;
    read.read(programDir());
    for (const QString& name : names)
        EXPECT_EQ(read.value("mirror", name), "on") << name.toStdString();
    EXPECT_EQ(read.value("tools", "speedLadder"), "50,75,100");
    EXPECT_EQ(read.value("tools", "countIn"), "");
    // A key that was never set reads as an empty string, just like the one removed above.
    EXPECT_EQ(read.value("mirror", "other.wmv"), "");
}

// Two halves: what PracticeIni writes must be read alike by QSettings, then what QSettings writes
// must be read alike by PracticeIni.
TEST_F(PracticeIniTest, TheFileIsTheToolkitsIniInBothDirections)
{
    PracticeIni written;
    written.read(programDir());
    // There are 15 keys and 14 values, so the index wraps: key 14 gets value 14 % 14 = 0, which is
    // "on".
    for (qsizetype i = 0; i < kAwkwardKeys.size(); ++i)
        written.setValue("mirror", kAwkwardKeys[i], kAwkwardValues[i % kAwkwardValues.size()]);
    // Here the names are plain numbers, "0" to "13", so a failure points at the value and not at
    // its key.
    for (qsizetype i = 0; i < kAwkwardValues.size(); ++i)
        written.setValue("tools", QString::number(i), kAwkwardValues[i]);
    ASSERT_TRUE(written.write());
    {
        const QSettings settings(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
        ASSERT_EQ(settings.status(), QSettings::NoError);
        // 15 + 14 = 29 keys: none was lost, split in two or merged with another.
        EXPECT_EQ(settings.allKeys().size(), kAwkwardKeys.size() + kAwkwardValues.size());
        for (qsizetype i = 0; i < kAwkwardKeys.size(); ++i)
            EXPECT_EQ(settings.value("mirror/" + kAwkwardKeys[i]).toString(),
                      kAwkwardValues[i % kAwkwardValues.size()])
                << kAwkwardKeys[i].toStdString();
        // QSettings splits an unquoted value at its commas, and toString() of a list of several
        // items is empty. So "50,75,100" passes only if it was written in quotes.
        for (qsizetype i = 0; i < kAwkwardValues.size(); ++i)
            EXPECT_EQ(settings.value("tools/" + QString::number(i)).toString(), kAwkwardValues[i])
                << kAwkwardValues[i].toStdString();
    }

    // With the old file gone, all that is read below was written by QSettings.
    QFile::remove(PracticeIni::pathIn(programDir()));
    {
        // The block matters: QSettings saves its pending changes at the latest in its destructor,
        // and PracticeIni must not read before that.
        QSettings settings(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
        // Shifted by one against the first half, so keys meet other values: key 0 gets value 1,
        // "50,75,100", and key 13 wraps to value 14 % 14 = 0.
        for (qsizetype i = 0; i < kAwkwardKeys.size(); ++i)
            settings.setValue("last-segment/" + kAwkwardKeys[i],
                              kAwkwardValues[(i + 1) % kAwkwardValues.size()]);
        settings.setValue("language/choice", "en");
    }
    PracticeIni read;
    read.read(programDir());
    for (qsizetype i = 0; i < kAwkwardKeys.size(); ++i)
        EXPECT_EQ(read.value("last-segment", kAwkwardKeys[i]),
                  kAwkwardValues[(i + 1) % kAwkwardValues.size()])
            << kAwkwardKeys[i].toStdString();
    EXPECT_EQ(read.value("language", "choice"), "en");
}

// What a hand gives the file: comments, blanks around "=", a list without quotes, a key twice.
TEST_F(PracticeIniTest, AHandEditedFileReadsAsTheToolkitReadsIt)
{
    // Also in here: a UTF-8 byte order mark before the first comment, both kinds of line ending, a
    // comment after a value, and key names with % escapes. Of the two buildUp lines the later one
    // wins, so "all" is expected and not "1".
    writeFile("practice.ini",
              "\xEF\xBB\xBF; my settings\r\n[tools]\r\n  countIn = 3 ; three seconds\r\n"
              "speedLadder = 50, 75 ,100\r\nbuildUp=1\r\nbuildUp=all\r\n\r\n"
              "[mirror]\nclass%20one.wmv=\"on\"\n%U70ED%U8EAB.wmv=on\n");
    const QSettings settings(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
    PracticeIni ini;
    ini.read(programDir());
    const std::pair<const char*, const char*> keys[] = {
        {"tools/countIn", "3"},    {"tools/speedLadder", "50,75,100"},
        {"tools/buildUp", "all"},  {"mirror/class one.wmv", "on"},
        {"mirror/热身.wmv", "on"},
    };
    for (const auto& [key, value] : keys) {
        // Splits at the first slash: "tools/countIn" gives the group "tools" and the name
        // "countIn".
        const QString group = QString::fromUtf8(key).section('/', 0, 0);
        const QString name = QString::fromUtf8(key).section('/', 1);
        EXPECT_EQ(ini.value(group, name), QString::fromUtf8(value)) << key;
        const QVariant stored = settings.value(QString::fromUtf8(key));
        // QSettings returns the unquoted speed list as three trimmed items; joined with commas
        // they give "50,75,100", the form in which PracticeIni returns it.
        EXPECT_EQ(stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(',')
                                                            : stored.toString(),
                  QString::fromUtf8(value))
            << key;
    }
}

// Nothing another program leaves in the program folder holds up a write: not a folder by the
// name of the toolkit's old lock, nor a junk lock file, at the close or in mid-session.
TEST_F(PracticeIniTest, NoLockInTheFolderHoldsUpTheClose)
{
    // Kept as functions because each leftover has to be made inside the loop, after the one from
    // the round before is cleared away.
    const std::pair<const char*, std::function<void()>> leftovers[] = {
        {"a folder practice.ini.lock", [&] { QDir(programDir()).mkdir("practice.ini.lock"); }},
        {"a junk practice.ini.lock", [&] { writeFile("practice.ini.lock", "junk\n"); }},
    };
    // Each literal is broken after \xAB because a hex escape takes in all hex digits that follow
    // and would swallow the 0 of "0:5". The records end at 5 s and 9 s.
    const QString lesson = makeTutorial("lesson",
                                        "Part:\xA9\xAB"
                                        "0:5/5\r\nPart:\xA9\xAB"
                                        "0:9/9\r\n\r\n");
    for (const auto& [what, leave] : leftovers) {
        SCOPED_TRACE(what);
        // The leftover may be a folder or a file, so both ways of removing it are tried; the one
        // that does not fit does nothing. The junk file could not be written while the folder of
        // that name was still there.
        QDir(programDir() + "/practice.ini.lock").removeRecursively();
        QFile::remove(programDir() + "/practice.ini.lock");
        QFile::remove(PracticeIni::pathIn(programDir()));
        leave();
        Form1& w = start(lesson);
        ASSERT_TRUE(real_input::showActive(w));
        QElapsedTimer took;
        took.start();
        {
            // Covers the block up to Ctrl+Q. A close that hangs ends the process after 10 s, while
            // one that is merely slow gets through and fails the 5 s check below.
            const Watchdog watchdog(what, std::chrono::seconds(10));
            // Leaving the tutorial in its second segment writes at once.
            real_input::doubleClick(w.leftlist[1]);
            ASSERT_EQ(w.allnowline, 1);
            w.stopnum->trigger();
            // Read while the window is still open, so this value cannot come from the write at the
            // close. "1" is the second segment, counted from 0.
            ASSERT_EQ(QSettings(PracticeIni::pathIn(programDir()), QSettings::IniFormat)
                          .value("last-segment/lesson.wmv")
                          .toString(),
                      "1");
            // practice.ini was removed before the start, so the count-in is off and one press sets
            // the 1 second looked for after the close.
            w.countin->trigger();
            real_input::key(&w, Qt::Key_Q, Qt::ControlModifier);
        }
        EXPECT_LT(took.elapsed(), 5000);
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(dialogs.shown.isEmpty());
        const QSettings written(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
        EXPECT_EQ(written.value("tools/countIn").toString(), "1");
        EXPECT_EQ(written.value("last-segment/lesson.wmv").toString(), "1");
    }
}

// A file that cannot be read or understood counts as empty, and the next write replaces it with
// exactly what is held then.
TEST_F(PracticeIniTest, ADamagedFileReadsAsEmptyAndIsWrittenAfresh)
{
    // In the second case the tools section itself is well formed, yet countIn must still read as
    // empty: one broken section header discards the whole file, not just the part after it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"section never closed", "[tools\ncountIn=3\n"},
        {"section never closed, later keys", "[tools]\ncountIn=3\n[mirror\na.wmv=on\n"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeFile("practice.ini", bytes);
        PracticeIni ini;
        ini.read(programDir());
        EXPECT_EQ(ini.value("tools", "countIn"), "");
        ini.setValue("tools", "buildUp", "2");
        ASSERT_TRUE(ini.write());
        const QSettings rewritten(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
        EXPECT_EQ(rewritten.status(), QSettings::NoError);
        // The countIn of the damaged file must not come back: the write holds nothing but what was
        // set since the read.
        EXPECT_EQ(rewritten.allKeys(), QStringList{"tools/buildUp"});
    }
}

TEST_F(PracticeIniTest, AFileThatCannotBeReadOrWrittenIsDamagedAndTheWriteSaysSo)
{
    // A folder of that name can be neither read nor written as a file, whatever rights the user
    // running the tests has.
    QDir(programDir()).mkdir("practice.ini");
    PracticeIni ini;
    ini.read(programDir());
    ini.setValue("tools", "countIn", "3");
    EXPECT_FALSE(ini.write());
    // The failed write must leave what it found in place, not delete it to make room.
    EXPECT_TRUE(QFileInfo(PracticeIni::pathIn(programDir())).isDir());
}

// The window keeps the tools' choices from one run to the next, and the mirror per video.
TEST_F(PracticeIniTest, TheToolsAndTheMirroredVideosSurviveARestart)
{
    const QString lesson = makeTutorial("lesson",
                                        "Part:\xA9\xAB"
                                        "0:5/5\r\nPart:\xA9\xAB"
                                        "0:9/9\r\n\r\n");
    const QString other = writeFile("clips/other.wmv", "video");
    // The same file name in another folder: the mirror is stored under the bare name,
    // "lesson.wmv", so this video is expected to be mirrored too.
    const QString sameName = writeFile("clips/lesson.wmv", "video");
    Form1& first = start(lesson);
    // Three presses go through 1 and 2 to 3 seconds. Below, one press sets the ladder 50, 75, 100,
    // and four take the build-up through two, three and four segments to "all".
    for (int i = 0; i < 3; ++i) first.countin->trigger();
    first.speedladder->trigger();
    for (int i = 0; i < 4; ++i) first.buildup->trigger();
    first.mirrorview->trigger();
    EXPECT_TRUE(player.mirrored);
    first.close();

    const QSettings ini(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("tools/countIn").toString(), "3");
    EXPECT_EQ(ini.value("tools/speedLadder").toString(), "50,75,100");
    EXPECT_EQ(ini.value("tools/buildUp").toString(), "all");
    EXPECT_EQ(ini.value("mirror/lesson.wmv").toString(), "on");

    struct Case {
        QString media;
        bool mirrored;
    };
    // The unmirrored video comes first on purpose: its close writes the file again, and the entry
    // for lesson.wmv has to survive that for the next case to pass.
    for (const Case& c : {Case{other, false}, Case{lesson, true}, Case{sameName, true}}) {
        Form1& w = start(c.media);
        EXPECT_EQ(player.mirrored, c.mirrored) << c.media.toStdString();
        EXPECT_EQ(w.mirrorview->isChecked(), c.mirrored);
        EXPECT_EQ(w.practice.countIn, 3);
        EXPECT_TRUE(w.countin->text().startsWith("复读前倒数：3秒"));
        EXPECT_TRUE(w.buildup->text().startsWith("累加练习：从第一段起"));
        w.close();
    }
    // Mirror off forgets the video.
    Form1& w = start(lesson);
    // The stored "on" has already checked the item at the start, so this press turns the mirror
    // off.
    w.mirrorview->trigger();
    w.close();
    // An invalid QVariant means the key is absent, not stored as "off" or as an empty value.
    EXPECT_EQ(QSettings(PracticeIni::pathIn(programDir()), QSettings::IniFormat)
                  .value("mirror/lesson.wmv"),
              QVariant());
}

// system.txt keeps its eight lines, byte for byte, whatever the tools are set to.
TEST_F(PracticeIniTest, SystemTxtIsTheSameWithTheToolsOnOrOff)
{
    const QString lesson = makeTutorial("lesson",
                                        "Part:\xA9\xAB"
                                        "0:5/5\r\nPart:\xA9\xAB"
                                        "0:9/9\r\n\r\n");
    // The reference run: opened and closed without touching a tool.
    start(lesson).close();
    const QByteArray toolsOff = readFile("system.txt");
    Form1& w = start(lesson);
    for (QAction* item : {w.mirrorview, w.countin, w.speedladder, w.buildup}) item->trigger();
    w.close();
    EXPECT_EQ(readFile("system.txt"), toolsOff);
    EXPECT_EQ(toolsOff.count("\r\n"), 8);
}

// A damaged practice.ini starts every tool off and is written afresh at close; nothing else
// is affected.
TEST_F(PracticeIniTest, ADamagedPracticeIniStartsEveryToolOff)
{
    // The second case is a well-formed file whose values are not among the choices the tools
    // offer. The binary one gives its length because it begins with a NUL byte, where a QByteArray
    // made from the bare literal would end.
    const std::pair<const char*, QByteArray> cases[] = {
        {"broken section", "[tools\ncountIn=3\nspeedLadder=50,75,100\nbuildUp=2\n"},
        {"foreign values", "[tools]\ncountIn=banana\nspeedLadder=1,2,3\nbuildUp=-1\n"},
        {"binary", QByteArray("\x00\xff\xfe[[=\x01\n\x7f", 10)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeFile("practice.ini", bytes);
        // Volume and repeat count are set here so that the checks below show system.txt is still
        // read when practice.ini is not usable.
        writeFile("system.txt", "vol:80\r\nrepnumber:3\r\n");
        Form1& w = start();
        EXPECT_EQ(w.practice.countIn, 0);
        EXPECT_EQ(w.practice.ladder, 0);
        EXPECT_EQ(w.practice.buildUp, 0);
        EXPECT_EQ(w.volum, 80);
        EXPECT_EQ(w.replaynumber, 3);
        w.close();
        const QSettings rewritten(PracticeIni::pathIn(programDir()), QSettings::IniFormat);
        EXPECT_EQ(rewritten.status(), QSettings::NoError);
        // A tool that is off is written out as "off", so the key exists after the close.
        EXPECT_EQ(rewritten.value("tools/countIn").toString(), "off");
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
}

// The seamless jump back starts on, in a fresh program folder and after a damaged or foreign
// value; the learner's "off" holds from one run to the next, and so does turning it on again.
TEST_F(PracticeIniTest, SeamlessRepeatStartsOnAndTheLearnersChoiceSurvivesARestart)
{
    // The empty entry stands for no file at all. The last one does say "off", but its broken
    // section makes the whole file count as empty, so the default, on, applies.
    for (const QByteArray& stored : {QByteArray(), QByteArray("[tools]\nseamless=maybe\n"),
                                     QByteArray("[tools\nseamless=off\n")}) {
        SCOPED_TRACE(stored.toStdString());
        if (!stored.isEmpty()) writeFile("practice.ini", stored);
        // Set to the opposite of what is expected, so that true can only come from the window's
        // start.
        player.seamless = false;
        Form1& w = start();
        EXPECT_TRUE(player.seamless);
        EXPECT_TRUE(w.seamlessrepeat->isChecked());
        w.close();
        // After the last round this also gives the run below a folder without stored settings.
        QFile::remove(PracticeIni::pathIn(programDir()));
    }
    Form1& first = start();
    EXPECT_TRUE(first.seamlessrepeat->shortcut().isEmpty());
    first.seamlessrepeat->trigger();
    EXPECT_FALSE(player.seamless);
    EXPECT_FALSE(first.seamlessrepeat->isChecked());
    first.close();
    EXPECT_EQ(QSettings(PracticeIni::pathIn(programDir()), QSettings::IniFormat)
                  .value("tools/seamless")
                  .toString(),
              "off");

    // Again the opposite, so that false shows the stored choice was passed on to the player.
    player.seamless = true;
    Form1& again = start();
    EXPECT_FALSE(player.seamless);
    EXPECT_FALSE(again.seamlessrepeat->isChecked());
    again.seamlessrepeat->trigger();
    EXPECT_TRUE(player.seamless);
    again.close();
    EXPECT_EQ(QSettings(PracticeIni::pathIn(programDir()), QSettings::IniFormat)
                  .value("tools/seamless")
                  .toString(),
              "on");
}

// The two settings files are written independently: failing on one brings up a single message with
// its full path and does not keep the other from being saved.
TEST_F(PracticeIniTest, APracticeIniThatCannotBeWrittenIsNamedAndSystemTxtStillWritten)
{
    QDir(programDir()).mkdir("practice.ini");
    Form1& w = start();
    EXPECT_EQ(w.practice.countIn, 0);
    w.close();
    // Comparing the whole list also proves that no second dialog appeared, neither at the start,
    // when the folder could not be read, nor at the close.
    EXPECT_EQ(dialogs.shown,
              QStringList{"系统提示 ...|系统提示：练习设置没有保存，无法写入 "
                          + PracticeIni::pathIn(programDir())});
    EXPECT_TRUE(readFile("system.txt").startsWith("vol:"));
}

}  // namespace
