#pragma once
// Thermodynamics: the three roots of the equation of state at a typed pressure and
// temperature, and for the chosen root its molar volume, density and one function of the
// mixture, the one the procedure chooser left in Globals::thermo: 1 internal energy U,
// 2 enthalpy H, 3 entropy S, 4 Helmholtz energy A, 5 Gibbs energy G.
#include "windows/properties/RootWindow.h"

class ThermodynamicsWindow : public RootWindow {
    Q_OBJECT
public:
    ThermodynamicsWindow();
    static ThermodynamicsWindow* instance() { return windowInstance<ThermodynamicsWindow>(); }

    QLabel* StaticText10 = nullptr;     // heading of the definition picture
    QLabel* StaticText12 = nullptr;     // literature reference
    QLabel* StaticText15 = nullptr;     // standard state and data source
    QLabel* CanvasEntropy = nullptr;    // definition pictures, one shown at a time
    QLabel* CanvasHelmholtz = nullptr;
    QLabel* CanvasEnergy = nullptr;
    QLabel* CanvasEnthalpy = nullptr;
    QLabel* CanvasGibbs = nullptr;
    QLabel* ResultV = nullptr;          // molar volume of the chosen root
    QLabel* ParameterText = nullptr;    // name of the function
    QLabel* StaticText9 = nullptr;      // unit of the function
    QLabel* Result1 = nullptr;          // value of the function

protected:
    // Every activation empties the roots (the chosen function may have changed meanwhile)
    // and shows the name, unit and definition of the function now chosen.
    void Event_Activate() override;
    void resultReset() override;
    void showRoot(int k) override;
};
