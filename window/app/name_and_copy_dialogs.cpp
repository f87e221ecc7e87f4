/*
 * Asks for another name and follows a running copy, each in a dialog built on the stack and run by
 * exec(). The lambdas change local variables by reference, which works because the function stays
 * in exec() while they run.
 */
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/message_box_dialogs.h"
#include "playback/file_copy.h"

UserDialogs::NameAnswer MessageBoxDialogs::askOtherName(const QString& title, const QString& text,
                                                        const QString& suggestion, bool offerOpen)
{
    QDialog box(owner_);
    box.setWindowTitle(title);
    auto* question = new QLabel(text, &box);
    question->setWordWrap(true);
    auto* name = new QLineEdit(suggestion, &box);
    name->selectAll();
    auto* buttons = new QDialogButtonBox(&box);
    QPushButton* rename = buttons->addButton(QCoreApplication::translate("Dialogs", "用这个名字"),
                                             QDialogButtonBox::AcceptRole);
    QPushButton* open = offerOpen
        ? buttons->addButton(QCoreApplication::translate("Dialogs", "打开已有的教程"),
                             QDialogButtonBox::ActionRole)
        : nullptr;
    buttons->addButton(QCoreApplication::translate("Dialogs", "取消"),
                       QDialogButtonBox::RejectRole);
    rename->setDefault(true);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(question);
    layout->addWidget(name);
    layout->addWidget(buttons);

    NameAnswer answer;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    // An ActionRole button triggers neither accepted nor rejected, so it needs its own connection.
    // It sets the choice before reject(), and the result, not being Accepted, leaves that choice
    // alone below.
    if (open)
        QObject::connect(open, &QPushButton::clicked, &box, [&] {
            answer.choice = NameAnswer::Choice::OpenExisting;
            box.reject();
        });
    if (box.exec() == QDialog::Accepted) answer = {NameAnswer::Choice::Rename, name->text()};
    return answer;
}

void MessageBoxDialogs::followCopy(FileCopy& copy, const QString& label)
{
    QProgressDialog progress(label, QCoreApplication::translate("Dialogs", "取消"), 0, 1000,
                             owner_);
    progress.setWindowTitle(QCoreApplication::translate("Dialogs", "系统提示 ..."));
    // Reaching 1000 must not reset or hide the dialog; only finished() ends it from the timer.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &progress, [&] {
        // Progress in thousandths: 3 copied of 8 gives 3000 / 8 = 375. A size of 0 is skipped, as
        // it would divide by zero.
        if (copy.size() > 0) progress.setValue(int(copy.copied() * 1000 / copy.size()));
        if (copy.finished()) progress.accept();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] { copy.cancel(); });
    watch.start(100);
    if (!copy.finished()) progress.exec();
    // Reached on every path, after Cancel and when the dialog was never opened too.
    copy.wait();
}
