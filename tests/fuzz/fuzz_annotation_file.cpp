// The annotation file as a tutorial start reads it, then the insert routine and the write-back.
// Input: the file's bytes, optionally followed by 16 bytes holding the insert position and the
// media length as two little-endian doubles.
//
// Besides not crashing: what was loaded is written back unless the writer refuses it, and
// loading that again gives the same records; an insert adds exactly one record, in time order, and
// leaves the others as they were.
#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "segments/annotation_codec.h"
#include "segments/annotation_format.h"

namespace {

QStringList recordsOf(const QString& nowtxt)
{
    QStringList records = nowtxt.split(QStringLiteral("\r\n"));
    FUZZ_CHECK(records.last().isEmpty());
    records.removeLast();
    return records;
}

void expectSameLoad(const LoadedRecords& a, const LoadedRecords& b)
{
    FUZZ_CHECK(a.nowtxt == b.nowtxt);
    FUZZ_CHECK(a.allcline == b.allcline);
    FUZZ_CHECK(a.nowPlayNow == b.nowPlayNow);
    FUZZ_CHECK(a.NowLine2 == b.NowLine2);
    FUZZ_CHECK(!b.tooManyRecords);
}

// What a writer puts on disk for nowtxt, read back the way the next start reads it. The writer
// refuses only GBK text whose bytes would read back as another text.
std::optional<LoadedRecords> writtenAndLoaded(const QString& nowtxt, AnnotationEncoding encoding)
{
    const QString fileText = nowtxtFileText(nowtxt);
    EncodeRefusal why = EncodeRefusal::ReadOnly;
    const std::optional<QByteArray> bytes = encodeAnnotation(fileText, encoding, &why);
    if (!bytes) {
        const std::optional<QByteArray> plain = encodeStrictly(fileText, TextEncoding::Gbk);
        FUZZ_CHECK(encoding == AnnotationEncoding::Gbk && why == EncodeRefusal::ReadsBackOtherwise
                   && plain && decodeAnnotation(*plain).text != fileText);
        return std::nullopt;
    }
    const DecodedAnnotation decoded = decodeAnnotation(*bytes);
    FUZZ_CHECK(decoded.ok);
    return loadRecords(splitIntoCrLfLines(decoded.text));
}

void checkLoaded(const LoadedRecords& loaded)
{
    const QStringList records = recordsOf(loaded.nowtxt);
    FUZZ_CHECK(records.size() == loaded.allcline + 1);
    for (const QString& record : records) {
        FUZZ_CHECK(isRecord(record));
        FUZZ_CHECK(recordSeconds(record).has_value());
        FUZZ_CHECK(!record.contains(u'\r') && !record.contains(u'\n'));
    }
    if (!records.isEmpty()) FUZZ_CHECK(loaded.NowLine2 == *recordSeconds(records[0]));
}

void checkInsert(const QString& nowtxt, double x, double songLen, AnnotationEncoding encoding)
{
    const QStringList before = recordsOf(nowtxt);
    const InsertResult inserted = insertSegmentRecord(nowtxt, x, songLen);
    QStringList after = recordsOf(inserted.nowtxt);
    FUZZ_CHECK(after.size() == before.size() + 1);
    FUZZ_CHECK(inserted.hadRecords == !before.isEmpty());
    FUZZ_CHECK(inserted.recordIndex >= 0 && inserted.recordIndex < after.size());

    const QString added = after.takeAt(inserted.recordIndex);
    FUZZ_CHECK(after == before);
    FUZZ_CHECK(added.startsWith(QStringLiteral("Part:┇")) && isRecord(added));
    const std::optional<double> seconds = recordSeconds(added);
    FUZZ_CHECK(seconds.has_value());
    FUZZ_CHECK(std::abs(*seconds - x) <= std::abs(x) * 1e-14);
    // Just before the first later record, after every record of equal time.
    for (int i = 0; i < inserted.recordIndex; ++i) FUZZ_CHECK(!(*recordSeconds(before[i]) > x));
    if (inserted.recordIndex < before.size())
        FUZZ_CHECK(*recordSeconds(before[inserted.recordIndex]) > x);

    if (const std::optional<LoadedRecords> reloaded = writtenAndLoaded(inserted.nowtxt, encoding))
        FUZZ_CHECK(reloaded->nowtxt == inserted.nowtxt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double x = 0;
    double songLen = 0;
    std::size_t fileSize = size;
    if (size >= 2 * sizeof(double)) {
        fileSize = size - 2 * sizeof(double);
        std::memcpy(&x, data + fileSize, sizeof x);
        std::memcpy(&songLen, data + fileSize + sizeof x, sizeof songLen);
    }
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(fileSize));

    const DecodedAnnotation decoded = decodeAnnotation(file);
    if (!decoded.ok) return 0;  // refused: the video plays alone and the file is never written
    const QString text = splitIntoCrLfLines(decoded.text);
    FUZZ_CHECK(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
    FUZZ_CHECK(text.count(u'\r') == text.count(QStringLiteral("\r\n")));
    FUZZ_CHECK(text.count(u'\n') == text.count(QStringLiteral("\r\n")));

    const LoadedRecords loaded = loadRecords(text);
    if (loaded.tooManyRecords) return 0;  // refused as well
    checkLoaded(loaded);
    if (!isWritable(decoded.encoding)) {  // read, and never written
        FUZZ_CHECK(!encodeAnnotation(loaded.nowtxt, decoded.encoding));
        return 0;
    }
    if (const std::optional<LoadedRecords> again =
            writtenAndLoaded(loaded.nowtxt, decoded.encoding))
        expectSameLoad(loaded, *again);

    // The insert command runs for a position past 0 while the counters have room.
    if (std::isfinite(x) && x > 0 && std::isfinite(songLen) && loaded.allcline + 1 < kMaxRecords)
        checkInsert(loaded.nowtxt, x, songLen, decoded.encoding);
    return 0;
}
