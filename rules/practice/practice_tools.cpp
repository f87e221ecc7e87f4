/*
 * Turns the practice tools' choices into menu labels, messages and stored text. A choice is an
 * index into its tool's list, and choiceCount gives the bound that the label and storage functions
 * check before indexing. Index 0 is off for every tool, and anything out of range is treated as
 * off too.
 */
#include "practice/practice_tools.h"

#include <QStringList>

namespace {

QString ladderText(const SpeedLadder& ladder, const QString& between)
{
    QStringList steps;
    // Only the first `steps` entries count; the two-step ladder leaves its third percent at zero,
    // which must not show.
    for (int i = 0; i < ladder.steps; ++i) steps << QString::number(ladder.percents[i]);
    return steps.join(between);
}

QString buildUpLabel(int width)
{
    switch (width) {
    case 2: return QCoreApplication::translate("PracticeTools", "最后两段");
    case 3: return QCoreApplication::translate("PracticeTools", "最后三段");
    case 4: return QCoreApplication::translate("PracticeTools", "最后四段");
    default: return QCoreApplication::translate("PracticeTools", "从第一段起");
    }
}

// Returning a pointer to member lets the const and the writable `of` share one mapping from tool
// to field.
int PracticeChoices::*choiceMember(PracticeTool tool)
{
    switch (tool) {
    case PracticeTool::Mirror: return &PracticeChoices::mirror;
    case PracticeTool::CountIn: return &PracticeChoices::countIn;
    case PracticeTool::Ladder: return &PracticeChoices::ladder;
    case PracticeTool::BuildUp: return &PracticeChoices::buildUp;
    }
    return &PracticeChoices::mirror;
}

}  // namespace

const PracticeToolRow& practiceToolRow(PracticeTool tool)
{
    for (const PracticeToolRow& row : kPracticeTools)
        if (row.tool == tool) return row;
    return kPracticeTools.front();
}

QString practiceToolName(PracticeTool tool)
{
    // The label is translated at each call, and the context must match the one its row was marked
    // with, or the lookup finds nothing.
    return QCoreApplication::translate("PracticeTools", practiceToolRow(tool).label);
}

int& PracticeChoices::of(PracticeTool tool)
{
    return this->*choiceMember(tool);
}

int PracticeChoices::of(PracticeTool tool) const
{
    return this->*choiceMember(tool);
}

int choiceCount(PracticeTool tool)
{
    switch (tool) {
    case PracticeTool::Mirror: return 2;
    case PracticeTool::CountIn: return int(kCountInSeconds.size());
    case PracticeTool::Ladder: return int(kSpeedLadders.size());
    case PracticeTool::BuildUp: return int(kBuildUpWidths.size());
    }
    return 1;
}

int nextChoice(PracticeTool tool, int choice)
{
    // For build-up practice, with five choices, 4 is followed by 0. The count is at least 1 for
    // every tool, so the remainder is defined.
    return (choice + 1) % choiceCount(tool);
}

QString choiceLabel(PracticeTool tool, int choice)
{
    const QString off = QCoreApplication::translate("PracticeTools", "关");
    // This also guards the list lookups below against a bad index.
    if (choice <= 0 || choice >= choiceCount(tool)) return off;
    switch (tool) {
    case PracticeTool::Mirror: return QCoreApplication::translate("PracticeTools", "开");
    case PracticeTool::CountIn:
        return QCoreApplication::translate("PracticeTools", "%1秒").arg(kCountInSeconds[choice]);
    case PracticeTool::Ladder: return ladderText(kSpeedLadders[choice], "→") + "%";
    case PracticeTool::BuildUp: return buildUpLabel(kBuildUpWidths[choice]);
    }
    return off;
}

QString practiceEcho(PracticeTool tool, int choice)
{
    // Both texts go in through one arg call, so a percent sign in a ladder's label is not taken
    // for a place marker.
    return QCoreApplication::translate("PracticeTools", "%1：%2")
        .arg(practiceToolName(tool), choiceLabel(tool, choice));
}

// What is stored is the setting's value, not its index, so reordering a list does not change what
// a stored text means.
QString storedChoice(PracticeTool tool, int choice)
{
    if (choice <= 0 || choice >= choiceCount(tool)) return "off";
    switch (tool) {
    case PracticeTool::Mirror: return "on";
    case PracticeTool::CountIn: return QString::number(kCountInSeconds[choice]);
    case PracticeTool::Ladder: return ladderText(kSpeedLadders[choice], ",");
    case PracticeTool::BuildUp:
        return kBuildUpWidths[choice] == kFromFirstSegment
            ? QString("all")
            : QString::number(kBuildUpWidths[choice]);
    }
    return "off";
}

int choiceFromStored(PracticeTool tool, const QString& text)
{
    // Comparing with storedChoice itself keeps reading and writing in step. Only outer spaces are
    // ignored: "50, 75, 100" matches no ladder and reads as off.
    for (int choice = 1; choice < choiceCount(tool); ++choice)
        if (storedChoice(tool, choice) == text.trimmed()) return choice;
    return 0;
}
