#include "messages/tip_fitting.h"

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>

QString fittedTip(const QString& tip, const QFont& font, const QSize& size)
{
    const QFontMetrics metrics(font);
    const int width = size.width();
    if (metrics.horizontalAdvance(tip) <= width) return tip;
    const int lineCount = std::max(1, size.height() / metrics.lineSpacing());

    // Every line but the last is broken where the text layout breaks it; the last takes the
    // rest, cut with "…" if it must be.
    QTextLayout layout(tip, font);
    QStringList lines;
    qsizetype rest = 0;
    layout.beginLayout();
    while (lines.size() < lineCount - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        lines << tip.mid(line.textStart(), line.textLength());
        rest = line.textStart() + line.textLength();
    }
    layout.endLayout();
    lines << metrics.elidedText(tip.mid(rest), Qt::ElideRight, width);
    return lines.join(u'\n');
}
