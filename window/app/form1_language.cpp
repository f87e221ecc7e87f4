// Form1 bodies: the choice of the program's language.
#include <QAction>

#include "app/main_window.h"
#include "app/user_dialogs.h"

void Form1::langsystem_Click()
{
    chooseLanguage(LanguageChoice::System);
}
void Form1::langzh_Click()
{
    chooseLanguage(LanguageChoice::Chinese);
}
void Form1::langen_Click()
{
    chooseLanguage(LanguageChoice::English);
}

void Form1::chooseLanguage(LanguageChoice choice)
{
    const LanguageChoice was =
        languageChoiceFromStored(practiceIni.value(kLanguageGroup, kLanguageKey));
    practiceIni.setValue(kLanguageGroup, kLanguageKey, storedLanguageChoice(choice));
    markLanguageChoice();
    // Said in both languages: whoever chose a language they read may not read the present one.
    if (choice != was)
        dialogs.inform(
            tr("系统提示 ..."),
            tr("下次启动程序时使用所选的语言。\nThe chosen language applies at the next start."));
}

void Form1::markLanguageChoice()
{
    const LanguageChoice choice =
        languageChoiceFromStored(practiceIni.value(kLanguageGroup, kLanguageKey));
    langsystem->setChecked(choice == LanguageChoice::System);
    langzh->setChecked(choice == LanguageChoice::Chinese);
    langen->setChecked(choice == LanguageChoice::English);
}
