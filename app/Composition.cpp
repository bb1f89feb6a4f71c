/*
 * Turns typed mole-fraction text into exact integers in units of 1e-12, sums such compositions in
 * 128 bits, formats that sum, and folds the salt into a bulk composition. readFraction fills the
 * entries of an IntegerComposition. exactSum underlies addsUpToOne, sumText and soundFold, so one
 * InvalidEntry makes all three refuse the composition. FoldInNaCl works on any composition;
 * foldShared first refreshes the molar masses and then applies it to the shared state.
 */
#include "app/Composition.h"

#include <cmath>
#include <string>

namespace Composition {

namespace {

static_assert(Globals::PrecisionFactor == 1000000000000, "the integer composition counts in units of 1e-12");
// The twelve decimal places match the 1e-12 unit checked above; sumText pads its fractional part
// to this width.
constexpr int Decimals = 12;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::int64_t readFraction(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool negative = false;
    // The sign is taken before the word check, so "-inf" and "+nan" are refused as well.
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }

    // "inf", "infinity" and "nan" stand for values no entry can hold.
    qsizetype letters = i;
    while (letters < n && t[letters].isLetter())
        ++letters;
    const QString word = t.mid(i, letters - i).toLower();
    if (word == u"inf" || word == u"infinity" || word == u"nan")
        return InvalidEntry;

    // The mantissa's digits without the point, and how many of them follow the point.
    std::string digits;
    long long fractionDigits = 0;
    while (i < n && isDigit(t[i]))
        digits += static_cast<char>(t[i++].unicode());
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isDigit(t[i])) {
            digits += static_cast<char>(t[i++].unicode());
            ++fractionDigits;
        }
    }
    // Text with no digits on either side of the point, such as "abc", "." or "e5", reads 0 before
    // any exponent is looked at.
    if (digits.empty())
        return 0;

    // An exponent counts only when digits follow its "e" (and sign): "1e" reads 1.
    long long exponent = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            negativeExponent = t[j++] == u'-';
        // Saturates far beyond any exponent that could still give a usable entry.
        for (; j < n && isDigit(t[j]); ++j)
            exponent = std::min(exponent * 10 + (t[j].unicode() - u'0'), 1000000000LL);
        if (negativeExponent)
            exponent = -exponent;
    }

    // Leading zeros are stripped so that the 19-digit limits below count significant digits only.
    const auto firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return 0;
    digits.erase(0, firstSignificant);

    // units = mantissa x 10^(exponent - fractionDigits + 12), truncated toward zero.
    const long long shift = exponent - fractionDigits + Decimals;
    if (shift >= 0) {
        // Nineteen digits may still exceed the int64 maximum of about 9.22e18; that case is caught
        // after stoull.
        if (static_cast<long long>(digits.size()) + shift > 19)
            return InvalidEntry;
        digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        if (-shift >= static_cast<long long>(digits.size()))
            return 0;
        digits.resize(digits.size() - static_cast<std::size_t>(-shift));
    }
    // The negative branch can still leave a long string, e.g. 30 digits with shift -5 leaves 25.
    if (digits.size() > 19)
        return InvalidEntry;
    const unsigned long long magnitude = std::stoull(digits);
    // A magnitude of exactly 2^63 is refused too, so no text can produce InvalidEntry itself.
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max()))
        return InvalidEntry;
    const auto units = static_cast<std::int64_t>(magnitude);
    return negative ? -units : units;
}

std::optional<__int128> exactSum(const IntegerComposition& n)
{
    __int128 sum = 0;
    for (std::int64_t entry : n) {
        if (entry == InvalidEntry)
            return std::nullopt;
        sum += entry;
    }
    return sum;
}

bool addsUpToOne(const IntegerComposition& n)
{
    const auto sum = exactSum(n);
    return sum && *sum == Globals::PrecisionFactor;
}

QString sumText(const IntegerComposition& n)
{
    const auto sum = exactSum(n);
    if (!sum)
        return QStringLiteral("-");
    const bool negative = *sum < 0;
    const unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(*sum) : static_cast<unsigned __int128>(*sum);
    const auto scale = static_cast<unsigned __int128>(Globals::PrecisionFactor);
    // 15 entries of at most 2^63 units: the whole part stays below 2^64.
    const auto whole = static_cast<unsigned long long>(magnitude / scale);
    const auto fraction = static_cast<unsigned long long>(magnitude % scale);

    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(whole);
    if (fraction != 0) {
        // Example: magnitude 500000000000 gives whole 0 and fraction "500000000000", trimmed to
        // "5", so "0.5"; a fraction of 5 pads to "000000000005".
        QString decimals = QString::number(fraction).rightJustified(Decimals, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return text;
}

bool salinityInRange(double w)
{
    return w >= 0 && w < 100;
}

Folded FoldInNaCl(const IntegerComposition& n, std::int64_t precision, double w, double m0, double m1)
{
    Folded folded;
    // Entry 0 of n is read here too, but it is overwritten by the salt fraction below.
    const double p = static_cast<double>(precision);
    for (std::size_t j = 0; j < 15; ++j)
        folded.x[j] = static_cast<double>(n[j]) / p;
    // "+ 0.0" turns the -0 of negative water at w = 0 into 0, so no "-0" is ever shown.
    folded.m = m1 * folded.x[1] * w / (100 - w) / m0 + 0.0;
    // Dividing the other entries by 1 + m keeps the total at (S + m)/(1 + m), which is exactly 1
    // when the salt-free sum S is 1.
    folded.x[0] = folded.m / (1 + folded.m);
    for (std::size_t k = 1; k < 15; ++k)
        folded.x[k] = folded.x[k] / (1 + folded.m);
    return folded;
}

Folded foldShared()
{
    // Must come before MM is read, because FoldInNaCl takes the masses as plain values.
    Globals::MolecularMasses();
    return FoldInNaCl(Globals::IntegerFraction, Globals::PrecisionFactor, Globals::massNaCl, Globals::MM[0], Globals::MM[1]);
}

bool soundFold(const IntegerComposition& n, double w, const Folded& folded)
{
    // FoldInNaCl does not test for InvalidEntry, which would become a huge negative fraction, so
    // exactSum is checked here.
    return exactSum(n) && salinityInRange(w) && std::isfinite(folded.m) && folded.m >= 0;
}

}  // namespace Composition
