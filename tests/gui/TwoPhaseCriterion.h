#pragma once
// An independent criterion of a two-phase state as a window shows it: the temperature, the
// pressure and, for each phase, its listed composition and molar volume. It holds when
//  - each composition sums to 1 and each molar volume lies above the co-volume of its phase;
//  - each molar volume is a root of the equation of state at the pressure shown;
//  - every species present in both phases has one fugacity in both, to 1e-6 (relative).
// distinctPhases() tells whether the two are different fluids at all.
// Pressures and chemical potentials come from the Helmholtz energy written out in
// tests/common/Helmholtz.h (its V-derivative in closed form, its n-derivatives by finite
// differences), never from the model's pressure, fugacity or root routines. Each tolerance
// adds to its 1e-6 what the digits shown leave open (7 significant digits; mole fractions are
// held on a grid of 1e-12) and, at very low pressures, the rounding noise of the model's
// closed-form roots, which bounds how well any state can be resolved there.
#include "../common/Helmholtz.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace PhaseEquilibrium::Test {

struct CriterionResult {
    bool holds = true;
    QString failures;   // what failed, for the test's message
};

namespace criterion {

using stability_test::Helmholtz;
using Point = Helmholtz::Point;
constexpr long double Eps = 2.220446049250313e-16L;

// Half a unit in the 7th significant digit of v: how far the value shown may lie from the
// value meant. A mole fraction cannot be finer than the 1e-12 grid.
inline long double shownDigits(double v)
{
    if (v == 0 || !std::isfinite(v))
        return 0;
    return 0.5L * std::pow(10.0L, std::floor(std::log10(std::fabs((long double)v))) - 6);
}
inline long double fractionDigits(double v) { return std::max(shownDigits(v), 1e-12L); }

// A step for a finite difference in n_i: the salinity follows n_0 / (n_0 + n_1), so the steps
// in NaCl and water scale with those two.
inline long double stepOf(int i, const Point& z, long double h)
{
    return i < 2 ? h * std::min(1.0L, z[1] + z[2]) : h;
}

// d residual / d n_i at fixed V, central differences with Richardson extrapolation.
inline long double residualSlope(const Helmholtz& F, const Point& z, int i)
{
    const long double h = stepOf(i, z, 1e-4L);
    auto diff = [&](long double s) {
        Point up = z, down = z;
        up[1 + i] += s;
        down[1 + i] -= s;
        return (F.residual(up) - F.residual(down)) / (2 * s);
    };
    return (4 * diff(h / 2) - diff(h)) / 3;
}

// dP/dV and dP/dn_i at fixed everything else, central differences.
inline long double pressureSlope(const Helmholtz& F, const Point& z, int var)
{
    const long double h = var == 0 ? 1e-6L * z[0] : stepOf(var - 1, z, 1e-6L);
    Point up = z, down = z;
    up[var] += h;
    down[var] -= h;
    return (F.pressure(up) - F.pressure(down)) / (2 * h);
}

// The root of P(V) = P next to V, by Newton's method in long double.
inline long double rootNear(const Helmholtz& F, Point z, long double P)
{
    for (int k = 0; k < 100; ++k) {
        const long double d = (F.pressure(z) - P) / pressureSlope(F, z, 0);
        z[0] -= d;
        if (!(std::fabs(d) > 1e-18L * z[0]))
            break;
    }
    return z[0];
}

struct PhaseCheck {
    Point z{};               // the root at the shown pressure and the shown composition
    long double Z = 0;       // compressibility factor there
    long double noise = 0;   // rounding noise of the model's root there, cm3/mol
    long double mu[15]{};    // ln n_i + (d residual / d n_i) / RT: ln f_i less a species constant
    long double muV[15]{};   // |d mu_i / d V|, per cm3/mol
    long double digits[15]{};
};

} // namespace criterion

// T in K, P in MPa, w the salinity that the window passes with both phases; phase X is the
// model's smallest root, phase Y its largest (which tells the noise which root to measure).
inline CriterionResult twoPhaseCriterion(double T, double P, double w, const MoleFractions& xShown, double VX,
                                         const MoleFractions& yShown, double VY)
{
    using namespace criterion;
    CriterionResult result;
    auto fail = [&](const QString& what) {
        result.holds = false;
        result.failures += what + QLatin1Char(' ');
    };
    const long double RT = (long double)stability_test::R * T;
    const long double dP = shownDigits(P);
    const MoleFractions* shown[2] = {&xShown, &yShown};
    const double V[2] = {VX, VY};
    PhaseCheck phase[2];
    for (int p = 0; p < 2; ++p) {
        const QString name = p == 0 ? QStringLiteral("X") : QStringLiteral("Y");
        PhaseCheck& c = phase[p];
        long double sum = 0, sumDigits = 0;
        for (int i = 0; i < 15; ++i) {
            sum += (*shown[p])[i];
            sumDigits += c.digits[i] = fractionDigits((*shown[p])[i]);
        }
        if (std::fabs(sum - 1) > 1e-6L + sumDigits)
            fail(QStringLiteral("sum%1=%2").arg(name).arg((double)sum, 0, 'g', 10));
        MoleFractions n{};
        for (int i = 0; i < 15; ++i)
            n[i] = (double)((*shown[p])[i] / sum);
        const Helmholtz F(n, T, w);
        Point z = Helmholtz::point(n, V[p]);
        if (!(V[p] > F.coVolume(z))) {
            fail(QStringLiteral("V%1=%2 at or below the co-volume %3").arg(name).arg(V[p]).arg((double)F.coVolume(z)));
            return result;
        }
        // The molar volume is a root at P to the digits shown: the pressure there misses P by
        // no more than the digits of V, of the fractions and of P move it.
        long double allowed = 1e-6L * P + std::fabs(pressureSlope(F, z, 0)) * shownDigits(V[p]) + dP;
        for (int i = 0; i < 15; ++i)
            if (n[i] > 0)
                allowed += std::fabs(pressureSlope(F, z, 1 + i)) * c.digits[i];
        const long double miss = std::fabs(F.pressure(z) - P);
        if (miss > allowed)
            fail(QStringLiteral("V%1 gives %2 MPa").arg(name).arg((double)F.pressure(z), 0, 'g', 10));

        c.z[0] = rootNear(F, z, P);
        for (int i = 0; i < 15; ++i)
            c.z[1 + i] = z[1 + i];
        c.Z = P * c.z[0] / RT;
        // The model's closed-form roots carry rounding noise, large for a liquid at very low
        // pressures; its size shows in the roots at pressures a few ulps apart.
        for (int k = -8; k <= 8; ++k) {
            const double Pk = P * (1 + k * (double)Eps);
            CubicRoots roots = Globals::Volume(n, w, T, Pk);
            const double Vmodel = Globals::VolumeChoice(roots, p == 0 ? 2 : 0);
            c.noise = std::max(c.noise, std::fabs(Vmodel - rootNear(F, c.z, Pk)));
        }
        if (c.noise > 1e-5L * c.z[0])
            fail(QStringLiteral("V%1: the model's root is %2 cm3/mol off").arg(name).arg((double)c.noise));
        for (int i = 0; i < 15; ++i) {
            if (!(n[i] > 0))
                continue;
            c.mu[i] = std::log((long double)n[i]) + residualSlope(F, c.z, i) / RT;
            c.muV[i] = std::fabs(pressureSlope(F, c.z, 1 + i)) / RT;   // Maxwell: dmu_i/dV = -dP/dn_i
        }
    }
    if (!result.holds)
        return result;
    for (int i = 0; i < 15; ++i) {
        if (!(xShown[i] > 0 && yShown[i] > 0))
            continue;
        const long double miss = std::fabs(phase[0].mu[i] - phase[1].mu[i]);
        long double allowed = 1e-6L + std::fabs(phase[0].Z - phase[1].Z) * dP / P;
        for (const PhaseCheck& c : phase)
            allowed += c.digits[i] / c.z[1 + i] + c.muV[i] * c.noise;
        if (miss > allowed)
            fail(QStringLiteral("fugacities of %1 differ by %2").arg(QLatin1String(Globals::SpeciesNames[(std::size_t)i].data())).arg((double)miss));
    }
    return result;
}

// Two different fluids: molar volumes 1 % or more apart, or a mole fraction 1e-4 or more apart.
inline bool distinctPhases(const MoleFractions& x, double VX, const MoleFractions& y, double VY)
{
    if (std::fabs(VX - VY) >= 0.01 * VX)
        return true;
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
        if (std::fabs(x[i] - y[i]) >= 1e-4)
            return true;
    return false;
}

} // namespace PhaseEquilibrium::Test
