// Internal constants and helpers of the fluid model core (not part of the public API).
#pragma once

#include <cmath>
#include <cstdint>

#include "model/Globals.h"

namespace Globals::detail {

inline constexpr double R = 8.314472;            // J/(mol K) = MPa cm3/(mol K)
inline constexpr double R2 = 69.130444638784;    // R squared, written as its own constant
inline constexpr double Celsius = 273.15;

// The Redlich-Kwong factor 2^(1/3) - 1, formed with the power function at each use.
inline double k() { return std::pow(2.0, 0.3333333333333333) - 1.0; }

// True when i is a valid species index 0..14.
inline bool validSpecies(std::int64_t i) { return i >= 0 && i < 15; }

// Presence test: x_i 10^12, truncated toward zero to a signed 64-bit
// integer, is at least 1. Formed without a cast: NaN, infinities and products beyond the
// signed 64-bit range count as absent.
inline bool present(double xi)
{
    const double v = xi * static_cast<double>(PrecisionFactor);
    return v >= 1.0 && v < 9223372036854775808.0;   // 2^63
}

} // namespace Globals::detail
