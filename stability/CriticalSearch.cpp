#include "stability/CriticalSearch.h"

#include "stability/Stability.h"

#include <cmath>

namespace Critical {

namespace {

// Counter values of the secant search: the loop runs while the counter is at most the pass
// limit; a converged pass sets it to 1010, a diverged one to 1001, and the pass then adds 1.
constexpr std::int64_t PassLimit = 1000;
constexpr std::int64_t Converged = 1010;
constexpr std::int64_t Diverged = 1001;
constexpr std::int64_t PureFluid = 2000;
constexpr std::int64_t Accepted = 1005;   // a result needs a counter above this

bool oppositeSigns(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// How a search met its stopping test: by a step within the tolerance; by a critical-point
// function of exactly 0, which the determinant routine also returns for magnitudes of 1e-12 and
// less, so that it may be no zero at all (where everything is that small, at very large molar
// volumes); or by a step of 0 because two equal non-zero values gave the secant no direction.
enum class Stop { Step, ZeroValue, NoDirection };

// A zero value is a zero of the critical-point function only where the function changes sign
// across it.
bool isZeroOfCriticalFunction(const MoleFractions& x, double w, double V)
{
    return oppositeSigns(Globals::ZeroFunction(x, w, 0.999 * V).D, Globals::ZeroFunction(x, w, 1.001 * V).D);
}

// The pressure at the point found (0 where T or V is not positive), and whether the point is a
// result: the search ended by its tolerance on a zero, the molar volume has a spinodal
// temperature, and it lies inside the equation of state (above the co-volume, where the
// pressure is finite).
CriticalPoint finish(CriticalPoint point, const MoleFractions& x, double w, Stop stop = Stop::Step)
{
    point.P = (point.T > 0 && point.V > 0) ? Globals::Pressure(x, w, point.T, point.V) : 0;
    const double b = Globals::bMixture(x, w);
    point.found = point.counter > Accepted && stop != Stop::NoDirection && point.T > 0 && point.V > b
        && std::isfinite(point.P) && IsSpinodalTemperature(x, w, point.T, point.V)
        && (stop == Stop::Step || isZeroOfCriticalFunction(x, w, point.V));
    return point;
}

}  // namespace

bool IsSpinodalTemperature(const MoleFractions& x, double w, double T, double V)
{
    if (!(T > 0))
        return false;
    Globals::Matrix below = Globals::SpinodalMatrix(x, w, 0.999 * T, V);
    Globals::Matrix above = Globals::SpinodalMatrix(x, w, 1.001 * T, V);
    return oppositeSigns(Globals::Det_LU_Decomposition(below), Globals::Det_LU_Decomposition(above));
}

bool IsPureFluid(const MoleFractions& x)
{
    for (double fraction : x)
        if (fraction == 1.0)
            return true;
    return false;
}

CriticalPoint PureCriticalPoint(const MoleFractions& x, double w, double Vc)
{
    CriticalPoint point;
    point.V = Vc;
    point.T = Globals::SpinodalTemperature(x, w, Vc, Globals::CriticalPointGuesses);
    point.counter = PureFluid;
    return finish(point, x, w);
}

CriticalPoint CriticalPointSearch(const MoleFractions& x, double w, double V1, double V2,
                                  std::chrono::milliseconds timeLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    const Globals::ZeroFunctionResult first = Globals::ZeroFunction(x, w, V1);
    const Globals::ZeroFunctionResult second = Globals::ZeroFunction(x, w, V2);
    // The guess with the larger critical-point function is the current point (V1 on a tie).
    const bool firstIsCurrent = std::fabs(first.D) >= std::fabs(second.D);
    double V = firstIsCurrent ? V1 : V2;
    double D = firstIsCurrent ? first.D : second.D;
    double Vprev = firstIsCurrent ? V2 : V1;
    double Dprev = firstIsCurrent ? second.D : first.D;

    double T = 0;
    std::int64_t counter = 0;
    Stop stop = Stop::Step;
    while (counter <= PassLimit) {
        const bool noDirection = D - Dprev == 0 && D != 0;
        // Full secant step, at most a fifth of the current molar volume, so that a positive
        // molar volume stays positive.
        double dx = 0;
        if (D - Dprev != 0) {
            dx = (Vprev - V) * D / (D - Dprev);
            if (std::fabs(dx) > V / 5)
                dx = dx < 0 ? -V / 5 : V / 5;
        }
        Vprev = V;
        Dprev = D;
        V = V + dx;
        const Globals::ZeroFunctionResult z = Globals::ZeroFunction(x, w, V);
        T = z.T;
        D = z.D;
        if (std::fabs(dx) < 1e9 && V != 0) {
            const bool stepWithinTolerance = std::fabs(dx / V) < 1e-10;
            if (stepWithinTolerance || D == 0) {
                counter = Converged;
                stop = noDirection ? Stop::NoDirection : stepWithinTolerance ? Stop::Step : Stop::ZeroValue;
            }
        } else {
            V = 0;
            T = 0;
            counter = Diverged;
        }
        ++counter;
        // Out of time: ends as a search that ran out of passes, with its last estimate.
        if (counter <= PassLimit && std::chrono::steady_clock::now() > deadline)
            counter = PassLimit + 1;
    }
    CriticalPoint point;
    point.V = V;
    point.T = T;
    point.counter = counter;
    return finish(point, x, w, stop);
}

std::vector<AnalysisRow> AnalysisTable(const MoleFractions& x, double w)
{
    const double start = Globals::bMixture(x, w) + 4;
    // The scan starts at the integer part of b + 4; a co-volume beyond the 64-bit range (or
    // not a number) gives no table.
    if (!(std::fabs(start) < 9.0e18))
        return {};
    std::int64_t n = static_cast<std::int64_t>(start);
    std::vector<AnalysisRow> rows;
    rows.reserve(AnalysisRowCount);
    for (int row = 0; row < AnalysisRowCount; ++row) {
        n += 2;
        AnalysisRow r;
        r.V = n;
        const double V = static_cast<double>(n);
        const Globals::ZeroFunctionResult z = Globals::ZeroFunction(x, w, V);
        if (IsSpinodalTemperature(x, w, z.T, V)) {
            r.T = z.T;
            r.P = Globals::Pressure(x, w, z.T, V);
            r.Z = z.D;
            r.found = true;
        }
        rows.push_back(r);
    }
    return rows;
}

}  // namespace Critical
