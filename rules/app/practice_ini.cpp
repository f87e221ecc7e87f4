#include "app/practice_ini.h"

#include <QFile>
#include <QFileInfo>

#include "app/atomic_file.h"
#include "app/ini_format.h"

namespace {

QString joined(const QString& group, const QString& key)
{
    return group + "/" + key;
}

}  // namespace

QString PracticeIni::pathIn(const QString& programDir)
{
    return programDir + "/practice.ini";
}

void PracticeIni::read(const QString& programDir)
{
    path_ = pathIn(programDir);
    values_.clear();
    if (!QFileInfo::exists(path_)) return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    IniContents contents = parseIni(file.readAll());
    // Half a damaged file is not trusted either: every tool starts off.
    if (!contents.damaged && file.error() == QFileDevice::NoError)
        values_ = std::move(contents.values);
}

QString PracticeIni::value(const QString& group, const QString& key) const
{
    return values_.value(joined(group, key));
}

void PracticeIni::setValue(const QString& group, const QString& key, const QString& value)
{
    if (value.isEmpty())
        values_.remove(joined(group, key));
    else
        values_.insert(joined(group, key), value);
}

// Written whole and in one step, as system.txt is, and without a lock: nothing in the program
// folder can hold up a write, nor the close that makes it.
bool PracticeIni::write() const
{
    return writeFileAtomically(path_, iniText(values_), nullptr);
}
