// Form1 bodies: the keys, keyboard-control mode and what each arrow command runs.
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include <array>
#include <utility>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "input/arrow_command_runs.h"
#include "input/arrow_command_table.h"
#include "input/arrow_commands.h"
#include "input/ctrl_key_table.h"
#include "input/key_codes.h"
#include "messages/help_texts.h"
#include "playback/media_player.h"
#include "remote/remote_keys.h"

namespace {

using F = Form1;
using Command = void (Form1::*)();

// What each row of kArrowCommands runs, in its order, each beside the arrows of its row. A run
// is made only from its arrows and its command, so a row without one leaves this array short
// and fails to build, and a run out of order fails the check below.
struct ArrowRun {
    constexpr ArrowRun(std::u16string_view rowArrows, Command rowCommand)
        : arrows(rowArrows), command(rowCommand)
    {
    }
    std::u16string_view arrows;
    Command command;
};

constexpr std::array<ArrowRun, kArrowCommands.size()> kArrowRuns{{
    {u"↑", &F::qreadme_Click},
    {u"↓", &F::jjmode_Click},
    {u"←", &F::fdgdfsdasa_Click},
    {u"↑↑", &F::P1_Click},
    {u"↓↓", &F::P4_Click},
    {u"↑↓", &F::partreplay_Click},
    {u"←←", &F::val000_Click},
    {u"→→", &F::val100_Click},
    {u"←→", &F::dgsdgkk_Click},
    {u"←←→→", &F::fullscr_Click},
    {u"←←←", &F::P3_Click},
    {u"↑↑↑", &F::backsong_Click},
    {u"↓↓↓", &F::nextsong_Click},
    {u"↑←←", &F::lownum_Click},
    {u"↑→→", &F::addspeednum_Click},
    {u"↑←→", &F::lowspeed40_Click},
    {u"↑↑↑↑", &F::sdfasdffs_Click},
    {u"↑↑↓↓", &F::sxsdfsd_Click},
    {u"↓↓↓↑", &F::efgdssd_Click},
    {u"↓↓↓↓", &F::sdfsdfsf_Click},
    {u"↑↓↑↓", &F::addpart_Click},
    {u"←→↓↓", &F::sfdasgf_Click},
    {u"↓→→→", &F::gsdgosdfadg_Click},
    {u"↓→→→→", &F::openfold_Click},
    {u"↓↓→→→", &F::openfile1_Click},
    {u"↓↓↓↓↓", &F::exitm_Click},
    {u"→←", &F::mirrorview_Click},
    {u"→↑", &F::countin_Click},
    {u"→↓", &F::speedladder_Click},
    {u"→→→", &F::buildup_Click},
}};

constexpr bool runsFollowTheRows()
{
    for (std::size_t row = 0; row < kArrowCommands.size(); ++row)
        if (kArrowRuns[row].arrows != kArrowCommands[row].arrows) return false;
    return true;
}
static_assert(runsFollowTheRows(), "kArrowRuns lists the rows of kArrowCommands, in order");

// What each row of kCtrlKeys runs while Ctrl is held, as far as this window has seen, in its
// order, each beside the key of its row.
constexpr std::array<std::pair<int, Command>, kCtrlKeys.size()> kCtrlRuns{{
    {Vk::Digit1, &F::valadd_Click},  {Vk::Digit2, &F::valjjj_Click},
    {Vk::F, &F::alllist_Click},      {Vk::Q, &F::exitm_Click},
    {Vk::P, &F::playnum_Click},      {Vk::O, &F::openfile1_Click},
    {Vk::K, &F::keyboardused_Click}, {Vk::Left, &F::backsong_Click},
    {Vk::Right, &F::nextsong_Click},
}};

constexpr bool ctrlRunsFollowTheRows()
{
    for (std::size_t row = 0; row < kCtrlKeys.size(); ++row)
        if (kCtrlRuns[row].first != kCtrlKeys[row].code) return false;
    return true;
}
static_assert(ctrlRunsFollowTheRows(), "kCtrlRuns lists the rows of kCtrlKeys, in order");

// Whether the menus have the arrows, Enter and Esc: while the learner walks the menu bar with
// one of its menus highlighted. A menu bar left with the focus after Esc has none highlighted
// and takes nothing from the window. Open menus are windows of their own and never reach here.
bool walkingMenus(const QMenuBar* bar, int code)
{
    const bool menuKey = code == Vk::Up || code == Vk::Down || code == Vk::Left || code == Vk::Right
        || code == Vk::Enter || code == Vk::Esc;
    return menuKey && bar->activeAction();
}

}  // namespace

// A key climbs from the focused control up through its parents, and this filter sees every
// step. The window's handlers take it once, at the first step, and only keys meant for this
// window.
bool Form1::firstSightOfKey(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {  // a key from the window system begins its climb here
        previewedKey = nullptr;
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Keys of another window, such as a modal one that a key of this window opened, leave this
    // window's climb as it was: that key goes on climbing once the modal window has closed.
    if (widget->window() != this) return false;
    const bool climbing = event == previewedKey && widget == previewedNext;
    previewedKey = event;
    previewedNext = widget->parentWidget();
    return !climbing;
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The counter is drawn over a full-screen video whenever the window shows it.
    if (watched == Label5 && (type == QEvent::ShowToParent || type == QEvent::HideToParent))
        updateVideoOverlay();
    // A Ctrl released while another window was active never arrived here.
    if (watched == this && type == QEvent::WindowActivate) pressctrl = false;
    if (watched == WindowsMediaPlayer1 && segmentBarMouse(event)) return true;
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease)
        && firstSightOfKey(watched, event)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = virtualKeyCode(key->key(), key->modifiers());
        if (walkingMenus(menuBar(), code)) return QMainWindow::eventFilter(watched, event);
        if (code != Vk::Ctrl && !(key->modifiers() & Qt::ControlModifier)) pressctrl = false;
        if (type == QEvent::KeyRelease) {
            Form1_KeyUp(code);
        } else if (code == Vk::Esc && player.isFullScreen() && !takesBackAnArrow()) {
            // An Esc with nothing to take back only leaves full screen, whatever has the focus;
            // every other key goes on to the handler there too, so the remote works across
            // the room.
            leaveFullScreen();
            return true;
        } else {
            Form1_KeyDown(code);
        }
        // The menu bar keeps the focus after a menu closed; the key was the window's, and the
        // menu bar would open a menu on it as well.
        if (watched == menuBar()) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The steps are not exclusive: Ctrl+Left in keyboard-control mode adds an arrow and also
// steps to the previous file.
void Form1::Form1_KeyDown(int KeyCode)
{
    if (keyboardused->isChecked()) arrowCommandKey(KeyCode);
    if (KeyCode == Vk::Ctrl) pressctrl = true;
    for (const auto& [code, command] : kCtrlRuns)
        if (pressctrl && KeyCode == code) (this->*command)();
    if (KeyCode == Vk::Space) playPauseKey();
    if (const auto command = remoteKeyCommand(KeyCode)) runRemoteCommand(*command);
    // Outside keyboard-control mode the arrows seek, as in every player.
    if (!keyboardused->isChecked() && !pressctrl && (KeyCode == Vk::Left || KeyCode == Vk::Right))
        jumpFiveSeconds(KeyCode == Vk::Right);
}

void Form1::Form1_KeyUp(int KeyCode)
{
    if (KeyCode == Vk::Ctrl) pressctrl = false;
}

// Esc, like Backspace and Delete, takes back the last arrow of a pending sequence.
bool Form1::takesBackAnArrow() const
{
    return keyboardused->isChecked() && !keyorder.isEmpty();
}

void Form1::arrowCommandKey(int KeyCode)
{
    const ArrowStep step = arrowCommandStep(keyorder, keyorderlist, KeyCode);
    if (step.holdIdleTimer) Timer4->stop();
    if (step.panel) setMessageText(*step.panel);
    if (step.playPause) playPauseKey();
    if (step.command && (ismv || !kArrowCommands[*step.command].needsTutorial))
        (this->*kArrowRuns[*step.command].command)();
    if (step.enableIdleTimer && !Timer4->isActive()) Timer4->start();
}

QString arrowsRunning(Command command)
{
    for (const ArrowRun& run : kArrowRuns)
        if (run.command == command) return QStringView(run.arrows).toString();
    return {};
}

void Form1::playOrPause()
{
    if (!P2->isHidden())
        playnum_Click();
    else
        pausenum_Click();
}

void Form1::playPauseKey()
{
    if (countInRunning())
        endCountIn(true);
    else
        playOrPause();
}

void Form1::keyboardused_Click()
{
    if (keyboardused->isChecked()) {
        if (!dialogs.confirm(tr("系统提示 ..."), tr("系统提示：您确定关闭键盘控制模式？"),
                             UserDialogs::EnterMeans::Cancel))
            return;
        keyboardused->setChecked(false);
        showMessage(tr("键盘控制模式已关闭"));
        return;
    }
    showMessage(tr("键盘控制模式启动，要保障窗口是激活的，否则就点一下窗口标题栏。"));
    keyboardused->setChecked(true);
    showExplanation(keyboardHelpText());
}
