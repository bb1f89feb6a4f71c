#pragma once
// Spinodals: the spinodal temperature (the stability limit) of the current fluid at a typed
// molar volume, and the pressure there. The unit buttons show the temperature stored last,
// by any window.
#include "windows/common/WindowBase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class SpinodalWindow : public WindowBase {
    Q_OBJECT
public:
    SpinodalWindow();
    static SpinodalWindow* instance() { return windowInstance<SpinodalWindow>(); }

    // Controls, in design order.
    QLabel* StaticText1;
    QPushButton* calculate;
    QLabel* StaticText2;     // unit of the molar volume
    QLabel* StaticText5;
    QLabel* StaticText6;
    QLabel* StaticText8;
    QLabel* MolarVolume;
    QLineEdit* dataEntry;    // molar volume, cm3/mol
    QPushButton* Clear;
    QLabel* Canvas1;
    QLabel* Canvas2;
    QLabel* Canvas3;
    QLabel* Canvas4;
    QGroupBox* GroupBox1;
    QRadioButton* Celsius;
    QRadioButton* Kelvin;
    QLabel* ResultT;         // spinodal temperature
    QLabel* Temperature;
    QLabel* StaticText4;     // unit of ResultT
    QLabel* Pressure;
    QLabel* ResultP;         // spinodal pressure, MPa
    QLabel* StaticText10;

    void calculate_Action();
    void dataEntry_TextChange();
    void Clear_Action();
    void Celsius_Action();
    void Kelvin_Action();

protected:
    void Event_Activate() override;
};
