// Shared helpers of the stability tests: compositions, and an independent Helmholtz energy of
// the equation of state whose finite differences check the analytic stability matrices.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/Globals.h"
#include "stability/Stability.h"
#include "tests/common/Helmholtz.h"

namespace stability_test {

inline MoleFractions fluid(std::initializer_list<std::pair<Species, double>> parts)
{
    MoleFractions x{};
    for (const auto& [s, v] : parts) x[Globals::index(s)] = v;
    return x;
}

// Fixture: start-up state with the molar masses filled, as the composition window leaves it.
class StabilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::initialise();
        Globals::MolecularMasses();
    }
};

// Steps for the finite differences: a fraction of V and of each mole number.
inline Helmholtz::Point steps(const MoleFractions& x, double V, long double rel)
{
    Helmholtz::Point h{};
    h[0] = rel * V;
    for (int i = 0; i < 15; ++i) h[1 + i] = rel * std::max(x[i], 0.01);
    return h;
}

inline double relDiff(double a, double b, double floor)
{
    return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), floor});
}

inline std::size_t presentCount(const MoleFractions& x)
{
    std::size_t n = 0;
    for (double v : x)
        if (v > 0) ++n;
    return n;
}

} // namespace stability_test
