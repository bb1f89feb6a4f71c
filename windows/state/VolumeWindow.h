#pragma once
// Molar volumes: the three roots of the cubic equation of state at a typed pressure and
// temperature, offered as three radio buttons, with the molar volume and density of the
// root the user picks.
#include "windows/common/WindowBase.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class VolumeWindow : public WindowBase {
    Q_OBJECT
public:
    VolumeWindow();
    static VolumeWindow* instance() { return windowInstance<VolumeWindow>(); }

    // Controls, in design order.
    QLabel* Pressure;
    QLabel* Temperature;
    QLineEdit* dataEntry;   // pressure, MPa
    QLineEdit* dataEntry1;  // temperature, in the selected unit
    QPushButton* calculate;
    QLabel* StaticText3;    // unit of the temperature field
    QLabel* StaticText4;
    QGroupBox* GroupBox1;
    QRadioButton* Kelvin;
    QRadioButton* Celsius;
    QGroupBox* GroupBox2;
    QRadioButton* Choice0;
    QRadioButton* Choice1;
    QRadioButton* Choice2;
    QPushButton* Clear;
    QLabel* StaticText1;
    QPushButton* Excesses;
    QLabel* StaticText7;
    QLabel* DensityResult;
    QLabel* Density;
    QLabel* StaticText12;
    QLabel* MolarVolume;
    QLabel* Result;
    QFrame* Line1;

    void dataEntry_TextChange();
    void dataEntry1_TextChange();
    void calculate_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void Choice0_Action();
    void Choice1_Action();
    void Choice2_Action();
    void Clear_Action();
    void Excesses_Action();

protected:
    void Event_Activate() override;

private:
    QList<QRadioButton*> choices() const { return {Choice0, Choice1, Choice2}; }
    void resetResults();
    void chooseRoot(int k);
};
