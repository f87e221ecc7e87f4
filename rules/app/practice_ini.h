#pragma once

#include <QMap>
#include <QString>

// practice.ini in the program directory keeps what the practice tools, and any other part
// of the program, remember from one run to the next beside system.txt, whose eight lines stay
// as they are. Like system.txt it is read once at start-up and written whole at close. A file
// that cannot be read, or that is damaged, counts as empty, so every tool starts off, and the
// close writes it afresh. Values are texts, under a group and a key; a key may be any text,
// a file name for example.
class PracticeIni {
public:
    static QString pathIn(const QString& programDir);

    // Reads practice.ini of the program directory; without one, or with one that cannot be
    // read or understood, everything is empty.
    void read(const QString& programDir);

    // Empty when absent.
    QString value(const QString& group, const QString& key) const;
    // An empty value removes the key.
    void setValue(const QString& group, const QString& key, const QString& value);

    // Replaces the file in one step with what is held now; false when it could not be written,
    // and the old file is then as it was.
    bool write() const;
    QString path() const { return path_; }

private:
    QString path_;
    QMap<QString, QString> values_;  // by group, "/" and key
};
