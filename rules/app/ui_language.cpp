/*
 * Maps the language choice to and from its stored word and decides whether the texts are shown in
 * English.
 */
#include "app/ui_language.h"

QString storedLanguageChoice(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::Chinese: return "zh";
    case LanguageChoice::English: return "en";
    case LanguageChoice::System: break;
    }
    return {};
}

LanguageChoice languageChoiceFromStored(const QString& text)
{
    if (text == "zh") return LanguageChoice::Chinese;
    if (text == "en") return LanguageChoice::English;
    return LanguageChoice::System;
}

bool speaksEnglish(LanguageChoice choice, const QString& localeName)
{
    if (choice != LanguageChoice::System) return choice == LanguageChoice::English;
    // Under System, "zh_TW" and an empty name give Chinese, while "de_DE" gives English.
    return !(localeName.isEmpty() || localeName == "C" || localeName == "POSIX"
             || localeName.startsWith("zh"));
}
