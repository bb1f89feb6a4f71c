// The equation of state solved for pressure, temperature and molar volume, the
// choice among the roots and the density.
#include <cmath>
#include <utility>

#include "model/Internal.h"

namespace Globals {

using detail::R;

double Pressure(const MoleFractions& x, double w, double T, double V)
{
    const double bm = bMixture(x, w);
    if (!(V > bm)) return 0;
    const double am = aMixture(x, w, T);
    return (R * T) / (V - bm) - am / ((std::sqrt(T) * V) * (V + bm));
}

double HalfSecantStep(double u, double u_prev, double f, double f_prev, double lastStep)
{
    if (f == f_prev && f != 0) return u_prev == u ? 2 * lastStep : (u - u_prev) / 2;
    return ((0.5 * (u_prev - u)) * f) / (f - f_prev);
}

double Temperature(const MoleFractions& x, double w, double P, double V, bool* converged)
{
    if (converged) *converged = false;

    // Steps 1 and 2: the two start points.
    const double bm = bMixture(x, w);
    const double T0 = (P * (V - bm)) / R;
    const double f0 = P - Pressure(x, w, T0, V);
    const double T1 = T0 + 10;
    const double f1 = P - Pressure(x, w, T1, V);

    // Step 3: the base point.
    double u, f, u_prev, f_prev;
    if (std::fabs(f0) < std::fabs(f1)) {
        u = T0; f = f0; u_prev = T1; f_prev = f1;
    } else {
        u = T1; f = f1; u_prev = T0; f_prev = f0;
    }
    double step = (u - u_prev) / 2;

    // Step 4: at most 500 passes (the counter rises by 2 a pass against the limit 1000).
    std::int64_t counter = 1;
    while (counter <= 1000) {
        counter = counter + 1;
        step = HalfSecantStep(u, u_prev, f, f_prev, step);
        u_prev = u;
        f_prev = f;
        u = u + step;
        if (u <= 0) u = (u - step) / 2;
        f = P - Pressure(x, w, u, V);
        if (std::fabs(step) > 1e300) {
            counter = 1001;
        } else if (std::fabs(step / u) < 1e-12 || f == 0) {
            // A solution only where the equation of state is defined (V > b), the estimate
            // is a finite positive temperature and the residual is small on the scale of the
            // pressure (a step cut to 0 by an infinite residual is no convergence).
            if (converged) {
                const double scale = std::fabs(P) + std::fabs((R * u) / (V - bm));
                *converged = V > bm && std::isfinite(u) && u > 0 && std::isfinite(f) &&
                             std::fabs(f) <= 1e-6 * scale;
            }
            return u;
        }
        counter = counter + 1;
    }
    // Step 5: diverged or ran out of passes: the last estimate, not a solution.
    return u;
}

namespace {

// A = u^(1/3) and B = u^(-1/3) for u = s + sqrt(s s + sign), s >= 0 (sign +1: hyperbolic
// case p > 0; sign -1: p < 0 with |s| > 1). Beyond s = 1e150, sqrt(s s +- 1) is s to double
// precision and s s would overflow, so u = 2 s is taken as a product of powers.
void cubeRoots(double s, double sign, double& A, double& B)
{
    if (s < 1e150) {
        const double u = s + std::sqrt(s * s + sign);
        A = std::pow(u, 0.3333333333333333);
        B = std::pow(u, -0.3333333333333333);
    } else {
        A = std::pow(2.0, 0.3333333333333333) * std::pow(s, 0.3333333333333333);
        B = 1 / A;
    }
}

} // namespace

CubicRoots CubicEquation(double c2, double c1, double c0)
{
    CubicRoots roots{};
    const double p = (3 * c1 - c2 * c2) / 3;
    const double q = ((2 * c2 * c2 * c2 - 9 * c2 * c1) + 27 * c0) / 27;
    const double pq = p * q;
    if (pq == 0 || std::isnan(pq)) return roots;
    const double sqrt3 = std::sqrt(3.0);

    if (p > 0) {
        // One real root and a complex pair (hyperbolic form). For s < 0, s + sqrt(s s + 1)
        // cancels catastrophically; it equals 1/(|s| + sqrt(s s + 1)), so A and B swap.
        const double m = 2 * std::sqrt(p / 3);
        const double s = (3 * q) / (p * m);
        if (std::isnan(s)) return CubicRoots{};
        double A, B;
        cubeRoots(std::fabs(s), 1.0, A, B);
        if (s < 0) std::swap(A, B);
        roots[0][0] = (-m * (A - B)) / 2;
        roots[1][0] = 0;
        roots[0][1] = (m * (A - B)) / 4;
        roots[1][1] = ((-m * sqrt3) * (A + B)) / 4;
        roots[0][2] = (m * (A - B)) / 4;
        roots[1][2] = ((m * sqrt3) * (A + B)) / 4;
    } else {
        const double r = std::sqrt(-p / 3);
        const double m = 2 * r;
        const double s = (3 * q) / ((2 * p) * r);
        if (std::isnan(s)) return CubicRoots{};
        if (s > 1 || s < -1) {
            // u = s + sqrt(s s - 1) for s > 1 and -s + sqrt(s s - 1) for s < -1: both |s| + ...
            double A, B;
            cubeRoots(std::fabs(s), -1.0, A, B);
            if (s > 1) {
                roots[0][2] = (-m * (A + B)) / 4;
                roots[1][2] = ((m * sqrt3) * (A - B)) / 4;
            } else {
                roots[0][2] = (m * (A + B)) / 4;
                roots[1][2] = ((-m * sqrt3) * (A - B)) / 4;
            }
            roots[0][1] = roots[0][2];
            roots[1][1] = -roots[1][2];
            roots[0][0] = -2 * roots[0][2];
            roots[1][0] = 0;
        } else {
            // Three real roots (trigonometric form), -1 <= s <= 1.
            double h;
            if (s == 1)
                h = 0;
            else if (s == -1)
                h = 3.141592653589793;
            else
                h = 1.5707963267948966 - std::atan(s / std::sqrt(1 - s * s));
            roots[0][0] = m * std::cos((12.566370614359172 + h) / 3);
            roots[0][1] = m * std::cos((6.283185307179586 + h) / 3);
            roots[0][2] = m * std::cos(h / 3);
        }
    }

    const double shift = c2 / 3;
    for (std::size_t k = 0; k < 3; ++k)
        roots[0][k] = roots[0][k] - shift;
    // Roots that overflowed or are not numbers are no roots: report nothing.
    for (const auto& row : roots)
        for (double v : row)
            if (!std::isfinite(v)) return CubicRoots{};
    return roots;
}

CubicRoots Volume(const MoleFractions& x, double w, double T, double P)
{
    const double am = aMixture(x, w, T);
    const double bm = bMixture(x, w);
    if (P == 0 || std::isnan(P)) return CubicRoots{};
    const double sqrtT = std::sqrt(T);
    const double c2 = (-8.314472 * T) / P;
    const double c1 = ((-bm * bm) - ((8.314472 * T) * bm) / P) + am / (P * sqrtT);
    const double c0 = (-am * bm) / (P * sqrtT);
    return CubicEquation(c2, c1, c0);
}

double VolumeChoice(CubicRoots& roots, std::int64_t mode)
{
    int count = 0;
    double result = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        if (roots[1][k] == 0) {
            result = roots[0][k];
            count = count + 1;
        } else {
            roots[0][k] = 0;
        }
    }
    if (count < 2) return result;

    const double r0 = roots[0][0], r1 = roots[0][1], r2 = roots[0][2];
    switch (mode) {
    case 0:
        if (r1 <= r0 && r2 <= r0) result = r0;
        if (r0 <= r1 && r2 <= r1) result = r1;
        if (r0 <= r2 && r1 <= r2) result = r2;
        break;
    case 1:
        if (r1 <= r0 && r0 <= r2) result = r0;
        if (r0 <= r1 && r1 <= r2) result = r1;
        if (r0 <= r2 && r2 <= r1) result = r2;
        break;
    case 2:
        if (r0 <= r1 && r0 <= r2) result = r0;
        if (r1 <= r0 && r1 <= r2) result = r1;
        if (r2 <= r0 && r2 <= r1) result = r2;
        break;
    default:
        break;
    }
    return result;
}

double Density(const MoleFractions& x, double V)
{
    MolecularMasses();
    double s = 0;
    for (std::size_t i = 0; i < 15; ++i)
        s = MM[i] * x[i] + s;
    return s / V;
}

} // namespace Globals
