#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of an annotation file and its text. Files are GBK; a file that is valid UTF-8 and
// holds "┇" in UTF-8 is kept in UTF-8, so it is written back the way it was read.
enum class AnnotationEncoding { Gbk, Utf8 };

struct DecodedAnnotation {
    bool ok = false;  // false: the bytes are neither strict UTF-8 with "┇" nor strict GBK
    QString text;
    AnnotationEncoding encoding = AnnotationEncoding::Gbk;
};

// Strict: a single undecodable byte makes the whole file undecodable. A UTF-8 byte order
// mark is skipped (and not written back).
DecodedAnnotation decodeAnnotation(const QByteArray& bytes);

// nullopt when the text holds a character the encoding cannot carry; nothing is ever
// replaced by "?".
std::optional<QByteArray> encodeAnnotation(const QString& text, AnnotationEncoding encoding);

// Joins the lines of a decoded file, each followed by CR LF. CR, CR LF and a lone LF each end
// a line, so files saved by editors that write LF only keep their records. A last line
// without a terminator gets one too.
QString splitIntoCrLfLines(const QString& decoded);
