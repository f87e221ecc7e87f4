/*
 * Copies one file on a worker thread, block by block, into a temporary file that takes the
 * target's name at the very end. The owner calls start once, then polls finished and the byte
 * counts, and may cancel at any time. Each path through run ends in a single call of end, which
 * publishes the result.
 */
#include "playback/file_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// One block of 1 MiB is also the step in which progress grows and cancelling is noticed.
constexpr qint64 kBlock = 1 << 20;

}  // namespace

FileCopy::FileCopy(const QString& source, const QString& target) : source_(source), target_(target)
{
}

// The thread uses this object's members, and destroying a std::thread that is still joinable
// terminates the program, so it is joined here.
FileCopy::~FileCopy()
{
    cancel();
    wait();
}

void FileCopy::start()
{
    thread_ = std::thread([this] { run(); });
}

void FileCopy::cancel()
{
    cancelled_ = true;
}

void FileCopy::wait()
{
    if (thread_.joinable()) thread_.join();
}

// The flag must be set last: a reader that sees finished_ true may then read the two plain fields
// above it.
void FileCopy::end(Outcome outcome, const QString& error)
{
    outcome_ = outcome;
    error_ = error;
    finished_ = true;
}

void FileCopy::run()
{
    QFile in(source_);
    if (!in.open(QIODevice::ReadOnly)) return end(Outcome::Failed, in.errorString());
    size_ = in.size();
    const QFileInfo target(target_);
    QFile out(target.path() + "/." + target.fileName() + ".part-"
              + QString::number(QRandomGenerator::global()->generate64(), 36));
    // Unbuffered, so that a full disk fails the write that meets it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return end(Outcome::Failed, out.errorString());
    // The error text is already a copy when it arrives here, so closing and removing the file
    // cannot overwrite it.
    const auto giveUp = [&](Outcome outcome, const QString& error) {
        out.close();
        out.remove();
        end(outcome, error);
    };
    QByteArray block;
    while (!in.atEnd()) {
        if (cancelled_) return giveUp(Outcome::Cancelled, QString());
        block = in.read(kBlock);
        if (block.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return giveUp(Outcome::Failed, in.errorString());
            break;
        }
        if (out.write(block) != block.size()) return giveUp(Outcome::Failed, out.errorString());
        copied_ += block.size();
    }
    // Closing can fail as well, so its error is checked before the file gets its final name.
    out.close();
    if (out.error() != QFileDevice::NoError) return giveUp(Outcome::Failed, out.errorString());
    // QFile never renames over a file that is there.
    if (!out.rename(target_)) return giveUp(Outcome::Failed, out.errorString());
    end(Outcome::Copied);
}
