#pragma once

#include <QString>

#include <optional>

// Lenient text-to-value conversions for values read from the settings file. Surrounding
// spaces are allowed; "." is the decimal point. nullopt means the text is no such value, and
// the caller keeps its variable as it was.

// A number rounded to the nearest integer (halves to even) that fits in 16 bits.
std::optional<int> toInteger16(const QString& text);

// A finite number.
std::optional<double> toDouble(const QString& text);

// "True" or "False" in any letter case, or a number: 0 is false, any other is true.
std::optional<bool> toBoolean(const QString& text);
