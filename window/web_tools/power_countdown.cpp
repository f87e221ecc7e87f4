#include "web_tools/power_countdown.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

QString countdownText(const QString& action, int seconds)
{
    return QCoreApplication::translate("PowerCountdown", "将在 %1 秒后%2（按任意键取消）")
        .arg(seconds)
        .arg(action);
}

PowerCountdown::PowerCountdown(const QString& action, std::chrono::milliseconds step,
                               QWidget* parent)
    : QDialog(parent), action_(action)
{
    setWindowTitle(QCoreApplication::translate("PowerCountdown", "系统提示 ..."));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    text_ = new QLabel(countdownText(action_, left_), this);
    QFont font = text_->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    text_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    // Keys go to the window itself, never to a control that could take them as an answer.
    setFocusPolicy(Qt::StrongFocus);
    timer_.setInterval(step);
    connect(&timer_, &QTimer::timeout, this, &PowerCountdown::countDown);
}

void PowerCountdown::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setFocus();
    timer_.start();
}

void PowerCountdown::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    reject();
}

void PowerCountdown::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    reject();
}

void PowerCountdown::countDown()
{
    if (--left_ > 0) {
        text_->setText(countdownText(action_, left_));
        return;
    }
    timer_.stop();
    accept();
}
