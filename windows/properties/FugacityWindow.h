#pragma once
// Fugacities: the three roots of the equation of state at a typed pressure and temperature,
// and for the chosen root its molar volume, density and the fugacity and fugacity
// coefficient of every species present.
#include "windows/properties/RootWindow.h"

class FugacityWindow : public RootWindow {
    Q_OBJECT
public:
    FugacityWindow();
    static FugacityWindow* instance() { return windowInstance<FugacityWindow>(); }

    QGroupBox* GroupBox3 = nullptr;
    ListBox* ListBox1 = nullptr;  // species, fugacity (MPa), fugacity coefficient
    QLabel* ResultV = nullptr;    // molar volume of the chosen root

protected:
    void Event_Activate() override;
    void resultReset() override;
    void showRoot(int k) override;
};
