// Fugacity coefficients and the first composition derivatives.
#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

class Fugacities : public ModelTest {};

constexpr double M0 = 58.442468, M1 = 18.01528;

double salinityOfMoles(const MoleFractions& n)
{
    const double e = M0 * n[0] + M1 * n[1];
    return e > 0 ? 100 * M0 * n[0] / e : 0;
}

// n A_res/(R T) of the equation of state for mole numbers n at total volume Vt, built from
// the pair parameters independently of the model's derivative routines. As the model defines
// it, the solvent attraction a0 of the NaCl and H2O cross terms is held at the salinity w0;
// the H2O-NaCl block of a and the co-volumes of NaCl and H2O follow the salinity of n.
// Without salt and water in the base composition the salinity is not defined by the mole
// numbers (w jumps to 100 for any NaCl); the model then takes dw/dn = 0, so w stays at w0.
double residualHelmholtz(const MoleFractions& n, double w0, double T, double Vt, bool salinityFollows)
{
    const double w = salinityFollows ? salinityOfMoles(n) : w0;
    Globals::aMixture(n, w0, T);
    auto a = Globals::a;                    // cross terms at w0
    Globals::aMixture(n, w, T);
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j) a[i][j] = Globals::a[i][j];   // H2O-NaCl block at w(n)
    Globals::bMixture(n, w);
    double A = 0, B = 0, N = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        N += n[i];
        B += n[i] * Globals::b[i];
        for (std::size_t j = 0; j < 15; ++j) A += n[i] * n[j] * a[i][j];
    }
    return -N * std::log(1 - B / Vt) - A / (B * R * T * std::sqrt(T)) * std::log(1 + B / Vt);
}

struct FugCase {
    const char* name;
    MoleFractions x;
    double T, P;
    std::int64_t mode;   // the root: 2 liquid-like, 0 vapour-like
};

TEST_F(Fugacities, CoefficientsAreDerivativesOfTheResidualHelmholtzEnergy)
{
    const FugCase cases[] = {
        {"water liquid", pure(Species::H2O), 473.15, 5, 2},
        {"water vapour", pure(Species::H2O), 673.15, 10, 0},
        {"brine", fluid({{Species::NaCl, 0.04}, {Species::H2O, 0.96}}), 573.15, 50, 2},
        {"H2O-CO2", fluid({{Species::H2O, 0.7}, {Species::CO2, 0.3}}), 523.15, 40, 0},
        {"brine-CO2-CH4", fluid({{Species::NaCl, 0.02}, {Species::H2O, 0.78}, {Species::CO2, 0.15}, {Species::CH4, 0.05}}),
         623.15, 100, 2},
        {"all species", allSpecies(), 580, 80, 0},
        {"all species liquid", allSpecies(), 450, 300, 2},
        {"gases", fluid({{Species::N2, 0.5}, {Species::Ar, 0.3}, {Species::C3H8, 0.2}}), 300, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double w = salinityOfMoles(c.x);
        CubicRoots roots = Globals::Volume(c.x, w, c.T, c.P);
        const double V = Globals::VolumeChoice(roots, c.mode);
        const double P = Globals::Pressure(c.x, w, c.T, V);
        ASSERT_GT(P, 0);
        Globals::Fugacities(c.x, w, c.T, P, V);
        const auto phi = Globals::Coefficient;
        const auto fug = Globals::Fugacity;
        const double Z = P * V / (R * c.T);
        for (std::size_t i = 0; i < 15; ++i) {
            // Central difference in n_i at constant T and total volume V (one mole).
            const double h = 1e-6;
            MoleFractions up = c.x, down = c.x;
            up[i] += h;
            down[i] -= h;
            const bool follows = c.x[0] > 0 || c.x[1] > 0;
            const double dF =
                (residualHelmholtz(up, w, c.T, V, follows) - residualHelmholtz(down, w, c.T, V, follows)) / (2 * h);
            const double lnPhi = dF - std::log(Z);
            EXPECT_NEAR(std::log(phi[i]), lnPhi, 1e-6 * std::max(1.0, std::fabs(lnPhi))) << i;
            EXPECT_EQ(fug[i], c.x[i] * phi[i] * P);
        }
    }
}

TEST_F(Fugacities, InvalidStatesGiveOnesAndZeros)
{
    const MoleFractions x = allSpecies();
    const double b = Globals::bMixture(x, 0);
    struct {
        double T, P, V;
    } cases[] = {{500, 0, 100}, {0, 10, 100}, {-5, 10, 100}, {500, 10, b}, {500, 10, b / 2},
                 {500, std::nan(""), 100}, {std::nan(""), 10, 100}, {500, 10, std::nan("")}};
    for (const auto& c : cases) {
        Globals::Coefficient.fill(7);
        Globals::Fugacity.fill(7);
        Globals::Fugacities(x, 0, c.T, c.P, c.V);
        for (std::size_t i = 0; i < 15; ++i) {
            EXPECT_EQ(Globals::Coefficient[i], 1);
            EXPECT_EQ(Globals::Fugacity[i], 0);
        }
    }
}

TEST_F(Fugacities, NegativePressureGivesCoefficientOne)
{
    const MoleFractions x = allSpecies();
    Globals::Fugacities(x, 0, 500, -3, 100);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(Globals::Coefficient[i], 1);
        EXPECT_EQ(Globals::Fugacity[i], x[i] * -3);
    }
}

TEST_F(Fugacities, HugeLogarithmsGiveCoefficientOne)
{
    // Just above the co-volume B_i/(V - b) is of order 1e15: |ln phi| >= 227 for every species.
    const MoleFractions x = allSpecies();
    const double b = Globals::bMixture(x, 2);
    const double V = std::nextafter(b, 1e300);
    Globals::Fugacities(x, 2, 500, 10, V);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(Globals::Coefficient[i], 1);
        EXPECT_EQ(Globals::Fugacity[i], x[i] * 10);
    }
}

TEST_F(Fugacities, AbsentSpeciesGetACoefficientAndNoFugacity)
{
    const MoleFractions x = pure(Species::CO2);
    Globals::Fugacities(x, 0, 400, 5, 600);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_GT(Globals::Coefficient[i], 0);
        EXPECT_TRUE(std::isfinite(Globals::Coefficient[i]));
        if (i != 2) { EXPECT_EQ(Globals::Fugacity[i], 0); }
    }
    EXPECT_GT(Globals::Fugacity[2], 0);
}

TEST_F(Fugacities, IdealGasLimit)
{
    const MoleFractions x = allSpecies();
    const double T = 900, V = 1e8;
    const double P = Globals::Pressure(x, 0, T, V);
    Globals::Fugacities(x, 0, T, P, V);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_NEAR(Globals::Coefficient[i], 1, 1e-5);
}

// ---- Composition derivatives ----------------------------------------------------------------

TEST_F(Fugacities, dwdnForPureWaterAndBrine)
{
    const MoleFractions water = pure(Species::H2O);
    EXPECT_LT(relDiff(Globals::dwdn(0, water), 100 * M0 / M1), 1e-15);
    EXPECT_EQ(Globals::dwdn(1, water), 0);
    const MoleFractions brine = fluid({{Species::NaCl, 0.05}, {Species::H2O, 0.85}, {Species::CO2, 0.1}});
    const double d0 = Globals::dwdn(0, brine), d1 = Globals::dwdn(1, brine);
    EXPECT_GT(d0, 0);
    EXPECT_LT(d1, 0);
    EXPECT_NEAR(brine[0] * d0 + brine[1] * d1, 0, 1e-12 * std::fabs(d0));
    // Against a central difference of w(n).
    for (std::size_t i = 0; i < 2; ++i) {
        MoleFractions up = brine, down = brine;
        up[i] += 1e-6;
        down[i] -= 1e-6;
        EXPECT_NEAR(Globals::dwdn(static_cast<std::int64_t>(i), brine),
                    (salinityOfMoles(up) - salinityOfMoles(down)) / 2e-6, 1e-6 * std::fabs(d0));
    }
    for (std::int64_t i = 2; i < 15; ++i) EXPECT_EQ(Globals::dwdn(i, brine), 0);
}

TEST_F(Fugacities, WithoutSaltAndWaterTheDerivativesArePlain)
{
    const MoleFractions x = fluid({{Species::CO2, 0.4}, {Species::CH4, 0.35}, {Species::N2, 0.25}});
    const double w = 12, T = 450;
    Globals::aMixture(x, w, T);
    Globals::bMixture(x, w);
    for (std::int64_t i = 0; i < 15; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(Globals::dwdn(i, x), 0);
        EXPECT_EQ(Globals::dBdn(i, x), Globals::b[k]);
        double s = 0;
        for (std::size_t j = 0; j < 15; ++j)
            if (x[j] > 0) s += 2 * x[j] * Globals::a[k][j];
        EXPECT_LT(relDiff(Globals::dAdn(i, x, w, T), s), 1e-14);
    }
}

TEST_F(Fugacities, EulerSumsOfTheDerivatives)
{
    // n^2 a and n b are homogeneous of degrees 2 and 1 in n (w of degree 0).
    const MoleFractions x = allSpecies();
    const double w = salinityOfMoles(x), T = 600;
    const double a = Globals::aMixture(x, w, T), b = Globals::bMixture(x, w);
    double sa = 0, sb = 0;
    for (std::int64_t i = 0; i < 15; ++i) {
        sa += x[static_cast<std::size_t>(i)] * Globals::dAdn(i, x, w, T);
        sb += x[static_cast<std::size_t>(i)] * Globals::dBdn(i, x);
    }
    EXPECT_LT(relDiff(sa, 2 * a), 1e-12);
    EXPECT_LT(relDiff(sb, b), 1e-12);
}

TEST_F(Fugacities, da0dnIsAlwaysZero)
{
    for (std::int64_t i : {-1, 0, 1, 2, 14, 15}) {
        EXPECT_EQ(Globals::da0dn(i, allSpecies(), 10, 500), 0);
        EXPECT_EQ(Globals::da0dn(i, pure(Species::H2O), 1e308, -1e308), 0);   // a0 infinite: no 0 x Inf
    }
}

TEST_F(Fugacities, IndicesOutsideTheSpeciesGiveZero)
{
    const MoleFractions x = allSpecies();
    Globals::aMixture(x, 3, 500);
    Globals::bMixture(x, 3);
    for (std::int64_t i : {std::int64_t{-1}, std::int64_t{15}, std::int64_t{1} << 40, INT64_MIN, INT64_MAX}) {
        EXPECT_EQ(Globals::dAdn(i, x, 3, 500), 0);
        EXPECT_EQ(Globals::dBdn(i, x), 0);
        EXPECT_EQ(Globals::dwdn(i, x), 0);
    }
}

} // namespace
