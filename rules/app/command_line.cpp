/*
 * Decides from the command line whether to show help, the version or an unknown-option message, or
 * to play, and words the texts shown. The arguments are taken as one file name split at its
 * spaces: commandLineText() joins them again, and unknownOption() looks for that file before it
 * suspects an option. startRequest() and unknownOptionText() each ask unknownOption() anew, and it
 * reads the disk, so both need the same arguments and working folder.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace {

struct Options {
    // Made inside each call, not once as a static, so the descriptions use the translator
    // installed by then.
    QCommandLineOption help{"help",
                            QCoreApplication::translate("CommandLine", "显示本说明后退出。")};
    QCommandLineOption version{
        "version",
        QCoreApplication::translate("CommandLine", "显示本程序和 mpv 媒体播放器的版本后退出。")};
};

void describe(QCommandLineParser& parser, const Options& options)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "KestrumMovrepet 舞蹈教程复读机：把教程视频分成小段，逐段复读、慢放。"));
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "媒体文件"),
        QCoreApplication::translate("CommandLine",
                                    "要播放的媒体文件，或它的 file:// 地址。整行算作一个文件名，"
                                    "不必加引号。"),
        QCoreApplication::translate("CommandLine", "[媒体文件]"));
}

// An option-like argument that is a file, or that is part of a name split at its spaces, is no
// option.
std::optional<QString> unknownOption(const QStringList& arguments)
{
    // For "-my" and "song.mp4" this looks for "-my song.mp4"; if it exists, the leading dash is no
    // option.
    if (QFileInfo::exists(commandLineText(arguments))) return std::nullopt;
    for (const QString& argument : arguments)
        if (argument.startsWith(u'-') && !QFileInfo::exists(argument)) return argument;
    return std::nullopt;
}

}  // namespace

StartRequest startRequest(const QStringList& arguments)
{
    // Only a lone argument can ask for help or the version. "--help" followed by "x.mp4" skips the
    // parser and is judged by unknownOption().
    if (arguments.size() == 1) {
        QCommandLineParser parser;
        const Options options;
        describe(parser, options);
        // parse() takes the first entry as the program's name, hence the one put in front. On an
        // unknown option it returns false without ending the program, and the check below decides.
        if (parser.parse(QStringList{"movrepet"} + arguments)) {
            if (parser.isSet(options.help)) return StartRequest::Help;
            if (parser.isSet(options.version)) return StartRequest::Version;
        }
    }
    return unknownOption(arguments) ? StartRequest::UnknownOption : StartRequest::Play;
}

QString unknownOptionText(const QStringList& arguments)
{
    return QCoreApplication::translate("CommandLine", "movrepet：不认识的选项：%1")
               .arg(unknownOption(arguments).value_or(QString()))
        + "\n\n" + helpText();
}

QString helpText()
{
    QCommandLineParser parser;
    const Options options;
    describe(parser, options);
    return parser.helpText();
}

QString versionText(const QString& programVersion, const QString& playerVersion)
{
    return "KestrumMovrepet " + programVersion + "\n" + playerVersion + "\n";
}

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

// The first cause that fits is told, so the order matters. The folder test drops double quotes
// first, so a quoted folder path is still recognised.
QString unopenedFileMessage(const QString& commandLineText)
{
    QString why;
    // The toolkit puts U+FFFD where the name's bytes are not UTF-8, and a file of that name
    // cannot be found by it.
    if (commandLineText.contains(QChar::ReplacementCharacter))
        why = QCoreApplication::translate(
            "CommandLine", "文件名不是有效的 UTF-8 编码，本程序找不到它。请给文件改个名字再打开。");
    else if (commandLineText.contains('"') && QFileInfo::exists(commandLineText))
        why = QCoreApplication::translate(
            "CommandLine",
            "文件名里有双引号（\"），而命令行上的双引号都会被去掉，所以找不到它。请给文件改个名字"
            "再打开。");
    else if (QFileInfo(QString(commandLineText).remove('"')).isDir())
        why = QCoreApplication::translate("CommandLine", "这是一个文件夹，不是媒体文件。");
    else
        why = QCoreApplication::translate("CommandLine", "文件不存在。");
    return QCoreApplication::translate("CommandLine", "系统提示：无法打开文件：") + commandLineText
        + "\n" + why;
}
