// Form1 bodies: the keys every player has, as shortcuts of the window.
#include <QAction>
#include <QKeySequence>

#include "app/main_window.h"

namespace {

constexpr int kTimelineKeyHoldMs = 3000;
constexpr double kNudgeSeconds = 0.1;

// The keys every player has, beyond the design's own: one row each, made into shortcuts of the
// window alone (in no menu), so they work in full screen and never while another window, such
// as the value editor, is active.
struct PlayerKey {
    const char* keys;  // in QKeySequence's portable form
    void (*run)(Form1&);
};

constexpr PlayerKey kPlayerKeys[] = {
    {"T", [](Form1& w) { w.showTimeline(kTimelineKeyHoldMs); }},
    {",", [](Form1& w) { w.stepFrame(false); }},
    {".", [](Form1& w) { w.stepFrame(true); }},
    {"[", [](Form1& w) { w.nudgeSelected(-kNudgeSeconds); }},
    {"]", [](Form1& w) { w.nudgeSelected(kNudgeSeconds); }},
    {"{", [](Form1& w) { w.nudgeSelectedFrames(-1); }},
    {"}", [](Form1& w) { w.nudgeSelectedFrames(1); }},
    {"Ctrl+Z", [](Form1& w) { w.undoChange(); }},
    {"Ctrl+Shift+Z", [](Form1& w) { w.redoChange(); }},
};

}  // namespace

void Form1::buildPlayerKeys()
{
    for (const PlayerKey& key : kPlayerKeys) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromLatin1(key.keys)));
        connect(action, &QAction::triggered, this, [this, run = key.run] { run(*this); });
        addAction(action);
    }
}
