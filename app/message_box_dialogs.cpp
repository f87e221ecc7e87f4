#include "app/message_box_dialogs.h"

#include <QMessageBox>

void MessageBoxDialogs::inform(const QString& title, const QString& text)
{
    QMessageBox::information(owner_, title, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::confirm(const QString& title, const QString& text)
{
    return QMessageBox::question(owner_, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}
