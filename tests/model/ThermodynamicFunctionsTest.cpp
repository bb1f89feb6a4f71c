// U, H, S, A, G and the chemical potential.
#include "ModelTestSupport.h"

using namespace tavrin_test;

namespace {

class Thermodynamics : public ModelTest {};

// One state point (composition, salinity, T, V) at which each identity and derivative check below
// is made.
struct ThermoCase {
    const char* name;
    MoleFractions x;
    // Salt-free fluids pass w = 0. Fluids with salt pass salinityOf of their own fractions, so w
    // always agrees with x.
    double w, T, V;
    bool clamped = false;   // a clamp of aMixture is active: dAdT is not the derivative of a
};

// Ten state points spanning liquid, vapour, brine, dense and hot mixtures, and two cases flagged
// as clamped.
std::vector<ThermoCase> cases()
{
    // Brine is built once, so the salinity passed with it comes from exactly the same fractions.
    const MoleFractions brine = fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.97}});
    return {
        {"liquid water 25 C", pure(Species::H2O), 0, 298.15, 18.07},
        {"water vapour", pure(Species::H2O), 0, 573.15, 2000},
        {"brine", brine, salinityOf(brine), 473.15, 21},
        {"H2O-CO2", fluid({{Species::H2O, 0.6}, {Species::CO2, 0.4}}), 0, 623.15, 70},
        {"all species", allSpecies(), salinityOf(allSpecies()), 580, 90},
        {"all species hot (N2 clamped)", allSpecies(), salinityOf(allSpecies()), 700, 90, true},
        {"all species dense", allSpecies(), salinityOf(allSpecies()), 500, 35},
        {"CH4-N2 hot (clamped)", fluid({{Species::CH4, 0.5}, {Species::N2, 0.5}}), 0, 2000, 300, true},
        {"argon", pure(Species::Ar), 0, 150, 120},
        {"butanes", fluid({{Species::iC4H10, 0.5}, {Species::nC4H10, 0.5}}), 0, 400, 150},
    };
}

// Checks the Legendre relations A = U - TS, G = A + PV and H = U + PV, and the Euler sum G = sum
// x_i mu_i, at every case.
TEST_F(Thermodynamics, Identities)
{
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        const double U = Globals::Energy(c.x, c.w, c.T, c.V);
        const double H = Globals::Enthalpy(c.x, c.w, c.T, c.V);
        const double S = Globals::Entropy(c.x, c.w, c.T, c.V);
        const double A = Globals::Helmholtz(c.x, c.w, c.T, c.V);
        const double G = Globals::Gibbs(c.x, c.w, c.T, c.V);
        const double PV = Globals::Pressure(c.x, c.w, c.T, c.V) * c.V;
        // Scale of the energies: the largest of the terms involved.
        const double scale = std::max({std::fabs(U), std::fabs(H), std::fabs(A), std::fabs(G), std::fabs(c.T * S),
                                       std::fabs(PV), 1.0});
        // Each tolerance is relative to the largest energy term. The floor of 1 makes it absolute
        // (1e-11) when every term is small.
        EXPECT_NEAR(A, U - c.T * S, 1e-11 * scale);
        EXPECT_NEAR(G, A + PV, 1e-11 * scale);
        EXPECT_NEAR(H, U + PV, 1e-11 * scale);
        double sum = 0;
        // Runs over all 15 species slots. Absent species are skipped because x_i = 0 adds nothing
        // to the sum. The looser 1e-10 allows for summing up to 15 potentials.
        for (std::int64_t i = 0; i < 15; ++i) {
            const double xi = c.x[static_cast<std::size_t>(i)];
            if (xi > 0) sum += xi * Globals::ChemicalPotential(i, c.x, c.w, c.T, c.V);
        }
        EXPECT_NEAR(G, sum, 1e-10 * scale);
    }
}

// S = -(dA/dT) at constant V and composition, P = -(dA/dV): independent checks of the residual
// terms (and of dA/dT inside S and U).
TEST_F(Thermodynamics, EntropyAndPressureAreDerivativesOfHelmholtz)
{
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        // Steps are relative to the state. At 298.15 K, hT is about 0.0298 K; at V = 2000, hV =
        // 0.02.
        const double hT = 1e-4 * c.T, hV = 1e-5 * c.V;
        const double dAdT = (Globals::Helmholtz(c.x, c.w, c.T + hT, c.V) - Globals::Helmholtz(c.x, c.w, c.T - hT, c.V)) / (2 * hT);
        const double S = Globals::Entropy(c.x, c.w, c.T, c.V);
        // Only unclamped cases compare S with -dA/dT. The pressure check below runs for every
        // case.
        if (!c.clamped) { EXPECT_NEAR(-dAdT, S, 1e-7 * std::max(1.0, std::fabs(S))); }
        const double dAdV = (Globals::Helmholtz(c.x, c.w, c.T, c.V + hV) - Globals::Helmholtz(c.x, c.w, c.T, c.V - hV)) / (2 * hV);
        const double P = Globals::Pressure(c.x, c.w, c.T, c.V);
        // The second tolerance term allows for rounding of A: an error of 1e-12 |A| in each value
        // is divided by the step in V.
        EXPECT_NEAR(-dAdV, P, 1e-6 * std::max(1.0, std::fabs(P)) + 1e-12 * std::fabs(Globals::Helmholtz(c.x, c.w, c.T, c.V)) / hV);
    }
}

TEST_F(Thermodynamics, IdealGasLimit)
{
    const MoleFractions x = fluid({{Species::H2O, 0.5}, {Species::N2, 0.5}});
    // A volume of 1e9 makes the residual terms negligible, so only the ideal-gas parts remain.
    const double T = 800, V = 1e9;
    const double P = R * T / V;
    EXPECT_NEAR(Globals::Enthalpy(x, 0, T, V), Globals::IdealGas(2, x, T), 1e-3);
    EXPECT_NEAR(Globals::Energy(x, 0, T, V), Globals::IdealGas(2, x, T) - R * T, 1e-3);
    // Three parts: the ideal entropy from IdealGas(1), a shift from pressure 0.1 to P, and the
    // mixing term. With x = 0.5 twice, the mixing term is -R(2 × 0.5 ln 0.5) = R ln 2, about 5.76.
    const double Sid = Globals::IdealGas(1, x, T) - R * std::log(P / 0.1) - R * (0.5 * std::log(0.5) * 2);
    EXPECT_NEAR(Globals::Entropy(x, 0, T, V), Sid, 1e-6);
    // Pure species: the mixing term reduces to R T ln(0.1 V/(R T)).
    const MoleFractions n2 = pure(Species::N2);
    const double A = Globals::Helmholtz(n2, 0, T, V);
    // The same result follows from U - TS with the ideal H and S used above.
    const double Aid = Globals::IdealGas(2, n2, T) - R * T - T * Globals::IdealGas(1, n2, T) - R * T * std::log(0.1 * V / (R * T));
    EXPECT_NEAR(A, Aid, 1e-3);
}

// Mend: H = U + P V. Without the term L+ a' sqrt(T)/b, H would be 30 kJ/mol too low for liquid
// water at 25 C and 2.1 kJ/mol at 300 C.
TEST_F(Thermodynamics, EnthalpyCarriesTheTemperatureDerivativeOfA)
{
    const MoleFractions x = pure(Species::H2O);
    struct {
        double T, P, expectKJ, tolKJ;
    } cases[] = {{298.15, 0.1, -30, 1}, {573.15, 10, -2.1, 0.1}};
    for (const auto& c : cases) {
        // Solves for the volume at the given T and P, then takes the root that VolumeChoice
        // selects with 2.
        CubicRoots r = Globals::Volume(x, 0, c.T, c.P);
        const double V = Globals::VolumeChoice(r, 2);
        const double a = Globals::aMixture(x, 0, c.T), b = Globals::bMixture(x, 0);
        const double Lp = std::log((V + b) / V), sT = std::sqrt(c.T);
        // The terms are: ideal enthalpy minus RT, the repulsive RT V/(V - b), and the two
        // attraction terms. Leaving out the temperature-derivative part of a makes H minus this
        // sum the sizes listed in cases.
        const double partFormula = Globals::IdealGas(2, x, c.T) - R * c.T + R * c.T * V / (V - b) - a / ((V + b) * sT) -
                                   3 * a * Lp / (2 * b * sT);
        const double H = Globals::Enthalpy(x, 0, c.T, V);
        // Divided by 1000 to compare in kJ/mol.
        EXPECT_NEAR((H - partFormula) / 1000, c.expectKJ, c.tolKJ) << c.T;
        // Also checks that H equals U + PV at the solved volume.
        EXPECT_NEAR(H, Globals::Energy(x, 0, c.T, V) + Globals::Pressure(x, 0, c.T, V) * V, 1e-8 * std::fabs(H));
    }
}

// For these four functions and the chemical potential, a volume at or below the co-volume,
// non-positive, or NaN gives exactly 0. A temperature that is 0, negative or NaN gives 0 as well,
// and for U too.
TEST_F(Thermodynamics, Guards)
{
    const MoleFractions x = allSpecies();
    // A nonzero salinity, so b here depends on w.
    const double w = 3;
    const double b = Globals::bMixture(x, w);
    using F = double (*)(const MoleFractions&, double, double, double);
    const F guarded[] = {Globals::Enthalpy, Globals::Entropy, Globals::Helmholtz, Globals::Gibbs};
    // V = b itself is included: it is the boundary at which V - b vanishes.
    for (double V : {b, b / 2, -10.0, 0.0, std::nan("")}) {
        for (F f : guarded) EXPECT_EQ(f(x, w, 500, V), 0) << V;
        EXPECT_EQ(Globals::ChemicalPotential(2, x, w, 500, V), 0);
    }
    for (double T : {0.0, -5.0, std::nan("")}) {
        for (F f : guarded) EXPECT_EQ(f(x, w, T, 100), 0) << T;
        EXPECT_EQ(Globals::Energy(x, w, T, 100), 0);
        EXPECT_EQ(Globals::ChemicalPotential(2, x, w, T, 100), 0);
    }
    // U needs only V > 0.
    EXPECT_NE(Globals::Energy(x, w, 500, b), 0);
    EXPECT_TRUE(std::isfinite(Globals::Energy(x, w, 500, b / 2)));
    EXPECT_EQ(Globals::Energy(x, w, 500, -1), 0);
    EXPECT_EQ(Globals::Energy(x, w, 500, 0), 0);
}

TEST_F(Thermodynamics, ChemicalPotentialOfIndicesOutsideTheSpecies)
{
    // Besides -1 and 15, the extremes of the 64-bit range must also return 0.
    for (std::int64_t i : {std::int64_t{-1}, std::int64_t{15}, INT64_MIN, INT64_MAX})
        EXPECT_EQ(Globals::ChemicalPotential(i, allSpecies(), 3, 500, 100), 0);
}

TEST_F(Thermodynamics, ChemicalPotentialIdealGasLimit)
{
    // mu_i -> G_i(T, 0.1 MPa) + R T ln(x_i P/0.1) at large V.
    const MoleFractions x = fluid({{Species::H2O, 0.25}, {Species::CO2, 0.75}});
    const double T = 700, V = 1e9, P = R * T / V;
    for (std::int64_t i : {1, 2}) {
        // A unit composition for species i, so IdealGas gives the pure species' ideal enthalpy and
        // entropy.
        MoleFractions e{};
        e[static_cast<std::size_t>(i)] = 1;
        // Gi = H - TS of the pure ideal species at T.
        const double Gi = Globals::IdealGas(2, e, T) - T * Globals::IdealGas(1, e, T);
        const double mu = Gi + R * T * std::log(x[static_cast<std::size_t>(i)] * P / 0.1);
        EXPECT_NEAR(Globals::ChemicalPotential(i, x, 0, T, V), mu, 1e-3);
    }
}

} // namespace
