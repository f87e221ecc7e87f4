/*
 * Drives the window that lists the tutorial videos in the MV folder, from opening it to what the
 * player and the main form do afterwards. A test first stores what the learner will do in the
 * window, then opens it through the form; the stored action runs while the window is open, and the
 * checks that follow see the state after it has closed. Later tests leave a tutorial in the
 * middle, reopen it, and check whether going on from the last segment is offered, how the answer
 * is applied and when nothing is offered.
 */
#include "form1_fixture.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include "app/click_label.h"
#include "playback/media_player.h"
#include "playback/tutorial_library.h"
#include "real_input.h"
#include "web_tools/site_address.h"

namespace {

// Two points, at 5 and 9 seconds, closed by an empty line. They make a first segment from 0 to 5
// and a second from 5 to 9, which is why a test that seeks to 7 is in the second.
QByteArray twoRecords()
{
    return gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", "0:9/9") + "\r\n";
}

void press(QWidget* widget, int key)
{
    // The event goes straight to the widget and is handled before sendEvent returns, so neither
    // focus nor an active window is needed and the result can be checked on the next line.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class TutorialLibraryTest : public Form1Test {
protected:
    // What the learner does once the library is open.
    void inLibrary(std::function<void(TutorialLibrary&)> act)
    {
        // The action is copied into the hook because it runs only later, when the form opens the
        // window. The cast is unchecked: the next modal window has to be the library.
        dialogs.inModal = [act](QDialog& window) { act(static_cast<TutorialLibrary&>(window)); };
    }

    static void doubleClick(TutorialLibrary& library, const QString& name)
    {
        // value(0) gives a null pointer when no row has exactly this name. The assertion then
        // leaves this helper only, and the calling test runs on.
        QListWidgetItem* item = library.File1->findItems(name, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The row is made current before the signal is sent by hand, as a real double click would
        // have done.
        library.File1->setCurrentItem(item);
        emit library.File1->itemDoubleClicked(item);
    }
};

TEST_F(TutorialLibraryTest, ListsTheTutorialVideosOfTheMvFolder)
{
    for (const char* name : {"b.WMV", "a.wmv", "c.asf", "D.ASF", "e.mp3", "a.txt", "f.avi", "g.mp4",
                             "H.WEBM", "i.Mkv", "j.mov", "k.flac", "l.m4a", "m.MP4.txt"})
        writeFile(QString("MV/") + name, "x");
    // A folder whose name ends like a video must not be listed.
    QDir().mkpath(home.path() + "/MV/folder.wmv");
    // A tutorial whose original was moved away stays in the list.
    ASSERT_TRUE(QFile::link(home.path() + "/moved.mp4", home.path() + "/MV/n.mp4"));
    Form1& w = start();
    QStringList listed;
    inLibrary([&](TutorialLibrary& library) {
        EXPECT_EQ(library.windowTitle(), "说明：双击打开...");
        EXPECT_EQ(library.Frame1->title(), " 教程视频列表 ");
        for (int row = 0; row < library.File1->count(); ++row)
            listed << library.File1->item(row)->text();
    });
    w.alllist->trigger();
    EXPECT_EQ(dialogs.modalRuns, 1);
    // The order ignores case, so a.wmv comes before b.WMV and D.ASF follows c.asf. The last suffix
    // decides: m.MP4.txt is left out, and so are the sound files.
    EXPECT_EQ(listed,
              QStringList({"a.wmv", "b.WMV", "c.asf", "D.ASF", "f.avi", "g.mp4", "H.WEBM", "i.Mkv",
                           "j.mov", "n.mp4"}));
}

TEST_F(TutorialLibraryTest, DoubleClickStartsTheTutorialAndClosesTheLibrary)
{
    const QString song = writeFile("song.mp3", "x");
    // Only the last suffix is replaced to find the annotation: a.b.wmv belongs to a.b.txt, not to
    // a.txt.
    const struct {
        const char* video;
        const char* annotation;
    } cases[] = {
        {"lesson.wmv", "lesson.txt"}, {"a.b.wmv", "a.b.txt"}, {"Lesson.WMV", "Lesson.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        writeFile(QString("MV/") + c.video, "video");
        writeFile(QString("MV/") + c.annotation, twoRecords());
        // Each case gets its own player and form, so nothing played in one case shows up in the
        // next. The form is declared after the player it refers to and is therefore destroyed
        // before it.
        FakePlayer fresh;
        Form1 w(fresh, dialogs, shell, programDir());
        w.startUp(song, 1920 * 15);
        bool closedByStart = false;
        inLibrary([&](TutorialLibrary& library) {
            EXPECT_FALSE(fresh.playing);  // opening paused the song
            doubleClick(library, c.video);
            // Read while the action still runs, which shows that starting the tutorial itself
            // accepted the window, and not something that came after the action.
            closedByStart = library.result() == QDialog::Accepted;
        });
        w.alllist_Click();
        EXPECT_TRUE(closedByStart);
        EXPECT_EQ(w.nowplayfile, home.path() + "/MV/" + c.video);
        EXPECT_TRUE(w.ismv);
        // The song that was playing before the tutorial is still remembered here.
        EXPECT_EQ(w.nowPlayfile2, song);
        EXPECT_EQ(fresh.url(), w.nowplayfile);
        EXPECT_TRUE(fresh.playing);
        // Closing plays on, which for the new tutorial is the resume path.
        EXPECT_EQ(w.panelText("sbr1Msg2"), "播放继续");
        EXPECT_EQ(w.sl2, "---");
    }
}

TEST_F(TutorialLibraryTest, EnterStartsOnlyASelectedVideo)
{
    makeTutorial("lesson", twoRecords());
    Form1& w = start();
    inLibrary([&](TutorialLibrary& library) {
        // With no row selected, Return must do nothing. The selected row is then started with
        // Key_Enter, the key of the number pad, so both keys are covered.
        library.File1->clearSelection();
        press(library.File1, Qt::Key_Return);
        EXPECT_FALSE(w.isplaying);
        library.File1->setCurrentRow(0);
        press(library.File1, Qt::Key_Enter);
    });
    w.alllist_Click();
    EXPECT_EQ(w.nowplayfile, home.path() + "/MV/lesson.wmv");
    EXPECT_TRUE(w.isplaying);
}

TEST_F(TutorialLibraryTest, AVideoWithoutAnnotationIsRefusedAndTheLibraryStaysOpen)
{
    writeFile("MV/bare.wmv", "x");
    Form1& w = start(writeFile("song.mp3", "x"));
    int closings = 0;
    inLibrary([&](TutorialLibrary& library) {
        QObject::connect(&library, &QDialog::finished, [&] { ++closings; });
        // Opening the library has already paused the song, so the list of commands is emptied
        // here. Whatever it holds afterwards was caused by the double click.
        player.commands.clear();
        doubleClick(library, "bare.wmv");
        EXPECT_EQ(closings, 0);
        EXPECT_TRUE(player.commands.isEmpty());
    });
    w.alllist_Click();
    EXPECT_EQ(
        dialogs.shown,
        QStringList(
            {"系统提示 ...|系统提示：如果打开不支持段落慢放的媒体，请在“文件”菜单选择“打开媒体”，"
             "教程列表只支持asf、wmv、mp4、m4v、mov、webm、mkv、avi、flv、mpg、mpeg、ts、m2ts、"
             "mts、3gp、ogv及vob格式的文件，必须存在同名的txt文本文件；检查一下文件夹："
             + home.path() + "/MV"}));
    EXPECT_EQ(w.nowplayfile, home.path() + "/song.mp3");
}

// A video that is gone, moved away from under its link or removed since the list was read, is
// named; nothing stops and the library stays open.
TEST_F(TutorialLibraryTest, AVideoThatIsGoneIsNamedWhenOpened)
{
    const QString original = writeFile("Videos/clip.mp4", "video");
    ASSERT_TRUE(QFile::link(original, home.path() + "/MV/clip.mp4"));
    // The annotation exists, so the missing video is the only reason left to refuse. Of the two
    // videos, clip.mp4 is a link whose target is gone before the library opens.
    writeFile("MV/clip.txt", "\r\n");
    makeTutorial("removed", twoRecords());
    Form1& w = start(writeFile("song.mp3", "x"));
    ASSERT_TRUE(QFile::remove(original));
    int closings = 0;
    inLibrary([&](TutorialLibrary& library) {
        QObject::connect(&library, &QDialog::finished, [&] { ++closings; });
        // Removed only now, when the list has been filled, so the row is still there to be
        // double-clicked.
        ASSERT_TRUE(QFile::remove(home.path() + "/MV/removed.wmv"));
        player.commands.clear();
        doubleClick(library, "clip.mp4");
        doubleClick(library, "removed.wmv");
        EXPECT_EQ(closings, 0);
        EXPECT_TRUE(player.commands.isEmpty());
    });
    w.alllist_Click();
    // For the link, the message names the file it pointed to, not the link in the MV folder; for
    // the plain file it names the path in that folder.
    EXPECT_EQ(dialogs.shown,
              QStringList(
                  {"系统提示 ...|系统提示：视频文件已不存在：" + original,
                   "系统提示 ...|系统提示：视频文件已不存在：" + home.path() + "/MV/removed.wmv"}));
    EXPECT_EQ(w.nowplayfile, home.path() + "/song.mp3");
}

TEST_F(TutorialLibraryTest, EscapeResumesWhatWasPlayingOrPaused)
{
    const QString song = writeFile("song.mp3", "x");
    // A song that was paused before the library opened also plays on after Esc, while with nothing
    // playing the stopped screen comes back.
    const struct {
        const char* situation;
        bool playing, pausedBefore;
    } cases[] = {{"playing", true, false}, {"paused", true, true}, {"stopped", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        FakePlayer fresh;
        Form1 w(fresh, dialogs, shell, programDir());
        w.siteStoppedScreen = true;
        w.startUp(c.playing ? song : QString(), 1920 * 15);
        if (c.pausedBefore) w.pausenum_Click();
        bool closed = false;
        inLibrary([&](TutorialLibrary& library) {
            QObject::connect(&library, &QDialog::rejected, [&] { closed = true; });
            press(library.File1, Qt::Key_Escape);
        });
        w.alllist->trigger();
        EXPECT_TRUE(closed);
        EXPECT_EQ(w.isplaying, c.playing);
        // P2 is hidden while something plays and shown when the form is stopped.
        EXPECT_EQ(w.P2->isHidden(), c.playing);
        if (c.playing) {
            EXPECT_TRUE(fresh.playing);
            EXPECT_EQ(w.panelText("sbr1Msg2"), "播放继续");
        } else {
            EXPECT_EQ(fresh.url(), stoppedScreenAddress(0, w.SoftVer1, w.guangaoWord));
        }
    }
}

TEST_F(TutorialLibraryTest, PlayWithNothingToPlayOpensTheLibrary)
{
    makeTutorial("lesson", twoRecords());
    Form1& w = start();
    inLibrary([](TutorialLibrary& library) {
        library.File1->setCurrentRow(0);
        press(library.File1, Qt::Key_Return);
    });
    // Nothing was opened before, so Play has no file to start and opens the library instead; the
    // choice made there plays at once.
    w.playnum_Click();
    EXPECT_EQ(dialogs.modalRuns, 1);
    EXPECT_TRUE(w.isplaying);
    EXPECT_EQ(player.url(), home.path() + "/MV/lesson.wmv");
}

// Left in its seventh segment, a tutorial reopened from the library offers to go on there;
// Enter goes on, Esc starts from the beginning.
TEST_F(TutorialLibraryTest, ReopeningATutorialLeftInTheMiddleOffersItsSegment)
{
    // Eight points, 5 seconds apart from 5 to 40. The seventh segment runs from 30 to 35 and has
    // index 6, since indexes count from 0 and the question counts from 1.
    QByteArray records;
    for (int s = 5; s <= 40; s += 5)
        records += gbkRecord(
            "Part:",
            QByteArray("0:" + QByteArray::number(s) + "/" + QByteArray::number(s)).constData());
    makeTutorial("lesson", records + "\r\n");
    player.length = 60;
    const QString question = "系统提示 ...|从上次的段落继续？(第7段)";
    for (bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "Enter" : "Esc");
        form.reset();
        // The next form needs a video in the player, so a new one is supplied if the old one went
        // with the last form.
        if (!player.video) player.video = player.newVideo();
        // The place kept in the first round would otherwise still be there in the second.
        QFile::remove(home.path() + "/practice.ini");
        Form1& w = start(home.path() + "/MV/lesson.wmv");
        w.Timer3_Timer();
        w.seekTo(32);  // in the segment from 30 to 35, record index 6
        ASSERT_EQ(w.allnowline, 6);
        inLibrary([&](TutorialLibrary& library) { doubleClick(library, "lesson.wmv"); });
        // Opening the tutorial directly may have left messages or answers behind; from here on
        // only the reopening counts.
        dialogs.shown.clear();
        dialogs.enterMeant.clear();
        dialogs.answers = {goOn};
        w.alllist_Click();
        ASSERT_EQ(dialogs.shown, QStringList{question});
        EXPECT_EQ(dialogs.enterMeant, QList{UserDialogs::EnterMeans::Ok});
        // Going on keeps index 6 and starts at that segment's beginning, 30, not at 32 where the
        // tutorial was left.
        EXPECT_EQ(w.allnowline, goOn ? 6 : 0);
        EXPECT_EQ(w.NowLine1, goOn ? 30 : 0);
        EXPECT_EQ(player.position, goOn ? 30 : 0);
        EXPECT_TRUE(player.playing);

        // Kept across a restart of the program.
        form.reset();
        if (!player.video) player.video = player.newVideo();
        Form1& again = start(writeFile("song.mp3", "x"));
        dialogs.shown.clear();
        inLibrary([&](TutorialLibrary& library) { doubleClick(library, "lesson.wmv"); });
        again.alllist_Click();
        // Asked in both rounds: answering Esc and starting from the beginning does not make the
        // program forget the seventh segment.
        EXPECT_EQ(dialogs.shown, QStringList{question});
    }
}

// The question comes before the tutorial plays: it waits paused on its first frame, with no
// play counted, until the learner answers; then it plays from the segment chosen, in repeat
// mode counted in there.
TEST_F(TutorialLibraryTest, TheTutorialWaitsOnItsFirstFrameForTheAnswer)
{
    QByteArray records;
    for (int s = 5; s <= 40; s += 5)
        records += gbkRecord(
            "Part:",
            QByteArray("0:" + QByteArray::number(s) + "/" + QByteArray::number(s)).constData());
    makeTutorial("lesson", records + "\r\n");
    writeFile("system.txt", "replaymode:True\r\nrepnumber:3\r\n");
    player.length = 60;
    for (bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "Enter" : "Esc");
        form.reset();
        if (!player.video) player.video = player.newVideo();
        // The place is stored as an index from 0, so 6 is the segment the question calls the
        // seventh.
        writeFile("practice.ini", "[tools]\ncountIn=2\n[last-segment]\nlesson.wmv=6\n");
        Form1& w = start();
        ASSERT_TRUE(real_input::showActive(w));
        inLibrary([](TutorialLibrary& library) { QTest::keyClick(library.File1, Qt::Key_Return); });
        // The starting values are the opposite of what is expected below, so the checks fail if
        // the question is never asked and the hook never fills them in.
        struct {
            bool playing = true, ticking = true, pausedPicture = false, logo = true;
            double position = -1;
        } asked;
        dialogs.whileAsking = [&] {
            asked = {player.playing, w.Timer3->isActive(), !w.P2->isHidden(), !w.Pic1->isHidden(),
                     player.position};
        };
        dialogs.shown.clear();
        dialogs.answers = {goOn};
        real_input::key(&w, Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(dialogs.shown, QStringList{"系统提示 ...|从上次的段落继续？(第7段)"});
        EXPECT_FALSE(asked.playing);
        EXPECT_EQ(asked.position, 0);
        EXPECT_FALSE(asked.ticking) << "no play is counted meanwhile";
        EXPECT_TRUE(asked.pausedPicture);
        EXPECT_FALSE(asked.logo) << "the first frame shows";

        // The seventh segment starts at the sixth point, 30 seconds. The count-in begins there
        // with the player still paused, and shows the 2 set by countIn.
        const double start = goOn ? 30 : 0;
        EXPECT_EQ(w.NowLine1, start);
        EXPECT_TRUE(w.countInRunning());
        EXPECT_FALSE(player.playing);
        EXPECT_EQ(player.position, start);
        EXPECT_EQ(player.overlay.countdown, "2");
        real_input::key(&w, Qt::Key_Space);  // skips the count-in
        EXPECT_TRUE(player.playing);
        EXPECT_EQ(player.position, start);
        EXPECT_TRUE(w.Timer3->isActive());
    }
    // The hook refers to variables of the loop that are gone by now, so it must not be called
    // again.
    dialogs.whileAsking = nullptr;
}

// Nothing to go on from: the first segment, a tutorial played to its end, a place the points
// no longer reach, or a file of places that cannot be read.
TEST_F(TutorialLibraryTest, NoOfferWhereThereIsNothingToGoOnFrom)
{
    makeTutorial("lesson", twoRecords());
    player.length = 20;
    // Opens the tutorial directly, lets the caller leave it in some way, reopens it from the
    // library and returns what was shown on reopening. practice.ini is not removed between calls,
    // so each call starts from what the one before has stored.
    const auto leaveAndReopen = [&](const std::function<void(Form1&)>& leave) {
        form.reset();
        if (!player.video) player.video = player.newVideo();
        Form1& w = start(home.path() + "/MV/lesson.wmv");
        w.Timer3_Timer();
        leave(w);
        dialogs.shown.clear();
        inLibrary([&](TutorialLibrary& library) { doubleClick(library, "lesson.wmv"); });
        w.alllist_Click();
        return dialogs.shown;
    };
    EXPECT_EQ(leaveAndReopen([](Form1&) {}), QStringList());
    EXPECT_EQ(leaveAndReopen([](Form1& w) {
                  w.seekTo(7);
                  w.PlayStateChange(MediaPlayer::MediaEnded);
              }),
              QStringList());
    // The same helper does see one question when the tutorial is left at 7, in its second segment,
    // so the empty lists around it are not empty merely because nothing is ever asked.
    EXPECT_EQ(leaveAndReopen([](Form1& w) { w.seekTo(7); }).size(), 1);

    // Index 9 means the tenth segment.
    writeFile("practice.ini", "[last-segment]\nlesson.wmv=9\n");
    EXPECT_EQ(leaveAndReopen([](Form1&) {}), QStringList()) << "two points hold no 10th segment";
    // The length is given because the bytes begin with a zero, at which a plain C string would
    // end.
    writeFile("practice.ini", QByteArray("\0\xff[[[\n=\x01", 8));
    EXPECT_EQ(leaveAndReopen([](Form1&) {}), QStringList());
}

}  // namespace
