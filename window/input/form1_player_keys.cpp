// Form1 bodies: the keys every player has, as shortcuts of the window.
#include <QAction>
#include <QKeySequence>

#include <array>

#include "app/main_window.h"
#include "input/player_key_table.h"

namespace {

constexpr int kSegmentBarKeyHoldMs = 3000;
constexpr double kNudgeSeconds = 0.1;

// What each row of kPlayerKeys runs, in its order, each beside the keys of its row.
struct PlayerKeyRun {
    std::string_view keys;
    void (*run)(Form1&);
};

constexpr std::array<PlayerKeyRun, kPlayerKeys.size()> kPlayerKeyRuns{{
    {"T", [](Form1& w) { w.showSegmentBar(kSegmentBarKeyHoldMs); }},
    {",", [](Form1& w) { w.stepFrame(false); }},
    {".", [](Form1& w) { w.stepFrame(true); }},
    {"[", [](Form1& w) { w.nudgeSelected(-kNudgeSeconds); }},
    {"]", [](Form1& w) { w.nudgeSelected(kNudgeSeconds); }},
    {"{", [](Form1& w) { w.nudgeSelectedFrames(-1); }},
    {"}", [](Form1& w) { w.nudgeSelectedFrames(1); }},
    {"Ctrl+Z", [](Form1& w) { w.undoChange(); }},
    {"Ctrl+Shift+Z", [](Form1& w) { w.redoChange(); }},
}};

constexpr bool runsFollowTheRows()
{
    for (std::size_t row = 0; row < kPlayerKeys.size(); ++row)
        if (kPlayerKeyRuns[row].keys != kPlayerKeys[row].keys) return false;
    return true;
}
static_assert(runsFollowTheRows(), "kPlayerKeyRuns lists the rows of kPlayerKeys, in order");

}  // namespace

void Form1::buildPlayerKeys()
{
    for (const PlayerKeyRun& key : kPlayerKeyRuns) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(
            QString::fromLatin1(key.keys.data(), static_cast<qsizetype>(key.keys.size()))));
        connect(action, &QAction::triggered, this, [this, run = key.run] { run(*this); });
        addAction(action);
    }
}
