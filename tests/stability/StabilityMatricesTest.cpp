// The spinodal, derivative and critical matrices against central differences of an
// independently written Helmholtz energy of the equation of state (a0 held fixed).
#include "StabilityTestSupport.h"

using namespace stability_test;
using Globals::Matrix;
using Globals::MoleFractions;

namespace {

struct State {
    const char* name;
    MoleFractions x;
    double T, V;
};

const std::vector<State>& states()
{
    static const std::vector<State> s = {
        {"pure water", fluid({{Species::H2O, 1.0}}), 650, 60},
        {"water and CO2", fluid({{Species::H2O, 0.85}, {Species::CO2, 0.15}}), 600, 45},
        {"brine", fluid({{Species::NaCl, 0.05}, {Species::H2O, 0.95}}), 700, 35},
        {"brine with three gases", fluid({{Species::NaCl, 0.04}, {Species::H2O, 0.7}, {Species::CO2, 0.16}, {Species::CH4, 0.06}, {Species::N2, 0.04}}), 550, 80},
        {"gases with gaps", fluid({{Species::CO2, 0.4}, {Species::H2S, 0.3}, {Species::Ar, 0.2}, {Species::nC4H10, 0.1}}), 400, 150},
    };
    return s;
}

double salinityOf(const MoleFractions& x) { return salinity<double>(x); }

// The states above and one with every species present (the salt-free fractions equal).
std::vector<State> statesWithFifteenSpecies()
{
    std::vector<State> s = states();
    MoleFractions all{};
    all[0] = 0.0125;
    for (std::size_t i = 1; i < 15; ++i) all[i] = 0.9875 / 14;
    s.push_back({"fifteen species", all, 286, 142});
    return s;
}

} // namespace

class StabilityMatrices : public StabilityTest {};

TEST_F(StabilityMatrices, SpinodalMatrixIsTheHessianOfTheHelmholtzEnergy)
{
    for (const auto& s : states()) {
        const Matrix M = Globals::SpinodalMatrix(s.x, salinityOf(s.x), s.T, s.V);
        const Helmholtz F(s.x, s.T);
        const auto vars = matrixVariables(s.x);
        ASSERT_EQ(M.size(), vars.size()) << s.name;
        const auto z = Helmholtz::point(s.x, s.V);
        const auto h = steps(s.x, s.V, 4e-4L);
        for (std::size_t p = 0; p < vars.size(); ++p) {
            ASSERT_EQ(M[p].size(), vars.size());
            for (std::size_t q = 0; q < vars.size(); ++q) {
                const double fd = (double)F.derivative(z, {vars[p], vars[q]}, h);
                EXPECT_LT(relDiff(M[p][q], fd, 1e-9), 1e-7) << s.name << " (" << p << ',' << q << ") " << M[p][q] << " vs " << fd;
            }
        }
    }
}

TEST_F(StabilityMatrices, DerivativeMatrixHoldsTheThirdDerivatives)
{
    for (const auto& s : states()) {
        const double w = salinityOf(s.x);
        const Helmholtz F(s.x, s.T);
        const auto vars = matrixVariables(s.x);
        const auto z = Helmholtz::point(s.x, s.V);
        const auto h = steps(s.x, s.V, 4e-3L);
        std::vector<std::int64_t> ks = {-1};
        for (int i = 0; i < 15; ++i)
            if (s.x[i] > 0) ks.push_back(i);   // the first present species too
        for (std::int64_t k : ks) {
            const Matrix D = Globals::DerivativeMatrix(k, s.x, w, s.T, s.V);
            ASSERT_EQ(D.size(), vars.size());
            const int kv = k < 0 ? 0 : static_cast<int>(1 + k);
            double scale = 0;
            std::vector<std::vector<double>> fd(vars.size(), std::vector<double>(vars.size()));
            for (std::size_t p = 0; p < vars.size(); ++p)
                for (std::size_t q = 0; q < vars.size(); ++q) {
                    fd[p][q] = (double)F.derivative(z, {kv, vars[p], vars[q]}, h);
                    scale = std::max(scale, std::fabs(fd[p][q]));
                }
            for (std::size_t p = 0; p < vars.size(); ++p)
                for (std::size_t q = 0; q < vars.size(); ++q)
                    EXPECT_LT(relDiff(D[p][q], fd[p][q], 1e-6 * scale), 1e-5)
                        << s.name << " k=" << k << " (" << p << ',' << q << ") " << D[p][q] << " vs " << fd[p][q];
        }
    }
}

TEST_F(StabilityMatrices, LayoutFollowsThePresentSpecies)
{
    // Zero, negative and NaN entries are absent; the mole number of the first present species
    // (here H2O, without NaCl) is the one held constant.
    MoleFractions x = fluid({{Species::H2O, 0.7}, {Species::CH4, 0.2}, {Species::C3H8, 0.1}});
    x[4] = -0.1;
    x[9] = std::nan("");
    EXPECT_EQ(Globals::SpinodalMatrix(x, 0, 600, 60).size(), 3u);
    EXPECT_EQ(Globals::DerivativeMatrix(12, x, 0, 600, 60).size(), 3u);
    x[4] = 0;
    x[9] = 0;
    const Matrix M = Globals::SpinodalMatrix(x, 0, 600, 60);
    ASSERT_EQ(M.size(), 3u);
    EXPECT_EQ(M[0][1], M[1][0]);
    EXPECT_EQ(M[0][2], M[2][0]);
    EXPECT_LT(relDiff(M[1][2], M[2][1], 1e-9), 1e-12);

    // A pure fluid gives [F_VV]; nothing present gives empty matrices.
    const MoleFractions water = fluid({{Species::H2O, 1.0}});
    const Matrix P = Globals::SpinodalMatrix(water, 0, 600, 60);
    ASSERT_EQ(P.size(), 1u);
    const double a = Globals::aMixture(water, 0, 600), b = Globals::bMixture(water, 0);
    const double V = 60, dPdV = -R * 600 / ((V - b) * (V - b)) + a * (2 * V + b) / (std::sqrt(600.0) * V * V * (V + b) * (V + b));
    EXPECT_LT(relDiff(P[0][0], -dPdV, 1e-12), 1e-12);
    EXPECT_TRUE(Globals::SpinodalMatrix(MoleFractions{}, 0, 600, 60).empty());
    EXPECT_TRUE(Globals::DerivativeMatrix(-1, MoleFractions{}, 0, 600, 60).empty());
    EXPECT_TRUE(Globals::CriticalMatrix(MoleFractions{}, 0, 600, 60).empty());
}

TEST_F(StabilityMatrices, DerivativeMatrixOfAnAbsentOrUnknownSpeciesIsZero)
{
    const auto& s = states()[3];
    const double w = salinityOf(s.x);
    for (std::int64_t k : {std::int64_t{5}, std::int64_t{14}, std::int64_t{-2}, std::int64_t{15}, std::int64_t{-9223372036854775807 - 1}}) {
        const Matrix D = Globals::DerivativeMatrix(k, s.x, w, s.T, s.V);
        ASSERT_EQ(D.size(), 5u);
        for (const auto& row : D)
            for (double v : row) EXPECT_EQ(v, 0) << k;
    }
    // The derivative with respect to n_k of F_VV and F_Vq is the V-derivative of F_Vk and F_kq.
    const Matrix DV = Globals::DerivativeMatrix(-1, s.x, w, s.T, s.V);
    const Matrix Dk = Globals::DerivativeMatrix(2, s.x, w, s.T, s.V);   // CO2, position 2
    EXPECT_EQ(Dk[0][0], DV[0][2]);
    for (std::size_t q = 1; q < 5; ++q) EXPECT_LT(relDiff(Dk[0][q], DV[2][q], 1e-9), 1e-12);
}

TEST_F(StabilityMatrices, CriticalMatrixLastRowIsTheGradientOfTheSpinodalDeterminant)
{
    for (const auto& s : states()) {
        const double w = salinityOf(s.x);
        const Matrix M = Globals::SpinodalMatrix(s.x, w, s.T, s.V);
        const Matrix K = Globals::CriticalMatrix(s.x, w, s.T, s.V);
        const std::size_t n = M.size();
        ASSERT_EQ(K.size(), n);
        for (std::size_t p = 0; p + 1 < n; ++p) EXPECT_EQ(K[p], M[p]) << s.name;

        // Independent gradient: Jacobi's formula with the Hessian and third derivatives of the
        // test's Helmholtz energy, cofactors by explicit expansion (n <= 3 here) .
        if (n > 3) continue;
        const Helmholtz F(s.x, s.T);
        const auto vars = matrixVariables(s.x);
        const auto z = Helmholtz::point(s.x, s.V);
        const auto h2 = steps(s.x, s.V, 4e-4L), h3 = steps(s.x, s.V, 4e-3L);
        std::vector<std::vector<double>> H(n, std::vector<double>(n));
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = 0; q < n; ++q) H[p][q] = (double)F.derivative(z, {vars[p], vars[q]}, h2);
        auto cof = [&](std::size_t i, std::size_t j) {
            if (n == 1) return 1.0;
            std::vector<double> m;
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t l = 0; l < n; ++l)
                    if (k != i && l != j) m.push_back(H[k][l]);
            const double minor = n == 2 ? m[0] : m[0] * m[3] - m[1] * m[2];
            return ((i + j) % 2 ? -1.0 : 1.0) * minor;
        };
        for (std::size_t c = 0; c < n; ++c) {
            double g = 0, scale = 0;
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t l = 0; l < n; ++l) {
                    const double t = cof(k, l) * (double)F.derivative(z, {vars[c], vars[k], vars[l]}, h3);
                    g += t;
                    scale = std::max(scale, std::fabs(t));
                }
            EXPECT_LT(relDiff(K[n - 1][c], g, 1e-6 * scale), 1e-5) << s.name << " column " << c << ' ' << K[n - 1][c] << " vs " << g;
        }
    }
}

// The block of the spinodal matrix is formed pair by pair, the quotients of (p, q) serving
// (q, p); each entry still equals, to the last bit, its own sum of terms in the order of F_ij,
// in which the two cross terms through L come in the order of the entry's indices.
TEST_F(StabilityMatrices, SpinodalMatrixEntriesEqualTheirOwnSumOfTermsToTheLastBit)
{
    for (const auto& s : statesWithFifteenSpecies()) {
        const double w = salinityOf(s.x), T = s.T, V = s.V;
        const Matrix M = Globals::SpinodalMatrix(s.x, w, T, V);
        const double A = Globals::aMixture(s.x, w, T), B = Globals::bMixture(s.x, w);
        const double sT = std::sqrt(T), RT = R * T, L = std::log((V + B) / V);
        std::vector<std::int64_t> present;
        for (std::int64_t i = 0; i < 15; ++i)
            if (s.x[static_cast<std::size_t>(i)] > 0) present.push_back(i);
        for (std::size_t p = 1; p < present.size(); ++p)
            for (std::size_t q = 1; q < present.size(); ++q) {
                const std::int64_t i = present[p], j = present[q];
                const double Ai = Globals::dAdn(i, s.x, w, T), Aj = Globals::dAdn(j, s.x, w, T);
                const double Bi = Globals::dBdn(i, s.x), Bj = Globals::dBdn(j, s.x);
                const double Aij = Globals::dAdn2(i, j, s.x, w, T), Bij = Globals::dBdn2(i, j, s.x);
                const double bracket = (-Aij + (Bj * Ai + Bi * Aj) / B) + (A / B) * (Bij - (2 * Bi * Bj) / B);
                double F = (bracket * L) / (B * sT);
                F = F - (Bi * Aj) / (B * sT * (V + B));
                F = F - (Bj * Ai) / (B * sT * (V + B));
                F = F + (((2 * Bi * Bj) / B - Bij) * A) / (B * sT * (V + B));
                F = F + (Bi * Bj * A) / (B * sT * ((V + B) * (V + B)));
                F = F + (RT * (Bi + Bj)) / (V - B);
                F = F + (RT * ((Bi * Bj) / (V - B) + Bij)) / (V - B);
                if (i == j) F = F + RT / s.x[static_cast<std::size_t>(i)];
                EXPECT_EQ(M[p][q], F) << s.name << ' ' << p << ' ' << q;
            }
    }
}

// The critical matrix evaluates the mixture once for all its matrices; it is the spinodal matrix
// with the chosen row replaced by the contraction of each derivative matrix, as formed on its
// own, with the cofactors from the minors. Up to order 4 it takes the minors themselves and
// agrees to the last bit; beyond, its cofactors come from one decomposition, and each gradient
// entry agrees within rounding on the scale of its terms, on and off the spinodal.
TEST_F(StabilityMatrices, CriticalMatrixIsTheSpinodalMatrixWithTheGradientFromTheSeparateMatrices)
{
    std::vector<State> cases = statesWithFifteenSpecies();
    const MoleFractions all = cases.back().x;
    cases.push_back({"fifteen species on its spinodal", all, Globals::SpinodalTemperature(all, salinityOf(all), 1028, Globals::CriticalPointGuesses), 1028});
    for (const auto& s : cases) {
        const double w = salinityOf(s.x);
        const Matrix M = Globals::SpinodalMatrix(s.x, w, s.T, s.V);
        const Matrix C = Globals::CofactorMatrix(M);
        const std::size_t n = M.size();
        std::vector<double> gradient(n, 0.0), scale(n, 0.0);
        const std::vector<std::int64_t> present = [&] {
            std::vector<std::int64_t> p;
            for (std::int64_t i = 0; i < 15; ++i)
                if (s.x[static_cast<std::size_t>(i)] > 0) p.push_back(i);
            return p;
        }();
        for (std::size_t p = 0; p < n; ++p) {
            const Matrix D = Globals::DerivativeMatrix(p == 0 ? -1 : present[p], s.x, w, s.T, s.V);
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t l = 0; l < n; ++l) {
                    gradient[p] = gradient[p] + D[k][l] * C[k][l];
                    scale[p] = scale[p] + std::fabs(D[k][l] * C[k][l]);
                }
        }
        for (std::size_t row = 0; row <= n + 1; ++row) {
            const Matrix K = Globals::CriticalMatrix(s.x, w, s.T, s.V, row);
            const std::size_t replaced = std::min(row, n - 1);
            Matrix expected = M;
            expected[replaced] = gradient;
            if (n <= 4) {
                EXPECT_EQ(K, expected) << s.name << " row " << row;
                continue;
            }
            for (std::size_t p = 0; p < n; ++p) {
                EXPECT_EQ(K[p == replaced ? (p + 1) % n : p], M[p == replaced ? (p + 1) % n : p]) << s.name;
                EXPECT_NEAR(K[replaced][p], gradient[p], 1e-13 * scale[p]) << s.name << " row " << row << " column " << p;
            }
        }
        EXPECT_EQ(Globals::CriticalMatrix(s.x, w, s.T, s.V), Globals::CriticalMatrix(s.x, w, s.T, s.V, n - 1)) << s.name;
    }
}

TEST_F(StabilityMatrices, MatricesLeaveTheMixtureTablesOfTheirOwnCall)
{
    const auto& s = states()[3];
    const double w = salinityOf(s.x);
    Globals::aMixture(s.x, w, 300);
    Globals::bMixture(s.x, 0);
    const Matrix first = Globals::CriticalMatrix(s.x, w, s.T, s.V);
    const auto a = Globals::a;
    const auto b = Globals::b;
    EXPECT_EQ(first, Globals::CriticalMatrix(s.x, w, s.T, s.V));
    Globals::aMixture(s.x, w, s.T);
    Globals::bMixture(s.x, w);
    EXPECT_EQ(a, Globals::a);
    EXPECT_EQ(b, Globals::b);
}
