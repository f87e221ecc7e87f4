/*
 * Checks which tip belongs to each second of a minute and how the wait until the next tip changes.
 * Fixed texts carrying a common prefix stand at certain seconds, and the remaining seconds hold
 * one-liners without it. The interval is worked out from the second and the current interval
 * alone.
 */
#include "messages/tips.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

const QString prefix = QStringLiteral("温馨提示：");

const QString warmUp = QStringLiteral("温馨提示：运动前要热身提高肌肉温度，否则扭伤的机率会升高。");

const struct {
    int second;
    QString text;
} exerciseTips[] = {
    {0, warmUp},
    {1, warmUp},
    {40, QStringLiteral("温馨提示：学会调整呼吸有助于您的运动，均匀而平缓。不可憋气。")},
    {41, QStringLiteral("温馨提示：您转圈后会站不稳吗？您该练习平衡了，多练单脚站立。")},
    {44, QStringLiteral("温馨提示：一个动作是如何出神入化的？把它做一千遍，一万遍！")},
    {45,
     QStringLiteral("温馨提示：您越是进步快，水平越是高，越是多瓶颈，克服难度越是大，永远如此！")},
    {46, QStringLiteral("温馨提示：即使水平很高，保持一颗新手的心有助于您的提高，保持动力。")},
    {48,
     QStringLiteral("温馨提示：学习的最佳途径就是模仿，只有通过模仿，才有机会青出于蓝而胜于蓝。")},
    {49,
     QStringLiteral("温馨提示：当您非常不想练，实际正是最需要练的时候。忘记惰性，逆而坚持，你会得到"
                    "不俗的进步！")},
    {56, QStringLiteral("温馨提示：多赞美别人是一种美德。")},
};

bool isExerciseSecond(int s)
{
    for (const auto& tip : exerciseTips)
        if (tip.second == s) return true;
    // Second 54 is not in the table because its text is checked only for the prefix and one word.
    return s == 54;
}

}  // namespace

TEST(Tips, ExerciseTipsStandAtTheirSeconds)
{
    for (const auto& tip : exerciseTips) {
        SCOPED_TRACE(tip.second);
        EXPECT_EQ(tipForSecond(tip.second), tip.text);
    }
    const QString cacheTip = tipForSecond(54);
    EXPECT_TRUE(cacheTip.startsWith(prefix));
    EXPECT_TRUE(cacheTip.contains(u"FLV"));
}

TEST(Tips, OneLinersFillTheOther49SecondsEachDifferent)
{
    QSet<QString> oneLiners;
    for (int s = 0; s < 60; ++s) {
        SCOPED_TRACE(s);
        const QString tip = tipForSecond(s);
        EXPECT_FALSE(tip.trimmed().isEmpty());
        EXPECT_EQ(tip.startsWith(prefix), isExerciseSecond(s));
        if (!isExerciseSecond(s)) oneLiners.insert(tip);
    }
    // The table's ten seconds and second 54 leave 60 - 11 = 49. The set drops repeated texts, so
    // this size also proves that no two are equal.
    EXPECT_EQ(oneLiners.size(), 49);
}

TEST(Tips, IntervalGrowsOnlyOnAdjustingSeconds)
{
    for (int s = 0; s < 60; ++s) {
        SCOPED_TRACE(s);
        const bool adjusting = s == 0 || s >= 35;
        EXPECT_EQ(nextTipInterval(s, 5000), adjusting ? 5100 : 5000);
    }
}

TEST(Tips, IntervalFallsBackAfterPassing20000)
{
    // 20000 itself still grows to 20100; only an interval already above 20000 falls back to 4000,
    // and only on an adjusting second. At second 20 even 20100 stays.
    const struct {
        int second;
        int interval;
        int expected;
    } cases[] = {
        {40, 19900, 20000}, {40, 20000, 20100}, {59, 20100, 4000},
        {0, 20001, 4000},   {20, 20100, 20100}, {35, 4000, 4100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        EXPECT_EQ(nextTipInterval(c.second, c.interval), c.expected);
    }
}
