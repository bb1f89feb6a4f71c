#pragma once
// The analysis of the critical-point function: spinodal temperature, pressure and the
// critical-point function of the current fluid over 250 molar volumes above the co-volume,
// so that the user can follow the function along the spinodal without the secant search.
#include "windows/common/ListBox.h"
#include "windows/common/WindowBase.h"

#include <QLabel>
#include <QPushButton>

class MathAnal : public WindowBase {
    Q_OBJECT
public:
    MathAnal();
    static MathAnal* instance() { return windowInstance<MathAnal>(); }

    // Controls, in design order.
    ListBox* ListBox1;
    QPushButton* calculate;
    QLabel* StaticText1;
    QLabel* StaticText2;

    void calculate_Action();

protected:
    void Event_Activate() override;
};
