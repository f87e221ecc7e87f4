/*
 * Converts whole texts between bytes and QString, giving nullopt where a lenient converter would
 * substitute characters. Both directions build a fresh converter for each call, convert, and then
 * read its error flag, so no state carries over from one text to the next.
 */
#include "app/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Stateless: a truncated sequence at the end of the bytes counts as an error instead of
// waiting for more input.
constexpr auto kFlags = QStringConverter::Flag::Stateless;
constexpr char kGbkName[] = "GBK";

QStringDecoder decoderFor(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringDecoder(QStringConverter::Utf8, kFlags)
                                          : QStringDecoder(kGbkName, kFlags);
}

QStringEncoder encoderFor(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? QStringEncoder(QStringConverter::Utf8, kFlags)
                                          : QStringEncoder(kGbkName, kFlags);
}

}  // namespace

std::optional<QString> decodeStrictly(const QByteArray& bytes, TextEncoding encoding)
{
    QStringDecoder decoder = decoderFor(encoding);
    // GBK is looked up by name, and Qt may have no converter for it; that counts as a failed
    // conversion too.
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QByteArray> encodeStrictly(const QString& text, TextEncoding encoding)
{
    QStringEncoder encoder = encoderFor(encoding);
    if (!encoder.isValid()) return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}
