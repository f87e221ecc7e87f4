#pragma once

#include <Qt>

// The key handlers work in Windows virtual-key codes; this is the one place Qt's keys become
// them.
namespace Vk {
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Ctrl = 17;
constexpr int Esc = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int Digit1 = 49;
constexpr int Digit2 = 50;
constexpr int F = 70;
constexpr int K = 75;
constexpr int O = 79;
constexpr int P = 80;
constexpr int Q = 81;
constexpr int F5 = 116;
}  // namespace Vk

// The virtual-key code of a Qt key: letters and main-keyboard digits keep their character code,
// keypad digits get the keypad's own codes, so keypad 1 is not 49. 0 for keys without one.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
