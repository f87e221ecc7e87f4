#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

// The INI form of practice.ini, the form Qt's QSettings reads and writes, so files written by
// earlier versions read as they always did. Keys are kept as "group/key"; a key outside any
// group has no "/".
//
// Group and key names: letters, digits, "_", "-" and "." as they are, "/" as "\", any other
// character as %XX (up to U+00FF) or %UXXXX (one UTF-16 unit). Values: UTF-8, with C escapes
// ("\n", "\\", "\"", "\x1f", octal), in double quotes when they hold ";", "," or "=" or begin or
// end with a space; a value beginning with "@" gets a second one. Unquoted commas make a list,
// read back as its items joined by ",". A line beginning with ";" is a comment.

struct IniContents {
    QMap<QString, QString> values;
    // A group header without "]", or a line that is neither a key with "=" nor a comment.
    bool damaged = false;
};

IniContents parseIni(QByteArrayView bytes);

// One "[group]" block for each group, in the order of the keys; keys without a group under
// [General].
QByteArray iniText(const QMap<QString, QString>& values);
