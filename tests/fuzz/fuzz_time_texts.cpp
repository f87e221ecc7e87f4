// The number text and the time texts, with any double.
// Input: a value and a selector (the media length) as two little-endian doubles, then a byte
// whose lowest bit picks the value editor's labels over the insert routine's.
//
// Besides not crashing: a number text reads back as its value to 15 significant digits in the
// designed form, and for any position a time label holds only its designed fields: hours,
// minutes below 60 and seconds below 60 as plain whole numbers, then at most three characters
// of the fraction; the counter and the tutorial position likewise.
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "fuzz_check.h"
#include "playback/time_text.h"
#include "segments/annotation_format.h"
#include "segments/tutorial_position.h"

namespace {

// Beyond this no time is a media position; labels there only have to be made safely.
constexpr double kLongestPosition = 1e15;

// Patterns are compiled once each, keyed by their text's address.
bool matches(const QString& text, const char* pattern)
{
    static QHash<const char*, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.insert(
            pattern,
            QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))));
    return found->match(text).hasMatch();
}

void checkNumberText(double x)
{
    const QString text = numberText(x);
    if (std::isnan(x)) return FUZZ_CHECK(text == "nan");
    if (std::isinf(x)) return FUZZ_CHECK(text == (x < 0 ? "-inf" : "inf"));
    const bool exponent = text.contains(u'E');
    FUZZ_CHECK(exponent ? matches(text, R"(-?[1-9](\.[0-9]*[1-9])?E[+-][0-9]{2,3})")
                        : matches(text, R"(0|-?[1-9][0-9]*(\.[0-9]*[1-9])?|-?\.[0-9]*[1-9])"));
    QString digits = text.section(u'E', 0, 0).remove(u'-').remove(u'.');
    while (digits.startsWith(u'0') && digits.size() > 1) digits.remove(0, 1);
    FUZZ_CHECK(digits.size() <= 15);

    bool ok = false;
    const double back = text.toDouble(&ok);
    // Only the largest doubles round up past the largest one at 15 digits.
    if (!ok) return FUZZ_CHECK(std::abs(x) > 1.797693134862315e308);
    FUZZ_CHECK(std::abs(back - x)
               <= std::max(std::abs(x) * 1e-14, std::numeric_limits<double>::denorm_min()));
    if (back != 0) FUZZ_CHECK(exponent == (std::abs(back) < 1e-15 || std::abs(back) >= 1e15));
}

// A whole number: plain digits without leading zeros, below `bound` if given.
bool wholeField(const QString& field, double bound = 0)
{
    if (!matches(field, "0|[1-9][0-9]*")) return false;
    return bound == 0 || field.toDouble() < bound;
}

// The fields a time of v seconds is written with: hours, minutes and seconds, where the whole
// seconds are rounded (halves to even) and the hours and minutes are not.
struct Fields {
    long long hours, minutesInHour, minutes, secondsInMinute, seconds;
};

Fields fieldsOf(double v)
{
    const auto r = static_cast<long long>(std::nearbyint(v));
    return {static_cast<long long>(std::floor(v / 3600)), r % 3600 / 60,
            static_cast<long long>(std::floor(v / 60)), r % 60,
            static_cast<long long>(std::floor(v))};
}

// The last field: the given whole seconds, then a fraction of the given form.
bool secondsAndFraction(const QString& field, long long seconds, const char* fraction)
{
    const QString whole = QString::number(seconds);
    return field.startsWith(whole) && matches(field.mid(whole.size()), fraction);
}

// The first characters of the fraction written out in decimal: "0" for a whole number, and "1"
// for a fraction so close to 1 that its 15 digits round up.
const char* labelFraction(double v)
{
    return numberText(v - std::floor(v)) == "1" ? "1" : R"(0|\.[0-9]{1,2})";
}

void checkTimeLabel(double v, double selector, LabelStyle style)
{
    const QString label = timeLabel(v, selector, style);
    FUZZ_CHECK(label.count(u':') <= 2);
    if (!std::isfinite(v) || v < 0 || v >= kLongestPosition) return;

    const QStringList fields = label.split(u':');
    const Fields expected = fieldsOf(v);
    if (v > 3600) {
        FUZZ_CHECK(fields.size() == 3);
        FUZZ_CHECK(fields[0] == QString::number(expected.hours));
        FUZZ_CHECK(fields[1] == QString::number(expected.minutesInHour));
        FUZZ_CHECK(secondsAndFraction(fields[2], expected.secondsInMinute, labelFraction(v)));
    } else if (selector > 60) {
        FUZZ_CHECK(fields.size() == 2 && fields[0] == QString::number(expected.minutes));
        FUZZ_CHECK(secondsAndFraction(fields[1], expected.secondsInMinute, labelFraction(v)));
    } else if (selector > 1) {
        FUZZ_CHECK(fields.size() == 2 && fields[0] == "0");
        FUZZ_CHECK(secondsAndFraction(fields[1], expected.seconds, labelFraction(v)));
    } else if (selector < 1) {
        // The first three characters of v in decimal, never of an exponent form.
        const QString prefix = style == LabelStyle::Insert ? "0:0" : "0:";
        FUZZ_CHECK(label.startsWith(prefix));
        const QString head = label.mid(prefix.size());
        FUZZ_CHECK(head.size() <= 3 && !head.contains(u'E'));
        FUZZ_CHECK(head == ".00" || numberText(v).startsWith(head));
    } else {
        FUZZ_CHECK(label.isEmpty());
    }
}

// The counter text: whole fields; minutes and seconds after the first field stay below 60,
// except the "0:60" of a full minute.
void checkTimeText(double x)
{
    const QString text = timeText(x);
    const QStringList fields = text.split(u':');
    FUZZ_CHECK(fields.size() == 2 || fields.size() == 3);
    for (const QString& field : fields) FUZZ_CHECK(wholeField(field));
    if (fields.size() == 3)
        FUZZ_CHECK(wholeField(fields[1], 60) && wholeField(fields[2], 60));
    else
        FUZZ_CHECK(wholeField(fields[1], fields[0] == "0" ? 61 : 60));
    if (!std::isfinite(x) || x <= 0) FUZZ_CHECK(text == "0:0");
}

// The tutorial position: like the label, with the fraction always to three decimals; under a
// minute "0:" and the position to five decimals.
void checkTutorialPosition(double x, double songLen)
{
    const QString text = tutorialPositionText(x, songLen);
    if (!std::isfinite(x) || x < 0) return FUZZ_CHECK(text == tutorialPositionText(0, songLen));
    if (x >= kLongestPosition) return;
    const QStringList fields = text.split(u':');
    const Fields expected = fieldsOf(x);
    const char* const fraction = R"(\.[0-9]{3})";
    if (x > 3600) {
        FUZZ_CHECK(fields.size() == 3);
        FUZZ_CHECK(fields[0] == QString::number(expected.hours));
        FUZZ_CHECK(fields[1] == QString::number(expected.minutesInHour));
        FUZZ_CHECK(secondsAndFraction(fields[2], expected.secondsInMinute, fraction));
    } else if (songLen > 60) {
        FUZZ_CHECK(fields.size() == 2 && fields[0] == QString::number(expected.minutes));
        FUZZ_CHECK(secondsAndFraction(fields[1], expected.secondsInMinute, fraction));
    } else {
        FUZZ_CHECK(fields.size() == 2 && fields[0] == "0");
        FUZZ_CHECK(matches(fields[1], R"(([1-9][0-9]*)?\.[0-9]{5})"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double v = 0;
    double selector = 0;
    if (size < sizeof v + sizeof selector) return 0;
    std::memcpy(&v, data, sizeof v);
    std::memcpy(&selector, data + sizeof v, sizeof selector);
    const LabelStyle style = size > 16 && (data[16] & 1) ? LabelStyle::Editor : LabelStyle::Insert;

    checkNumberText(v);
    checkNumberText(selector);
    checkTimeLabel(v, selector, style);
    checkTimeText(v);
    checkTutorialPosition(v, selector);
    return 0;
}
