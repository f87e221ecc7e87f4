#include "messages/tip_fitting.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QStringList>

#include "messages/tips.h"
#include "qt_application.h"

namespace {

// A tip longer than its label wraps onto the lines the label holds; what is still left over
// ends in "…". Nothing is ever cut off unmarked.
TEST(TipFitting, ALongTipWrapsAndElidesWithinTheLabel)
{
    testApplication();
    QFont font("Noto Sans CJK SC");
    font.setPointSizeF(10.5);
    const QFontMetrics metrics(font);
    const int line = metrics.lineSpacing();
    const QString longTip = tipForSecond(54);
    const struct {
        const char* name;
        QString tip;
        QSize size;
        int lines;
        bool elided;
    } cases[] = {
        {"fits", tipForSecond(56), {433, 31}, 1, false},
        {"one line elided", longTip, {433, line + 2}, 1, true},
        {"wraps onto two",
         longTip,
         {metrics.horizontalAdvance(longTip) / 2 + 40, 2 * line},
         2,
         false},
        {"two lines, then elided", longTip, {433, 2 * line}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = fittedTip(c.tip, font, c.size);
        const QStringList lines = shown.split('\n');
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(shown.endsWith(QStringLiteral("…")), c.elided);
        for (const QString& text : lines)
            EXPECT_LE(metrics.horizontalAdvance(text), c.size.width());
        // Every character shown is the tip's own, in order, up to the mark.
        QString joined = lines.join(QString());
        if (c.elided) joined.chop(1);
        EXPECT_TRUE(c.tip.startsWith(joined));
        if (!c.elided) {
            EXPECT_EQ(joined, c.tip);
        }
    }
}

}  // namespace
