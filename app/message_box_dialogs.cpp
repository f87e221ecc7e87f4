/*
 * Puts the program's questions and notices on screen as Qt's modal dialogs. Each call blocks until
 * the dialog closes, but in a nested event loop, so timers keep firing meanwhile.
 */
#include "app/message_box_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

void MessageBoxDialogs::inform(const QString& title, const QString& text)
{
    QMessageBox::information(owner_, title, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::confirm(const QString& title, const QString& text, EnterMeans enter)
{
    // The default button is the one Enter presses, so a caller can make a bare Enter cancel.
    const QMessageBox::StandardButton byEnter =
        enter == EnterMeans::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
    // Escape or closing the box counts as Cancel, hence false.
    return QMessageBox::question(owner_, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 byEnter) == QMessageBox::Ok;
}

std::optional<QString> MessageBoxDialogs::chooseMediaFile(const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(owner_, QString(), QString(), filter,
                                                      nullptr,
                                                      QFileDialog::HideNameFilterDetails);
    // A cancelled dialog yields an empty path, passed on as nullopt.
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> MessageBoxDialogs::chooseFolder(const QString& title)
{
    const QString path = QFileDialog::getExistingDirectory(owner_, title);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

void MessageBoxDialogs::runModal(QDialog& window)
{
    window.exec();
}
