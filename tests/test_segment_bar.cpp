// The segment bar over the video, driven the way the mouse and the keys drive it: real events
// through the window, the real main window against the fake player.
#include "tutorial_fixture.h"

#include <QTest>

#include "app/click_label.h"
#include "playback/segment_bar_geometry.h"
#include "real_input.h"
#include "segments/annotation_format.h"

namespace {

// litRow compares the text colour of a row with exactly this value, so a row highlighted in
// another shade counts as unlit.
const QColor kBrightGreen(0, 255, 0);

// The fixture ties three things together: the form, the fake player and a clock set by hand. A
// test first starts a form through playTutorial, playMedia or showPlaying, since onBar and layout
// read the size of the shown video and the player's length, and both are settled there.
class SegmentBarTest : public TutorialTest {
protected:
    // The form reads this through steadyMs, and only after() moves it, so no time passes between
    // two events of a test, however slowly it runs.
    std::int64_t now = 1000;

    // A tutorial whose media is as long as makes every pixel of the bar 0.05 s, so that the
    // points and the pointer meet on whole pixels; playing in a shown window.
    Form1& playTutorial(std::initializer_list<const char*> seconds, bool repeat = true)
    {
        writeFile("system.txt",
                  QByteArray("replaymode:") + (repeat ? "True" : "False") + "\r\nrepnumber:3\r\n");
        Form1& w = start(makeTutorial("lesson", recordsAt(seconds)));
        return showPlaying(w);
    }

    Form1& playMedia()
    {
        // One byte of content is enough here, because the fake player stands in for real decoding
        // and showPlaying supplies the length.
        Form1& w = start(writeFile("a.wmv", "x"));
        return showPlaying(w);
    }

    // The order matters: the window is shown first so that the video has its real size, then the
    // length is derived from that size, and only then is the tutorial's timer run.
    Form1& showPlaying(Form1& w)
    {
        EXPECT_TRUE(real_input::showActive(w));
        // The pointer comes from outside the window, as a hand brings it.
        QTest::mouseMove(w.windowHandle(), QPoint(1, 1));
        // The lambda holds a pointer to the fixture, so the form must not read its clock after the
        // fixture is gone.
        w.steadyMs = [this] { return now; };
        // With n pixels there are n - 1 steps between the first and the last, so a bar 559 wide
        // gives 558 * 0.05 = 27.9 s. The loop after this runs Timer3 by hand until a tutorial has
        // taken over the length; it needs a length above zero to end, and is skipped where ismv is
        // false.
        player.length = (segmentBarLayout(w.WindowsMediaPlayer1->size()).bar.width() - 1) * 0.05;
        while (w.ismv && w.SongLen == 0) w.Timer3_Timer();
        return w;
    }

    // Computed afresh from the current size of the video, so it stays right after a switch to full
    // screen.
    SegmentBarLayout layout() const { return segmentBarLayout(form->WindowsMediaPlayer1->size()); }

    // Where `seconds` lies on the bar, in the window.
    QPoint onBar(double seconds) const
    {
        // At 0.05 s a pixel, 10 s lies 200 pixels right of the bar's left edge. A time between two
        // pixels is rounded to the nearer one, so tests compare such times with a tolerance.
        const SegmentBarScale scale(player.length, layout().bar);
        const QPoint inVideo(qRound(scale.pixelOf(seconds)), layout().bar.center().y());
        return form->WindowsMediaPlayer1->mapTo(form.get(), inVideo);
    }
    QPoint overVideo() const
    {
        // A spot high enough in the video to be clear of the segment bar, which lies along the
        // bottom.
        return form->WindowsMediaPlayer1->mapTo(form.get(), QPoint(100, 100));
    }

    QWindow* window() const { return form->windowHandle(); }
    void moveTo(QPoint at) { QTest::mouseMove(window(), at); }
    void click(QPoint at)
    {
        // The pointer arrives before the button goes down, as it does by hand, so the form has
        // handled a move to this spot before it sees the press.
        moveTo(at);
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
    }
    void drag(QPoint from, QPoint to)
    {
        moveTo(from);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        // Going by way of the midpoint gives the form at least one move with the button held
        // before the pointer reaches its goal.
        QTest::mouseMove(window(), (from + to) / 2);
        QTest::mouseMove(window(), to);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        real_input::key(form.get(), key, modifiers);
    }

    // Time goes on, and the segment bar's refresh runs.
    void after(int milliseconds)
    {
        // The clock must move before the handler runs, because the handler works out the opacity
        // from the time it reads. Calling the handler directly spares the test a real wait.
        now += milliseconds;
        form->segmentBarTimer_Timer();
    }
    const SegmentBarOverlay& segmentBar() const { return player.overlay.segmentBar; }

    QByteArray annotation() const { return readFile("MV/lesson.txt"); }
    int litRow() const
    {
        // A page of the list has 27 rows. The first lit row is returned, or -1 if none is lit, so
        // the result is a row on the page and not a record number.
        for (int row = 0; row < 27; ++row)
            if (form->leftlist[row]->foreColor() == kBrightGreen) return row;
        return -1;
    }
};

TEST_F(SegmentBarTest, AMouseMoveShowsItForTwoSecondsAndTForThree)
{
    Form1& w = playTutorial({"5", "10", "20"});
    EXPECT_FALSE(segmentBar().isShown());

    moveTo(overVideo());
    ASSERT_TRUE(segmentBar().isShown());
    EXPECT_DOUBLE_EQ(segmentBar().length, player.length);
    ASSERT_TRUE(segmentBar().marks);
    EXPECT_EQ(segmentBar().marks->size(), 3u);
    // Playback stands at the start, so the current segment is the one from 0 to the first point at
    // 5 s.
    EXPECT_EQ(segmentBar().current, (TimeSpan{0, 5}));
    EXPECT_EQ(segmentBar().stretch, (TimeSpan{0, 5}));
    EXPECT_TRUE(w.segmentBarTimer->isActive());
    // The hold includes its last millisecond: at 2000 the bar is still fully opaque. Half a fade
    // later it is partly transparent, and one more whole fade takes it past the end, where the
    // refresh timer has to stop as well.
    after(2000);
    EXPECT_DOUBLE_EQ(segmentBar().opacity, 1);
    after(kSegmentBarFadeMs / 2);
    EXPECT_GT(segmentBar().opacity, 0);
    EXPECT_LT(segmentBar().opacity, 1);
    after(kSegmentBarFadeMs);
    EXPECT_FALSE(segmentBar().isShown());
    EXPECT_FALSE(w.segmentBarTimer->isActive());

    key(Qt::Key_T);
    EXPECT_TRUE(segmentBar().isShown());
    // After the key the hold is 3000 ms. With the two seconds of a mouse move the bar would
    // already have started to fade here.
    after(3000);
    EXPECT_DOUBLE_EQ(segmentBar().opacity, 1);
    after(kSegmentBarFadeMs + 1);
    EXPECT_FALSE(segmentBar().isShown());

    // Nothing to show once stopped.
    w.P3_Click();
    key(Qt::Key_T);
    EXPECT_FALSE(segmentBar().isShown());
}

// Ordinary media shows the bar and the position, without ticks; a stream whose length is
// unknown shows none, and its video keeps every click.
TEST_F(SegmentBarTest, OtherMediaShowWhatTheyCanAndAnUnknownLengthShowsNothing)
{
    Form1& w = playMedia();
    moveTo(overVideo());
    ASSERT_TRUE(segmentBar().isShown());
    EXPECT_FALSE(segmentBar().marks);
    click(onBar(10));
    // The tolerance is one pixel's worth of time, 0.05 s.
    EXPECT_NEAR(player.position, 10, 0.05);
    EXPECT_TRUE(player.playing);

    // Taking the length away in mid-play puts the form in the state of a stream. The next click
    // goes to a spot on the same strip, but now reaches the video and pauses it.
    player.length = 0;
    moveTo(onBar(3));
    EXPECT_FALSE(segmentBar().isShown());
    click(onBar(3));
    EXPECT_FALSE(player.playing) << "the click on the video pauses as ever";
    EXPECT_FALSE(w.P2->isHidden());
}

TEST_F(SegmentBarTest, AClickMakesTheSegmentThereCurrentAndRepeatsItFromItsStart)
{
    Form1& w = playTutorial({"5", "10", "20"});
    // Segments are counted from 0 and end at their point: 0 to 5 is segment 0, 5 to 10 is 1, and
    // 12.5 falls in 10 to 20, which is 2.
    click(onBar(12.5));
    EXPECT_TRUE(player.playing) << "the segment bar's click is not the video's";
    // The seek goes to the clicked time itself, while the loop checked below starts at 10. The
    // tolerance of 0.03 is a little more than half a pixel, 0.025 s.
    EXPECT_NEAR(player.seeks.value(player.seeks.size() - 1), 12.5, 0.03);
    EXPECT_EQ(w.allnowline, 2);
    EXPECT_EQ(w.NowLine1, 10);
    EXPECT_EQ(w.NowLine2, 20);
    EXPECT_EQ(player.loop, (FakePlayer::Loop{10, 20, 2}));
    EXPECT_EQ(litRow(), 2);
    EXPECT_FALSE(w.Label5->isHidden());
    EXPECT_EQ(w.Label5->text(), "1");

    // The segment after the last point runs to the end.
    click(onBar(24));
    // Three points make four segments, so the index 3 is one past the last record and the end
    // comes from SongLen instead of a point.
    EXPECT_EQ(w.allnowline, 3);
    EXPECT_EQ(w.NowLine1, 20);
    EXPECT_EQ(w.NowLine2, w.SongLen);

    // Within the current segment its plays go on.
    ASSERT_TRUE(player.finishLoopPass());
    w.WindowsMediaPlayer1->update();
    // 22 s lies in the segment from 20 to the end that is already current. The pass just finished
    // must stay counted, so the click may move the position but not begin the repeats anew.
    click(onBar(22));
    EXPECT_EQ(w.replayok, 2);
}

TEST_F(SegmentBarTest, AClickOnALaterPageTurnsTheListThere)
{
    // The pointers in seconds lead into the byte arrays in texts, so texts is filled completely
    // before the first pointer is taken and has to live as long as they are used.
    std::vector<QByteArray> texts;
    std::vector<const char*> seconds;
    for (int i = 1; i <= 40; ++i) texts.push_back(QByteArray::number(i * 0.5));
    for (const QByteArray& text : texts) seconds.push_back(text.constData());
    writeFile("system.txt", "replaymode:False\r\n");
    QByteArray records;
    for (const char* s : seconds)
        records += gbkRecord("Part:", (QByteArray("0:") + s + "/" + s).constData());
    Form1& w = start(makeTutorial("lesson", records + "\r\n"));
    showPlaying(w);
    click(onBar(15.25));  // in the segment that ends at 15.5, record 30
    EXPECT_EQ(w.allnowline, 30);
    // The first page holds records 0 to 26, so record 30 is on page 2, whose first record is 27,
    // in row 30 - 27 = 3. The list numbers from 1, hence 031 in its text.
    EXPECT_EQ(w.PartPage, 2);
    EXPECT_EQ(w.nowPage1InAll, 27);
    EXPECT_EQ(litRow(), 3);
    EXPECT_EQ(w.leftlist[3]->text(), QString::fromUtf8("Part:031┇0:15.5/15.5"));
}

TEST_F(SegmentBarTest, DraggingThePositionPreviewsFramesAndSeeksExactlyOnRelease)
{
    Form1& w = playTutorial({"5", "10", "20"});
    const qsizetype seeks = player.seeks.size();
    moveTo(onBar(2));
    // The press is 60 pixels from the nearest point at 5 s, so it takes hold of the position and
    // not of a tick. It previews a frame itself, which with the two moves makes three previews.
    QTest::mousePress(window(), Qt::LeftButton, {}, onBar(2));
    QTest::mouseMove(window(), onBar(9));
    QTest::mouseMove(window(), onBar(16));
    EXPECT_EQ(player.previews.size(), 3);
    EXPECT_NEAR(player.previews.last(), 16, 0.03);
    EXPECT_EQ(player.seeks.size(), seeks) << "no exact seek while dragging";
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onBar(16));
    // Exactly one seek may be added by the whole drag, and it comes from the release.
    ASSERT_EQ(player.seeks.size(), seeks + 1);
    EXPECT_NEAR(player.seeks.last(), 16, 0.03);
    EXPECT_EQ(w.allnowline, 2);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(annotation(), recordsAt({"5", "10", "20"})) << "no point was moved";
}

// The record is rewritten as the value editor rewrites it, in its place; the segment it ends
// becomes current, shown paused at its new end.
TEST_F(SegmentBarTest, DraggingATickMovesThatPointOnly)
{
    // Each case drags one point and gives the whole file expected afterwards, so a change to a
    // neighbouring record shows as well. The 27.9 at the end is labelled 27.89 because 27.9 less
    // 27 comes out just under 0.9 in binary floating point.
    const struct {
        const char* name;
        double from;
        double to;
        QByteArray file;
        int current;
    } cases[] = {
        {"within its neighbours", 10, 15,
         gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", "0:150/15")
             + gbkRecord("Part:", "0:20/20") + "\r\n",
         1},
        {"past the next point, keeping its place", 10, 25.5,
         gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", "0:25.5/25.5")
             + gbkRecord("Part:", "0:20/20") + "\r\n",
         1},
        {"beyond the end, to the end", 20, 500,
         gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", "0:10/10")
             + gbkRecord("Part:", "0:27.89/27.9") + "\r\n",
         2},
        {"before the start, to 0", 5, -50,
         gbkRecord("Part:", "0:0/0") + gbkRecord("Part:", "0:10/10") + gbkRecord("Part:", "0:20/20")
             + "\r\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a new form and a rewritten tutorial, so the old form goes first,
        // and the player is given a new video if it has none left.
        form.reset();
        if (!player.video) player.video = player.newVideo();
        Form1& w = playTutorial({"5", "10", "20"});
        // The expected end of 27.9 s holds only for a bar 559 pixels wide, so another width stops
        // the test here and not with a puzzling difference in the file.
        ASSERT_DOUBLE_EQ(player.length, 27.9) << "the fixture's bar has another width";
        // onBar cannot give a place outside the bar, since the scale keeps times within the media.
        // Targets below 0 or above 100 therefore only choose a side, and the pointer goes 60
        // pixels beyond that end.
        drag(onBar(c.from),
             c.to < 0         ? onBar(0) - QPoint(60, 0)
                 : c.to > 100 ? onBar(27.9) + QPoint(60, 0)
                              : onBar(c.to));
        EXPECT_EQ(QString::fromLatin1(annotation()), QString::fromLatin1(c.file));
        EXPECT_FALSE(w.P2->isHidden()) << "paused";
        EXPECT_EQ(w.allnowline, c.current);
        EXPECT_EQ(litRow(), c.current);
        // The comparison is exact: the paused position must be the very value stored as the
        // segment's end.
        EXPECT_EQ(player.position, w.NowLine2);
    }
}

// As many points as the loader takes, 0.8 ms apart: each shows and a click finds its segment;
// one more and the file plays as media, with a bare segment bar.
TEST_F(SegmentBarTest, AFullTutorialShowsEveryPointAndOneMorePlaysAsMedia)
{
    writeFile("system.txt", "replaymode:False\r\n");
    for (const int count : {kMaxRecords, kMaxRecords + 1}) {
        SCOPED_TRACE(count);
        form.reset();
        if (!player.video) player.video = player.newVideo();
        QByteArray records;
        for (int i = 1; i <= count; ++i) {
            // Four decimals keep neighbouring points apart; with three, 0.0008 and 0.0016 would
            // become 0.001 and 0.002 and the spacing would be lost.
            const QByteArray seconds = QByteArray::number(i * 0.0008, 'f', 4);
            records += gbkRecord("Part:", ("0:" + seconds + "/" + seconds).constData());
        }
        Form1& w = start(makeTutorial("lesson", records + "\r\n"));
        showPlaying(w);
        moveTo(onBar(13.1));
        ASSERT_TRUE(segmentBar().isShown());
        if (count > kMaxRecords) {
            EXPECT_FALSE(w.ismv);
            EXPECT_FALSE(segmentBar().marks);
            continue;
        }
        // About 62 points share each pixel here (0.05 / 0.0008), yet the marks keep every record
        // and not one for each pixel.
        ASSERT_EQ(segmentBar().marks->size(), std::size_t(count));
        EXPECT_TRUE(segmentBar().pointerText.contains("┇0:13.1"))
            << segmentBar().pointerText.toStdString();
        click(onBar(13.1));
        EXPECT_NEAR(w.NowLine1, 13.1, 0.03);
        EXPECT_NEAR(w.NowLine2 - w.NowLine1, 0.0008, 1e-9);
        // The integer division drops the row, leaving the first record of the page; what remains
        // of allnowline is the lit row.
        EXPECT_EQ(w.nowPage1InAll, w.allnowline / 27 * 27);
        EXPECT_EQ(litRow(), w.allnowline - w.nowPage1InAll);
    }
}

TEST_F(SegmentBarTest, OfEqualPointsTheDragMovesOne)
{
    Form1& w = playTutorial({"5", "10", "10"});
    // Records 1 and 2 share a pixel and the press takes the first of them. Record 1 goes to 15 and
    // keeps its place, so the file then reads 5, 15, 10.
    drag(onBar(10), onBar(15));
    EXPECT_EQ(annotation(),
              gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", "0:150/15")
                  + gbkRecord("Part:", "0:10/10") + "\r\n");
    EXPECT_EQ(w.allcline, 2);
}

TEST_F(SegmentBarTest, HoverSaysTheTimeAndTheNearestPoint)
{
    writeFile("system.txt", "replaymode:False\r\n");
    Form1& w = start(makeTutorial(
        "lesson", gbkRecord("Part:", "0:5/5") + gbkRecord("Jazz:002", "0:8.20/8.2") + "\r\n"));
    showPlaying(w);
    // 7.5 s is 2.5 from the point at 5 but only 0.7 from the one at 8.2, so the second is named.
    // At 4 s further down, the first is nearer, 1 against 4.2.
    moveTo(onBar(7.5));
    ASSERT_TRUE(segmentBar().pointer);
    EXPECT_NEAR(*segmentBar().pointer, 7.5, 0.03);
    EXPECT_EQ(segmentBar().pointerText, QString::fromUtf8("0:7.50000   Jazz:002┇0:8.20/8.2"));
    ASSERT_EQ(segmentBar().marks->size(), 2u);
    EXPECT_TRUE(segmentBar().marks->at(1).rhythm);
    moveTo(onBar(4));
    EXPECT_EQ(segmentBar().pointerText, QString::fromUtf8("0:4.00000   Part:001┇0:5/5"));
    moveTo(overVideo());
    EXPECT_FALSE(segmentBar().pointer) << "only over the segment bar";
}

TEST_F(SegmentBarTest, InFullScreenTheSegmentBarLiesOverTheWholeScreen)
{
    Form1& w = playTutorial({"5", "10", "20"});
    w.fullscr_Click();
    ASSERT_TRUE(player.fullScreen);
    // The video takes its new size only after events have run, and a place worked out earlier
    // would belong to the small bar.
    ASSERT_TRUE(
        waitUntil([&] { return w.WindowsMediaPlayer1->size() == w.windowHandle()->size(); }));
    // The length stays but the bar is wider, so a pixel no longer stands for 0.05 s and the scale
    // has to be built again.
    const SegmentBarScale scale(player.length, layout().bar);
    const QPoint at = w.WindowsMediaPlayer1->mapTo(
        &w, QPoint(qRound(scale.pixelOf(7)), layout().bar.center().y()));
    click(at);
    EXPECT_NEAR(player.position, 7, 0.05);
    EXPECT_EQ(w.allnowline, 1);
    EXPECT_TRUE(player.fullScreen) << "no double-click was seen";
}

TEST_F(SegmentBarTest, BracketsNudgeTheSelectedPointAndBracesByAFrame)
{
    Form1& w = playTutorial({"5", "10", "20"});
    key(Qt::Key_BracketRight);
    EXPECT_EQ(annotation(), recordsAt({"5", "10", "20"})) << "no row is selected";

    // Row 1 holds the point at 10 s. Each key then starts from the result of the one before: 10.1,
    // 10, 9.9, then a frame of 0.04 s up to 9.94 and back to 9.9.
    real_input::click(w.leftlist[1]);
    const struct {
        Qt::Key key;
        const char* record;
    } steps[] = {
        // Labels as the value editor writes them: the first three characters of the fraction's
        // number text, which for 10.1 is .0999999999999996.
        {Qt::Key_BracketRight, "0:10.09/10.1"}, {Qt::Key_BracketLeft, "0:100/10"},
        {Qt::Key_BracketLeft, "0:9.9/9.9"},     {Qt::Key_BraceRight, "0:9.94/9.94"},
        {Qt::Key_BraceLeft, "0:9.9/9.9"},
    };
    for (const auto& step : steps) {
        key(step.key);
        EXPECT_EQ(annotation(),
                  gbkRecord("Part:", "0:5/5") + gbkRecord("Part:", step.record)
                      + gbkRecord("Part:", "0:20/20") + "\r\n")
            << step.record;
        EXPECT_NE(w.leftlist[1]->backColor(), QColor(Qt::black)) << "still selected";
    }
    EXPECT_FALSE(w.P2->isHidden()) << "paused";
    // Compared exactly, so five moves in a row must leave 9.9 itself and not a sum with
    // floating-point drift.
    EXPECT_EQ(player.position, 9.9);

    // With the flag set, the click adds row 2 to the selection instead of replacing row 1. It is
    // cleared before the key so that the bracket arrives without Ctrl.
    w.pressctrl = true;
    w.leftlist_Click(2);
    w.pressctrl = false;
    key(Qt::Key_BracketRight);
    EXPECT_TRUE(annotation().contains("0:9.9/9.9")) << "two rows selected: nothing moves";
}

// Every move of a point says which one moved and where to, as the list numbers it and the
// file writes it: in the message panel, and over the video in full screen.
TEST_F(SegmentBarTest, AMovedPointSaysWhichOneAndWhereTo)
{
    Form1& w = playTutorial({"5", "10", "20"});
    drag(onBar(10), onBar(15));
    // Messages count segments from 1, so record 1 is called the second.
    EXPECT_EQ(w.panelText("sbr1Msg2"), "第2段 → 15秒");

    real_input::click(w.leftlist[2]);
    w.fullscr_Click();
    ASSERT_TRUE(player.fullScreen);
    // Starting from 20 the keys give 20.1, then a frame less, 20.06, then a tenth less, 19.96. In
    // full screen the same words must appear in the panel and in the overlay's echo.
    const struct {
        Qt::Key key;
        const char* said;
    } nudges[] = {
        {Qt::Key_BracketRight, "第3段 → 20.1秒"},
        {Qt::Key_BraceLeft, "第3段 → 20.06秒"},
        {Qt::Key_BracketLeft, "第3段 → 19.96秒"},
    };
    for (const auto& nudge : nudges) {
        key(nudge.key);
        EXPECT_EQ(w.panelText("sbr1Msg2"), nudge.said);
        EXPECT_EQ(player.overlay.echo, nudge.said);
    }
    EXPECT_TRUE(annotation().contains("/19.96\r\n"));
}

TEST_F(SegmentBarTest, CommaAndPeriodStepFramesWhilePausedAndTheSegmentFollows)
{
    Form1& w = playTutorial({"5", "10", "20"});
    // One frame of 0.04 s from here passes the point at 10, so a single step has to change the
    // segment as well as the position.
    player.position = 9.98;
    key(Qt::Key_Period);
    EXPECT_TRUE(player.playing) << "nothing while playing";
    EXPECT_EQ(player.position, 9.98);

    // Space pauses first, because the same period key was just shown to do nothing during
    // playback.
    key(Qt::Key_Space);
    key(Qt::Key_Period);
    EXPECT_EQ(player.commands.last(), "frame-step");
    EXPECT_FALSE(w.P2->isHidden());
    EXPECT_EQ(w.allnowline, 2);
    EXPECT_EQ(w.NowLine1, 10);
    // The position is written with five decimals, while the length loses its fraction: 27.9 s
    // reads 0:27.
    EXPECT_EQ(w.panelText("sbr1Msg1"), "0:10.02000 / 0:27");
    key(Qt::Key_Comma);
    EXPECT_EQ(player.commands.last(), "frame-back-step");
    EXPECT_EQ(w.allnowline, 1);
    EXPECT_EQ(w.panelText("sbr1Msg1"), "0:9.98000 / 0:27");
}

}  // namespace
