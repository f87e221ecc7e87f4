/*
 * Checks the rules behind the practice tools with tables of inputs and expected results, each
 * walked by a loop in its test. The tool tests take a choice from its number to its label, message
 * and stored text, and back again. The count-in, ladder and caption tests call functions on plain
 * numbers, so no clock or player is needed. The build-up tests carry a phase through repeatJumps
 * and afterJump by turns, then check the forecast that jumpsInTurn gives for whole runs of jumps.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <tuple>

#include "practice/build_up.h"
#include "practice/count_in.h"
#include "practice/practice_tools.h"
#include "practice/speed_ladder.h"
#include "qstring_printer.h"
#include "segments/repeat_count.h"

namespace {

// Every choice of every tool: what it is called, the message that sets it, how practice.ini
// keeps it, and that stepping goes through them all and back to off.
TEST(PracticeTools, EachChoiceHasItsLabelEchoAndStoredText)
{
    // A position in either list is the choice number, and position 0 is off for every tool.
    struct Case {
        PracticeTool tool;
        QStringList labels;
        QStringList stored;
    };
    const Case cases[] = {
        {PracticeTool::Mirror, {"关", "开"}, {"off", "on"}},
        {PracticeTool::CountIn, {"关", "1秒", "2秒", "3秒", "5秒"}, {"off", "1", "2", "3", "5"}},
        {PracticeTool::Ladder,
         {"关", "50→75→100%", "60→80→100%", "75→100%"},
         {"off", "50,75,100", "60,80,100", "75,100"}},
        {PracticeTool::BuildUp,
         {"关", "最后两段", "最后三段", "最后四段", "从第一段起"},
         {"off", "2", "3", "4", "all"}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(practiceToolRow(c.tool).label);
        // The assertion ends the whole test on a mismatch, because the loop below indexes the
        // lists by choice and would run past their end if the tool had more choices than labels.
        ASSERT_EQ(choiceCount(c.tool), c.labels.size()) << name.toStdString();
        for (int choice = 0; choice < choiceCount(c.tool); ++choice) {
            EXPECT_EQ(choiceLabel(c.tool, choice), c.labels[choice]);
            EXPECT_EQ(practiceEcho(c.tool, choice), name + "：" + c.labels[choice]);
            EXPECT_EQ(storedChoice(c.tool, choice), c.stored[choice]);
            EXPECT_EQ(choiceFromStored(c.tool, c.stored[choice]), choice);
            // The last choice wraps to off: for the count-in, choice 4 of 5 gives (4 + 1) % 5 = 0.
            EXPECT_EQ(nextChoice(c.tool, choice), (choice + 1) % choiceCount(c.tool));
        }
    }
    // The loop takes the tool's name from the same table as the code under test, so one message is
    // spelled out in full here.
    EXPECT_EQ(practiceEcho(PracticeTool::CountIn, 3), "复读前倒数：3秒");
}

// A stored text that names no choice of its tool is off: a damaged or foreign practice.ini never
// switches a tool on.
TEST(PracticeTools, AStoredTextNamingNoChoiceIsOff)
{
    // The texts are near misses: a list cut short or reversed, a different case, a unit added. "1"
    // is a valid choice number for build-up but not one of its stored texts, so it must not be
    // read as a number.
    const std::pair<PracticeTool, const char*> cases[] = {
        {PracticeTool::CountIn, "4"},        {PracticeTool::CountIn, "3s"},
        {PracticeTool::CountIn, ""},         {PracticeTool::Ladder, "50,75"},
        {PracticeTool::Ladder, "100,75,50"}, {PracticeTool::BuildUp, "1"},
        {PracticeTool::BuildUp, "ALL"},      {PracticeTool::Mirror, "true"},
    };
    for (const auto& [tool, text] : cases) EXPECT_EQ(choiceFromStored(tool, text), 0) << text;
    EXPECT_EQ(choiceFromStored(PracticeTool::CountIn, " 3 "), 3) << "spaces around are no damage";
}

// The digit is the time left rounded up to whole seconds. With 3 s and 2500 ms gone, 500 ms
// remain, which shows "1" and changes in 500 ms. Once the time is used up the text is empty and
// the wait 0, and a negative elapsed time counts as the start.
TEST(CountIn, TheDigitIsTheWholeSecondsLeftAndChangesOnTheSecond)
{
    struct Case {
        int seconds;
        qint64 elapsedMs;
        const char* shown;
        int msToNext;
    };
    const Case cases[] = {
        {3, 0, "3", 1000},   {3, 1, "3", 999},  {3, 999, "3", 1},    {3, 1000, "2", 1000},
        {3, 2500, "1", 500}, {3, 2999, "1", 1}, {3, 3000, "", 0},    {3, 9000, "", 0},
        {5, 0, "5", 1000},   {1, 0, "1", 1000}, {2, -40, "2", 1000}, {0, 0, "", 0},
    };
    for (const Case& c : cases) {
        const CountInStep step = countInStep(c.seconds, c.elapsedMs);
        EXPECT_EQ(step.shown, c.shown) << c.seconds << " s at " << c.elapsedMs;
        EXPECT_EQ(step.msToNext, c.msToNext) << c.seconds << " s at " << c.elapsedMs;
    }
}

// A pass exactly as long as the count-in still gets one, so 3.0 passes and 2.99 does not. A
// count-in of 0 seconds is off whatever the length.
TEST(CountIn, APassShorterThanTheCountInOrOfNoLengthGetsNone)
{
    EXPECT_TRUE(countsIn(3, 3.0));
    EXPECT_TRUE(countsIn(1, 40));
    EXPECT_FALSE(countsIn(3, 2.99));
    EXPECT_FALSE(countsIn(1, 0));
    EXPECT_FALSE(countsIn(1, -5));  // records out of time order
    EXPECT_FALSE(countsIn(0, 10));
}

TEST(SpeedLadder, PlayKRunsAtStepKAndLaterPlaysAtTheLastStep)
{
    // The index equals the ladder's choice number in the tool table above.
    const SpeedLadder& threeSteps = kSpeedLadders[1];  // 50, 75, 100
    const SpeedLadder& twoSteps = kSpeedLadders[3];    // 75, 100
    // Plays count from 1. Play 0 arises only when the endless count wraps, so it must give the
    // last step and not the first.
    const std::tuple<const SpeedLadder&, int, int> cases[] = {
        {threeSteps, 1, 50},     {threeSteps, 2, 75},  {threeSteps, 3, 100}, {threeSteps, 4, 100},
        {threeSteps, 4800, 100}, {threeSteps, 0, 100},  // the endless count's play after 4800
        {twoSteps, 1, 75},       {twoSteps, 2, 100},   {twoSteps, 3, 100},
    };
    for (const auto& [ladder, play, percent] : cases)
        EXPECT_EQ(ladderPercent(ladder, play), percent) << "play " << play;
}

// Once a joined play is under way its number replaces the segment's: play 5 with joined play 1
// shows only the 1. The speed is added only when one is given.
TEST(RepeatCounter, ShowsThePlayTheJoinedPlayAndTheLaddersSpeed)
{
    EXPECT_EQ(counterCaption(2, 0, std::nullopt), "2");
    EXPECT_EQ(counterCaption(0, 0, std::nullopt), "0");
    EXPECT_EQ(counterCaption(2, 0, 75), "2 · 75%");
    EXPECT_EQ(counterCaption(5, 1, std::nullopt), "合1");
    EXPECT_EQ(counterCaption(5, 2, 60), "合2 · 60%");
}

// Segments count from 0 and the width includes the last one, so last 3 with width 3 starts at 3 -
// 3 + 1 = 1. Last 1 with width 4 would give -2 and is held at 0.
TEST(BuildUp, TheStretchHoldsTheLastSegmentsButNoneBeforeTheFirst)
{
    const std::tuple<int, int, int> cases[] = {
        // last segment, width, first segment of the stretch
        {1, 2, 0}, {3, 2, 2}, {3, 3, 1}, {3, 4, 0}, {1, 4, 0}, {7, kFromFirstSegment, 0}, {0, 2, 0},
    };
    for (const auto& [last, width, first] : cases)
        EXPECT_EQ(stretchFirstSegment(last, width), first) << last << " " << width;
}

// A segment played 3 times with a joined stretch after it: two jumps back to the segment, one
// into the stretch, two more within it; then the engine moves on.
TEST(BuildUp, ThePhasesRunThroughTheSegmentThenTheStretch)
{
    using T = RepeatTarget;
    // The jumps are those left towards the current target, the one about to be made included.
    struct Step {
        RepeatPhase phase;
        std::optional<RepeatJumps> jumps;
    };
    const Step joined[] = {
        {{1, 0}, RepeatJumps{T::Segment, 2}}, {{2, 0}, RepeatJumps{T::Segment, 1}},
        {{3, 0}, RepeatJumps{T::Stretch, 3}}, {{3, 1}, RepeatJumps{T::Stretch, 2}},
        {{3, 2}, RepeatJumps{T::Stretch, 1}}, {{3, 3}, std::nullopt},
    };
    // The default phase has to be the first play, {1, 0}, since the loop compares it before any
    // jump.
    RepeatPhase phase;
    for (const Step& step : joined) {
        EXPECT_EQ(phase, step.phase);
        EXPECT_EQ(repeatJumps(phase, 3, true), step.jumps) << phase.play << " " << phase.joinedPlay;
        phase = afterJump(phase, 3, true);
    }
    EXPECT_EQ(phase, (RepeatPhase{3, 3})) << "no jump is left to make";

    EXPECT_EQ(repeatJumps({3, 0}, 3, false), std::nullopt) << "without build-up it moves on";
    EXPECT_EQ(repeatJumps({3, 1}, 3, false), std::nullopt) << "build-up off ends the stretch";
    // Play 4 is already past a count of 2, so the segment has no jumps left and the stretch starts
    // with its full 2.
    EXPECT_EQ(repeatJumps({4, 0}, 2, true), (RepeatJumps{T::Stretch, 2})) << "a lowered count";
    EXPECT_EQ(repeatJumps({2, 3}, 2, true), std::nullopt);
    // The endless count never finishes its segment, so no stretch follows it.
    EXPECT_EQ(repeatJumps({4800, 0}, kEndlessRepeatCount, true), (RepeatJumps{T::Segment, 201}));
    // The jump from play 4800 restarts the play number at 0, so the 201 jumps left never run out.
    EXPECT_EQ(afterJump({4800, 0}, kEndlessRepeatCount, true), (RepeatPhase{0, 0}));
}

// The turns of jumps a segment still has, as the engine forecasts them for the player.
TEST(BuildUp, TheTurnsOfJumpsAheadStopWhereTheEngineMovesOnOrAtTheLimit)
{
    using T = RepeatTarget;
    using Turns = std::vector<RepeatJumps>;
    // A turn is a run of jumps to one target. The limit is checked between turns and does not cut
    // one short: with a limit of 2 the segment's 2 jumps reach it and the stretch is left out,
    // while the endless count's single turn of 5000 stays whole under a limit of 200.
    const struct {
        const char* what;
        RepeatPhase phase;
        int count;
        bool joins;
        int most;
        Turns turns;
    } cases[] = {
        {"a fresh segment", {}, 3, false, 200, Turns{{T::Segment, 2}}},
        {"its stretch after it", {}, 3, true, 200, Turns{{T::Segment, 2}, {T::Stretch, 3}}},
        {"in the segment's last play", {3, 0}, 3, true, 200, Turns{{T::Stretch, 3}}},
        {"a single play", {}, 1, false, 200, Turns{}},
        {"a single play and its stretch", {}, 1, true, 200, Turns{{T::Stretch, 1}}},
        {"past the limit", {}, 3, true, 2, Turns{{T::Segment, 2}}},
        {"the endless count", {}, kEndlessRepeatCount, true, 200, Turns{{T::Segment, 5000}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jumpsInTurn(c.phase, c.count, c.joins, c.most), c.turns) << c.what;
}

}  // namespace
