#pragma once

#include <QString>

#include <optional>

class FileCopy;
class QDialog;

// The modal questions, notices and windows the main window puts to the learner. The program
// uses the toolkit's dialogs; the tests answer from a script.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A notice with only an OK button.
    virtual void inform(const QString& title, const QString& text) = 0;
    // The answer Enter gives. A remote control sends only arrows, Enter and Esc, so Enter must
    // be safe where the question is about losing something.
    enum class EnterMeans { Ok, Cancel };
    // OK/Cancel; true for OK.
    virtual bool confirm(const QString& title, const QString& text, EnterMeans enter) = 0;
    // The file-open dialog, existing files only. The filter is in Qt's form; each entry shows
    // only the text before its pattern group. nullopt when cancelled.
    virtual std::optional<QString> chooseMediaFile(const QString& filter) = 0;
    // The folder-selection dialog; nullopt when cancelled.
    virtual std::optional<QString> chooseFolder(const QString& title) = 0;
    // Shows a window of the program modally until it closes.
    virtual void runModal(QDialog& window) = 0;
    // A name that is taken: the learner types another one (suggestion comes filled in, and
    // Enter takes it), opens what bears the name (offered only when offerOpen), or cancels.
    struct NameAnswer {
        enum class Choice { Rename, OpenExisting, Cancel };
        Choice choice = Choice::Cancel;
        QString name;
    };
    virtual NameAnswer askOtherName(const QString& title, const QString& text,
                                    const QString& suggestion, bool offerOpen) = 0;
    // Shows how far a started copy has come until it has ended; Cancel cancels it.
    virtual void followCopy(FileCopy& copy, const QString& label) = 0;
};
