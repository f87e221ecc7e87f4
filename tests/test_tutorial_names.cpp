/*
 * Checks the two helpers that name a tutorial, one turning typed text into a video file name or
 * refusing it, the other counting up until a caller's predicate reports a name as free.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "playback/tutorial_names.h"
#include "qstring_printer.h"

TEST(TutorialNames, WhatTheLearnerTypesBecomesAVideoNameOrIsRefused)
{
    const struct {
        const char* entered;
        std::optional<const char*> name;
    } cases[] = {
        {"第二课", "第二课.mp4"},    {"  lesson 2  ", "lesson 2.mp4"},
        {"a.b", "a.b.mp4"},          {"lesson.MKV", "lesson.MKV"},
        {"clip.mp4", "clip.mp4"},    {"-dash", "-dash.mp4"},
        {"", std::nullopt},          {"   ", std::nullopt},
        {".", std::nullopt},         {"..", std::nullopt},
        {"a/b", std::nullopt},       {"../up", std::nullopt},
        {"line\nend", std::nullopt}, {"tab\there", std::nullopt},
    };
    for (const auto& c : cases) {
        // The suffix passed in is added unless the text already ends in a video suffix: "a.b"
        // becomes a.b.mp4, while lesson.MKV stays as typed.
        const std::optional<QString> name = tutorialFileName(QString::fromUtf8(c.entered), "mp4");
        ASSERT_EQ(name.has_value(), c.name.has_value()) << c.entered;
        if (name) {
            EXPECT_EQ(*name, QString::fromUtf8(*c.name));
        }
    }
}

TEST(TutorialNames, AFreeNameCountsOnFromTwo)
{
    const QSet<QString> taken{"clip.mp4", "clip (2).mp4", "a.b.mp4", "noext"};
    const auto isTaken = [&](const QString& name) { return taken.contains(name); };
    EXPECT_EQ(freeTutorialName("new.mp4", isTaken), "new.mp4");
    // Number 2 is taken as well, so counting goes on to 3. The number goes before the last suffix,
    // or at the end when there is none.
    EXPECT_EQ(freeTutorialName("clip.mp4", isTaken), "clip (3).mp4");
    EXPECT_EQ(freeTutorialName("a.b.mp4", isTaken), "a.b (2).mp4");
    EXPECT_EQ(freeTutorialName("noext", isTaken), "noext (2)");
}
