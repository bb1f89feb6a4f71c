// The spinodal temperature at a given molar volume: a secant search on T for a zero of the
// spinodal determinant, and the critical-point function built on it.
#include <cmath>

#include "stability/StabilityInternal.h"

namespace Globals {

namespace {

double spinodalDeterminant(const MoleFractions& x, double w, double T, double V)
{
    Matrix M = SpinodalMatrix(x, w, T, V);
    return Det_LU_Decomposition(M);
}

// A temperature resolved as far as a double can resolve it, relative.
constexpr double Resolution = 1e-13;

// The determinant of the spinodal matrix without the flush, row-scaled so that its size compares
// across temperatures: its sign is that of the determinant.
double unflushedDeterminant(const MoleFractions& x, double w, double T, double V)
{
    return stability::scaledDeterminant(SpinodalMatrix(x, w, T, V));
}

// The root of f between a and b, where it changes sign: regula falsi with the Illinois
// modification (the value kept at an end that stays twice is halved), and a bisection whenever
// two steps have not halved the bracket, at most `passes` evaluations. Returns 0 when they run
// out first.
template <class F>
double rootInBracket(const F& f, double a, double fa, double b, double fb, int passes)
{
    int kept = 0;   // +1 when a stayed in the last step, -1 when b did
    double before = std::fabs(b - a), width = before;
    for (int i = 0; i < passes; ++i) {
        double t = (a * fb - b * fa) / (fb - fa);
        if (i % 2 == 0) {
            if (width > before / 2 || !(t > std::fmin(a, b) && t < std::fmax(a, b))) t = a + (b - a) / 2;
            before = width;
        } else if (!(t > std::fmin(a, b) && t < std::fmax(a, b))) {
            t = a + (b - a) / 2;
        }
        const double ft = f(t);
        if (ft == 0) return t;
        if (std::isnan(ft)) return 0;
        if (stability::oppositeSigns(ft, fa)) {
            b = t, fb = ft;
            if (kept == 1) fa /= 2;
            kept = 1;
        } else {
            a = t, fa = ft;
            if (kept == -1) fb /= 2;
            kept = -1;
        }
        width = std::fabs(b - a);
        if (width <= Resolution * std::fabs(t)) return t;
    }
    return 0;
}

// The search stopped at T on a determinant read as 0. The determinant routine reads magnitudes
// of 1e-12 and less as 0, and at very large molar volumes the determinant is that small over a
// wide range of temperatures, so the stop can lie anywhere in that range. The root is where the
// unflushed determinant changes sign: looked for outward from T on both sides, in steps that
// double, for as long as one side still reads 0; the root inside the first sign change, or 0 when
// the determinant only touches 0 there. Where the determinant reads 0 only at T itself, not a
// double's resolution beside it, T is resolved as it is.
double rootInFlushedRange(const MoleFractions& x, double w, double V, double T, int passes)
{
    const auto g = [&](double t) { return unflushedDeterminant(x, w, t, V); };
    // Both readings of one spinodal matrix at t: unflushed, and whether the routine reads 0.
    struct Reading {
        double g;
        bool readsZero;
    };
    const auto read = [&](double t) {
        Matrix M = SpinodalMatrix(x, w, t, V);
        const double unflushed = stability::scaledDeterminant(M);
        return Reading{unflushed, Det_LU_Decomposition(M) == 0};
    };
    const double gT = g(T);
    if (!std::isfinite(gT)) return 0;
    for (double d = Resolution; d < 1e300; d *= 2) {
        const double lo = T / (1 + d), hi = T * (1 + d);
        const Reading below = read(lo), above = read(hi);
        if (stability::oppositeSigns(below.g, gT)) return d <= Resolution ? T : rootInBracket(g, lo, below.g, T, gT, passes);
        if (stability::oppositeSigns(above.g, gT)) return d <= Resolution ? T : rootInBracket(g, T, gT, hi, above.g, passes);
        if (!below.readsZero && !above.readsZero) return d <= Resolution ? T : 0;
    }
    return 0;
}

} // namespace

double SpinDetSolution(const MoleFractions& x, double w, double T0, double V)
{
    // A fluid without any species has no spinodal (its empty determinant would read 1 at every
    // temperature and the search would "converge" at T0).
    if (stability::presentSpecies(x).empty()) return 0;
    // At or below the co-volume the equation of state describes no fluid: no spinodal there.
    if (!(V > bMixture(x, w))) return 0;

    const double D1 = spinodalDeterminant(x, w, T0, V);
    const double T2 = 0.99 * T0;
    const double D2 = spinodalDeterminant(x, w, T2, V);
    // Equal non-zero determinants at both start points give the secant no direction; taking
    // the zero step would report T0 as a spinodal temperature where the determinant is not 0.
    if (D1 == D2 && D1 != 0) return 0;

    // The base is the start point with the larger determinant magnitude.
    double Tb = T0, Db = D1, Tp = T2, Dp = D2;
    if (!(std::fabs(D1) >= std::fabs(D2))) {
        Tb = T2, Db = D2, Tp = T0, Dp = D1;
    }

    // Near the root the determinant is rounding noise, so the secant can step back and forth
    // between neighbouring doubles without its step ever reaching 0: two passes in a row whose
    // steps are below the resolution of a double end the search. Where the determinant spans
    // many orders of magnitude across its root, the secant can also creep along one side of a
    // sign change for hundreds of passes: once it has found one and not converged within
    // StalledPasses more, the root is taken from that bracket instead.
    constexpr int StalledPasses = 12;
    int smallSteps = 0;
    int bracketedAt = -1;
    int c = 0;
    while (c <= 1000) {
        double dx = 0;
        if (Db - Dp != 0) dx = ((Tp - Tb) * Db) / (Db - Dp);
        if (std::fabs(dx) > Tb / 10) dx = dx < 0 ? -Tb / 10 : Tb / 10;   // at most a tenth of T per pass
        Tp = Tb;
        Dp = Db;
        Tb = Tb + dx;
        Db = spinodalDeterminant(x, w, Tb, V);
        if (std::fabs(dx) < 1e300 && Tb != 0 && !std::isnan(Tb)) {
            // Converged on a negligible step or a (flushed) zero determinant; never at a NaN one.
            smallSteps = std::fabs(dx / Tb) < Resolution ? smallSteps + 1 : 0;
            if ((std::fabs(dx / Tb) < 1e-20 || Db == 0 || smallSteps >= 2) && !std::isnan(Db)) c = 1010;
        } else {
            c = 1001;   // abandoned: NaN or huge step, or T reached 0
        }
        ++c;
        if (c > 1000 || !std::isfinite(Db) || !std::isfinite(Dp)) continue;
        if (bracketedAt < 0 && stability::oppositeSigns(Db, Dp)) bracketedAt = c;
        if (bracketedAt >= 0 && c - bracketedAt >= StalledPasses && stability::oppositeSigns(Db, Dp))
            return rootInBracket([&](double t) { return spinodalDeterminant(x, w, t, V); }, Tp, Dp, Tb, Db, 1001 - c);
    }
    if (c < 1005) return 0;
    return Db == 0 ? rootInFlushedRange(x, w, V, Tb, 1001) : Tb;
}

double SpinodalTemperature(const MoleFractions& x, double w, double V, const std::array<double, 3>& guesses)
{
    for (const double g : guesses) {
        const double T = SpinDetSolution(x, w, g, V);
        if (T >= LowestSpinodalTemperature) return T;
    }
    return 0;
}

ZeroFunctionResult ZeroFunction(const MoleFractions& x, double w, double V, std::size_t row)
{
    ZeroFunctionResult r;
    r.T = SpinodalTemperature(x, w, V, CriticalPointGuesses);
    if (r.T > 0) {
        Matrix M = CriticalMatrix(x, w, r.T, V, row);
        r.D = Det_LU_Decomposition(M);
    }
    return r;
}

} // namespace Globals
