#pragma once

#include <QStringList>

#include "app/user_dialogs.h"
#include "web_tools/desktop_shell.h"

// Answers the window's questions from a script and remembers what it was shown.
class ScriptedDialogs : public UserDialogs {
public:
    QStringList shown;
    QList<bool> answers;

    void inform(const QString& title, const QString& text) override { shown << title + "|" + text; }
    bool confirm(const QString& title, const QString& text) override
    {
        shown << title + "|" + text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
};

class RecordingShell : public DesktopShell {
public:
    QStringList opened;
    void openAddress(const QString& address) override { opened << address; }
};
