#pragma once

#include <QStringList>
#include <QThread>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

#include "app/user_dialogs.h"
#include "playback/file_copy.h"
#include "web_tools/desktop_shell.h"

inline void PrintTo(UserDialogs::EnterMeans enter, std::ostream* out)
{
    *out << (enter == UserDialogs::EnterMeans::Ok ? "Enter means OK" : "Enter means Cancel");
}

// Answers the window's questions from a script and remembers what it was shown.
class ScriptedDialogs : public UserDialogs {
public:
    QStringList shown;
    QList<bool> answers;

    void inform(const QString& title, const QString& text) override { shown << title + "|" + text; }
    // What Enter would have answered, one per question asked.
    QList<EnterMeans> enterMeant;
    // What the learner sees while a question is up, before answering it.
    std::function<void()> whileAsking;
    bool confirm(const QString& title, const QString& text, EnterMeans enter) override
    {
        shown << title + "|" + text;
        enterMeant << enter;
        if (whileAsking) whileAsking();
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    // Answers of the file and folder dialogs in turn; nullopt, or none left, is Cancel.
    QList<std::optional<QString>> chosenFiles;
    QList<std::optional<QString>> chosenFolders;
    QStringList fileFilters;
    QStringList folderTitles;
    // What the learner does in a modal window; the window has closed when it returns.
    std::function<void(QDialog&)> inModal;
    int modalRuns = 0;

    std::optional<QString> chooseMediaFile(const QString& filter) override
    {
        fileFilters << filter;
        return chosenFiles.isEmpty() ? std::nullopt : chosenFiles.takeFirst();
    }
    std::optional<QString> chooseFolder(const QString& title) override
    {
        folderTitles << title;
        return chosenFolders.isEmpty() ? std::nullopt : chosenFolders.takeFirst();
    }
    void runModal(QDialog& window) override
    {
        ++modalRuns;
        if (inModal) inModal(window);
    }

    // Answers to "the name is taken", in turn; none left is Cancel. What each offered is kept.
    QList<NameAnswer> nameAnswers;
    QStringList suggestedNames;
    QList<bool> openOffered;
    NameAnswer askOtherName(const QString& title, const QString& text, const QString& suggestion,
                            bool offerOpen) override
    {
        shown << title + "|" + text;
        suggestedNames << suggestion;
        openOffered << offerOpen;
        return nameAnswers.isEmpty() ? NameAnswer{} : nameAnswers.takeFirst();
    }

    // The learner watches each copy to its end, or presses Cancel once it has begun.
    bool cancelCopies = false;
    QStringList copyLabels;
    void followCopy(FileCopy& copy, const QString& label) override
    {
        copyLabels << label;
        if (cancelCopies) {
            while (copy.copied() == 0 && !copy.finished()) QThread::msleep(1);
            copy.cancel();
        }
        copy.wait();
    }
};

// Remembers what it was asked to open or start, and opens and starts nothing.
class RecordingShell : public DesktopShell {
public:
    // Each page as the browser would receive it, fully percent-encoded.
    QStringList opened;
    QStringList folders;
    QList<std::pair<QString, ToolWindow>> tools;

    void openWebPage(const QUrl& page) override { opened << page.toString(QUrl::FullyEncoded); }
    void openFolder(const QString& path) override { folders << path; }
    void startTool(const QString& path, ToolWindow window) override
    {
        tools.append({path, window});
    }
    // Whether the screen is kept on, as each command left it.
    QList<bool> screenKeptOn;
    void keepScreenOn(bool on) override { screenKeptOn << on; }
};
