#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <string_view>

// The practice tools of the 练习 menu, one row each: the name the menu, the arrow command and
// the messages show (their keys are the rows of input/command_table.h). What each tool can be
// set to is listed below.
enum class PracticeTool { Mirror, CountIn, Ladder, BuildUp };

struct PracticeToolRow {
    PracticeTool tool;
    const char* label;  // as written, marked for translation; shown through practiceToolName
};

inline constexpr std::array<PracticeToolRow, 4> kPracticeTools{{
    {PracticeTool::Mirror, QT_TRANSLATE_NOOP("PracticeTools", "镜像画面")},
    {PracticeTool::CountIn, QT_TRANSLATE_NOOP("PracticeTools", "复读前倒数")},
    {PracticeTool::Ladder, QT_TRANSLATE_NOOP("PracticeTools", "渐进速度")},
    {PracticeTool::BuildUp, QT_TRANSLATE_NOOP("PracticeTools", "累加练习")},
}};

const PracticeToolRow& practiceToolRow(PracticeTool tool);
// The tool's name in the program's language.
QString practiceToolName(PracticeTool tool);

// Seconds of the count-in before each repeat; the first choice, 0, is off.
inline constexpr std::array<int, 5> kCountInSeconds{0, 1, 2, 3, 5};

// The speed of each play of a segment, in percent, one step per play; the first choice is off.
struct SpeedLadder {
    std::array<int, 3> percents;
    int steps;
};
inline constexpr std::array<SpeedLadder, 4> kSpeedLadders{{
    {{}, 0},
    {{50, 75, 100}, 3},
    {{60, 80, 100}, 3},
    {{75, 100}, 2},
}};

// How many segments the joined stretch of build-up practice holds, ending with the one just
// learnt; the first choice, 0, is off, and kFromFirstSegment joins everything from the first.
inline constexpr int kFromFirstSegment = -1;
inline constexpr std::array<int, 5> kBuildUpWidths{0, 2, 3, 4, kFromFirstSegment};

// The choice of each tool, as an index into its list; 0 is off everywhere. The mirror's
// choices are off and on.
struct PracticeChoices {
    int mirror = 0;
    int countIn = 0;
    int ladder = 0;
    int buildUp = 0;

    int& of(PracticeTool tool);
    int of(PracticeTool tool) const;
};

int choiceCount(PracticeTool tool);
// The choice after `choice`, the last one followed by off again.
int nextChoice(PracticeTool tool, int choice);

// What a choice is called: "关", "3秒", "50→75→100%", "最后两段" …
QString choiceLabel(PracticeTool tool, int choice);
// The message that says what is now set, for example "复读前倒数：3秒".
QString practiceEcho(PracticeTool tool, int choice);

// A choice as practice.ini keeps it ("off", "3", "50,75,100", "2", "all"), and back; a text that
// names no choice of the tool reads as off.
QString storedChoice(PracticeTool tool, int choice);
int choiceFromStored(PracticeTool tool, const QString& text);
