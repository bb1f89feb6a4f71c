#pragma once
// Pressures: the pressure of the current fluid at a typed molar volume and temperature.
// The molar volume is handed on to the isochore window through Globals::MolarVolumes[0].
#include "windows/common/WindowBase.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class PressureWindow : public WindowBase {
    Q_OBJECT
public:
    PressureWindow();
    static PressureWindow* instance() { return windowInstance<PressureWindow>(); }

    // Controls, in design order.
    QLabel* MolarVolume;
    QLabel* Temperature;
    QLineEdit* dataEntry;   // molar volume, cm3/mol
    QLineEdit* dataEntry1;  // temperature, in the selected unit
    QPushButton* calculate;
    QLabel* StaticText1;
    QLabel* StaticText3;    // unit of the temperature field
    QGroupBox* GroupBox1;
    QRadioButton* Celsius;
    QRadioButton* Kelvin;
    QPushButton* Clear;
    QPushButton* PushButton1;
    QLabel* StaticText4;
    QLabel* Result;
    QLabel* Pressure;
    QFrame* Line1;

    void calculate_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void dataEntry_TextChange();
    void dataEntry1_TextChange();
    void Clear_Action();
    void PushButton1_Action();

protected:
    void Event_Activate() override;
};
