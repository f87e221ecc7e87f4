#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>

class QLabel;

// The last moment to take a restart or shut-down back: the window counts down, and only a
// count that runs out accepts it. Any key, any button of a remote, a click or closing the
// window cancels, so an arrow of the remote that slipped onto OK in the question costs nothing.
class PowerCountdown : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSeconds = 10;

    // action: "关闭电脑" or "重启电脑". step: how long one second of the count lasts.
    PowerCountdown(const QString& action, std::chrono::milliseconds step,
                   QWidget* parent = nullptr);

    QLabel* text() const { return text_; }

protected:
    void showEvent(QShowEvent* event) override;
    // A press, not a release: the release of the Enter that answered the question arrives here.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void countDown();

    QString action_;
    QLabel* text_ = nullptr;
    QTimer timer_;
    int left_ = kSeconds;
};

// "将在 10 秒后关闭电脑（按任意键取消）".
QString countdownText(const QString& action, int seconds);
