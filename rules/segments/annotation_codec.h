#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "app/text_codec.h"

// The bytes of an annotation file and its text. Files are GBK; a file that is valid UTF-8 and
// holds "┇" in UTF-8, or starts with a UTF-8 byte order mark, is kept in UTF-8, with its mark
// if it had one, so it is written back the way it was read. A UTF-16 file that holds "┇" (what
// Windows Notepad saves as "Unicode") is read, and never written.
enum class AnnotationEncoding { Gbk, Utf8, Utf8WithMark, Utf16 };

inline bool isWritable(AnnotationEncoding encoding)
{
    return encoding != AnnotationEncoding::Utf16;
}

struct DecodedAnnotation {
    bool ok = false;  // false: the bytes are none of the encodings above
    QString text;
    AnnotationEncoding encoding = AnnotationEncoding::Gbk;
};

// Strict: a single undecodable byte makes the whole file undecodable. Bytes with a NUL, or
// with a UTF-16 or UTF-32 byte order mark, are never GBK or UTF-8.
DecodedAnnotation decodeAnnotation(const QByteArray& bytes);

// Why a text is not written.
enum class EncodeRefusal {
    ReadOnly,            // UTF-16
    CharacterNotHeld,    // a character the encoding cannot carry; never replaced by "?"
    ReadsBackOtherwise,  // the bytes would be read as another text, as GBK that begins like
                         // a byte order mark or is valid UTF-8 holding "┇"
};

// The bytes of text in the encoding, which read back as the same text; nullopt and *why when
// there are none.
std::optional<QByteArray> encodeAnnotation(const QString& text, AnnotationEncoding encoding,
                                           EncodeRefusal* why = nullptr);

// Joins the lines of a decoded file, each followed by CR LF. CR, CR LF and a lone LF each end
// a line, so files saved by editors that write LF only keep their records. A last line
// without a terminator gets one too.
QString splitIntoCrLfLines(const QString& decoded);
