#include "app/value_conversion.h"

#include <cmath>
#include <limits>

std::optional<double> toDouble(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> toInteger16(const QString& text)
{
    const std::optional<double> value = toDouble(text);
    if (!value) return std::nullopt;
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(*value);
    // Checked while still a double, because casting an out-of-range double to int is undefined.
    // 32767.4 rounds to 32767 and passes; 32767.5 rounds to 32768 and fails.
    if (rounded < std::numeric_limits<qint16>::min()
        || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<bool> toBoolean(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    const std::optional<double> number = toDouble(word);
    if (!number) return std::nullopt;
    return *number != 0.0;
}
