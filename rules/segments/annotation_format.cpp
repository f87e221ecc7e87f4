/*
 * Writes times as text, and reads and extends the record lines of an annotation file. numberText()
 * gets its digits from std::to_chars and lays them out through plainForm() or exponentForm().
 * timeLabel() builds on it, and insertSegmentRecord() joins label and number into a new line.
 * Loading and inserting both split the text at CR LF, so other line ends must be converted
 * beforehand, and both take a line's time from recordSeconds().
 */
#include "segments/annotation_format.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A decimal form of 15 significant digits needs an exponent outside this range.
constexpr int kLowestPlainExponent = -15;
constexpr int kHighestPlainExponent = 14;

// digits holds the significant digits without point or trailing zeros, and at least one of them.
// The exponent gets two digits or more: "15" with -20 gives "1.5E-20".
QString exponentForm(std::string_view sign, std::string_view digits, int exponent)
{
    QString text = QString::fromLatin1(sign.data(), sign.size()) + QLatin1Char(digits[0]);
    if (digits.size() > 1)
        text += QLatin1Char('.') + QString::fromLatin1(digits.substr(1).data(), digits.size() - 1);
    text += exponent < 0 ? QLatin1String("E-") : QLatin1String("E+");
    return text + QString::number(std::abs(exponent)).rightJustified(2, u'0');
}

QString plainForm(std::string_view sign, std::string_view digits, int exponent)
{
    QString text = QString::fromLatin1(sign.data(), sign.size());
    const QString all = QString::fromLatin1(digits.data(), digits.size());
    // 0.05 has the digits "5" and exponent -2, so one zero goes between: ".05".
    if (exponent < 0) return text + QLatin1Char('.') + QString(-exponent - 1, u'0') + all;
    const qsizetype integerDigits = exponent + 1;
    // 1200 has the digits "12" and exponent 3, thus four integer digits, and two zeros fill it up.
    // 83.25 has "8325" and exponent 1, so the point falls after "83".
    if (all.size() <= integerDigits) return text + all + QString(integerDigits - all.size(), u'0');
    return text + all.left(integerDigits) + QLatin1Char('.') + all.mid(integerDigits);
}

// The first three characters of x written out in decimal. Below 1E-15 the number text takes
// the exponent form, whose first characters ("4.4" of 4.44E-16) would read as a fraction.
QString decimalHead(double x)
{
    if (x != 0 && std::abs(x) < 1e-15) return x < 0 ? QStringLiteral("-.0") : QStringLiteral(".00");
    return numberText(x).left(3);
}

}  // namespace

QString annotationPathFor(const QString& mediaPath)
{
    const qsizetype nameStart = mediaPath.lastIndexOf(u'/') + 1;
    // A dot before the name belongs to a folder: "/a.b/song" becomes "/a.b/song.txt".
    const qsizetype dot = mediaPath.lastIndexOf(u'.');
    if (dot < nameStart) return mediaPath + QLatin1String(".txt");
    return mediaPath.left(dot + 1) + QLatin1String("txt");
}

QString numberText(double x)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? QStringLiteral("nan")
            : x < 0          ? QStringLiteral("-inf")
                             : QStringLiteral("inf");
    // Zero must leave here: stripping its trailing zeros below would leave no digit at all.
    if (x == 0) return QStringLiteral("0");

    // d.dddddddddddddde±x: the 15 significant digits, locale-free.
    char buffer[32];
    // 14 digits after the point and one before it make the 15. The rounding happens here, so 0.1 +
    // 0.2 ends up as ".3". The longest result, with sign and a three-digit exponent, is 22
    // characters and fits the buffer.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::string_view sign = text.substr(0, x < 0 ? 1 : 0);
    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(sign.size(), e - sign.size());
    int exponent = 0;
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);

    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    digits.erase(digits.find_last_not_of('0') + 1);

    if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent)
        return exponentForm(sign, digits, exponent);
    return plainForm(sign, digits, exponent);
}

QString timeLabel(double v, double selector, LabelStyle style)
{
    // Whole seconds are rounded (halves to even) while minutes and hours are not: 95.75 is
    // 1:36.75 and 119.75 is 1:0.75.
    const double r = std::nearbyint(v);
    // Three characters cut the fraction without rounding it: .789 gives ".78".
    const QString f = decimalHead(v - std::floor(v));
    const QString colon = QStringLiteral(":");
    // The hour form depends on v itself, the forms below on selector. 3725.25 gives "1:2:5.25";
    // the parts are not padded with zeros.
    if (v > 3600) {
        return numberText(std::floor(v / 3600)) + colon
            + numberText(std::floor(std::fmod(r, 3600) / 60)) + colon + numberText(std::fmod(r, 60))
            + f;
    }
    if (selector > 60)
        return numberText(std::floor(v / 60)) + colon + numberText(std::fmod(r, 60)) + f;
    // Here the whole seconds are cut, not rounded: 36.75 gives "0:36.75".
    if (selector > 1) return QStringLiteral("0:") + numberText(std::floor(v)) + f;
    if (selector < 1) {
        const QString prefix =
            style == LabelStyle::Insert ? QStringLiteral("0:0") : QStringLiteral("0:");
        return prefix + decimalHead(v);
    }
    return {};
}

std::optional<double> recordSeconds(const QString& record)
{
    const qsizetype first = record.indexOf(u'/');
    if (first < 0) return std::nullopt;
    const qsizetype next = record.indexOf(u'/', first + 1);
    // A length of -1 takes the rest of the line when no second "/" follows. "Part:┇1:23.25/83.25"
    // yields "83.25".
    const QStringView field = QStringView(record).mid(first + 1, next < 0 ? -1 : next - first - 1);
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool isRecord(const QString& line)
{
    return line.contains(u':') && line.contains(kRecordSeparator);
}

LoadedRecords loadRecords(const QString& crlfText)
{
    LoadedRecords loaded;
    if (!crlfText.contains(kRecordSeparator) || !crlfText.contains(u'/')) return loaded;
    for (const QString& line : crlfText.split(kCrLf)) {
        if (!isRecord(line)) continue;
        const std::optional<double> seconds = recordSeconds(line);
        if (!seconds) continue;
        // allcline is the index of the last record, so allcline + 1 is the count so far. The check
        // comes after the line has proved to be a record with a value, so exactly 32768 still load
        // and one more discards them all.
        if (loaded.allcline + 1 == kMaxRecords) return {QString(), -1, QString(), 0, true};
        if (loaded.allcline < 0) {
            // The first record is shown with the number 001 in place of its own prefix:
            // "Part:001┇1:23.25/83.25".
            loaded.nowPlayNow = QStringLiteral("Part:001┇") + line.section(kRecordSeparator, 1, 1);
            loaded.NowLine2 = *seconds;
        }
        loaded.nowtxt += line + kCrLf;
        ++loaded.allcline;
    }
    return loaded;
}

InsertResult insertSegmentRecord(const QString& nowtxt, double x, double songLen)
{
    // At 83.25 s of a 200-second song this is "Part:┇1:23.25/83.25". numberText() writes no "0"
    // before the point, so it is added for small values: 0.5, not .5.
    const QString record = QStringLiteral("Part:┇") + timeLabel(x, songLen, LabelStyle::Insert)
        + u'/' + (x <= 1 ? QStringLiteral("0") : QString()) + numberText(x);
    if (!nowtxt.contains(u':')) return {record + kCrLf, 0, false};

    InsertResult result{QString(), -1, true};
    int index = 0;
    for (const QString& element : nowtxt.split(kCrLf)) {
        if (!element.contains(u':')) continue;
        // An element whose value can't be read counts as equal to x, so the new record is not put
        // before it. Inserting 10 among 5, 10 and 20 gives index 2, after the equal one.
        if (result.recordIndex < 0 && recordSeconds(element).value_or(x) > x) {
            result.nowtxt += record + kCrLf;
            result.recordIndex = index++;
        }
        result.nowtxt += element + kCrLf;
        ++index;
    }
    // No element was later than x, so the record goes last.
    if (result.recordIndex < 0) {
        result.nowtxt += record + kCrLf;
        result.recordIndex = index;
    }
    return result;
}

QString nowtxtFileText(const QString& nowtxt)
{
    return nowtxt + kCrLf;
}
