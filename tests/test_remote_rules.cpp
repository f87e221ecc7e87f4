#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>

#include "input/command_keys.h"
#include "input/key_codes.h"
#include "messages/help_texts.h"
#include "qstring_printer.h"
#include "remote/gamepad_mapping.h"
#include "remote/mpris_values.h"
#include "segments/segment_holding.h"

namespace {

// NaN equals nothing, itself included, so it serves here only as an input; its cases expect
// nullopt or 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Keys the key handler runs by themselves, whatever the keyboard-control mode, as a clicker has
// no way to switch it on.
TEST(ClickerKeys, PageKeysStepSegmentsAndF5OrBPlaysOrPauses)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<Command> command;
    };
    const Case cases[] = {
        {Qt::Key_PageDown, {}, Command::nextmov},
        {Qt::Key_PageUp, {}, Command::beforemov},
        {Qt::Key_F5, {}, Command::playPause},
        {Qt::Key_F5, Qt::ShiftModifier, Command::playPause},  // some clickers send Shift+F5
        {Qt::Key_B, {}, Command::playPause},
        {Qt::Key_Space, {}, Command::playPause},  // the keyboard's own play/pause
        {Qt::Key_Period, {}, std::nullopt},       // the frame step's
        {Qt::Key_Escape, {}, std::nullopt},       // the arrow commands' and full screen's
        {Qt::Key_Down, {}, std::nullopt},
        {Qt::Key_F4, {}, std::nullopt},                 // a menu accelerator
        {Qt::Key_2, Qt::KeypadModifier, std::nullopt},  // keypad 2 is not B's neighbour code
        {Qt::Key_unknown, {}, std::nullopt},
    };
    for (const Case& c : cases)
        for (const bool keyboardControl : {false, true}) {
            const int code = virtualKeyCode(c.key, c.modifiers);
            EXPECT_EQ(plainKeyCommand(code, keyboardControl, false), c.command)
                << "Qt key " << std::hex << c.key << " keyboard control " << keyboardControl;
        }
    EXPECT_FALSE(plainKeyCommand(0, false, false));
}

// The arrows jump 5 s only outside keyboard-control mode, which takes them for the arrow
// commands, and not with Ctrl, which steps files with them.
TEST(PlainKeys, TheArrowsSeekOnlyWithoutKeyboardControlAndWithoutCtrl)
{
    EXPECT_EQ(plainKeyCommand(Vk::Left, false, false), Command::jumpBack);
    EXPECT_EQ(plainKeyCommand(Vk::Right, false, false), Command::jumpForward);
    for (const int code : {Vk::Left, Vk::Right}) {
        EXPECT_FALSE(plainKeyCommand(code, true, false));
        EXPECT_FALSE(plainKeyCommand(code, false, true));
    }
    EXPECT_EQ(ctrlKeyCommand(Vk::Left), Command::backsong);
    // Ctrl held runs the clicker's keys and Space all the same: none of them is a Ctrl key.
    EXPECT_EQ(plainKeyCommand(Vk::PageDown, true, true), Command::nextmov);
    EXPECT_EQ(plainKeyCommand(Vk::Space, true, true), Command::playPause);
}

TEST(MprisValues, RateIsHeldWithinTheSpeedCommandsRange)
{
    EXPECT_DOUBLE_EQ(slowestRate(), 0.165);
    EXPECT_DOUBLE_EQ(fastestRate(), 2.035);
    const std::pair<double, std::optional<double>> cases[] = {
        {1.0, 1.0},
        {0.5, 0.5},
        {1.75, 1.75},
        {-3, slowestRate()},
        {1000, fastestRate()},
        {kInfinity, fastestRate()},
        {kNaN, std::nullopt},
    };
    for (const auto& [rate, speed] : cases) {
        EXPECT_EQ(speedForRate(rate), speed) << rate;
        EXPECT_FALSE(rateAsksForPause(rate)) << rate;
    }
    // A client must not send 0; one that does asks for a pause, not for a speed.
    for (const double zero : {0.0, -0.0}) {
        EXPECT_TRUE(rateAsksForPause(zero));
        EXPECT_EQ(speedForRate(zero), std::nullopt);
    }
}

TEST(MprisValues, VolumeLevelBecomesWholePercentWithinRange)
{
    // Levels round to the nearest percent instead of being cut: 0.334 is 33.4 and gives 33, 0.996
    // is 99.6 and gives 100. Outside 0 to 1 the nearer end is taken, so -0.2 gives 0 and 7 gives
    // 100.
    const std::pair<double, std::optional<int>> cases[] = {
        {1.0, 100},   {0.0, 0},  {0.5, 50}, {0.334, 33},
        {0.996, 100}, {-0.2, 0}, {7, 100},  {kNaN, std::nullopt},
    };
    for (const auto& [level, volume] : cases) EXPECT_EQ(volumeForLevel(level), volume) << level;
    EXPECT_DOUBLE_EQ(levelOf(35), 0.35);
    // The way back is clamped too: 140 percent gives 1.0, not 1.4.
    EXPECT_DOUBLE_EQ(levelOf(140), 1.0);
}

TEST(MprisValues, TimesAreWholeMicrosecondsAndNeverNegative)
{
    EXPECT_EQ(microsecondsOf(5.5), 5500000);
    // A tenth of a microsecond is cut to zero.
    EXPECT_EQ(microsecondsOf(1e-7), 0);
    EXPECT_EQ(microsecondsOf(-1), 0);
    EXPECT_EQ(microsecondsOf(kNaN), 0);
    // Infinity counts as no time and gives 0, unlike the huge but finite value below, which must
    // stay positive.
    EXPECT_EQ(microsecondsOf(kInfinity), 0);
    EXPECT_GT(microsecondsOf(1e300), 0);  // held within the count, not overflowed
    EXPECT_DOUBLE_EQ(secondsOf(17500000), 17.5);
}

TEST(MprisValues, SeekLandsWithinTheItemOrGoesOnToNext)
{
    // The arguments are position, offset and length. 10 - 25 would be -15 and stops at 0; 38 + 2
    // is exactly the end and is still a target; 38 + 3 is past 40 and gives nullopt, the sign to
    // go on to the next item.
    EXPECT_EQ(seekTarget(10, 5, 40), 15);
    EXPECT_EQ(seekTarget(10, -25, 40), 0);
    EXPECT_EQ(seekTarget(38, 2, 40), 40);
    EXPECT_EQ(seekTarget(38, 3, 40), std::nullopt);
}

TEST(MprisValues, OnlyAJumpCountsAsASeek)
{
    // The new position is held against the old one plus elapsed time times rate: 10 + 0.25 * 1.0
    // is 10.25 here, and 10 + 0.25 * 2.0 is 10.5 in the next line. While paused no advance is
    // expected, however long the wait.
    EXPECT_FALSE(positionJumped(10, 10.25, 0.25, 1.0, true));
    EXPECT_FALSE(positionJumped(10, 10.5, 0.25, 2.0, true));
    EXPECT_FALSE(positionJumped(10, 10, 3.0, 1.0, false));  // paused
    EXPECT_TRUE(positionJumped(10, 5, 0.25, 1.0, true));    // a segment played again
    EXPECT_TRUE(positionJumped(10, 15, 0.25, 1.0, true));   // a 5 s jump
    EXPECT_TRUE(positionJumped(10, 12, 0.25, 1.0, false));  // a step while paused
}

TEST(MprisValues, EachPathHasAStableTrackIdOfItsOwn)
{
    const QString a = trackIdOf("/home/learner/MV/热身.wmv");
    EXPECT_EQ(a, trackIdOf("/home/learner/MV/热身.wmv"));
    // The two paths share their folder and differ by one character, so the id has to depend on the
    // file name as well.
    EXPECT_NE(a, trackIdOf("/home/learner/MV/热身2.wmv"));
    EXPECT_NE(trackIdOf(QString()), kNoTrack);
    // An object path: elements of letters, digits and "_" only.
    EXPECT_TRUE(QRegularExpression("^(/[A-Za-z0-9_]+)+$").match(a).hasMatch()) << a.toStdString();
}

TEST(MprisValues, PlaybackStatusFollowsThePlayPicture)
{
    EXPECT_EQ(playbackStatusOf(false, true, false), "Stopped");
    EXPECT_EQ(playbackStatusOf(true, true, false), "Paused");
    EXPECT_EQ(playbackStatusOf(true, false, false), "Playing");
    // A count-in holds the first frame with the play picture hidden: the position stands still.
    EXPECT_EQ(playbackStatusOf(true, false, true), "Paused");
}

TEST(MprisValues, LoopStatusIsTheRepeatModeOrTheFolderListsLoop)
{
    EXPECT_EQ(loopStatusOf(false, true), "Track");
    EXPECT_EQ(loopStatusOf(false, false), "None");
    EXPECT_EQ(loopStatusOf(true, false), "Playlist");
    EXPECT_EQ(loopStatusOf(true, true), "Playlist");

    struct Case {
        const char* status;
        bool folderList;
        std::optional<bool> repeatMode;
    };
    const Case cases[] = {
        {"Track", false, true},
        {"None", false, false},
        // Only a folder list loops as a list, and it always does; its files have no segments.
        {"Playlist", false, std::nullopt},
        {"Playlist", true, std::nullopt},
        {"Track", true, std::nullopt},
        {"None", true, std::nullopt},
        {"track", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(repeatModeForLoopStatus(c.status, c.folderList), c.repeatMode)
            << c.status << " folder list " << c.folderList;
}

TEST(GamepadMapping, TheDefaultsDriveArrowCommandsAndTheClickerKeys)
{
    const GamepadMapping mapping = defaultGamepadMapping();
    const std::pair<const char*, Qt::Key> expected[] = {
        {"dpup", Qt::Key_Up},
        {"dpdown", Qt::Key_Down},
        {"dpleft", Qt::Key_Left},
        {"dpright", Qt::Key_Right},
        {"a", Qt::Key_Return},
        {"b", Qt::Key_Escape},
        {"start", Qt::Key_F5},
        {"leftshoulder", Qt::Key_PageUp},
        {"rightshoulder", Qt::Key_PageDown},
    };
    EXPECT_EQ(mapping.size(), std::size(expected));
    for (const auto& [button, key] : expected) {
        ASSERT_TRUE(mapping.count(button)) << button;
        EXPECT_EQ(mapping.at(button), QKeyCombination(key)) << button;
    }
    // Start and the shoulders send keys a clicker sends, so they run its commands.
    EXPECT_EQ(plainKeyCommand(virtualKeyCode(mapping.at("start").key(), {}), true, false),
              Command::playPause);
    EXPECT_EQ(plainKeyCommand(virtualKeyCode(mapping.at("rightshoulder").key(), {}), true, false),
              Command::nextmov);
}

TEST(GamepadMapping, TheFileAFirstStartWritesReadsBackAsTheDefaults)
{
    const GamepadSettings read = parseGamepadIni(defaultGamepadIniText());
    EXPECT_EQ(read.mapping, defaultGamepadMapping());
    // The mapping alone proves little, since lines that cannot be read leave the defaults in
    // place; an empty list of ignored lines shows that the text was understood.
    EXPECT_TRUE(read.ignoredLines.isEmpty()) << read.ignoredLines.join(" | ").toStdString();
}

TEST(GamepadMapping, KeyNamesReadInAnyCaseWithModifiers)
{
    // Case and outer spaces do not matter, but a name is taken whole or not at all: "Hyper+Q" does
    // not fall back to Q, nor "Ctrl+" to a bare modifier.
    const std::pair<const char*, std::optional<QKeyCombination>> cases[] = {
        {"Return", QKeyCombination(Qt::Key_Return)},
        {"pagedown", QKeyCombination(Qt::Key_PageDown)},
        {" F3 ", QKeyCombination(Qt::Key_F3)},
        {"Shift+Insert", QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)},
        {"ctrl+1", QKeyCombination(Qt::ControlModifier, Qt::Key_1)},
        {"Ctrl+Alt+Q", QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Q)},
        {"Hyper+Q", std::nullopt},
        {"Enterr", std::nullopt},
        {"", std::nullopt},
        {"Ctrl+", std::nullopt},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(keyCombinationNamed(name), key) << name;
        if (key) {
            // The name made from a combination must read back as the same combination, though its
            // spelling may differ from the one in the table.
            EXPECT_EQ(keyCombinationNamed(keyCombinationName(*key)), key) << name;
        }
    }
}

TEST(GamepadMapping, TheLearnersFileChangesOnlyWhatItNames)
{
    const GamepadSettings read =
        parseGamepadIni("; my pad\r\n"
                        "x=Shift+Insert\r\n"  // outside [buttons]: not read
                        "[Buttons]\r\n"
                        "X = F3\r\n"
                        "start=\r\n"        // unused from now on
                        "dpup=Nothing\r\n"  // no such key: the default stays
                        "wheel=Up\r\n"      // no such button
                        "a\r\n"
                        "[other]\r\n"
                        "b=Space\r\n");
    // The expected result starts from the defaults and changes two buttons: x gains F3 and start
    // is removed. b keeps Escape, because its line stands in another section.
    GamepadMapping expected = defaultGamepadMapping();
    expected["x"] = QKeyCombination(Qt::Key_F3);
    expected.erase("start");
    EXPECT_EQ(read.mapping, expected);
    // Ignored lines are reported in file order, and only those inside the buttons section: the x
    // line before it and the b line after it are absent.
    EXPECT_EQ(read.ignoredLines, (QStringList{"dpup=Nothing", "wheel=Up", "a"}));
}

TEST(GamepadMapping, AFileOfJunkLeavesTheDefaults)
{
    const GamepadSettings read =
        parseGamepadIni(QString::fromLatin1("\x01\xff[buttons\n==\n\x80=\x7f"));
    EXPECT_EQ(read.mapping, defaultGamepadMapping());
}

TEST(KeyboardHelp, TheRemotesParagraphFollowsTheKeyTable)
{
    const QString text = keyboardHelpText();
    EXPECT_TRUE(text.startsWith(QString::fromUtf16(u"键盘控制格式：BR")));
    const QString keysEnd = QString::fromUtf16(u"全屏播放 ……………… F11");
    const qsizetype paragraph = text.indexOf(keysEnd + "BRBR");
    // indexOf gives -1 when the table's last line is not found, and mid() would then cut at a
    // meaningless place, so the test stops here.
    ASSERT_GT(paragraph, 0);
    // Only the text after the key table is searched, so a key named in the table cannot satisfy
    // the checks below.
    const QString remotes = text.mid(paragraph + keysEnd.size());
    for (const char* named : {"PageDown", "F5", "dpdown", "start"})
        EXPECT_TRUE(remotes.contains(named)) << named;
}

class SegmentHolding : public ::testing::Test {
protected:
    TutorialRecords records;
    void SetUp() override
    {
        records.setText(QString::fromUtf16(u"Part:┇0:10/10\r\nPart:┇0:20/20\r\nPart:┇0:30/30\r\n"));
    }
};

TEST_F(SegmentHolding, APositionBelongsToTheSegmentEndingAtTheNextLaterRecord)
{
    // The result is the index of the first record later than the position. At exactly 10 the
    // record at 10 is no longer later, so the segment ending at index 1 holds it. From 30 on no
    // record is later and the result is the count, 3, which stands for the last segment.
    const std::pair<double, int> cases[] = {
        {0, 0}, {9.99, 0}, {10, 1}, {19.5, 1}, {25, 2}, {30, 3}, {1000, 3}, {-1, 0},
    };
    for (const auto& [seconds, end] : cases)
        EXPECT_EQ(segmentEndHolding(records, 3, seconds), end) << seconds;
}

// Equal points make an empty segment between them, and points out of time order keep their
// place: the first record later than the position ends its segment.
TEST(SegmentHoldingOrder, EqualAndUnorderedPointsKeepTheirPlace)
{
    // At 10 with points 10, 10, 20 the first two are not later, so index 2 ends the segment. With
    // points 20, 10, 30, position 15 stops at index 0, while 25 passes both 20 and 10 and stops at
    // index 2.
    const struct {
        const char16_t* records;
        double seconds;
        int end;
    } cases[] = {
        {u"Part:┇0:10/10\r\nPart:┇0:10/10\r\nPart:┇0:20/20\r\n", 10, 2},
        {u"Part:┇0:20/20\r\nPart:┇0:10/10\r\nPart:┇0:30/30\r\n", 15, 0},
        {u"Part:┇0:20/20\r\nPart:┇0:10/10\r\nPart:┇0:30/30\r\n", 25, 2},
        {u"", 5, 0},
    };
    for (const auto& c : cases) {
        TutorialRecords records;
        records.setText(QString::fromUtf16(c.records));
        EXPECT_EQ(segmentEndHolding(records, records.count(), c.seconds), c.end) << c.seconds;
    }
}

TEST_F(SegmentHolding, OnlyTheRecordsCountedAreLookedAt)
{
    // With two records counted, the one at 30 is not seen, so 25 lies past them all and the result
    // is the count, 2. A negative count acts like 0, and one beyond the records held does no harm
    // to the lookup.
    EXPECT_EQ(segmentEndHolding(records, 2, 25), 2);
    EXPECT_EQ(segmentEndHolding(records, 0, 5), 0);
    EXPECT_EQ(segmentEndHolding(records, 99, 25), 2);
    EXPECT_EQ(segmentEndHolding(records, -4, 25), 0);
}

}  // namespace
