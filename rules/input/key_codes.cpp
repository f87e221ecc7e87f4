/*
 * Turns Qt keys into virtual-key codes, by range for digits and letters and by a fixed table for
 * the rest.
 */
#include "input/key_codes.h"

#include <QHash>

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // Keypad 1 gives 96 + 1 = 97, while the main 1 stays 49.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    static const QHash<int, int> named = {
        {Qt::Key_Backspace, Vk::Backspace}, {Qt::Key_Return, Vk::Enter},
        {Qt::Key_Enter, Vk::Enter},         {Qt::Key_Control, Vk::Ctrl},
        {Qt::Key_Escape, Vk::Esc},          {Qt::Key_Space, Vk::Space},
        {Qt::Key_Left, Vk::Left},           {Qt::Key_Up, Vk::Up},
        {Qt::Key_Right, Vk::Right},         {Qt::Key_Down, Vk::Down},
        {Qt::Key_Delete, Vk::Delete},       {Qt::Key_PageUp, Vk::PageUp},
        {Qt::Key_PageDown, Vk::PageDown},   {Qt::Key_F5, Vk::F5},
    };
    // A key outside the table, such as F1, gives 0, which sameKey never matches.
    return named.value(qtKey, 0);
}
