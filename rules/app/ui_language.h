#pragma once

#include <QString>

// Which language the program's texts are in. Every text is written in Chinese and English is
// its translation, so Chinese needs nothing loaded; files stay the same in either language.
enum class LanguageChoice { System, Chinese, English };

// Where practice.ini keeps the learner's choice.
inline constexpr char kLanguageGroup[] = "language";
inline constexpr char kLanguageKey[] = "ui";

// "zh", "en" or empty (follow the system); any other text follows the system too.
QString storedLanguageChoice(LanguageChoice choice);
LanguageChoice languageChoiceFromStored(const QString& text);

// True for English: chosen, or followed from a system locale that is neither Chinese nor the
// C locale (which is also what a system without a locale reports). localeName is in the form
// of QLocale::name(), "zh_CN", "en_US", "C".
bool speaksEnglish(LanguageChoice choice, const QString& localeName);
