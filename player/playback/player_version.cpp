/*
 * Reads major and minor from version text and compares them with the oldest release supported; the
 * client API number is compared whole, in mpv's packed form.
 */
#include "playback/player_version.h"

#include <QRegularExpression>
#include <mpv/client.h>

#include <utility>

bool playerVersionTooOld(const QString& versionText)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*(?:mpv\s+)?v?(\d+)\.(\d+))"));
    const QRegularExpressionMatch match = pattern.match(versionText);
    if (!match.hasMatch()) return false;
    bool majorOk = false;
    bool minorOk = false;
    const std::pair version{match.captured(1).toLongLong(&majorOk),
                            match.captured(2).toLongLong(&minorOk)};
    // A number too long for 64 bits counts as unrecognised.
    if (!majorOk || !minorOk) return false;
    // Pairs compare major first: 0.34 is older, 1.0 is not.
    return version < std::pair{0LL, 35LL};
}

bool clientApiTooOld(unsigned long apiVersion)
{
    return apiVersion < MPV_MAKE_VERSION(2, 0);
}
