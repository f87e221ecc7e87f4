/*
 * Turns the raw arguments into the start-up text and recognises a lone help flag.
 */
#include "app/command_line.h"

#include <QUrl>

QString commandLineText(const QStringList& arguments)
{
    const QString text = arguments.join(' ');
    if (!text.startsWith("file:", Qt::CaseInsensitive)) return text;
    // Strict parsing rejects a raw space or a stray %, so such text comes back as given.
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) return text;
    // file://localhost/ names this machine, like file:///.
    if (url.host() == "localhost") url.setHost(QString());
    return url.toLocalFile();
}

bool asksForHelp(const QStringList& arguments)
{
    return arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h");
}
