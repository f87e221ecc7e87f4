/*
 * Builds the "|"-separated play list of a folder and moves about in it once it is split into
 * entries. folderPlayList() filters names by extension and counts those that cannot be stored;
 * neighbourEntry() finds the next usable entry, asking a test such as the one from existingIn().
 */
#include "playback/folder_list.h"

#include <QCoreApplication>
#include <QFileInfo>

bool isListedMedia(const QString& fileName, const QString& canOpenExt)
{
    // Without a dot lastIndexOf() gives -1, so mid(0) takes the whole name.
    const QString extension = fileName.mid(fileName.lastIndexOf(u'.') + 1).toLower();
    return canOpenExt.contains(extension);
}

bool fitsInPlayList(const QString& fileName)
{
    return !fileName.contains(u'|') && !fileName.contains(u'\r') && !fileName.contains(u'\n');
}

FolderPlayList folderPlayList(const QStringList& fileNames, const QString& canOpenExt)
{
    FolderPlayList result;
    for (const QString& name : fileNames) {
        if (!isListedMedia(name, canOpenExt)) continue;
        if (fitsInPlayList(name))
            result.list += u'|' + name;
        else
            ++result.leftOut;
    }
    return result;
}

QString leftOutMessage(int leftOut)
{
    return QCoreApplication::translate(
               "FolderList", "系统提示：有 %1 个文件的名字含有“|”或换行符，无法存入列表，已略过。")
        .arg(leftOut);
}

// A name listed twice gives both indices.
QList<int> entryIndicesOf(const QStringList& entries, const QString& folder, const QString& path)
{
    QList<int> found;
    for (int m = 0; m < entries.size(); ++m)
        if (folder + entries[m] == path) found << m;
    return found;
}

ListStep neighbourEntry(const QStringList& entries, int from, int step,
                        const std::function<bool(const QString& entry)>& exists)
{
    ListStep result;
    // Starts beside `from`, which is itself never tested. `step` must not be 0, or the loop could
    // stay on one entry.
    for (int m = from + step; m >= 1 && m < entries.size(); m += step) {
        if (entries[m].isEmpty()) continue;
        if (exists(entries[m])) {
            result.index = m;
            return result;
        }
        result.skipped << entries[m];
    }
    return result;
}

std::function<bool(const QString& entry)> existingIn(const QString& folder)
{
    // Captures the folder by value, so the test may outlive the argument.
    return [folder](const QString& entry) { return QFileInfo(folder + entry).isFile(); };
}

QString skippedMessage(const QStringList& skipped)
{
    return QCoreApplication::translate("FolderList", "系统提示：文件已不存在，已跳过：")
        + skipped.join(QCoreApplication::translate("FolderList", "、"));
}
