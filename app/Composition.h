#pragma once
// The integer composition behind the composition window: typed mole fractions read as exact
// decimals in units of 1e-12, their exact sum, and the fold-in of the salt into the bulk
// composition. Pure functions; the windows read and write the shared state themselves.
#include "model/Globals.h"

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace Composition {

using IntegerComposition = std::array<std::int64_t, 15>;

// Stored for a typed fraction that no 64-bit entry can hold (too large, or infinite or not
// a number). No readable text gives this value, so it marks the entry as unusable until the
// field changes again; a composition holding it is refused.
inline constexpr std::int64_t InvalidEntry = std::numeric_limits<std::int64_t>::min();

// A typed mole fraction in units of 1e-12, read from its decimal text without passing
// through a double ("0.2683" is 268300000000). The text is read as every field is read:
// blanks trimmed, the longest leading decimal number ("12abc" is 12, "1,5" is 1, ".5" is
// 0.5, "-1e3" is -1000), empty or non-numeric text 0. Digits past the twelfth decimal are
// dropped (toward zero). InvalidEntry for "inf"/"nan" texts and for values whose units lie
// outside the signed 64-bit range (magnitude about 9.22e6 or more).
std::int64_t readFraction(const QString& text);

// The exact sum of the fifteen entries in units of 1e-12 (no overflow: the sum is formed in
// 128 bits), or nothing when an entry is InvalidEntry.
std::optional<__int128> exactSum(const IntegerComposition& n);

// True when every entry is usable and the entries add up to exactly one mole
// (Globals::PrecisionFactor units).
bool addsUpToOne(const IntegerComposition& n);

// The running sum as shown: the exact sum with up to 12 decimals ("0.999999999999", "1",
// "-0.5"), or "-" when an entry is unusable. It reads "1" only when the sum is exactly 1.
QString sumText(const IntegerComposition& n);

// Salinities (mass% NaCl of the water-salt solution) for which the salt can be folded in:
// 0 <= w < 100. At 100 the water would be zero, above it or below 0 the salt negative.
bool salinityInRange(double w);

struct Folded {
    MoleFractions x{};  // bulk composition including NaCl (entry 0)
    double m = 0;       // moles of NaCl per mole of salt-free fluid
};

// Folds the salt into the salt-free integer composition n (units of 1/precision): the water
// fraction x1 carries M1*x1 grams of water, which at salinity w hold M1*x1*w/(100 - w) grams
// of NaCl, i.e. m = M1*x1*w/(100 - w)/M0 moles; the bulk composition is then
// x0 = m/(1 + m) and x_k = n_k/precision/(1 + m). Evaluated in this order, left to right.
// m0 and m1 are the molar masses of NaCl and H2O (g/mol).
Folded FoldInNaCl(const IntegerComposition& n, std::int64_t precision, double w, double m0, double m1);

// FoldInNaCl of the shared integer composition and salinity, with the molar masses of NaCl
// and H2O refilled from the species data first.
Folded foldShared();

// True when a fold-in result can stand as a composition: every entry usable, the salinity
// in range and the amount of salt finite and not negative (negative water gives negative salt).
bool soundFold(const IntegerComposition& n, double w, const Folded& folded);

}  // namespace Composition
