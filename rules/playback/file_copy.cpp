#include "playback/file_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include "app/file_errors.h"

namespace {

constexpr qint64 kBlock = 1 << 20;

}  // namespace

FileCopy::FileCopy(const QString& source, const QString& target) : source_(source), target_(target)
{
}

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

void FileCopy::end(Outcome outcome, const QString& error)
{
    outcome_ = outcome;
    error_ = error;
    finished_ = true;
}

void FileCopy::run()
{
    // errno of the call that just failed, each call starting from none.
    const auto why = [] { return fileErrorText(errno); };
    errno = 0;
    QFile in(source_);
    if (!in.open(QIODevice::ReadOnly)) return end(Outcome::Failed, why());
    size_ = in.size();
    const QFileInfo target(target_);
    QFile out(target.path() + "/." + target.fileName() + ".part-"
              + QString::number(QRandomGenerator::global()->generate64(), 36));
    // Unbuffered, so that a full disk fails the write that meets it.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return end(Outcome::Failed, why());
    // The reason is taken before the part is closed and removed, which may set errno anew.
    const auto giveUp = [&](Outcome outcome, const QString& error) {
        out.close();
        out.remove();
        end(outcome, error);
    };
    QByteArray block;
    while (!in.atEnd()) {
        if (cancelled_) return giveUp(Outcome::Cancelled, QString());
        errno = 0;
        block = in.read(kBlock);
        if (block.isEmpty()) {
            if (in.error() != QFileDevice::NoError) return giveUp(Outcome::Failed, why());
            break;
        }
        errno = 0;
        if (out.write(block) != block.size()) return giveUp(Outcome::Failed, why());
        copied_ += block.size();
    }
    errno = 0;
    out.close();
    if (out.error() != QFileDevice::NoError) return giveUp(Outcome::Failed, why());
    // QFile never renames over a file that is there, and says so without an errno.
    errno = 0;
    if (!out.rename(target_))
        return giveUp(Outcome::Failed, fileErrorText(errno != 0 ? errno : EEXIST));
    end(Outcome::Copied);
}
