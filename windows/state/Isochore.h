#pragma once
// The isochore: pressures of the current fluid at the molar volume Globals::MolarVolumes[0]
// over a range of temperatures in °C, as a table and as a text file.
#include "windows/common/ListBox.h"
#include "windows/common/WindowBase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Isochore : public WindowBase {
    Q_OBJECT
public:
    Isochore();
    static Isochore* instance() { return windowInstance<Isochore>(); }

    // Controls, in design order.
    ListBox* ListBox1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QPushButton* calculate;
    QLineEdit* minimum;   // °C
    QLineEdit* maximum;   // °C
    QLineEdit* interval;  // temperature step, K
    QLabel* StaticText4;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QLabel* MolarVolume;
    QLabel* StaticText7;
    QLabel* ResultV;      // molar volume, cm3/mol
    QLabel* MolarVolume1;
    QLabel* StaticText9;
    QLabel* ResultV1;     // density, g/cm3
    QPushButton* Export;

    void calculate_Action();
    void minimum_TextChange();
    void maximum_TextChange();
    void interval_TextChange();
    void Export_Action();

protected:
    void Event_Activate() override;

private:
    // The three fields as numbers: tmin and tmax in °C, step in K.
    struct Range {
        double tmin, tmax, step;
    };
    Range typedRange() const;
};
