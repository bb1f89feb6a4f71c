#pragma once
// What the tests of the homogenization window share: a fresh window over a fresh shared
// state, and what both phase-equilibrium windows' tests share.
#include "PhaseEquilibriumTestSupport.h"

#include "windows/homogenization/BubbleDewPoint.h"

namespace Homogenization::Test {

using namespace PhaseEquilibrium::Test;

// The eight result lists, which a first approach, a reset and "No solution" empty.
inline const QStringList ResultLists = {"ListBoxVmX", "ListBoxDX", "ListBoxPhaseX1", "ListBoxPhaseX2",
                                        "ListBoxVmY", "ListBoxDY", "ListBoxPhaseY1", "ListBoxPhaseY2"};
inline const QStringList StartLists = {"ListBoxPhaseX", "ListBoxPhaseY"};

inline BubbleDewPoint* openWindow()
{
    Globals::initialise();
    BubbleDewPoint* window = BubbleDewPoint::instance();
    Gui::activate(window);
    return window;
}

inline void closeWindow(QWidget* window) { Gui::close(window); }

} // namespace Homogenization::Test
