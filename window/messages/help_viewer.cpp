#include "messages/help_viewer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "app/twips.h"
#include "app/user_dialogs.h"
#include "input/key_codes.h"

namespace {

constexpr int kScrollLines = 14;

}  // namespace

ShowText1::ShowText1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("HelpViewer", "帮助文件"));
    resize(twipsToPixels(8700), twipsToPixels(4830));
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(twipsToPixels(120), twipsToPixels(120), twipsToPixels(8415),
                       twipsToPixels(4575));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::StrongFocus);
    Text1->setPlainText(readme1);
    // The viewer sees the keys before its text box.
    Text1->installEventFilter(this);
}

void ShowText1::ShowTextWord(UserDialogs& dialogs, QWidget* owner, const QString& text)
{
    if (text.isEmpty()) return;
    ShowText1 viewer(owner);
    viewer.Text1->setPlainText(withLineBreaks(text));
    dialogs.runModal(viewer);
}

void ShowText1::ScrollText(int lines)
{
    QScrollBar* bar = Text1->verticalScrollBar();
    bar->setValue(bar->value() + lines);
}

bool ShowText1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (virtualKeyCode(key->key(), key->modifiers())) {
        case Vk::Backspace:
        case Vk::Delete:
        case Vk::Esc: reject(); return true;
        case Vk::Down: ScrollText(kScrollLines); return true;
        case Vk::Up: ScrollText(-kScrollLines); return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString withLineBreaks(const QString& text)
{
    return QString(text).replace("BR", "\r\n");
}
