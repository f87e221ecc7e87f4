#include "segments/settled_reading.h"

#include <algorithm>

namespace {

using std::chrono::milliseconds;

// The size and time still those of the bytes read. The size is the bytes' own: a glance taken
// just after a read can already see a later write.
bool stillAsRead(const FileStamp& glance, const AnnotationRead& read)
{
    return glance.exists == read.stamp.exists && glance.size == read.bytes.size()
        && glance.modified == read.stamp.modified;
}

bool nothingToSettle(const AnnotationRead& read)
{
    using Outcome = AnnotationRead::Outcome;
    return read.outcome == Outcome::Missing || read.outcome == Outcome::Unreadable;
}

}  // namespace

SettledRead readWhenSettled(const SettleAccess& file, const SettleTimes& times)
{
    using State = SettledRead::State;
    const milliseconds start = file.now();
    AnnotationRead read = file.read();
    milliseconds readAt = file.now();
    for (;;) {
        if (nothingToSettle(read)) return {read, State::Settled};
        const milliseconds needed = times.quiet + (read.unended ? times.unended : milliseconds(0));
        const milliseconds now = file.now();
        if (now - readAt >= needed) {
            if (!read.unended) return {read, State::Settled};
            // Cut off, or written so: read once more, and the same bytes are what it holds.
            AnnotationRead again = file.read();
            if (again.stamp == read.stamp) return {again, State::Unended};
            read = std::move(again);
            readAt = file.now();
            continue;
        }
        if (now - start >= times.limit) return {read, State::StillChanging};
        file.wait(std::min({times.poll, needed - (now - readAt), times.limit - (now - start)}));
        if (!stillAsRead(file.glance(), read)) {
            read = file.read();
            readAt = file.now();
        }
    }
}
