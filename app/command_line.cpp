#include "app/command_line.h"

#include <QFileInfo>
#include <QUrl>

QString commandLineText(const QStringList& arguments)
{
    const QString text = arguments.join(' ');
    if (!text.startsWith("file:", Qt::CaseInsensitive)) return text;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) return text;
    // file://localhost/ names this machine, like file:///.
    if (url.host() == "localhost") url.setHost(QString());
    return url.toLocalFile();
}

QString unopenedFileMessage(const QString& commandLineText)
{
    QString why;
    // The toolkit puts U+FFFD where the name's bytes are not UTF-8, and a file of that name
    // cannot be found by it.
    if (commandLineText.contains(QChar::ReplacementCharacter))
        why = "文件名不是有效的 UTF-8 编码，本程序找不到它。请给文件改个名字再打开。";
    else if (commandLineText.contains('"') && QFileInfo::exists(commandLineText))
        why = "文件名里有双引号（\"），而命令行上的双引号都会被去掉，所以找不到它。请给文件改个名字"
              "再打开。";
    else if (QFileInfo(QString(commandLineText).remove('"')).isDir())
        why = "这是一个文件夹，不是媒体文件。";
    else
        why = "文件不存在。";
    return "系统提示：无法打开文件：" + commandLineText + "\n" + why;
}
