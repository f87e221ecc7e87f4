#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

// The keys every player has, beyond the design's own: one row each, made into shortcuts of the
// window alone (in no menu), so they work in full screen and never while another window, such
// as the value editor, is active. The help lists them from these rows; what each runs is listed
// beside the window's shortcuts, in the same order, and that list cannot build short of a row.
struct PlayerKeyRow {
    std::string_view keys;  // in QKeySequence's portable form
    const char* label;      // what it does, as written, marked for translation
};

inline constexpr auto kPlayerKeys = std::to_array<PlayerKeyRow>({
    {"T", QT_TRANSLATE_NOOP("PlayerKeys", "显示时间轴")},
    {",", QT_TRANSLATE_NOOP("PlayerKeys", "暂停时后退一帧")},
    {".", QT_TRANSLATE_NOOP("PlayerKeys", "暂停时前进一帧")},
    {"[", QT_TRANSLATE_NOOP("PlayerKeys", "选中的段落点提前0.1秒")},
    {"]", QT_TRANSLATE_NOOP("PlayerKeys", "选中的段落点推后0.1秒")},
    {"{", QT_TRANSLATE_NOOP("PlayerKeys", "选中的段落点提前一帧")},
    {"}", QT_TRANSLATE_NOOP("PlayerKeys", "选中的段落点推后一帧")},
    {"Ctrl+Z", QT_TRANSLATE_NOOP("PlayerKeys", "撤销段落的修改")},
    {"Ctrl+Shift+Z", QT_TRANSLATE_NOOP("PlayerKeys", "重做段落的修改")},
});
