#pragma once
// Temperatures: the temperature at which the current fluid has a typed pressure at a typed
// molar volume. The unit buttons show the temperature stored last, by any window.
#include "windows/common/WindowBase.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class TemperatureWindow : public WindowBase {
    Q_OBJECT
public:
    // The procedure chooser shows the window after asking for it.
    static constexpr bool createdHidden = true;

    TemperatureWindow();
    static TemperatureWindow* instance() { return windowInstance<TemperatureWindow>(); }

    // Controls, in design order.
    QLabel* MolarVolume;
    QLabel* Pressure;
    QLineEdit* dataEntry;   // molar volume, cm3/mol
    QLineEdit* dataEntry1;  // pressure, MPa
    QPushButton* calculate;
    QLabel* StaticText1;
    QLabel* StaticText3;
    QPushButton* Clear;
    QGroupBox* GroupBox1;
    QRadioButton* Kelvin;
    QRadioButton* Celsius;
    QLabel* StaticText4;    // unit of the result
    QLabel* Result;
    QLabel* Temperature;
    QFrame* Line1;

    void calculate_Action();
    void Clear_Action();
    void Kelvin_Action();
    void Celsius_Action();

protected:
    void Event_Activate() override;

private:
    void showStoredTemperature();
};
