#include "segments/annotation_codec.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

#include <ostream>

namespace {

const QByteArray kGbkRecords("Part:\xA9\xAB" "0:12.5/12.5\r\n\xD6\xD0\xCE\xC4 \x80\r\n\r\n");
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

    const DecodedAnnotation withMark = decodeAnnotation("\xEF\xBB\xBF" + utf8);
    EXPECT_EQ(withMark.encoding, AnnotationEncoding::Utf8);
    EXPECT_EQ(withMark.text, kRecordsText);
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
    quint32 seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        seed = seed * 1664525u + 1013904223u;
        junk += char(seed >> 24);
    }
    const QByteArray cases[] = {
        QByteArray("Part:\xA9\xAB" "0:1/1\r\n\x81"),  // lead byte cut off at the end
        QByteArray("\x81\x7F"),                       // 7F is never a second byte
        QByteArray("\xE2\x94\x87\xFF\xFF"),           // "┇" in UTF-8, but broken UTF-8 and GBK
        junk,
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.left(16).toHex(' ').toStdString());
        EXPECT_FALSE(decodeAnnotation(bytes).ok);
    }
}

TEST(AnnotationCodec, CharactersTheEncodingCannotHoldAreNeverWritten)
{
    EXPECT_EQ(encodeAnnotation(QStringLiteral("Part:┇😀/1"), AnnotationEncoding::Gbk), std::nullopt);
    EXPECT_EQ(encodeAnnotation(QStringLiteral("한"), AnnotationEncoding::Gbk), std::nullopt);
    EXPECT_EQ(encodeAnnotation(QStringLiteral("Part:┇😀/1"), AnnotationEncoding::Utf8),
              QStringLiteral("Part:┇😀/1").toUtf8());
    EXPECT_EQ(encodeAnnotation(QString(QChar(0xD800)), AnnotationEncoding::Utf8), std::nullopt);
}

TEST(AnnotationCodec, LinesEndWithCrLf)
{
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
        EXPECT_EQ(splitIntoCrLfLines(QString::fromLatin1(c.decoded)), QString::fromLatin1(c.joined));
    }
}

}  // namespace
