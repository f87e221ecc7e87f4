#pragma once

#include <QString>

#include <atomic>
#include <thread>

// Copies a file in a thread of its own, so the window stays responsive over gigabytes. The copy
// is written beside the target under a hidden name and renamed into place only when whole,
// never over an existing file; a copy that is cancelled or fails (a full disk) leaves nothing.
class FileCopy {
public:
    enum class Outcome { Copied, Cancelled, Failed };

    FileCopy(const QString& source, const QString& target);
    // A copy still running is cancelled and waited for.
    ~FileCopy();

    void start();
    // Any thread may ask; the copy stops at its next block.
    void cancel();
    void wait();
    bool finished() const { return finished_; }

    qint64 copied() const { return copied_; }
    qint64 size() const { return size_; }
    // Only once finished().
    Outcome outcome() const { return outcome_; }
    QString error() const { return error_; }

private:
    void run();
    void end(Outcome outcome, const QString& error = QString());

    const QString source_;
    const QString target_;
    std::thread thread_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    std::atomic<qint64> copied_{0};
    std::atomic<qint64> size_{0};
    // Written by the copying thread before finished_, read after it.
    Outcome outcome_ = Outcome::Failed;
    QString error_;
};
