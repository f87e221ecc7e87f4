/*
 * Turns file bytes into text and back, where each conversion either succeeds completely or reports
 * failure. Decoding also returns the encoding that worked, and the caller has to pass the same one
 * back on writing for the file to keep its form. Line ends are unified in a separate step, on the
 * decoded text rather than on the bytes.
 */
#include "segments/annotation_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// One converter pair, both directions. Stateless: a truncated sequence at the end of the
// bytes counts as an error instead of waiting for more input.
constexpr auto kFlags = QStringConverter::Flag::Stateless;
// QStringConverter's encoding enum has no GBK, so it is looked up by name. Whether that name
// resolves depends on the Qt build, which is why both users test isValid() first.
constexpr char kGbkName[] = "GBK";

QStringDecoder decoderFor(AnnotationEncoding encoding)
{
    return encoding == AnnotationEncoding::Utf8 ? QStringDecoder(QStringConverter::Utf8, kFlags)
                                                : QStringDecoder(kGbkName, kFlags);
}

QStringEncoder encoderFor(AnnotationEncoding encoding)
{
    return encoding == AnnotationEncoding::Utf8 ? QStringEncoder(QStringConverter::Utf8, kFlags)
                                                : QStringEncoder(kGbkName, kFlags);
}

std::optional<QString> decodeStrictly(const QByteArray& bytes, AnnotationEncoding encoding)
{
    QStringDecoder decoder = decoderFor(encoding);
    if (!decoder.isValid())
        return std::nullopt;
    // decode() returns a lazy proxy. Naming QString forces the conversion here, so that hasError()
    // can report on it; with auto the check would run before a byte was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

}  // namespace

DecodedAnnotation decodeAnnotation(const QByteArray& bytes)
{
    static const QByteArray utf8Separator = QString(u'┇').toUtf8();
    // UTF-8 has to be tried first, because its bytes often form valid GBK too and would come out
    // as wrong characters. Plain ASCII or empty input holds no separator and is reported as Gbk.
    if (bytes.contains(utf8Separator)) {
        if (auto text = decodeStrictly(bytes, AnnotationEncoding::Utf8))
            return {true, *text, AnnotationEncoding::Utf8};
    }
    if (auto text = decodeStrictly(bytes, AnnotationEncoding::Gbk))
        return {true, *text, AnnotationEncoding::Gbk};
    return {};
}

std::optional<QByteArray> encodeAnnotation(const QString& text, AnnotationEncoding encoding)
{
    QStringEncoder encoder = encoderFor(encoding);
    if (!encoder.isValid())
        return std::nullopt;
    // As in decoding, the conversion happens on assignment to QByteArray and must come before
    // hasError().
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    // Reading drops one mark at the start, so a text that begins with U+FEFF itself gets one
    // in front and reads back unchanged.
    if (encoding == AnnotationEncoding::Utf8 && text.startsWith(QChar(0xFEFF)))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

QString splitIntoCrLfLines(const QString& decoded)
{
    QString joined;
    joined.reserve(decoded.size() + decoded.size() / 16 + 2);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c != u'\r' && c != u'\n')
            continue;
        joined += QStringView(decoded).mid(lineStart, i - lineStart);
        joined += QLatin1String("\r\n");
        // Takes the LF of a CR LF pair along; otherwise it would count as a second, empty line.
        // "a\r\nb" gives two lines, while "a\n\nb" keeps its blank one.
        if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < decoded.size()) {
        joined += QStringView(decoded).mid(lineStart);
        joined += QLatin1String("\r\n");
    }
    return joined;
}
