/*
 * Checks with one table that Qt keys and their modifiers become the numeric codes the window's key
 * handler works with, and that a key without a use gives 0.
 */
#include <gtest/gtest.h>

#include "input/key_codes.h"

namespace {

TEST(VirtualKeyCode, MapsTheKeysTheHandlersUse)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Letters give the code of their capital, F being 70, with or without Ctrl. The keypad flag
    // changes the digit 1 from 49 to 97 but leaves Enter at 13 and Down at 40. Shift+1 can arrive
    // as Key_Exclam, which must not pass for the digit.
    const Case cases[] = {
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::ControlModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::KeypadModifier, 40},
        {Qt::Key_Delete, Qt::ShiftModifier, 46},
        {Qt::Key_1, Qt::ControlModifier, 49},
        {Qt::Key_2, Qt::NoModifier, 50},
        {Qt::Key_1, Qt::KeypadModifier, 97},  // the keypad's 1 is not the Ctrl+1 digit
        {Qt::Key_F, Qt::ControlModifier, 70},
        {Qt::Key_K, Qt::NoModifier, 75},
        {Qt::Key_O, Qt::NoModifier, 79},
        {Qt::Key_P, Qt::NoModifier, 80},
        {Qt::Key_Q, Qt::ControlModifier, 81},
        {Qt::Key_F1, Qt::NoModifier, 0},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKeyCode(c.qtKey, c.modifiers), c.code) << "Qt key " << std::hex << c.qtKey;
}

}  // namespace
