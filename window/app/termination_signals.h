#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

// SIGTERM (logout, shut-down, kill), SIGINT (Ctrl+C) and SIGHUP (the terminal closed) reach the
// event thread as a signal of this object, so the program ends by its normal close. The handler
// only writes a byte into a pipe; a second signal of the same kind ends the program at once, as
// if this object had not been there.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPipe();

    std::unique_ptr<QSocketNotifier> notifier_;
};
