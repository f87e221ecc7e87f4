/*
 * Implements the UserDialogs interface with Qt's stock dialogs, which share one parent window.
 */
#pragma once

#include "app/user_dialogs.h"

class QWidget;

class MessageBoxDialogs : public UserDialogs {
public:
    explicit MessageBoxDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    /* The main window takes this object by reference, so it is built first and its owner set
       afterwards. */
    void setOwner(QWidget* owner) { owner_ = owner; }
    void inform(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& text, EnterMeans enter) override;
    std::optional<QString> chooseMediaFile(const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title) override;
    void runModal(QDialog& window) override;

private:
    QWidget* owner_;
};
