#pragma once

#include <QColor>

// The window's colours.
inline const QColor kDarkGreen{0, 128, 0};    // list text, a page arrow that can be used
inline const QColor kBrightGreen{0, 255, 0};  // the lit row
inline const QColor kGrey{128, 128, 128};     // a page arrow that cannot be used
inline const QColor kWindowGrey{64, 64, 64};  // the window's background
inline const QColor kSelectedRow = kWindowGrey;
