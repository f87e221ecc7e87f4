#include "tutorial_fixture.h"

#include <QDir>

#include "app/click_label.h"
#include "real_input.h"

namespace {

using AnnotationFileTest = TutorialTest;

TEST_F(AnnotationFileTest, InsertsLandInTimeOrderAndTheFileMatchesByteForByte)
{
    Form1& w = startTutorial(gbkRecord("Jazz:002", "0:50.20/50.2") + "\r\n", false, 3, 245);
    for (double at : {12.5, 95.75, 0.5, 30.25}) {
        w.SongDo = at;
        double gate = at;
        w.AddPart2txt(gate);
    }
    // Seconds are rounded before the fraction is appended: 95.75 leaves 35.75 after one minute,
    // which gives 36 and then .75, hence 1:36.75. The exact time is the field after the slash.
    const QByteArray expected = gbkRecord("Part:", "0:0.5/0.5") + gbkRecord("Part:", "0:12.5/12.5")
        + gbkRecord("Part:", "0:30.25/30.25") + gbkRecord("Jazz:002", "0:50.20/50.2")
        + gbkRecord("Part:", "1:36.75/95.75") + "\r\n";
    EXPECT_EQ(readFile("MV/lesson.txt"), expected);
    // allcline is the index of the last record, so five records give 4 and none give -1.
    EXPECT_EQ(w.allcline, 4);
    EXPECT_EQ(w.NowLine2, 30.25);
    EXPECT_EQ(w.nowPlayNow, "/30.25");

    // Loaded again, the first point is current.
    w.P3_Click();
    w.playnum_Click();
    EXPECT_EQ(w.allcline, 4);
    EXPECT_EQ(w.NowLine2, 0.5);
    EXPECT_EQ(w.nowPlayNow, "Part:001┇0:0.5/0.5");
}

TEST_F(AnnotationFileTest, TheInsertGateAndTheFirstRecordOfAnEmptyFile)
{
    Form1& w = startTutorial("\r\n", false, 3, 245);
    double zero = 0;
    w.SongDo = 5;
    // The gate alone stops this insert: SongDo already holds a usable 5.
    w.AddPart2txt(zero);
    EXPECT_EQ(readFile("MV/lesson.txt"), "\r\n");

    double gate = 1;
    w.SongDo = 1;
    w.AddPart2txt(gate);
    EXPECT_EQ(readFile("MV/lesson.txt"), gbkRecord("Part:", "0:10/01") + "\r\n");
    EXPECT_EQ(w.PartPage, 1);
    EXPECT_EQ(w.allcline, 0);
}

TEST_F(AnnotationFileTest, AFailedWriteLosesNothing)
{
    const QByteArray original = recordsAt({"10", "20"});
    Form1& w = startTutorial(original, false, 3, 40);
    const QString before = w.nowtxt();
    // Something that cannot be replaced by a file stands where the file was.
    const QString path = home.path() + "/MV/lesson.txt";
    QFile::remove(path);
    QDir().mkpath(path);

    w.SongDo = 15;
    double gate = 15;
    w.AddPart2txt(gate);
    // The records in memory must still be the two that were loaded, or the list would show a point
    // that was never saved.
    EXPECT_EQ(w.nowtxt(), before);
    EXPECT_EQ(w.allcline, 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains("保存失败"));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(AnnotationFileTest, UnsavableCharactersAreRefusedNotReplaced)
{
    Form1& w = startTutorial(recordsAt({"10"}), false, 3, 40);
    // GBK has no code for the emoji, so encoding it would put a substitute character on disk.
    EXPECT_FALSE(w.rewriteAnnotation(
        [](const QString& records) { return std::optional(records + "Part:┇0:1😀/1\r\n"); }));
    EXPECT_EQ(readFile("MV/lesson.txt"), recordsAt({"10"}));
    EXPECT_TRUE(dialogs.shown.value(0).contains("GBK"));
}

TEST_F(AnnotationFileTest, AUtf8FileIsWrittenBackAsUtf8)
{
    const QByteArray utf8 = QString("Part:┇0:5.5/5.5\r\n\r\n").toUtf8();
    Form1& w = startTutorial(utf8, false, 3, 40);
    ASSERT_EQ(w.allcline, 0);
    w.SongDo = 7.25;
    double gate = 7.25;
    w.AddPart2txt(gate);
    EXPECT_EQ(readFile("MV/lesson.txt"),
              QString("Part:┇0:5.5/5.5\r\nPart:┇0:7.25/7.25\r\n\r\n").toUtf8());
}

// A GBK file whose first record begins "锘库", in GBK the bytes of the UTF-8 mark: while its
// other record is there the file is not UTF-8, and deleting that record would leave bytes the
// next start reads as UTF-8, where no record is left. The delete is refused, and says why.
TEST_F(AnnotationFileTest, ADeleteThatWouldLeaveTheFileReadingAsUtf8IsRefused)
{
    const QByteArray original = QByteArray("\xEF\xBB\xBF\xE2\xA9\xAB"
                                           "0:5/5\r\n")
        + gbkRecord("Part:", "0:9/9") + "\r\n";
    Form1& w = startTutorial(original, false, 3, 40);
    ASSERT_TRUE(real_input::showActive(w));
    ASSERT_EQ(w.allcline, 1);
    real_input::click(w.leftlist[1]);
    dialogs.answers = {true};
    real_input::key(&w, Qt::Key_Delete, Qt::ShiftModifier);

    EXPECT_EQ(readFile("MV/lesson.txt"), original);
    // The question, then why nothing was saved.
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(dialogs.shown.value(1).contains("UTF-8")) << dialogs.shown.join("\n").toStdString();
    EXPECT_EQ(w.allcline, 1);
    // Opened again, both records are there.
    form.reset();
    if (!player.video) player.video = player.newVideo();
    EXPECT_EQ(start(home.path() + "/MV/lesson.wmv").allcline, 1);
}

// Another program rewrites the file in place every 50 ms, the whole of what it holds in two
// halves 20 ms apart, on the clock the window waits by, which runs only while it waits or the
// test lets time pass.
class OutsideWriterTest : public AnnotationFileTest {
protected:
    using ms = std::chrono::milliseconds;
    ms now{0};
    ms roundStart{-50};
    std::unique_ptr<QFile> writing;  // open between the two halves
    QByteArray secondHalf;
    int rounds = 0;

    QString path() const { return home.path() + "/MV/lesson.txt"; }

    void letPass(ms span)
    {
        const ms until = now + span;
        for (ms next = roundStart + ms(writing ? 20 : 50); next <= until;
             next = roundStart + ms(writing ? 20 : 50)) {
            now = next;
            if (writing) {
                writing->write(secondHalf);
                stamp(*writing);
                writing.reset();
                continue;
            }
            roundStart = now;
            ++rounds;
            writing = std::make_unique<QFile>(path());
            ASSERT_TRUE(writing->open(QIODevice::ReadWrite));
            const QByteArray whole = writing->readAll();
            writing->resize(0);
            writing->seek(0);
            writing->write(whole.left(whole.size() / 2));
            writing->flush();
            secondHalf = whole.mid(whole.size() / 2);
            stamp(*writing);
        }
        now = until;
    }

    // Each write of the other program carries the time of the test's clock.
    void stamp(QFile& file) const
    {
        file.flush();
        file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + now.count()),
                         QFileDevice::FileModificationTime);
    }

    void waitByTheClock(Form1& w)
    {
        w.settleClock = [this] { return now; };
        w.settleSleep = [this](ms span) { letPass(span); };
    }
};

TEST_F(OutsideWriterTest, InsertsWaitUntilTheOtherProgramHasWrittenTheWholeFile)
{
    QByteArray original;
    for (int i = 1; i <= 388; ++i) {
        const QByteArray at = QByteArray::number(i / 10.0);
        original += gbkRecord("Part:", ("0:" + at + "/" + at).constData());
    }
    original += "\r\n";
    Form1& w = startTutorial(original, false, 3, 60);
    ASSERT_TRUE(real_input::showActive(w));
    waitByTheClock(w);
    // Each insert comes at another moment of the writer's round, half of them while only the
    // first half is on disk.
    const int moments[] = {3, 12, 19, 24, 31, 45, 8, 16};
    for (int i = 0; i < 8; ++i) {
        letPass(ms(50 - (now.count() % 50) + moments[i]));
        player.position = 39.05 + i;
        dialogs.answers = {true};
        real_input::key(&w, Qt::Key_Insert, Qt::ShiftModifier);
        real_input::key(&w, Qt::Key_Space);
    }
    letPass(ms(100));

    ASSERT_GE(rounds, 8);
    const QByteArray after = readFile("MV/lesson.txt");
    EXPECT_TRUE(after.startsWith(original.chopped(2))) << after.left(200).toStdString();
    EXPECT_EQ(after.count("\r\n"), 388 + 8 + 1);
    EXPECT_FALSE(QFileInfo::exists(path() + ".bak"));
    EXPECT_TRUE(dialogs.shown.filter("保存").isEmpty()) << dialogs.shown.join("\n").toStdString();
}

// A program that rewrites the file at every look, for longer than the window waits: the insert
// is not made, and the window said all along what it waited for.
TEST_F(OutsideWriterTest, AFileThatNeverHoldsStillIsLeftToTheOtherProgram)
{
    Form1& w = startTutorial(recordsAt({"5", "9"}), false, 3, 40);
    ASSERT_TRUE(real_input::showActive(w));
    QStringList shownWhileWaiting;
    QList<Qt::CursorShape> cursorsWhileWaiting;
    QByteArray written;
    const auto rewrite = [&] {
        written = recordsAt({"5", "9", rounds++ % 2 ? "12" : "13"});
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        stamp(file);
    };
    w.settleClock = [this] { return now; };
    w.settleSleep = [&](ms span) {
        shownWhileWaiting << w.panelText("sbr1Msg2");
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursorsWhileWaiting << (cursor ? cursor->shape() : Qt::ArrowCursor);
        now += span;
        rewrite();
    };
    rewrite();
    player.position = 15;
    dialogs.answers = {true};
    real_input::key(&w, Qt::Key_Insert, Qt::ShiftModifier);

    EXPECT_EQ(readFile("MV/lesson.txt"), written);
    EXPECT_EQ(w.allcline, 1);
    EXPECT_LE(now, ms(300));
    EXPECT_EQ(dialogs.shown.filter("正被其他程序不停地改写").size(), 1)
        << dialogs.shown.join("\n").toStdString();
    ASSERT_FALSE(shownWhileWaiting.isEmpty());
    EXPECT_EQ(shownWhileWaiting.filter("正在等待其他程序写完段落文件").size(),
              shownWhileWaiting.size());
    EXPECT_EQ(cursorsWhileWaiting.count(Qt::BusyCursor), cursorsWhileWaiting.size());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(w.panelText("sbr1Msg2").contains("正在等待"));
}

TEST_F(AnnotationFileTest, TooManyRecordsPlayWithoutSegmentsAndAreNeverRewritten)
{
    QByteArray many;
    for (int i = 0; i < 40000; ++i) many += gbkRecord("Part:", "0:1/1");
    Form1& w = startTutorial(many, false, 3, 40);
    EXPECT_TRUE(w.isplaying);
    EXPECT_FALSE(w.ismv);
    EXPECT_EQ(w.allcline, -1);
    EXPECT_TRUE(w.panelText("sbr1Msg2").contains("32768"));
    // Closing comes before the read, so a write made while closing would show up too.
    w.close();
    EXPECT_EQ(readFile("MV/lesson.txt"), many);
}

}  // namespace
