#pragma once
// Chemical potentials: the three roots of the equation of state of the salt-free fluid at a
// typed pressure and temperature, and for the chosen root its molar volume, the density of
// the bulk fluid and the chemical potential of every species present in it.
#include "windows/properties/RootWindow.h"

class ChemPotWindow : public RootWindow {
    Q_OBJECT
public:
    ChemPotWindow();
    static ChemPotWindow* instance() { return windowInstance<ChemPotWindow>(); }

    QLabel* StaticText10 = nullptr;  // heading "Partial Derivative"
    QLabel* StaticText11 = nullptr;  // standard state and data source
    QLabel* StaticText12 = nullptr;  // literature reference
    QGroupBox* GroupBox3 = nullptr;
    ListBox* ListBox1 = nullptr;     // species, chemical potential (J/mol)
    QLabel* Canvas1 = nullptr;       // the definition of the chemical potential
    QLabel* Result = nullptr;        // molar volume of the chosen root

protected:
    // The fluid without its salt: NaCl enters the equation of state through the salinity of
    // the water, not as a species of its own.
    MoleFractions rootComposition() const override;
    void Event_Activate() override;
    void resultReset() override;
    void showRoot(int k) override;
};
