#include "app/settings_format.h"

#include "app/value_conversion.h"

#include <QFile>
#include <QLocale>

namespace {

const QString lineEnd = QStringLiteral("\r\n");
constexpr QStringView kFolderKey = u"openfoldpath=";
constexpr QStringView kListKey = u"allfilelist:";

// The text between the line's first and second separator, or to the end of the line.
QString valueAfter(QStringView line, QChar separator)
{
    const qsizetype start = line.indexOf(separator);
    if (start < 0) return {};
    const qsizetype end = line.indexOf(separator, start + 1);
    return (end < 0 ? line.mid(start + 1) : line.mid(start + 1, end - start - 1)).toString();
}

void applyVolume(const QString& value, SettingsState& s)
{
    if (const auto v = toInteger16(value)) s.volum = *v;
    s.volum = qBound(0, s.volum, 100);
    s.val100 = s.volum == 100;
    s.val000 = s.volum == 0;
    s.playerVolume = s.volum;
}

void applySpeed(const QString& value, SettingsState& s)
{
    // No speed command goes past about 2, so a stored speed far beyond it comes from a damaged
    // file and would race a tutorial through in moments; it is not taken.
    constexpr double kFastestUsable = 4.0;
    if (const auto v = toDouble(value); v && *v <= kFastestUsable) s.playspeed = *v;
    const bool normalOrFaster = s.playspeed >= 1.0;
    s.lowspeed40 = !normalOrFaster;
    s.goodspeed = normalOrFaster;
    s.P5Visible = normalOrFaster;
    if (s.playspeed <= 0.0) s.playspeed = 1.0;
    s.playerRate = s.playspeed;
}

void applyRepeatMode(const QString& value, SettingsState& s)
{
    if (const auto v = toBoolean(value)) s.partreplay = *v;
    if (s.partreplay) s.P6Visible = false;
    s.userRM = s.partreplay;
}

// The folder and the file list hold Linux names, which may contain ":", "=" and the text of
// any key. Their value runs from their key to the end of the line, and the line is theirs
// alone; the key found first in the line decides whose it is.
bool applyNamesLine(QStringView line, SettingsState& s)
{
    const qsizetype folder = line.indexOf(kFolderKey);
    const qsizetype list = line.indexOf(kListKey);
    if (folder < 0 && list < 0) return false;
    if (list < 0 || (folder >= 0 && folder < list))
        s.openfoldpath = line.mid(folder + kFolderKey.size()).toString();
    else
        s.allfilelist = line.mid(list + kListKey.size()).toString();
    return true;
}

void applyLine(QStringView line, SettingsState& s)
{
    if (applyNamesLine(line, s)) return;
    if (line.contains(u"vol:")) applyVolume(valueAfter(line, u':'), s);
    if (line.contains(u"playspeed:")) applySpeed(valueAfter(line, u':'), s);
    if (line.contains(u"guangaoWord:")) {
        s.guangaoWord = valueAfter(line, u':');
        if (s.guangaoWord == u"empty") s.guangaoWord.clear();
    }
    if (line.contains(u"replaymode:")) applyRepeatMode(valueAfter(line, u':'), s);
    if (line.contains(u"repnumber")) {
        if (const auto v = toInteger16(valueAfter(line, u':'))) s.replaynumber = *v;
    }
    if (line.contains(u"keycontrol:")) {
        if (const auto v = toBoolean(valueAfter(line, u':'))) s.keyboardused = *v;
    }
}

bool holdsLineEnd(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

QString oneLine(const QString& value)
{
    return holdsLineEnd(value) ? QString() : value;
}

QString listWithoutLineEnds(const QString& list)
{
    if (!holdsLineEnd(list)) return list;
    QString kept;
    for (QStringView entry : QStringView(list).split(u'|', Qt::SkipEmptyParts))
        if (!holdsLineEnd(entry)) kept += u'|' + entry.toString();
    return kept;
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// At most 15 significant digits, never with an exponent: the binary noise that speed steps
// add past the 15th digit (1.0699999999999998) is rounded away.
QString speedText(double speed)
{
    const double rounded = QString::number(speed, 'g', 15).toDouble();
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

}  // namespace

void applySettingsText(const QString& text, SettingsState& state)
{
    for (QStringView line : QStringView(text).split(lineEnd)) applyLine(line, state);
}

QByteArray settingsFileText(const SettingsState& s, TextEncoding encoding)
{
    const QString text = QStringLiteral("vol:") + QString::number(s.volum) + lineEnd
        + QStringLiteral("playspeed:") + speedText(s.playspeed) + lineEnd
        + QStringLiteral("replaymode:") + trueFalse(s.partreplay) + lineEnd
        + QStringLiteral("repnumber:") + QString::number(s.replaynumber) + lineEnd
        + QStringLiteral("keycontrol:") + trueFalse(s.keyboardused) + lineEnd
        + QStringLiteral("guangaoWord:")
        + (holdsLineEnd(s.guangaoWord) ? QStringLiteral("empty") : s.guangaoWord) + lineEnd
        + kFolderKey.toString() + oneLine(s.openfoldpath) + lineEnd + kListKey.toString()
        + listWithoutLineEnds(s.allfilelist) + lineEnd;
    if (encoding == TextEncoding::Gbk) {
        if (std::optional<QByteArray> gbk = encodeStrictly(text, TextEncoding::Gbk)) return *gbk;
    }
    return text.toUtf8();
}

QString defaultSettingsText()
{
    return QStringLiteral(
        "vol:100\r\nplayspeed:1\r\nreplaymode:True\r\nrepnumber:5\r\n"
        "keycontrol:False\r\nguangaoWord:empty\r\nopenfoldpath=\r\nallfilelist:\r\n");
}

QString readSettingsText(const QString& path, TextEncoding* encoding)
{
    if (encoding) *encoding = TextEncoding::Utf8;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QString content;
    if (std::optional<QString> utf8 = decodeStrictly(bytes, TextEncoding::Utf8)) {
        content = *utf8;
    } else if (std::optional<QString> gbk = decodeStrictly(bytes, TextEncoding::Gbk)) {
        content = *gbk;
        if (encoding) *encoding = TextEncoding::Gbk;
    } else {
        content = QString::fromUtf8(bytes);
    }

    QString text;
    text.reserve(content.size() + 2);
    qsizetype i = 0;
    while (i < content.size()) {
        qsizetype end = i;
        while (end < content.size() && content[end] != u'\r' && content[end] != u'\n') ++end;
        text += QStringView(content).mid(i, end - i);
        text += lineEnd;
        const bool crLf =
            end + 1 < content.size() && content[end] == u'\r' && content[end + 1] == u'\n';
        i = end + (crLf ? 2 : 1);
    }
    return text;
}
