// Reading an annotation file while another program writes it: a real file, written by a
// series of versions on a clock that runs only while the rule waits.
#include "segments/settled_reading.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::milliseconds;
using State = SettledRead::State;

QByteArray records(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i) {
        const QByteArray at = QByteArray::number(i);
        text += QByteArray("Part:\xA9\xAB") + "0:" + at + "/" + at + "\r\n";
    }
    return text + "\r\n";
}

const QByteArray kWhole = records(40);
const QByteArray kHalf = kWhole.left(kWhole.size() / 2);  // ends in mid-line

struct Version {
    milliseconds at;
    QByteArray bytes;
};

// The file as the other program leaves it at each moment, on a clock of the test's own.
class WrittenFile {
public:
    WrittenFile(std::vector<Version> versions, milliseconds start)
        : versions_(std::move(versions)), now_(start)
    {
        catchUp();
    }

    SettleAccess access()
    {
        return {[this] { return readAnnotationFile(path()); }, [this] { return glanceAt(path()); },
                [this] { return now_; },
                [this](milliseconds span) {
                    EXPECT_GT(span.count(), 0);
                    waited_ += span;
                    now_ += span;
                    catchUp();
                }};
    }
    milliseconds waited() const { return waited_; }

private:
    QString path() const { return dir_.path() + "/lesson.txt"; }

    // Writes in place the latest version due by now, with its own time.
    void catchUp()
    {
        const std::size_t due = next_;
        while (next_ < versions_.size() && versions_[next_].at <= now_) ++next_;
        if (next_ != due) {
            const Version& version = versions_[next_ - 1];
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
            file.write(version.bytes);
            file.setFileTime(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + version.at.count()),
                             QFileDevice::FileModificationTime);
        }
    }

    QTemporaryDir dir_;
    std::vector<Version> versions_;
    std::size_t next_ = 0;
    milliseconds now_;
    milliseconds waited_{0};
};

// Every 50 ms the whole file again, in two halves 20 ms apart.
std::vector<Version> halvesEvery50Ms()
{
    std::vector<Version> versions;
    for (int round = 0; round < 40; ++round) {
        versions.push_back({milliseconds(50 * round), kHalf});
        versions.push_back({milliseconds(50 * round + 20), kWhole});
    }
    return versions;
}

TEST(SettledReading, ABusyWriterIsWaitedForAndOnlyTheWholeFileIsTaken)
{
    const SettleTimes times;
    for (int phase = 0; phase < 50; ++phase) {
        SCOPED_TRACE(phase);
        WrittenFile file(halvesEvery50Ms(), milliseconds(500 + phase));
        const SettledRead settled = readWhenSettled(file.access(), times);
        EXPECT_EQ(settled.state, State::Settled);
        EXPECT_EQ(settled.read.bytes, kWhole);
        // At worst it reads just before a half, which takes the next round's second half.
        EXPECT_LE(file.waited(), milliseconds(100));
    }
}

TEST(SettledReading, StillFilesCutOffFilesAndFilesThatNeverHoldStill)
{
    std::vector<Version> restless;
    for (int at = 0; at < 1000; at += 10)
        restless.push_back({milliseconds(at), at % 20 ? kWhole : kWhole + "Part:"});
    const struct {
        const char* name;
        std::vector<Version> versions;
        State state;
        QByteArray bytes;
        milliseconds waited;
    } cases[] = {
        {"held still since before",
         {{milliseconds(0), kWhole}},
         State::Settled,
         kWhole,
         milliseconds(20)},
        {"written a moment ago",
         {{milliseconds(0), kHalf}, {milliseconds(95), kWhole}},
         State::Settled,
         kWhole,
         milliseconds(20)},
        {"cut off, and it stays so",
         {{milliseconds(0), kHalf}},
         State::Unended,
         kHalf,
         milliseconds(120)},
        {"no line end for a while",
         {{milliseconds(0), kHalf}, {milliseconds(160), kWhole}},
         State::Settled,
         kWhole,
         milliseconds(80)},
        {"rewritten every 10 ms", restless, State::StillChanging, {}, milliseconds(300)},
        {"missing", {}, State::Settled, {}, milliseconds(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrittenFile file(c.versions, milliseconds(100));
        const SettledRead settled = readWhenSettled(file.access(), SettleTimes{});
        EXPECT_EQ(settled.state, c.state);
        if (c.state != State::StillChanging) {
            EXPECT_EQ(settled.read.bytes, c.bytes);
        }
        EXPECT_EQ(file.waited(), c.waited);
    }
}

}  // namespace
