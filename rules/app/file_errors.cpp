/*
 * Turns an errno value into a short text by searching a fixed table from top to bottom, with two
 * fallbacks for numbers the table lacks. The table holds source texts only; the translation is
 * looked up at each call, so it follows the translator installed at that moment.
 */
#include "app/file_errors.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

struct FileError {
    int number;
    const char* text;
};

// The context "FileErrors" must equal the one given to translate() below, or the Chinese source
// text is shown untranslated.
constexpr FileError kFileErrors[] = {
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("FileErrors", "文件名太长")},
    {ENOSPC, QT_TRANSLATE_NOOP("FileErrors", "磁盘已满")},
    {EDQUOT, QT_TRANSLATE_NOOP("FileErrors", "磁盘配额已用完")},
    {EFBIG, QT_TRANSLATE_NOOP("FileErrors", "文件太大")},
    {EACCES, QT_TRANSLATE_NOOP("FileErrors", "没有权限")},
    {EPERM, QT_TRANSLATE_NOOP("FileErrors", "没有权限")},
    {EROFS, QT_TRANSLATE_NOOP("FileErrors", "磁盘是只读的")},
    {ENOENT, QT_TRANSLATE_NOOP("FileErrors", "文件或文件夹不存在")},
    {ENOTDIR, QT_TRANSLATE_NOOP("FileErrors", "路径里有一段不是文件夹")},
    {EISDIR, QT_TRANSLATE_NOOP("FileErrors", "这是一个文件夹")},
    {EEXIST, QT_TRANSLATE_NOOP("FileErrors", "同名的文件已经存在")},
    {EIO, QT_TRANSLATE_NOOP("FileErrors", "磁盘读写出错")},
    {EMFILE, QT_TRANSLATE_NOOP("FileErrors", "打开的文件太多")},
    {ENFILE, QT_TRANSLATE_NOOP("FileErrors", "打开的文件太多")},
    {ELOOP, QT_TRANSLATE_NOOP("FileErrors", "符号链接的层数太多")},
    {EBUSY, QT_TRANSLATE_NOOP("FileErrors", "文件正被占用")},
    {ETXTBSY, QT_TRANSLATE_NOOP("FileErrors", "文件正被占用")},
};

}  // namespace

QString fileErrorText(int errorNumber)
{
    for (const FileError& known : kFileErrors)
        if (known.number == errorNumber)
            return QCoreApplication::translate("FileErrors", known.text);
    // No row holds 0, since errno constants are positive.
    if (errorNumber == 0) return QCoreApplication::translate("FileErrors", "原因不明");
    return QCoreApplication::translate("FileErrors", "系统错误 %1").arg(errorNumber);
}
