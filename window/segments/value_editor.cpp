#include "segments/value_editor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/user_dialogs.h"
#include "input/key_codes.h"
#include "segments/annotation_format.h"
#include "segments/record_edits.h"

Form2::Form2(int row, const QString& caption, UserDialogs& userDialogs, QWidget* parent)
    : QDialog(parent), dialogs(userDialogs)
{
    setWindowTitle(QCoreApplication::translate("ValueEditor", "编辑数据..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = new QLabel(QCoreApplication::translate("ValueEditor", "时间点："), this);
    Text1 = new QLineEdit(caption.section('/', 1, 1), this);
    Text1->setToolTip(QString::number(row));
    Label2 = new QLabel(QCoreApplication::translate("ValueEditor", "(秒)"), this);
    Command2 = new QPushButton(QCoreApplication::translate("ValueEditor", "提交"), this);
    Command1 = new QPushButton(QCoreApplication::translate("ValueEditor", "取消"), this);
    // Enter in the text submits, as the learner expects of the first button.
    Command2->setDefault(true);
    Command1->setAutoDefault(false);
    listedValue = numberText(recordSeconds(caption).value_or(0));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(Command2, 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(Command1, 1, 2);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    for (QWidget* control : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command2),
                             static_cast<QWidget*>(Command1)})
        control->installEventFilter(this);
}

void Form2::Form_KeyUp()
{
    if (!editorValue(Text1->text())) Text1->setText(listedValue);
}

void Form2::Command1_Click()
{
    reject();
}

void Form2::Command2_Click()
{
    const std::optional<double> value = editorValue(Text1->text());
    if (!value) {
        dialogs.inform(
            QCoreApplication::translate("ValueEditor", "出现错误 ..."),
            QCoreApplication::translate("ValueEditor", "系统提示：只能输入数字和小数点！"));
        return;
    }
    emit valueSubmitted(Text1->toolTip().toInt(), *value);
    accept();
}

bool Form2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (virtualKeyCode(key->key(), key->modifiers()) == Vk::Esc) {
            Command1_Click();
            return true;
        }
    }
    // By its release the control has taken the key, so the text checked is the one it shows.
    if (event->type() == QEvent::KeyRelease) Form_KeyUp();
    return QDialog::eventFilter(watched, event);
}
