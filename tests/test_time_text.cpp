/*
 * Pins how a number of seconds becomes the player's time text, including negative, infinite and
 * NaN input, which all give 0:0.
 */
#include "playback/time_text.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TimeText, FieldsWithoutLeadingZeros)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Exactly 60 still shows 0:60. Below that fractions are cut, so 5.9 gives 0:5; above it halves
    // go to the even second, so 61.5 and 62.5 both give 1:2.
    const struct {
        double seconds;
        const char* expected;
    } cases[] = {
        {0, "0:0"},        {5.9, "0:5"},
        {59.99, "0:59"},   {60, "0:60"},
        {60.4, "1:0"},     {65, "1:5"},
        {61.5, "1:2"},     {62.5, "1:2"},
        {119.6, "1:0"},    {125.4, "2:5"},
        {3599.6, "59:0"},  {3600, "60:0"},
        {3600.4, "1:0:0"}, {3725, "1:2:5"},
        {3725.5, "1:2:6"}, {3726.5, "1:2:6"},
        {7199.6, "1:0:0"}, {36061, "10:1:1"},
        {-3, "0:0"},       {-inf, "0:0"},
        {inf, "0:0"},      {std::numeric_limits<double>::quiet_NaN(), "0:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(timeText(c.seconds), QString::fromUtf8(c.expected));
    }
}
