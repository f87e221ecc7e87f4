#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class UserDialogs;

// The value editor: the time of one row of the segment list, in seconds. Keys reach the
// dialog before its controls; Esc and Cancel close it without change.
class Form2 : public QDialog {
    Q_OBJECT
public:
    // row: the segment-list row edited; caption: that row's text.
    Form2(int row, const QString& caption, UserDialogs& userDialogs, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;  // its tooltip holds the row number
    QLabel* Label2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;

    // Text that stopped being a number goes back to the value the list shows.
    void Form_KeyUp();
    void Command1_Click();
    // A number is submitted and the dialog closes; anything else is refused and it stays.
    void Command2_Click();

signals:
    void valueSubmitted(int row, double seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UserDialogs& dialogs;
    QString listedValue;
};
