/*
 * Pins the text of a playback position, whose layout follows the media length: five decimals at 40
 * s, three at 245 s and 5000 s.
 */
#include <gtest/gtest.h>

#include "segments/tutorial_position.h"

TEST(TutorialPositionText, UsesTheFormOfTheMediaLength)
{
    struct Case {
        double position, length;
        const char* text;
    } cases[] = {
        {12.3, 40, "0:12.30000"},    {0.5, 40, "0:.50000"},       {0, 40, "0:.00000"},
        {83.25, 245, "1:23.250"},    {65.6, 245, "1:6.600"},      {119.75, 245, "1:0.750"},
        {3725.5, 5000, "1:2:6.500"}, {3600.5, 5000, "1:0:0.500"}, {-3, 40, "0:.00000"},
    };
    // A negative position is shown as the start, so -3 gives the same text as 0.
    for (const Case& c : cases)
        EXPECT_EQ(tutorialPositionText(c.position, c.length).toStdString(), c.text)
            << c.position << " of " << c.length;
}
