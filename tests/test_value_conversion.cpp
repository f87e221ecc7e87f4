/*
 * Pins how typed text becomes a 16-bit integer, a double or a Boolean, with nullopt for text that
 * is refused. Blanks around a value are ignored, but the rest must be read to its end, so 12abc
 * and 0.5x fail.
 */
#include "app/value_conversion.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ValueConversion, Integer16RoundsHalvesToEvenAndRejectsOutOfRange)
{
    // The range applies after rounding: 32767.5 goes to the even 32768 and is refused, while
    // -32768.5 goes to -32768 and just fits.
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"80", 80},
        {"  -5 ", -5},
        {"+7", 7},
        {"80.5", 80},
        {"81.5", 82},
        {"-2.5", -2},
        {"0.4999", 0},
        {"1e3", 1000},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"-32768.5", -32768},
        {"32768", std::nullopt},
        {"99999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1,5", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toInteger16(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(ValueConversion, DoubleAcceptsOnlyFiniteNumbers)
{
    EXPECT_EQ(toDouble(" 0.535 "), 0.535);
    EXPECT_EQ(toDouble("1"), 1.0);
    EXPECT_EQ(toDouble("-0.5"), -0.5);
    EXPECT_EQ(toDouble("2.5e-1"), 0.25);
    // 1e999 is too large for a double and is refused rather than turned into infinity.
    for (const char* bad : {"", "abc", "0,5", "inf", "-inf", "nan", "1e999", "0.5x"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(toDouble(QString::fromUtf8(bad)), std::nullopt);
    }
}

TEST(ValueConversion, BooleanWordsInAnyCaseOrNumbers)
{
    // A number is false only when it is zero, with no rounding first, so 0.2 is true.
    const struct {
        const char* text;
        std::optional<bool> expected;
    } cases[] = {
        {"True", true},        {"False", false},   {"TRUE", true},        {" false ", false},
        {"0", false},          {"0.0", false},     {"1", true},           {"-1", true},
        {"0.2", true},         {"", std::nullopt}, {"yes", std::nullopt}, {"Truex", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toBoolean(QString::fromUtf8(c.text)), c.expected);
    }
}
