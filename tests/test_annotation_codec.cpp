#include "segments/annotation_codec.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <ostream>

namespace {

// The same text as `kRecordsText`, in GBK: A9 AB is the separator and 80 the euro sign. The
// literal is split before "0" because a hex escape would swallow that digit.
const QByteArray kGbkRecords("Part:\xA9\xAB"
                             "0:12.5/12.5\r\n\xD6\xD0\xCE\xC4 \x80\r\n\r\n");
const QString kRecordsText = QStringLiteral("Part:┇0:12.5/12.5\r\n中文 €\r\n\r\n");

TEST(AnnotationCodec, GbkFileDecodesAndEncodesBackToTheSameBytes)
{
    const DecodedAnnotation decoded = decodeAnnotation(kGbkRecords);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.encoding, AnnotationEncoding::Gbk);
    EXPECT_EQ(decoded.text, kRecordsText);
    EXPECT_EQ(encodeAnnotation(decoded.text, decoded.encoding), kGbkRecords);
}

TEST(AnnotationCodec, Utf8FileWithSeparatorStaysUtf8)
{
    const QByteArray utf8 = kRecordsText.toUtf8();
    const DecodedAnnotation decoded = decodeAnnotation(utf8);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.encoding, AnnotationEncoding::Utf8);
    EXPECT_EQ(decoded.text, kRecordsText);
    EXPECT_EQ(encodeAnnotation(decoded.text, decoded.encoding), utf8);

    // Its byte order mark is kept when it is written back.
    const DecodedAnnotation withMark = decodeAnnotation("\xEF\xBB\xBF" + utf8);
    // The mark shows only in the encoding value; the text does not begin with U+FEFF.
    EXPECT_EQ(withMark.encoding, AnnotationEncoding::Utf8WithMark);
    EXPECT_EQ(withMark.text, kRecordsText);
    EXPECT_EQ(encodeAnnotation(withMark.text, withMark.encoding), "\xEF\xBB\xBF" + utf8);

    // Emptied by delete-all, the mark alone still says UTF-8.
    const DecodedAnnotation emptied = decodeAnnotation("\xEF\xBB\xBF\r\n");
    ASSERT_TRUE(emptied.ok);
    EXPECT_EQ(emptied.encoding, AnnotationEncoding::Utf8WithMark);
    EXPECT_EQ(emptied.text, "\r\n");
}

// Puts each 16-bit unit down byte by byte, so the result does not depend on the machine's own byte
// order: "┇", U+2507, gives 07 25 in little-endian and 25 07 in big-endian.
QByteArray utf16(const QString& text, bool littleEndian, bool mark)
{
    QByteArray bytes;
    for (QChar c : (mark ? QString(QChar(0xFEFF)) : QString()) + text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// What Windows Notepad saves as "Unicode" is UTF-16: read when it holds records, never written.
// NUL bytes or a UTF-16 or UTF-32 byte order mark are never GBK.
TEST(AnnotationCodec, Utf16IsReadOnlyAndNulBytesAreNeverGbk)
{
    // Byte arrays with NULs in the literal need an explicit length, or they would end at the first
    // NUL. In the last case 5 + 2 + 7 + 1 = 15 bytes reach just past the NUL. UTF-32LE begins with
    // FF FE like UTF-16LE, and only the two zero bytes after it tell them apart.
    const struct {
        const char* name;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"UTF-16LE with its mark", utf16(kRecordsText, true, true), true},
        {"UTF-16LE without a mark", utf16(kRecordsText, true, false), true},
        {"UTF-16BE with its mark", utf16(kRecordsText, false, true), true},
        {"UTF-16BE without a mark", utf16(kRecordsText, false, false), true},
        {"UTF-16LE without records", utf16(QStringLiteral("说明\r\n"), true, true), false},
        {"UTF-16LE notes without a mark", utf16(QStringLiteral("Part:5/5\r\n"), true, false),
         false},
        {"UTF-32LE", QByteArray("\xFF\xFE\0\0", 4) + utf16(kRecordsText, true, false), false},
        {"UTF-32BE", QByteArray("\0\0\xFE\xFF", 4), false},
        {"GBK with a NUL",
         QByteArray("Part:\xA9\xAB"
                    "0:1/1\r\n\0\r\n",
                    15),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedAnnotation decoded = decodeAnnotation(c.bytes);
        EXPECT_EQ(decoded.ok, c.read);
        if (!c.read) continue;
        // Both byte orders give this one value, so the original order could not be restored from
        // it.
        EXPECT_EQ(decoded.encoding, AnnotationEncoding::Utf16);
        EXPECT_EQ(decoded.text, kRecordsText);
        EXPECT_FALSE(isWritable(decoded.encoding));
        EXPECT_EQ(encodeAnnotation(decoded.text, decoded.encoding), std::nullopt);
    }
}

TEST(AnnotationCodec, EmptyFileIsEmptyGbkText)
{
    const DecodedAnnotation decoded = decodeAnnotation(QByteArray());
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, QString());
    EXPECT_EQ(decoded.encoding, AnnotationEncoding::Gbk);
}

TEST(AnnotationCodec, BytesThatAreNeitherEncodingAreRefused)
{
    QByteArray junk;
    // A fixed seed makes the same 4096 bytes on every run. The unsigned arithmetic wraps at 32
    // bits, and the top byte is taken because the low bits of such a generator repeat quickly.
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1664525u + 1013904223u;
        junk += char(seed >> 24);
    }
    const QByteArray cases[] = {
        QByteArray("Part:\xA9\xAB"
                   "0:1/1\r\n\x81"),         // lead byte cut off at the end
        QByteArray("\x81\x7F"),              // 7F is never a second byte
        QByteArray("\xE2\x94\x87\xFF\xFF"),  // "┇" in UTF-8, but broken UTF-8 and GBK
        junk,
    };
    for (const QByteArray& bytes : cases) {
        // Names the failing case by its first 16 bytes in hex, as the raw bytes may not be
        // printable.
        SCOPED_TRACE(bytes.left(16).toHex(' ').toStdString());
        EXPECT_FALSE(decodeAnnotation(bytes).ok);
    }
}

TEST(AnnotationCodec, CharactersTheEncodingCannotHoldAreNeverWritten)
{
    // One character without a GBK form refuses the whole text; it is not replaced by a question
    // mark.
    EXPECT_EQ(encodeAnnotation(QStringLiteral("Part:┇😀/1"), AnnotationEncoding::Gbk), std::nullopt);
    EXPECT_EQ(encodeAnnotation(QStringLiteral("한"), AnnotationEncoding::Gbk), std::nullopt);
    EXPECT_EQ(encodeAnnotation(QStringLiteral("Part:┇😀/1"), AnnotationEncoding::Utf8),
              QStringLiteral("Part:┇😀/1").toUtf8());
    // Half of a surrogate pair is no character, so it has no UTF-8 form either.
    EXPECT_EQ(encodeAnnotation(QString(QChar(0xD800)), AnnotationEncoding::Utf8), std::nullopt);
    // GBK bytes that would begin like a UTF-16 mark, and so read back as no GBK at all.
    const DecodedAnnotation likeAMark = decodeAnnotation("\r\n\xFF\xFEPart:\xA9\xAB"
                                                         "0:5/5\r\n");
    ASSERT_TRUE(likeAMark.ok);
    // `mid(2)` drops the leading CR LF, which would put FF FE at the very start of the file. With
    // the line break before them the same bytes were read as GBK above, so only their place
    // matters.
    EXPECT_EQ(encodeAnnotation(likeAMark.text.mid(2), AnnotationEncoding::Gbk), std::nullopt);
}

// GBK bytes that the next start would read as another text are never written, as when they
// begin like a byte order mark or are valid UTF-8 holding "┇": the records would vanish or
// change.
TEST(AnnotationCodec, GbkBytesThatWouldReadBackAsAnotherTextAreNeverWritten)
{
    const struct {
        const char* name;
        QByteArray bytes;  // the records in GBK
    } cases[] = {
        // "锘库┇0:5/5": EF BB BF is the UTF-8 mark, E2 A9 AB a UTF-8 character.
        {"like a UTF-8 mark",
         "\xEF\xBB\xBF\xE2\xA9\xAB"
         "0:5/5\r\n\r\n"},
        {"like a UTF-16 mark",
         "\xFF\xFEPart:\xA9\xAB"
         "0:5/5\r\n\r\n"},
        // ":洹㈠┇0:鈹嘇/5", in UTF-8 ":䡢婫0:┇A/5", a record of another text.
        {"valid UTF-8 with the separator",
         ":\xE4\xA1\xA2\xE5\xA9\xAB"
         "0:\xE2\x94\x87"
         "A/5\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> records = decodeStrictly(c.bytes, TextEncoding::Gbk);
        ASSERT_TRUE(records);
        ASSERT_EQ(encodeStrictly(*records, TextEncoding::Gbk), c.bytes);
        ASSERT_NE(decodeAnnotation(c.bytes).text, *records);

        EncodeRefusal why = EncodeRefusal::CharacterNotHeld;
        EXPECT_EQ(encodeAnnotation(*records, AnnotationEncoding::Gbk, &why), std::nullopt);
        EXPECT_EQ(why, EncodeRefusal::ReadsBackOtherwise);
    }
    // The same start is written where the rest keeps the bytes GBK, as an insert's "Part:┇" does.
    const QString readsAsGbk = *decodeStrictly("\xEF\xBB\xBF\xE2\xA9\xAB"
                                               "0:5/5\r\nPart:\xA9\xAB"
                                               "0:150/15\r\n\r\n",
                                               TextEncoding::Gbk);
    const std::optional<QByteArray> written = encodeAnnotation(readsAsGbk, AnnotationEncoding::Gbk);
    ASSERT_TRUE(written);
    EXPECT_EQ(decodeAnnotation(*written).text, readsAsGbk);
}

TEST(AnnotationCodec, LinesEndWithCrLf)
{
    // Each line gets CR LF, including a last one that had no ending, while empty text stays empty.
    // Only CR followed by LF is one ending: "a\n\rb" has two, so an empty line appears between a
    // and b.
    const struct {
        const char* decoded;
        const char* joined;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\n\r\n", "a\r\n\r\n"},
        {"a\n\rb", "a\r\n\r\nb\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.decoded).toHex(' ').toStdString());
        EXPECT_EQ(splitIntoCrLfLines(QString::fromLatin1(c.decoded)),
                  QString::fromLatin1(c.joined));
    }
}

}  // namespace
