#pragma once
// What the tests of the liquid-vapour window share: a fresh window over a fresh shared state,
// its messages and lists, its inputs typed and its one-row lists read back; and what both
// phase-equilibrium windows' tests share.
#include "PhaseEquilibriumTestSupport.h"

#include "windows/liquid_vapour/LiquidVapourEq.h"

#include <cmath>

namespace LiquidVapour::Test {

using namespace PhaseEquilibrium::Test;

inline const QString Trivial = QStringLiteral("Possible trivial solution, optional: adjust First Approach and try again");
inline const QString FractionText = QStringLiteral("The fractions must have a number between 0 and 1");

// The twelve lists emptied by every reset: the first-approach compositions and the results.
inline const QStringList StartLists = {"ListBoxPhaseX", "ListBoxPhaseY"};
inline const QStringList ResultLists = {"ListBoxFracX", "ListBoxFracY", "ListBoxVmX", "ListBoxVmY",
                                        "ListBoxDX", "ListBoxDY", "ListBoxPhaseX1", "ListBoxPhaseY1",
                                        "ListBoxPhaseX2", "ListBoxPhaseY2"};

inline LiquidVapourEq* openWindow()
{
    Globals::initialise();
    Globals::MolecularMasses();
    LiquidVapourEq* window = LiquidVapourEq::instance();
    Gui::activate(window);
    return window;
}

// The value of a one-row list.
inline double value(QWidget* window, const char* name) { return numberValue(list(window, name)->cell(0, 0)); }

// Types the inputs as the user does: bulk molar volume, temperature (in the selected unit).
inline void typeInputs(QWidget* window, const QString& volume, const QString& temperature)
{
    Gui::type(field(window, "dataEntry"), volume);
    Gui::type(field(window, "dataEntry1"), temperature);
}

// "calculate first approach", then "calculate".
inline void solve(QWidget* window)
{
    Gui::click(button(window, "CalFirstApproach"));
    Gui::click(button(window, "calculate"));
}

inline bool near(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(b); }

} // namespace LiquidVapour::Test
