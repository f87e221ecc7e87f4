#include "segments/annotation_codec.h"

#include <QStringDecoder>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

bool hasUtf32Mark(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray("\xFF\xFE\0\0", 4))
        || bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4));
}

bool hasUtf16Mark(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// By its mark, or else by where its NUL bytes fall: the high bytes of ASCII characters, which
// come second in little-endian order.
std::optional<QString> decodeUtf16(const QByteArray& bytes)
{
    bool littleEndian = !bytes.startsWith("\xFE\xFF");
    if (!hasUtf16Mark(bytes)) {
        qsizetype evenNuls = 0;
        qsizetype oddNuls = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\0') ++(i % 2 ? oddNuls : evenNuls);
        littleEndian = oddNuls >= evenNuls;
    }
    QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

}  // namespace

DecodedAnnotation decodeAnnotation(const QByteArray& bytes)
{
    if (hasUtf32Mark(bytes)) return {};
    if (hasUtf16Mark(bytes) || bytes.contains('\0')) {
        const std::optional<QString> text = decodeUtf16(bytes);
        if (text && text->contains(u'┇')) return {true, *text, AnnotationEncoding::Utf16};
        return {};
    }
    // A UTF-8 byte order mark declares UTF-8 even where no "┇" is left: what a UTF-8 file is
    // after its last record was deleted.
    static const QByteArray utf8Separator = QString(u'┇').toUtf8();
    if (bytes.contains(utf8Separator) || bytes.startsWith(kUtf8Mark)) {
        if (auto text = decodeStrictly(bytes, TextEncoding::Utf8))
            return {true, *text,
                    bytes.startsWith(kUtf8Mark) ? AnnotationEncoding::Utf8WithMark
                                                : AnnotationEncoding::Utf8};
    }
    if (auto text = decodeStrictly(bytes, TextEncoding::Gbk))
        return {true, *text, AnnotationEncoding::Gbk};
    return {};
}

std::optional<QByteArray> encodeAnnotation(const QString& text, AnnotationEncoding encoding,
                                           EncodeRefusal* why)
{
    const auto refuse = [why](EncodeRefusal reason) {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!isWritable(encoding)) return refuse(EncodeRefusal::ReadOnly);
    const bool gbk = encoding == AnnotationEncoding::Gbk;
    std::optional<QByteArray> bytes =
        encodeStrictly(text, gbk ? TextEncoding::Gbk : TextEncoding::Utf8);
    if (!bytes) return refuse(EncodeRefusal::CharacterNotHeld);
    // Reading drops one mark at the start, so a text that begins with U+FEFF itself gets one
    // in front too and reads back unchanged.
    if (encoding == AnnotationEncoding::Utf8WithMark
        || (encoding == AnnotationEncoding::Utf8 && text.startsWith(QChar(0xFEFF))))
        bytes->prepend(kUtf8Mark);
    // GBK has no mark of its own: its bytes are told from UTF-8 and UTF-16 only by what they
    // hold, and the reader takes some of them for those.
    const DecodedAnnotation back = decodeAnnotation(*bytes);
    if (!back.ok || back.text != text) return refuse(EncodeRefusal::ReadsBackOtherwise);
    return bytes;
}

QString splitIntoCrLfLines(const QString& decoded)
{
    QString joined;
    joined.reserve(decoded.size() + decoded.size() / 16 + 2);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c != u'\r' && c != u'\n') continue;
        joined += QStringView(decoded).mid(lineStart, i - lineStart);
        joined += QLatin1String("\r\n");
        if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') ++i;
        lineStart = i + 1;
    }
    if (lineStart < decoded.size()) {
        joined += QStringView(decoded).mid(lineStart);
        joined += QLatin1String("\r\n");
    }
    return joined;
}
