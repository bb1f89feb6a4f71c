#pragma once
// What the tests of the homogenization window share: a fresh window over a fresh shared
// state, bulk fluids by their parts, and the lists by name.
#include "GuiTestSupport.h"

#include "windows/homogenization/BubbleDewPoint.h"

#include <initializer_list>
#include <utility>

namespace Homogenization::Test {

inline BubbleDewPoint* openWindow()
{
    Globals::initialise();
    BubbleDewPoint* window = BubbleDewPoint::instance();
    Gui::activate(window);
    return window;
}

inline void closeWindow(QWidget* window) { Gui::close(window); }

inline MoleFractions fluid(std::initializer_list<std::pair<Species, double>> parts)
{
    MoleFractions x{};
    for (auto [species, fraction] : parts)
        x[Globals::index(species)] = fraction;
    return x;
}

inline ListBox* list(QWidget* window, const char* name) { return Gui::control<ListBox>(window, name); }

} // namespace Homogenization::Test
