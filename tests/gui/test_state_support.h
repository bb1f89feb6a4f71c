#pragma once
// What the tests of the molar-volume, pressure, isochore, temperature and excess windows
// share: opening windows as the procedure chooser does, closing them as the user does, and
// the equation of state worked out by hand (bisection), independently of the model's solvers.
#include "GuiTestSupport.h"

#include "windows/common/WindowBase.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace State {

using Gui::clickIndicator;
using Gui::closeAll;
using Gui::open;

// What a user does to one control: types the text into the named field, or presses the
// named button.
inline void act(QWidget* window, const QString& name, const QString& text = {})
{
    if (auto* field = window->findChild<QLineEdit*>(name))
        Gui::type(field, text);
    else if (auto* button = window->findChild<QAbstractButton*>(name))
        Gui::click(button);
    else
        qWarning("control %s not found", qPrintable(name));
}

// Types the two inputs and presses "calculate"; given a unit button's name, presses it first.
inline void calculate(QWidget* window, const QString& dataEntry, const QString& dataEntry1, const QString& unit = {})
{
    if (!unit.isEmpty())
        act(window, unit);
    act(window, QStringLiteral("dataEntry"), dataEntry);
    act(window, QStringLiteral("dataEntry1"), dataEntry1);
    act(window, QStringLiteral("calculate"));
}

inline constexpr double R = 8.314472;

// P = R T/(V - b) - a/(sqrt(T) V (V + b)), with a and b of the mixture from the mixing rules.
inline double eosPressure(const MoleFractions& x, double w, double T, double V)
{
    const double a = Globals::aMixture(x, w, T);
    const double b = Globals::bMixture(x, w);
    return (R * T) / (V - b) - a / ((std::sqrt(T) * V) * (V + b));
}

// Root of f between lo and hi (f(lo) and f(hi) of opposite signs), by bisection.
template <class F>
double bisect(F f, double lo, double hi)
{
    const bool lowNegative = f(lo) < 0;
    for (int i = 0; i < 300; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi)
            break;
        if ((f(mid) < 0) == lowNegative)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi);
}

// The real molar volumes at (T, P), ascending: the zeros of the equation of state multiplied
// by sqrt(T) V (V - b)(V + b), P sqrt(T) (V - b) V (V + b) - R T sqrt(T) V (V + b) + a (V - b),
// found as sign changes on a fine grid over both signs of V and refined by bisection.
inline std::vector<double> eosRoots(const MoleFractions& x, double w, double T, double P)
{
    const double a = Globals::aMixture(x, w, T);
    const double b = Globals::bMixture(x, w);
    const double s = std::sqrt(T);
    const auto g = [&](double V) { return P * s * (V - b) * V * (V + b) - R * T * s * V * (V + b) + a * (V - b); };
    std::vector<double> grid;
    for (double V = 1e-3; V < 1e8; V *= 1.0005) {
        grid.push_back(V);
        grid.push_back(-V);
    }
    std::sort(grid.begin(), grid.end());
    std::vector<double> roots;
    for (std::size_t i = 1; i < grid.size(); ++i)
        if ((g(grid[i - 1]) < 0) != (g(grid[i]) < 0))
            roots.push_back(bisect(g, grid[i - 1], grid[i]));
    return roots;
}

// The temperature (K) at which the equation of state gives P at V, by bisection on [lo, hi].
inline double eosTemperature(const MoleFractions& x, double w, double P, double V, double lo, double hi)
{
    return bisect([&](double T) { return eosPressure(x, w, T, V) - P; }, lo, hi);
}

inline bool near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::max(std::fabs(expected), 1e-300);
}

}  // namespace State
