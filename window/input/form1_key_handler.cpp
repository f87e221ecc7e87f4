// Form1 bodies: the keys and keyboard-control mode.
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include "app/click_label.h"
#include "app/main_window.h"
#include "app/user_dialogs.h"
#include "input/arrow_commands.h"
#include "input/command_keys.h"
#include "input/command_runs.h"
#include "input/key_codes.h"
#include "messages/help_texts.h"
#include "playback/media_player.h"

namespace {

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
// steps to the previous file. Each key finds its command in the command table.
void Form1::Form1_KeyDown(int KeyCode)
{
    if (keyboardused->isChecked()) arrowCommandKey(KeyCode);
    if (KeyCode == Vk::Ctrl) pressctrl = true;
    if (const auto command = ctrlKeyCommand(KeyCode); command && pressctrl)
        runCommand(*this, *command);
    // Space, the clicker's keys, and outside keyboard-control mode the arrows, which seek as in
    // every player.
    if (const auto command = plainKeyCommand(KeyCode, keyboardused->isChecked(), pressctrl))
        runCommand(*this, *command);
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
    if (step.command) {
        const CommandRow& row = *kArrowCommands[std::size_t(*step.command)];
        if (ismv || !row.arrows.needsTutorial) runCommand(*this, row.id);
    }
    if (step.enableIdleTimer && !Timer4->isActive()) Timer4->start();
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
