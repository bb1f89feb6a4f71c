// Fluids for the stability tests: a salt-free composition with its salt folded in as the
// composition window forms the bulk composition, and random fluids of two to six species.
#pragma once

#include <cstddef>
#include <random>

#include "tests/common/Helmholtz.h"

namespace stability_test {

// The salt-free composition with the salt of a solution of salinity w folded in:
// m = M_H2O x_H2O w/((100 - w) M_NaCl) mol of NaCl per mole of salt-free fluid.
inline MoleFractions withSalt(const MoleFractions& saltFree, double w)
{
    const double m = M_H2O * saltFree[1] * w / (100 - w) / M_NaCl;
    MoleFractions x{};
    x[0] = m / (1 + m);
    for (std::size_t i = 1; i < 15; ++i) x[i] = saltFree[i] / (1 + m);
    return x;
}

struct Fluid {
    MoleFractions x;
    double w;
};

// Fluid number n of a random sequence: two to six molecular species (2 + n % 5 draws, so a
// species drawn twice counts once), with a salinity up to maxSalinity in every third one that
// holds water.
inline Fluid randomFluid(std::mt19937& random, int n, double maxSalinity)
{
    std::uniform_real_distribution<double> u(0, 1);
    MoleFractions saltFree{};
    const int species = 2 + n % 5;
    for (int k = 0; k < species; ++k) {
        const std::size_t i = 1 + static_cast<std::size_t>(u(random) * 14) % 14;
        saltFree[i] += 0.05 + u(random);
    }
    double sum = 0;
    for (double v : saltFree) sum += v;
    for (double& v : saltFree) v /= sum;
    const double w = saltFree[1] > 0 && n % 3 == 0 ? maxSalinity * u(random) : 0;
    return {withSalt(saltFree, w), w};
}

} // namespace stability_test
