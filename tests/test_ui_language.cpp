/*
 * Checks how the interface language follows from the learner's choice and the system locale, and
 * how that choice is stored. An explicit choice outranks the locale.
 */
#include "app/ui_language.h"

#include <gtest/gtest.h>

TEST(UiLanguage, TheSystemLocaleDecidesUnlessTheLearnerChose)
{
    // Under System, the Chinese locales and a missing or plain C locale give Chinese, while the
    // other locales tried give English, German and Japanese ones included.
    const struct {
        LanguageChoice choice;
        const char* locale;
        bool english;
    } cases[] = {
        {LanguageChoice::System, "zh_CN", false},  {LanguageChoice::System, "zh_TW", false},
        {LanguageChoice::System, "C", false},  // LANG=C or POSIX, and no locale at all
        {LanguageChoice::System, "", false},       {LanguageChoice::System, "en_US", true},
        {LanguageChoice::System, "de_DE", true},   {LanguageChoice::System, "ja_JP", true},
        {LanguageChoice::Chinese, "en_US", false}, {LanguageChoice::English, "zh_CN", true},
        {LanguageChoice::English, "C", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(speaksEnglish(c.choice, c.locale), c.english) << c.locale << " " << int(c.choice);
}

TEST(UiLanguage, TheStoredChoiceReadsBackAndAnythingElseFollowsTheSystem)
{
    for (LanguageChoice choice :
         {LanguageChoice::System, LanguageChoice::Chinese, LanguageChoice::English})
        EXPECT_EQ(languageChoiceFromStored(storedLanguageChoice(choice)), choice);
    EXPECT_EQ(storedLanguageChoice(LanguageChoice::System), "");
    // Stored text is matched exactly: capitals, a full word or a leading blank make it fall back
    // to System.
    for (const char* text : {"", "fr", "EN", "english", " zh"})
        EXPECT_EQ(languageChoiceFromStored(text), LanguageChoice::System) << text;
}
