#pragma once

#include "app/user_dialogs.h"

class QWidget;

class MessageBoxDialogs : public UserDialogs {
public:
    explicit MessageBoxDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    void inform(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& text) override;

private:
    QWidget* owner_;
};
