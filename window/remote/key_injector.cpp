/*
 * Builds key events and hands them straight to a window. A press sends the modifiers, then either
 * triggers a matching action of the main window or sends the key itself; a release undoes this in
 * reverse. The target window is looked up anew for each call, so a release reaches a modal box
 * that opened since the press.
 */
#include "remote/key_injector.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <QWindow>

namespace {

// The order of pressing; release walks it backwards.
const std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::AltModifier, Qt::Key_Alt},
};

QWindow* keyboardWindow(QWidget& mainWindow)
{
    // The result is null while the widget has no native window yet, and press and release then do
    // nothing.
    QWidget* modal = QApplication::activeModalWidget();
    return (modal ? modal : &mainWindow)->windowHandle();
}

// The text a key types, for the boxes that read it: letters, digits and the space.
QString typedText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // From space to tilde Qt's key codes equal the ASCII codes, so the code serves as the
    // character: Key_A is 65, typed as "a", or as "A" with Shift. With Ctrl, or outside that
    // range, there is no text.
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde || modifiers & Qt::ControlModifier)
        return {};
    const QChar typed{char16_t(key)};
    return modifiers & Qt::ShiftModifier ? QString(typed) : QString(typed.toLower());
}

void send(QWindow* window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, key, modifiers, typedText(key, modifiers));
    QCoreApplication::sendEvent(window, &event);
}

// Accelerators belong to the main window; no modal box or open menu may be in the way.
QAction* acceleratorOf(QWidget& mainWindow, QKeyCombination key)
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return nullptr;
    // The whole combination must match: an action on Ctrl+S is not found for S alone.
    const QKeySequence sequence(key);
    for (QAction* action : mainWindow.actions())
        if (action->isEnabled() && action->shortcuts().contains(sequence)) return action;
    return nullptr;
}

}  // namespace

void KeyInjector::press(QKeyCombination key)
{
    QWindow* window = keyboardWindow(mainWindow);
    if (!window) return;
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : kModifierKeys) {
        if (!key.keyboardModifiers().testFlag(modifier)) continue;
        // The modifier is added before its own press is sent. Ctrl+Shift+F5 sends Control with
        // Ctrl, Shift with Ctrl+Shift, then F5 with both.
        held |= modifier;
        send(window, QEvent::KeyPress, modifierKey, held);
    }
    // An event sent straight to a window passes by Qt's shortcut matching, so the action has to be
    // triggered here.
    if (QAction* accelerator = acceleratorOf(mainWindow, key))
        accelerator->trigger();
    else
        send(window, QEvent::KeyPress, key.key(), held);
}

void KeyInjector::release(QKeyCombination key)
{
    QWindow* window = keyboardWindow(mainWindow);
    if (!window) return;
    Qt::KeyboardModifiers held = key.keyboardModifiers();
    send(window, QEvent::KeyRelease, key.key(), held);
    for (auto modifier = std::rbegin(kModifierKeys); modifier != std::rend(kModifierKeys);
         ++modifier) {
        if (!held.testFlag(modifier->first)) continue;
        // Taken off before the event goes out, so Shift's release in Ctrl+Shift+F5 carries Ctrl
        // alone and Control's carries nothing.
        held &= ~modifier->first;
        send(window, QEvent::KeyRelease, modifier->second, held);
    }
}
