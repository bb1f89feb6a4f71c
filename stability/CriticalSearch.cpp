#include "stability/CriticalSearch.h"

#include "stability/Stability.h"
#include "stability/StabilityInternal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Critical {

namespace {

// Counter values of the secant search: the loop runs while the counter is at most the pass
// limit; a converged pass sets it to 1010, a diverged one to 1001, and the pass then adds 1.
constexpr std::int64_t PassLimit = 1000;
constexpr std::int64_t Converged = 1010;
constexpr std::int64_t Diverged = 1001;
constexpr std::int64_t PureFluid = 2000;
constexpr std::int64_t Accepted = 1005;   // a result needs a counter above this

// A null-vector component this much smaller than the largest (in the molar volume and mole
// numbers of the fluid, so that the components compare) counts as zero.
constexpr double NegligibleComponent = 1e-4;

// Towards the ideal gas the critical-point function decays without a zero, and a secant that
// follows it runs off to ever larger molar volumes. A search that starts again with another row
// gives up beyond this multiple of the first guesses.
constexpr double FarBeyondGuesses = 10;

// A spinodal temperature is one where the fluid is stable this much hotter (relative) and not
// this much colder.
constexpr double JustAside = 1e-5;

// Where one secant search ended.
struct Secant {
    double V = 0, D = 0, Vprev = 0, Dprev = 0, T = 0;
    std::int64_t counter = 0;
    std::int64_t passes = 0;
};

// Secant search on V for a zero of the critical-point function with row `row` of the critical
// matrix replaced, from the current point (V, D) and the previous one (Vprev, Dprev): full secant
// steps, each at most a fifth of the current molar volume so that a positive molar volume stays
// positive, at most `passes` passes and until `deadline`.
Secant secantSearch(const MoleFractions& x, double w, std::size_t row, Secant s, std::int64_t passes,
                    std::chrono::steady_clock::time_point deadline,
                    double ceiling = std::numeric_limits<double>::infinity())
{
    s.counter = PassLimit - passes + 1;
    s.passes = 0;
    while (s.counter <= PassLimit) {
        double dx = 0;
        if (s.D - s.Dprev != 0) {
            dx = (s.Vprev - s.V) * s.D / (s.D - s.Dprev);
            if (std::fabs(dx) > s.V / 5)
                dx = dx < 0 ? -s.V / 5 : s.V / 5;
        }
        s.Vprev = s.V;
        s.Dprev = s.D;
        s.V = s.V + dx;
        const Globals::ZeroFunctionResult z = Globals::ZeroFunction(x, w, s.V, row);
        s.T = z.T;
        s.D = z.D;
        ++s.passes;
        if (std::fabs(dx) < 1e9 && s.V != 0 && !(s.V > ceiling)) {
            const bool stepWithinTolerance = std::fabs(dx / s.V) < 1e-10;
            if (stepWithinTolerance || s.D == 0)
                s.counter = Converged;
        } else {
            s.V = 0;
            s.T = 0;
            s.counter = Diverged;
        }
        ++s.counter;
        // Out of time: ends as a search that ran out of passes, with its last estimate.
        if (s.counter <= PassLimit && std::chrono::steady_clock::now() > deadline)
            s.counter = PassLimit + 1;
    }
    return s;
}

// The pressure at (T, V), 0 unless both are positive.
double pressureAt(const MoleFractions& x, double w, double T, double V)
{
    return (T > 0 && V > 0) ? Globals::Pressure(x, w, T, V) : 0;
}

// Whether (T, V) is a state of the fluid on its spinodal that can be a critical point: T a
// spinodal temperature at V (the search gives none at or below the co-volume) and a positive,
// finite pressure (a spinodal of negative pressure is no critical point).
bool isSpinodalState(const MoleFractions& x, double w, double T, double V)
{
    const double P = pressureAt(x, w, T, V);
    return P > 0 && std::isfinite(P) && IsSpinodalTemperature(x, w, T, V);
}

// How near V the critical-point function must change sign for V to be its zero (relative): the
// seven digits shown are then the zero's.
constexpr double ZeroBracket = 1e-8;

// The critical-point function next to a molar volume whose spinodal temperature is T, on the
// branch of the spinodal through T: the spinodal temperature searched from T alone, and the
// determinant of the critical matrix (row `row` replaced) there, unflushed so that its sign tells
// also where the determinant routine reads 0.
struct BranchValue {
    double T = 0;
    double D = std::numeric_limits<double>::quiet_NaN();
};

BranchValue onBranch(const MoleFractions& x, double w, std::size_t row, double T, double V)
{
    BranchValue b;
    b.T = Globals::SpinDetSolution(x, w, T, V);
    if (b.T >= Globals::LowestSpinodalTemperature)
        b.D = Globals::stability::scaledDeterminant(Globals::CriticalMatrix(x, w, b.T, V, row));
    return b;
}

// Whether V, with its spinodal temperature T, is a zero of the critical-point function: the
// function changes sign across V, on one branch of the spinodal. A secant ends on a small step
// also where the function is huge and only its relative change small (next to the co-volume,
// or far apart from the guesses), on a value rounded to 0, or on a step of 0 between two equal
// values; and where the spinodal temperature jumps from one branch to another the function
// changes sign without a zero. Within so small a step a spinodal temperature changes by far less
// than the allowed 1e-4 unless it jumped.
bool changesSignOnBranch(const MoleFractions& x, double w, std::size_t row, double T, double V)
{
    const BranchValue below = onBranch(x, w, row, T, V * (1 - ZeroBracket));
    const BranchValue above = onBranch(x, w, row, T, V * (1 + ZeroBracket));
    const auto sameBranch = [T](double t) { return std::fabs(t - T) <= 1e-4 * T; };
    return sameBranch(below.T) && sameBranch(above.T) && Globals::stability::oppositeSigns(below.D, above.D);
}

// Whether a converged secant ended on a zero at a spinodal state.
bool isSpinodalZero(const MoleFractions& x, double w, std::size_t row, const Secant& s)
{
    return s.counter > Accepted && isSpinodalState(x, w, s.T, s.V) && changesSignOnBranch(x, w, row, s.T, s.V);
}

// Relative sizes of the null-vector components of the spinodal matrix at (T, V). On the spinodal
// the cofactor matrix is c u u^T, u the null vector, so the diagonal cofactors are c u_k^2. Each
// variable is scaled by its size (V for the molar volume, x_i for a mole number) before the
// components are compared.
std::vector<double> nullVectorWeights(const MoleFractions& x, double w, double T, double V)
{
    const Globals::Matrix C = Globals::stability::spinodalCofactors(Globals::SpinodalMatrix(x, w, T, V));
    const std::vector<std::int64_t> species = Globals::stability::presentSpecies(x);
    std::vector<double> weights(C.size());
    for (std::size_t k = 0; k < C.size(); ++k)
        weights[k] = std::sqrt(std::fabs(C[k][k])) / (k == 0 ? V : x[static_cast<std::size_t>(species[k])]);
    return weights;
}

// The determinant of the critical matrix is, on the spinodal and up to a non-zero factor, u_row
// times the cubic form sum F_ijk u_i u_j u_k. A zero that the search converged on is a critical
// point only where u_row is not negligible; otherwise `better` is the row of the largest component.
bool endedOnFalseZero(const MoleFractions& x, double w, std::size_t row, const Secant& s, std::size_t& better)
{
    if (s.counter <= Accepted || !(s.T > 0))
        return false;
    const std::vector<double> weights = nullVectorWeights(x, w, s.T, s.V);
    if (weights.empty())
        return false;
    const std::size_t r = std::min(row, weights.size() - 1);
    better = static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin());
    return !(weights[r] > NegligibleComponent * weights[better]);
}

// Now plus the time limit, saturated: a limit beyond the clock's range never ends the search, and
// one of 0 or less ends it after the first pass.
std::chrono::steady_clock::time_point deadlineAfter(std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    if (limit <= std::chrono::milliseconds::zero())
        return now;
    const auto room = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - now);
    return limit < room ? now + limit : Clock::time_point::max();
}

CriticalPoint pointOf(const MoleFractions& x, double w, const Secant& s, bool found)
{
    CriticalPoint point;
    point.V = s.V;
    point.T = s.T;
    point.counter = s.counter;
    point.P = pressureAt(x, w, s.T, s.V);
    point.found = found;
    return point;
}

}  // namespace

bool IsSpinodalTemperature(const MoleFractions& x, double w, double T, double V)
{
    if (!(T > 0))
        return false;
    using Globals::stability::Definiteness;
    const Definiteness above = Globals::stability::definiteness(Globals::SpinodalMatrix(x, w, T * (1 + JustAside), V));
    const Definiteness below = Globals::stability::definiteness(Globals::SpinodalMatrix(x, w, T * (1 - JustAside), V));
    return above == Definiteness::Positive && below == Definiteness::NotPositive;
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
    Secant s;
    s.V = Vc;
    s.T = Globals::SpinodalTemperature(x, w, Vc, Globals::CriticalPointGuesses);
    s.counter = PureFluid;
    return pointOf(x, w, s, isSpinodalState(x, w, s.T, s.V));
}

CriticalPoint CriticalPointSearch(const MoleFractions& x, double w, double V1, double V2,
                                  std::chrono::milliseconds timeLimit)
{
    const auto deadline = deadlineAfter(timeLimit);
    const Globals::ZeroFunctionResult first = Globals::ZeroFunction(x, w, V1);
    const Globals::ZeroFunctionResult second = Globals::ZeroFunction(x, w, V2);
    // The guess with the larger critical-point function is the current point (V1 on a tie).
    const bool firstIsCurrent = std::fabs(first.D) >= std::fabs(second.D);
    Secant s;
    s.V = firstIsCurrent ? V1 : V2;
    s.D = firstIsCurrent ? first.D : second.D;
    s.Vprev = firstIsCurrent ? V2 : V1;
    s.Dprev = firstIsCurrent ? second.D : first.D;

    // The critical matrix with its last row replaced, as long as its zeros are critical points.
    const Secant start = s;
    std::size_t row = Globals::CriticalMatrixLastRow;
    s = secantSearch(x, w, row, s, PassLimit + 1, deadline);
    std::int64_t passesLeft = PassLimit + 1 - s.passes;
    std::size_t better = 0;
    if (!endedOnFalseZero(x, w, row, s, better))
        return pointOf(x, w, s, isSpinodalZero(x, w, row, s));

    // A false zero: the replaced row's variable takes no part in the spinodal's null vector
    // there. The search starts again from the first guesses with the row of the largest component
    // there replaced, kept for the rest of that search so that the function it follows stays
    // continuous: once with the guess of the smaller value as the current point, then with the
    // guess of the larger one, as before. Each row is tried once; a search that stops on a false
    // zero of its own row names the next. The passes of all searches count against one limit.
    // The last row, replaced by the first search (0 for an empty fluid, whose search never
    // reaches here).
    const std::size_t last = std::max<std::size_t>(Globals::stability::presentSpecies(x).size(), 1) - 1;
    std::vector<std::size_t> tried{last, better};
    std::vector<std::size_t> rows{better};
    for (std::size_t next = 0; next < rows.size(); ++next) {
        row = rows[next];
        for (const bool nearerFirst : {true, false}) {
            if (passesLeft <= 0)
                return pointOf(x, w, s, false);
            s = start;
            s.D = Globals::ZeroFunction(x, w, s.V, row).D;
            s.Dprev = Globals::ZeroFunction(x, w, s.Vprev, row).D;
            if (nearerFirst != (std::fabs(s.D) < std::fabs(s.Dprev))) {
                std::swap(s.V, s.Vprev);
                std::swap(s.D, s.Dprev);
            }
            s = secantSearch(x, w, row, s, passesLeft, deadline, FarBeyondGuesses * std::max(V1, V2));
            passesLeft -= s.passes;
            if (endedOnFalseZero(x, w, row, s, better)) {
                if (std::find(tried.begin(), tried.end(), better) == tried.end()) {
                    tried.push_back(better);
                    rows.push_back(better);
                }
            } else if (isSpinodalZero(x, w, row, s)) {
                return pointOf(x, w, s, true);
            }
        }
    }
    return pointOf(x, w, s, false);
}

std::vector<AnalysisRow> AnalysisTable(const MoleFractions& x, double w)
{
    const double start = Globals::bMixture(x, w) + 4;
    // The scan starts at the integer part of b + 4; a co-volume beyond the range where every
    // integer is a double (or not a number) gives no table.
    if (!(std::fabs(start) < 9.0e15))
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
