#include "practice_fixture.h"

#include "real_input.h"
#include "segments/repeat_count.h"

namespace {

using PracticeEngineTest = PracticeTest;
using Loop = FakePlayer::Loop;

QByteArray toolsIni(const char* lines)
{
    return QByteArray("[tools]\n") + lines + "\n";
}

// Four segments of 5 s, each played twice; after each segment from the second on, the stretch
// of the last W segments ending with it plays twice more, joined, and the last one runs to the
// end of the media. Every jump back is the player's own loop: nothing seeks.
TEST_F(PracticeEngineTest, BuildUpJoinsTheLastSegmentsAfterEachOneIsLearnt)
{
    struct Case {
        const char* width;
        QStringList passes;
    };
    const QStringList learnt1{"1@0", "2@0"};
    const Case cases[] = {
        {"2",
         learnt1
             + QStringList{"1@5", "2@5", "合1@0", "合2@0", "1@10", "2@10", "合1@5", "合2@5", "1@15",
                           "2@15", "合1@10", "合2@10"}},
        {"3",
         learnt1
             + QStringList{"1@5", "2@5", "合1@0", "合2@0", "1@10", "2@10", "合1@0", "合2@0", "1@15",
                           "2@15", "合1@5", "合2@5"}},
        {"4",
         learnt1
             + QStringList{"1@5", "2@5", "合1@0", "合2@0", "1@10", "2@10", "合1@0", "合2@0", "1@15",
                           "2@15", "合1@0", "合2@0"}},
        {"all",
         learnt1
             + QStringList{"1@5", "2@5", "合1@0", "合2@0", "1@10", "2@10", "合1@0", "合2@0", "1@15",
                           "2@15", "合1@0", "合2@0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Form1& w = startPractice(recordsAt({"5", "10", "15"}), 2, 20,
                                 toolsIni(QByteArray("buildUp=") + c.width));
        EXPECT_TRUE(runUntil([&] { return !w.isplaying; }));
        EXPECT_EQ(passes, c.passes);
        EXPECT_TRUE(player.seeks.isEmpty()) << player.seeks.size() << " seeks";
    }
}

// Played through without a seek, every loop the engine arms after the first is the one it
// forecast next: the segment's own plays, its joined stretch, the next segment's plays, and the
// last segment's up to the media's end.
TEST_F(PracticeEngineTest, TheLoopsForecastAheadAreTheOnesArmedThere)
{
    const struct {
        const char* ini;
        int count;
        size_t loops;
    } cases[] = {{"", 2, 4}, {"", 3, 4}, {"buildUp=2", 2, 7}, {"buildUp=all", 3, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ini) + " x" + std::to_string(c.count));
        Form1& w = startPractice(recordsAt({"5", "10", "15"}), c.count, 20, toolsIni(c.ini));
        player.armed.clear();
        EXPECT_FALSE(player.ahead.empty());
        EXPECT_TRUE(runUntil([&] { return !w.isplaying; }));
        EXPECT_TRUE(player.seeks.isEmpty());
        ASSERT_EQ(player.armed.size(), c.loops - 1);
        for (const auto& [loop, forecast] : player.armed) {
            ASSERT_FALSE(forecast.empty()) << loop.start << ".." << loop.end;
            EXPECT_EQ(forecast.front(), loop) << loop.start << ".." << loop.end;
        }
        EXPECT_TRUE(player.ahead.empty());
    }
}

// While the stretch plays, every row of it is lit; the rows of the segments before it are not.
TEST_F(PracticeEngineTest, TheListLightsEveryRowOfTheJoinedStretch)
{
    Form1& w = startPractice(recordsAt({"5", "10", "15"}), 2, 20, toolsIni("buildUp=2"));
    const auto litRows = [&] {
        QList<int> rows;
        for (int row = 0; row < 27; ++row)
            if (w.leftlist[row]->foreColor() == QColor(0, 255, 0)) rows << row;
        return rows;
    };
    ASSERT_TRUE(runUntil([&] { return w.Label5->text() == "合1" && w.NowLine2 == 15; }));
    EXPECT_EQ(litRows(), QList<int>({1, 2}));
    EXPECT_EQ(w.repeatStretch(), (TimeSpan{5, 15})) << "the segment bar shows the joined stretch";
    // The last segment has no row of its own: the stretch ending with it lights its first row.
    ASSERT_TRUE(runUntil([&] { return w.Label5->text() == "合1" && w.NowLine2 == 20; }));
    EXPECT_EQ(litRows(), QList<int>({2}));
    ASSERT_TRUE(runUntil([&] { return !w.isplaying; }));
}

// A stretch that starts on the page before the one shown: each page lights its own rows of it.
TEST_F(PracticeEngineTest, AStretchOverAPageTurnLightsItsRowsOnEachPage)
{
    QList<QByteArray> seconds;
    for (int second = 1; second <= 30; ++second) seconds << QByteArray::number(second);
    QByteArray records;
    for (const QByteArray& s : seconds)
        records += gbkRecord("Part:", ("0:" + s + "/" + s).constData());
    Form1& w = startPractice(records + "\r\n", 2, 40, toolsIni("buildUp=3"));
    w.Label2_Click();        // page 2: records 27 ... 29 on rows 0 ... 2
    w.leftlist_DblClick(0);  // the segment 27-28 s, ending at record 27
    ASSERT_TRUE(runUntil([&] { return w.Label5->text() == "合1"; }));
    EXPECT_EQ(w.NowLine1, 27);
    EXPECT_EQ(player.loop, (Loop{25, 28, 1}));
    EXPECT_EQ(w.leftlist[0]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(w.leftlist[1]->foreColor(), QColor(0, 128, 0));
    w.Label3_Click();  // page 1: records 25 and 26 are rows 25 and 26
    EXPECT_EQ(w.leftlist[24]->foreColor(), QColor(0, 128, 0));
    EXPECT_EQ(w.leftlist[25]->foreColor(), QColor(0, 255, 0));
    EXPECT_EQ(w.leftlist[26]->foreColor(), QColor(0, 255, 0));
}

// At the opening, every jump back and every move to the next segment the player waits on the
// first frame of the new pass, the countdown drawn over the video, for the chosen time; then it
// plays on.
TEST_F(PracticeEngineTest, ACountInHoldsThePassesFirstFrameForItsTime)
{
    for (const int seconds : {1, 2, 3, 5}) {
        SCOPED_TRACE(seconds);
        Form1& w = startPractice(recordsAt({"10", "20"}), 2, 30,
                                 toolsIni(("countIn=" + QByteArray::number(seconds)).constData()));
        for (const double start : {0.0, 0.0, 10.0}) {  // the opening, the jump back, the move on
            ASSERT_TRUE(runUntil([&] { return w.countInRunning(); }));
            const double began = player.clock;
            QStringList shown;
            while (w.countInRunning()) {
                EXPECT_FALSE(player.playing);
                EXPECT_EQ(player.position, start);
                const QString digit =
                    player.overlay.countdown + "@" + secondsText(std::round(player.clock - began));
                if (shown.isEmpty() || !shown.last().startsWith(player.overlay.countdown))
                    shown << digit;
                runFor(kStep);
            }
            EXPECT_NEAR(player.clock - began, seconds, 1.5 * kStep);
            EXPECT_TRUE(player.playing);
            EXPECT_TRUE(player.overlay.countdown.isEmpty());
            QStringList expected;
            for (int left = seconds; left > 0; --left)
                expected << QString::number(left) + "@" + QString::number(seconds - left);
            EXPECT_EQ(shown, expected);
        }
        EXPECT_EQ(passes, QStringList({"1@0", "2@0", "1@10"}));
    }
}

// The wait counts from when the pass's first frame is up: a seek slow to land delays the end.
TEST_F(PracticeEngineTest, TheCountInBeginsWhenTheSeekHasLanded)
{
    Form1& w = startPractice(recordsAt({"10", "20"}), 2, 30, toolsIni("countIn=2"));
    ASSERT_TRUE(runUntil([&] { return w.countInRunning(); }));
    const double began = player.clock;
    player.seeking = true;
    runFor(0.3);
    EXPECT_EQ(player.overlay.countdown, "2");
    player.seeking = false;
    ASSERT_TRUE(runUntil([&] { return !w.countInRunning(); }));
    EXPECT_NEAR(player.clock - began, 2.3, 1.5 * kStep);
}

// The counter stays up through the count-in and for its usual 3 s once the play starts.
TEST_F(PracticeEngineTest, TheCounterOutlastsTheCountIn)
{
    Form1& w = startPractice(recordsAt({"10", "20"}), 2, 30, toolsIni("countIn=5"));
    ASSERT_TRUE(runUntil([&] { return w.countInRunning(); }));
    w.Timer5->setInterval(60000);  // the real timer never fires here; only its state counts
    EXPECT_FALSE(w.Timer5->isActive());
    EXPECT_FALSE(w.Label5->isHidden());
    ASSERT_TRUE(runUntil([&] { return !w.countInRunning(); }));
    EXPECT_TRUE(w.Timer5->isActive());
}

// A new segment in repeat mode begins with the count-in however the learner got there: opening
// the tutorial, the arrows ↓↓ and ↑↑ with Enter, a clicker's Page Down and Page Up, the
// desktop's Next and Previous, and a double-click on the segment's row.
TEST_F(PracticeEngineTest, EverySegmentTheLearnerStepsToIsCountedIn)
{
    Form1& w = startPractice(recordsAt({"10", "20", "30"}), 3, 40, toolsIni("countIn=2"));
    ASSERT_TRUE(real_input::showActive(w));
    w.keyboardused->setChecked(true);
    const auto keys = [&w](std::vector<Qt::Key> pressed) {
        return [&w, pressed] {
            for (Qt::Key key : pressed) real_input::key(&w, key);
        };
    };
    const struct {
        const char* how;
        std::function<void()> step;
        double start;
    } steps[] = {
        {"opening", [] {}, 0},
        {"↓↓", keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}), 10},
        {"Page Down", keys({Qt::Key_PageDown}), 20},
        {"↑↑", keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}), 10},
        {"Page Up", keys({Qt::Key_PageUp}), 0},
        {"Next", [&w] { w.remoteNext(); }, 10},
        {"Previous", [&w] { w.remotePrevious(); }, 0},
        {"double-click", [&w] { real_input::doubleClick(w.leftlist[2]); }, 20},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.how);
        s.step();
        EXPECT_EQ(w.NowLine1, s.start);
        ASSERT_TRUE(w.countInRunning());
        EXPECT_FALSE(player.playing);
        EXPECT_EQ(player.position, s.start);
        EXPECT_EQ(player.overlay.countdown, "2");
        const double began = player.clock;
        ASSERT_TRUE(runUntil([&] { return !w.countInRunning(); }));
        EXPECT_NEAR(player.clock - began, 2, 1.5 * kStep);
        EXPECT_TRUE(player.playing);
        EXPECT_EQ(w.Label5->text(), "1") << "the segment's first play";
        runFor(0.5);
    }
}

// Play k runs at the ladder's step k, the plays after its last step at the last one, and each
// segment, like each joined stretch, starts again at the first step.
TEST_F(PracticeEngineTest, TheLadderSetsTheSpeedOfEachPlay)
{
    struct Case {
        const char* tools;
        int count;
        QStringList passes;
    };
    const Case cases[] = {
        {"speedLadder=50,75,100",
         4,
         {"1 · 50%@0", "2 · 75%@0", "3 · 100%@0", "4 · 100%@0", "1 · 50%@5", "2 · 75%@5",
          "3 · 100%@5", "4 · 100%@5", "1 · 50%@8", "2 · 75%@8", "3 · 100%@8", "4 · 100%@8"}},
        {"speedLadder=75,100",
         2,
         {"1 · 75%@0", "2 · 100%@0", "1 · 75%@5", "2 · 100%@5", "1 · 75%@8", "2 · 100%@8"}},
        {"speedLadder=60,80,100\nbuildUp=2",
         2,
         {"1 · 60%@0", "2 · 80%@0", "1 · 60%@5", "2 · 80%@5", "合1 · 60%@0", "合2 · 80%@0",
          "1 · 60%@8", "2 · 80%@8", "合1 · 60%@5", "合2 · 80%@5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tools);
        Form1& w = startPractice(recordsAt({"5", "8"}), c.count, 10, toolsIni(c.tools));
        QStringList rates;
        QString counter;
        while (w.isplaying && player.clock < 300) {
            if (w.Label5->text() != counter) {
                counter = w.Label5->text();
                rates << counter.section(" · ", 1) + "="
                        + QString::number(qRound(player.rate * 100)) + "%";
            }
            runFor(kStep);
        }
        EXPECT_EQ(passes, c.passes);
        for (const QString& rate : rates) EXPECT_EQ(rate.section('=', 0, 0), rate.section('=', 1));
        EXPECT_EQ(w.playspeed, 1.0);  // the learner's own speed is never the ladder's
    }
}

// A caption with the speed beside the play fits the counter, in a smaller face if need be; the
// plain count keeps the counter's own size.
TEST_F(PracticeEngineTest, TheCounterFitsTheLaddersCaptions)
{
    Form1& w = startPractice(recordsAt({"5", "8"}), 3, 10, toolsIni("buildUp=2"));
    const int ownSize = w.Label5->font().pointSize();
    w.speedladder->trigger();  // 50, 75, 100
    for (const char* caption : {"3 · 100%", "合3 · 100%"}) {
        ASSERT_TRUE(runUntil([&] { return w.Label5->text() == caption; })) << caption;
        EXPECT_LE(w.Label5->fontMetrics().horizontalAdvance(w.Label5->text()), w.Label5->width())
            << caption;
    }
    w.speedladder->trigger();  // 60, 80, 100
    w.speedladder->trigger();  // 75, 100
    w.speedladder->trigger();  // off
    ASSERT_TRUE(runUntil([&] { return w.Label5->text() == "1"; }));
    EXPECT_EQ(w.Label5->font().pointSize(), ownSize);
}

// A speed the player refuses plays at 100 %, and the counter says so.
TEST_F(PracticeEngineTest, ALadderStepThePlayerRefusesFallsBackToNormalSpeed)
{
    player.refusedRates = {0.5};
    Form1& w = startPractice(recordsAt({"5", "8"}), 2, 10, toolsIni("speedLadder=50,75,100"));
    EXPECT_EQ(w.Label5->text(), "1 · 100%");
    EXPECT_EQ(player.rate, 1.0);
    ASSERT_TRUE(runUntil([&] { return w.replayok == 2; }));
    EXPECT_EQ(w.Label5->text(), "2 · 75%");
    EXPECT_EQ(player.rate, 0.75);
}

// A segment of no length, or shorter than the count-in, plays without one and never stalls.
TEST_F(PracticeEngineTest, ASegmentTooShortForTheCountInPlaysWithoutOne)
{
    Form1& w = startPractice(recordsAt({"2", "2", "10"}), 2, 14, toolsIni("countIn=3"));
    QList<double> countedIn;
    bool counting = false;
    while (w.isplaying && player.clock < 300) {
        if (w.countInRunning() && !counting) countedIn << w.NowLine1;
        counting = w.countInRunning();
        runFor(kStep);
    }
    EXPECT_FALSE(w.isplaying);
    EXPECT_EQ(passes, QStringList({"1@0", "2@0", "1@2", "2@2", "1@2", "2@2", "1@10", "2@10"}));
    // 0-2 is shorter than the count-in and 2-2 has no length; 2-10 and 10-14 are counted in as
    // the engine moves on to them and as they go back.
    EXPECT_EQ(countedIn, QList<double>({2, 2, 10, 10}));
}

// A tool changed in the middle of a play, of a count-in or of a joined stretch takes effect at
// once; no play is missed or played twice.
TEST_F(PracticeEngineTest, ToolsChangedMidPlayKeepEveryPlayCountedOnce)
{
    struct Case {
        const char* what;
        const char* tools;
        int count;
        std::function<bool(Form1&)> when;
        std::function<void(Form1&)> change;
        QStringList passes;
    };
    const auto atPass = [](const char* counter, double start) {
        return [=](Form1& w) { return w.Label5->text() == counter && w.NowLine1 == start; };
    };
    const auto times = [](int presses, QAction* Form1::*item) {
        return [=](Form1& w) {
            for (int i = 0; i < presses; ++i) (w.*item)->trigger();
        };
    };
    const Case cases[] = {
        {"ladder on in play 2",
         "",
         2,
         atPass("2", 0),
         times(1, &Form1::speedladder),
         {"1@0", "2@0", "2 · 75%@0", "1 · 50%@5", "2 · 75%@5", "1 · 50%@10", "2 · 75%@10"}},
        {"ladder off in play 2",
         "speedLadder=50,75,100",
         2,
         atPass("2 · 75%", 0),
         times(3, &Form1::speedladder),
         {"1 · 50%@0", "2 · 75%@0", "2@0", "1@5", "2@5", "1@10", "2@10"}},
        {"count-in off during one",
         "countIn=3",
         2,
         [](Form1& w) { return w.countInRunning() && w.NowLine1 == 5; },
         times(2, &Form1::countin),
         {"1@0", "2@0", "1@5", "2@5", "1@10", "2@10"}},
        {"build-up on in a segment's last play",
         "",
         2,
         atPass("2", 5),
         times(1, &Form1::buildup),
         {"1@0", "2@0", "1@5", "2@5", "合1@0", "合2@0", "1@10", "2@10", "合1@5", "合2@5"}},
        {"build-up off in a stretch",
         "buildUp=2",
         2,
         atPass("合1", 5),
         times(4, &Form1::buildup),
         {"1@0", "2@0", "1@5", "2@5", "合1@0", "1@10", "2@10"}},
        {"build-up wider in a stretch",
         "buildUp=2",
         2,
         atPass("合1", 10),
         times(1, &Form1::buildup),
         {"1@0", "2@0", "1@5", "2@5", "合1@0", "合2@0", "1@10", "2@10", "合1@5", "合2@0"}},
        {"count lowered in a stretch",
         "buildUp=2",
         3,
         atPass("合1", 5),
         [](Form1& w) { w.re2->trigger(); },
         {"1@0", "2@0", "3@0", "1@5", "2@5", "3@5", "合1@0", "合2@0", "1@10", "2@10", "合1@5",
          "合2@5"}},
        {"repeat off in a stretch",
         "buildUp=2",
         2,
         atPass("合1", 5),
         [](Form1& w) { w.partreplay->trigger(); },
         {"1@0", "2@0", "1@5", "2@5", "合1@0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& w = startPractice(recordsAt({"5", "10", "15"}), c.count, 15,
                                 c.tools[0] ? toolsIni(c.tools) : QByteArray());
        ASSERT_TRUE(runUntil([&] { return c.when(w); }));
        runFor(0.5);
        c.change(w);
        ASSERT_TRUE(runUntil([&] { return !w.isplaying; }));
        EXPECT_EQ(passes, c.passes);
    }
}

}  // namespace
