#pragma once

#include <QString>

class QFont;
class QSize;

// The tip as a label of the given size shows it in the given font: broken onto as many lines
// as the label's height holds, the last line ending in "…" when even they cannot hold it all.
// Lines are joined with "\n"; a tip that fits one line comes back unchanged.
QString fittedTip(const QString& tip, const QFont& font, const QSize& size);
