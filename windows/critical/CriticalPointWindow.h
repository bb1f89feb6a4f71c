#pragma once
// Critical points: the pseudo-critical conditions of the current fluid (recomputed at every
// activation), the critical point found by a secant search on the molar volume along the
// spinodal, and the buttons that open the analysis table and the explanation page.
#include "windows/common/WindowBase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class CriticalPointWindow : public WindowBase {
    Q_OBJECT
public:
    CriticalPointWindow();
    static CriticalPointWindow* instance() { return windowInstance<CriticalPointWindow>(); }

    // Controls, in design order.
    QLabel* ResultPseudoV;   // pseudo-critical molar volume, cm3/mol
    QLabel* ResultPseudoT;   // pseudo-critical temperature, K
    QLabel* ResultPseudoP;   // pseudo-critical pressure, MPa
    QGroupBox* GroupBox1;
    QLabel* Homogen;
    QLabel* Homogen1;
    QLabel* VcmText1;
    QLabel* VcmText2;
    QLineEdit* dataEntry1;   // first guess V1, cm3/mol
    QLineEdit* dataEntry2;   // first guess V2, cm3/mol
    QLabel* MolarVolume;
    QPushButton* calculate;
    QLabel* Temperature;
    QLabel* StaticText5;
    QGroupBox* GroupBox2;    // only the frame around the unit buttons
    QLabel* Pressure;
    QLabel* ResultV;         // critical molar volume, cm3/mol
    QLabel* StaticText6;
    QLabel* StaticText8;     // unit of ResultT
    QLabel* ResultT;         // critical temperature
    QLabel* ResultP;         // critical pressure, MPa
    QLabel* Homogen11;
    QRadioButton* Celsius;
    QRadioButton* Kelvin;
    QLabel* Label01;
    QLabel* StaticText10;
    QLabel* StaticText11;
    QLabel* PseudoV;
    QPushButton* Analysis;
    QLabel* StaticText12;
    QLabel* PseudoT;
    QLabel* PseudoP;
    QLabel* VcmText;
    QLabel* KelvinText;
    QLabel* MPaText;
    QPushButton* pseudo;
    QLabel* Label1;
    QLabel* Canvas1;
    QLabel* Canvas2;
    QLabel* Canvas3;
    QLabel* Canvas4;
    QLabel* Label2;

    void dataEntry1_TextChange();
    void dataEntry2_TextChange();
    void calculate_Action();
    void Celsius_Action();
    void Kelvin_Action();
    void Analysis_Action();
    void pseudo_Action();

protected:
    // The pseudo-critical conditions and the two first guesses, for the fluid of the moment.
    void Event_Activate() override;

private:
    void clearResults();
};
