// Form1's practice tools: the 练习 menu's commands, the count-in and the speed ladder as the
// plan of the repeat gives them to each play, and practice.ini.
#include <QFileInfo>

#include <utility>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "input/arrow_commands.h"
#include "playback/media_player.h"
#include "practice/count_in.h"
#include "segments/repeat_plan.h"

namespace {

// The tools whose choice practice.ini keeps under "tools", each under its key; the mirror is
// kept per video, under "mirror".
const QString kToolsGroup = "tools";
const QString kMirrorGroup = "mirror";
const std::pair<PracticeTool, const char*> kStoredTools[] = {
    {PracticeTool::CountIn, "countIn"},
    {PracticeTool::Ladder, "speedLadder"},
    {PracticeTool::BuildUp, "buildUp"},
};

// Kept under "tools" beside them, "on" or "off"; anything else is the default, on.
const QString kSeamlessKey = "seamless";

// How often a count-in looks whether the seek to its first frame has landed.
constexpr int kSeekPollMs = 5;

}  // namespace

void Form1::mirrorview_Click()
{
    setPracticeChoice(PracticeTool::Mirror, nextChoice(PracticeTool::Mirror, practice.mirror));
}

void Form1::countin_Click()
{
    setPracticeChoice(PracticeTool::CountIn, nextChoice(PracticeTool::CountIn, practice.countIn));
}

void Form1::speedladder_Click()
{
    setPracticeChoice(PracticeTool::Ladder, nextChoice(PracticeTool::Ladder, practice.ladder));
}

void Form1::buildup_Click()
{
    setPracticeChoice(PracticeTool::BuildUp, nextChoice(PracticeTool::BuildUp, practice.buildUp));
}

void Form1::seamlessrepeat_Click()
{
    seamlessRepeat = !seamlessRepeat;
    seamlessrepeat->setChecked(seamlessRepeat);
    player.setSeamlessLoop(seamlessRepeat);
    showMessage(
        QCoreApplication::translate("PracticeTools", "%1：%2")
            .arg(tr("无缝复读"),
                 QCoreApplication::translate("PracticeTools", seamlessRepeat ? "开" : "关")));
}

// A tool changed in the middle of a play takes effect at once, and the engine's count of plays
// stays as it was.
void Form1::setPracticeChoice(PracticeTool tool, int choice)
{
    practice.of(tool) = choice;
    switch (tool) {
    case PracticeTool::Mirror:
        player.setMirrored(choice != 0);
        // Remembered for the video playing, by its file name.
        if (isplaying && !nowplayfile.isEmpty())
            practiceIni.setValue(kMirrorGroup, QFileInfo(nowplayfile).fileName(),
                                 choice ? storedChoice(tool, choice) : QString());
        break;
    case PracticeTool::CountIn:
        if (choice == 0) endCountIn(true);
        break;
    case PracticeTool::Ladder: applyPlayRate(); break;
    case PracticeTool::BuildUp:
        armSegmentLoop();
        if (ismv) FlashRL();
        break;
    }
    showPracticeChoices();
    showMessage(practiceEcho(tool, choice));
}

QAction* Form1::practiceItem(PracticeTool tool) const
{
    switch (tool) {
    case PracticeTool::Mirror: return mirrorview;
    case PracticeTool::CountIn: return countin;
    case PracticeTool::Ladder: return speedladder;
    case PracticeTool::BuildUp: return buildup;
    }
    return mirrorview;
}

// The menu shows each tool's choice: the mirror's in its check mark, the others' in their
// captions, each ending in the arrows of its arrow command.
void Form1::showPracticeChoices()
{
    for (const PracticeToolRow& row : kPracticeTools) {
        QAction* item = practiceItem(row.tool);
        const int choice = practice.of(row.tool);
        if (row.tool == PracticeTool::Mirror)
            item->setChecked(choice != 0);
        else
            item->setText(practiceEcho(row.tool, choice) + "　　" + arrowsOf(row.tool));
    }
}

void Form1::readPracticeIni()
{
    practiceIni.read(programDir);
    for (const auto& [tool, key] : kStoredTools)
        practice.of(tool) = choiceFromStored(tool, practiceIni.value(kToolsGroup, key));
    showPracticeChoices();
    seamlessRepeat = practiceIni.value(kToolsGroup, kSeamlessKey) != "off";
    seamlessrepeat->setChecked(seamlessRepeat);
    player.setSeamlessLoop(seamlessRepeat);
}

bool Form1::savePracticeIni()
{
    for (const auto& [tool, key] : kStoredTools)
        practiceIni.setValue(kToolsGroup, key, storedChoice(tool, practice.of(tool)));
    practiceIni.setValue(kToolsGroup, kSeamlessKey, seamlessRepeat ? "on" : "off");
    return practiceIni.write();
}

void Form1::writePracticeIni()
{
    if (!savePracticeIni() && !unattended)
        dialogs.inform(tr("系统提示 ..."),
                       tr("系统提示：练习设置没有保存，无法写入 ") + practiceIni.path());
}

// A video opens mirrored when the learner last watched it mirrored.
void Form1::mirrorFor(const QString& media)
{
    const QString stored = practiceIni.value(kMirrorGroup, QFileInfo(media).fileName());
    practice.mirror = media.isEmpty() ? 0 : choiceFromStored(PracticeTool::Mirror, stored);
    player.setMirrored(practice.mirror != 0);
    showPracticeChoices();
}

// The player runs at the ladder's step for the play running, while the ladder runs, and at the
// learner's own speed, which the ladder never changes, once it stops; a speed the player
// refuses falls back to 100 %.
void Form1::applyPlayRate()
{
    const std::optional<RepeatPass> pass = passNow(repeatState());
    const std::optional<int> step = pass ? pass->ladderPercent : std::nullopt;
    const std::optional<int> before = ladderPercent;
    if (step) {
        ladderPercent = player.canPlayAtRate(*step / 100.0) ? *step : 100;
        player.setRate(playedRate());
    } else if (std::exchange(ladderPercent, std::nullopt)) {
        player.setRate(playedRate());
    }
    if (ladderPercent != before && !Label5->isHidden()) {
        setCounterCaption(repeatCounterCaption());
        updateVideoOverlay();
    }
}

double Form1::playedRate() const
{
    return ladderPercent ? *ladderPercent / 100.0 : playspeed;
}

void Form1::learnerTakesSpeed()
{
    if (practice.ladder == 0) return;
    practice.ladder = 0;
    applyPlayRate();
    showPracticeChoices();
    ladderEndedBySpeed = true;
}

void Form1::showSpeedMessage(const QString& text)
{
    if (!std::exchange(ladderEndedBySpeed, false)) {
        if (!text.isEmpty()) showMessage(text);
        return;
    }
    const QString ended = practiceEcho(PracticeTool::Ladder, 0);
    showMessage(text.isEmpty() ? ended : text + tr("，") + ended);
}

// Playback waits on the first frame of the play while the countdown runs, where the plan gives
// it one; the jump back has been counted already, so the count-in never adds or loses a play.
bool Form1::beginCountIn(const RepeatPass& pass)
{
    if (pass.countInSeconds == 0 || !isplaying || !P2->isHidden()) return false;
    player.pause();
    player.setCurrentPosition(pass.start);
    countInLength = pass.countInSeconds;
    countInStartedAt = monotonicSeconds();
    // The counter stays up through the count-in, and for its usual time once the play starts.
    Timer5->stop();
    countInTimer_Timer();
    return true;
}

// A segment made current, by the engine moving on, by the learner's step or by opening the
// tutorial, begins with a count-in in repeat mode.
void Form1::countInNewSegment()
{
    if (const std::optional<RepeatPass> pass = passNow(repeatState())) beginCountIn(*pass);
}

// Woken when the digit is due to change; measuring from the start keeps late wake-ups from
// adding up. The wait is counted from when the pass's first frame is up: until the seek there
// has landed it has not begun.
void Form1::countInTimer_Timer()
{
    if (countInLength == 0) return;
    const bool landing = player.isSeeking();
    if (landing) countInStartedAt = monotonicSeconds();
    const auto elapsed = static_cast<qint64>((monotonicSeconds() - countInStartedAt) * 1000);
    const CountInStep step = countInStep(countInLength, elapsed);
    if (step.shown.isEmpty()) {
        endCountIn(true);
        return;
    }
    if (step.shown != countdown) {
        countdown = step.shown;
        updateVideoOverlay();
    }
    countInTimer->start(landing ? kSeekPollMs : step.msToNext);
}

void Form1::endCountIn(bool resume)
{
    if (countInLength == 0) return;
    countInLength = 0;
    countInTimer->stop();
    countdown.clear();
    updateVideoOverlay();
    if (resume) player.play();
    if (!Label5->isHidden()) Timer5->start();
}
