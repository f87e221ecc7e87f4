#pragma once

#include "app/user_dialogs.h"

class QCoreApplication;
class QWidget;

// The toolkit's own texts (the file and folder dialogs, every message-box button) in Chinese,
// like the rest of the program. False when the system's Qt translations are not installed;
// those texts then stay English.
bool installChineseToolkitTexts(QCoreApplication& app);
// The program's English translation with the toolkit's own English texts; false when the
// translation could not be loaded, and everything then stays Chinese.
bool installEnglishTexts(QCoreApplication& app);

class MessageBoxDialogs : public UserDialogs {
public:
    explicit MessageBoxDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }
    void inform(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& text, EnterMeans enter) override;
    std::optional<QString> chooseMediaFile(const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title) override;
    void runModal(QDialog& window) override;
    NameAnswer askOtherName(const QString& title, const QString& text, const QString& suggestion,
                            bool offerOpen) override;
    void followCopy(FileCopy& copy, const QString& label) override;

private:
    QWidget* owner_;
};
