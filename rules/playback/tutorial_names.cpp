/*
 * Checks and completes a typed tutorial name, and numbers a name that is already taken.
 */
#include "playback/tutorial_names.h"

#include "playback/media_formats.h"

std::optional<QString> tutorialFileName(const QString& entered, const QString& videoExtension)
{
    const QString name = entered.trimmed();
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')) return std::nullopt;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return std::nullopt;
    if (isTutorialVideo(name)) return name;
    return name + u'.' + videoExtension;
}

QString freeTutorialName(const QString& name, const std::function<bool(const QString&)>& taken)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place starts the name rather than an extension, so ".clip" becomes ".clip
    // (2)".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString candidate = name;
    // The loop ends only once `taken` answers false, so it must do so for some number.
    for (int n = 2; taken(candidate); ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n) + extension;
    return candidate;
}
