#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one converter pair for the program's text files, GBK and UTF-8, used both ways by the
// annotation files and the settings file. Strict: a single byte that does not decode, or a
// character the encoding cannot hold, fails the whole conversion; nothing is ever replaced
// by "?" or U+FFFD. A UTF-8 byte order mark at the start is skipped on decoding.
enum class TextEncoding { Gbk, Utf8 };

std::optional<QString> decodeStrictly(const QByteArray& bytes, TextEncoding encoding);
std::optional<QByteArray> encodeStrictly(const QString& text, TextEncoding encoding);
