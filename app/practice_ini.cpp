#include "app/practice_ini.h"

#include <QFileInfo>
#include <QSettings>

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
    damaged_ = false;
    if (!QFileInfo::exists(path_)) return;
    const QSettings file(path_, QSettings::IniFormat);
    // Half a damaged file is not trusted either: every tool starts off.
    damaged_ = file.status() != QSettings::NoError;
    if (damaged_) return;
    for (const QString& key : file.allKeys()) {
        // A value with commas written by hand, without quotes, reads as a list.
        const QVariant value = file.value(key);
        values_.insert(key,
                       value.typeId() == QMetaType::QStringList ? value.toStringList().join(',')
                                                                : value.toString());
    }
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

// QSettings replaces the file through a temporary one; clear() drops whatever it read, so
// nothing of a damaged file survives.
bool PracticeIni::write() const
{
    QSettings file(path_, QSettings::IniFormat);
    file.clear();
    for (auto it = values_.begin(); it != values_.end(); ++it) file.setValue(it.key(), it.value());
    file.sync();
    // The status still tells of a damaged file read before; only access errors are the write's.
    return file.status() != QSettings::AccessError;
}
