#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

#include "input/key_codes.h"

// The combinations the key handler takes while Ctrl is held, one row each. What each runs is
// listed beside the key handler, in the same order, and that list cannot build short of a row.
struct CtrlKeyRow {
    int code;  // virtual-key code of the key held with Ctrl
    // What it does, as written, marked for translation, for the help's paragraph of the keys
    // the designed shortcut list leaves out; null for those it names.
    const char* label = nullptr;
};

inline constexpr auto kCtrlKeys = std::to_array<CtrlKeyRow>({
    {Vk::Digit1},
    {Vk::Digit2},
    {Vk::F},
    {Vk::Q},
    {Vk::P, QT_TRANSLATE_NOOP("CtrlKeys", "播放")},
    {Vk::O},
    {Vk::K, QT_TRANSLATE_NOOP("CtrlKeys", "键盘控制模式开/关")},
    {Vk::Left, QT_TRANSLATE_NOOP("CtrlKeys", "上一个文件")},
    {Vk::Right, QT_TRANSLATE_NOOP("CtrlKeys", "下一个文件")},
});

// How the help writes a row's combination: "Ctrl+K", "Ctrl+←".
QString ctrlKeyName(const CtrlKeyRow& row);
