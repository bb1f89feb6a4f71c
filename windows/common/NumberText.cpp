/*
 * Converts between numbers and the text the windows show and read, using the standard charconv
 * routines so that the user's locale never changes the decimal point. numberValue first scans the
 * text by hand for the longest leading decimal number and then gives only that span to from_chars.
 */
#include "windows/common/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace NumberText {

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    // to_chars is locale-independent (Qt sets the user's locale for the C library at start).
    char buffer[64];
    // Seven significant digits in general format: 18.068329 gives "18.06833" and 12345678901 gives
    // "1.234568e+10". The 64-character buffer leaves room for any such result.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

QString numberText(std::int64_t value)
{
    return QString::number(static_cast<qlonglong>(value));
}

double numberValue(const QString& text)
{
    // toStdString yields UTF-8, so any non-ASCII character ends the scan like any other non-digit.
    const std::string s = text.trimmed().toStdString();
    std::size_t i = 0;
    const std::size_t n = s.size();
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // The sign has already been read here, so the parse starts after it and from_chars sees only
    // digits, the point and the exponent.
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') { ++i; ++digits; }
    }
    // A sign or point with no digit, such as "-." or "abc", reads 0.
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it: "1e" reads 1.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t expStart = j;
        while (j < n && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j > expStart)
            i = j;
    }
    double value = 0.0;
    const auto result = std::from_chars(s.data() + start, s.data() + i, value, std::chars_format::general);
    // Overflow, such as "1e400", reports result_out_of_range and reads 0.
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

}  // namespace NumberText
