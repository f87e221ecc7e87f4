#pragma once

#include <QString>

// The modal questions and notices the main window puts to the learner. The program uses
// message boxes; the tests answer from a script.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // A notice with only an OK button.
    virtual void inform(const QString& title, const QString& text) = 0;
    // OK/Cancel; true for OK.
    virtual bool confirm(const QString& title, const QString& text) = 0;
};
