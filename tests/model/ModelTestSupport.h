// Shared helpers of the model tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/Globals.h"

namespace tavrin_test {

constexpr double R = 8.314472;

// A composition from (species, fraction) pairs; every other entry 0.
inline MoleFractions fluid(std::initializer_list<std::pair<Species, double>> parts)
{
    MoleFractions x{};
    for (const auto& [s, v] : parts) x[Globals::index(s)] = v;
    return x;
}

inline MoleFractions pure(Species s) { return fluid({{s, 1.0}}); }

// Every one of the 15 species present: H2O 0.5, NaCl 0.02, the 13 gases share 0.48 in the
// proportions 1..13. Sums to 1 up to rounding.
inline MoleFractions allSpecies()
{
    MoleFractions x{};
    x[0] = 0.02;
    x[1] = 0.5;
    for (std::size_t i = 2; i < 15; ++i) x[i] = 0.48 * static_cast<double>(i - 1) / 91.0;
    return x;
}

// Salinity (mass % NaCl) that the NaCl and H2O fractions of x stand for.
inline double salinityOf(const MoleFractions& x)
{
    const double m0 = 58.442468 * x[0], m1 = 18.01528 * x[1];
    return m0 + m1 > 0 ? 100 * m0 / (m0 + m1) : 0;
}

// Relative difference with an absolute floor.
inline double relDiff(double a, double b, double floor = 1e-300)
{
    return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), floor});
}

// Fixture: the shared state as at start-up, molar masses filled as the composition window does.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::initialise();
        Globals::MolecularMasses();
    }
};

} // namespace tavrin_test
