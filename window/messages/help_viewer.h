#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPlainTextEdit;
class UserDialogs;

// The help viewer: one text box, driven from the keyboard like the arrow commands. Up and Down
// scroll, Esc, Backspace and Delete close it.
class ShowText1 : public QDialog {
    Q_OBJECT
public:
    explicit ShowText1(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QString readme1 = QCoreApplication::translate("HelpViewer", "使用说明：... ...");

    // Shows the text, "BR" marking each line break, in a fresh viewer and returns once it has
    // closed. An empty text opens nothing.
    static void ShowTextWord(UserDialogs& dialogs, QWidget* owner, const QString& text);

    void ScrollText(int lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// "BR" becomes CR LF.
QString withLineBreaks(const QString& text);
