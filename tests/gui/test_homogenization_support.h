#pragma once
// What the tests of the homogenization window share: a fresh window over a fresh shared
// state, and what both phase-equilibrium windows' tests share.
#include "PhaseEquilibriumTestSupport.h"

#include "windows/homogenization/BubbleDewPoint.h"

namespace Homogenization::Test {

using namespace PhaseEquilibrium::Test;

inline BubbleDewPoint* openWindow()
{
    Globals::initialise();
    BubbleDewPoint* window = BubbleDewPoint::instance();
    Gui::activate(window);
    return window;
}

inline void closeWindow(QWidget* window) { Gui::close(window); }

} // namespace Homogenization::Test
