#pragma once
// The procedure chooser: fourteen calculation procedures as one group of radio buttons and
// "next", which opens the window of the chosen procedure. The five thermodynamic functions
// share one window, told which function to show through Globals::thermo.
#include "windows/common/WindowBase.h"

#include <array>

class QRadioButton;

class Start3Window : public WindowBase {
    Q_OBJECT
public:
    Start3Window();
    static Start3Window* instance() { return windowInstance<Start3Window>(); }

private:
    void PushButton1_Action();
    // The five thermodynamic functions store their code (1 U, 2 H, 3 S, 4 A, 5 G) as soon as
    // they are pressed, for the window that shows them.
    void InternalEnergy_Action();
    void Enthalpy_Action();
    void Entropy_Action();
    void HelmholtzEnergy_Action();
    void GibbsEnergy_Action();

    // A procedure: its radio button and the access of its window (null while that window
    // is not part of the program yet).
    struct Procedure {
        QRadioButton* choice;
        QWidget* (*window)();
    };
    std::array<Procedure, 14> m_procedures{};
};
