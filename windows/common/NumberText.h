#pragma once
// Number <-> text, the same way in every label, list cell, caption, field and file.
#include <QString>
#include <cstdint>

namespace NumberText {

// General format, 7 significant digits, C locale, no trailing zeros:
// 1, 0, 18.06833, 1.234568e+10, 1e-05; NaN, Inf, -Inf.
QString numberText(double value);
// Integer counts and codes are written as integers.
QString numberText(std::int64_t value);
inline QString numberText(int value) { return numberText(static_cast<std::int64_t>(value)); }

// Lenient reading: blanks trimmed, the longest leading decimal number in the C locale
// ("12abc" -> 12, "1,5" -> 1, ".5" -> 0.5, "-1e3" -> -1000). Empty or non-numeric text,
// "inf", "nan" and values that overflow a double read 0. Never throws.
double numberValue(const QString& text);

}  // namespace NumberText

using NumberText::numberText;
using NumberText::numberValue;
