#pragma once
// The composition window: the salinity and the mole fractions of the fourteen molecular
// species, the running sum, "next" (accept the composition and go on to the procedures),
// "clear" and "bulk composition".
#include "windows/common/WindowBase.h"

#include <array>
#include <cstddef>

class QLabel;
class QLineEdit;

class Start2Window : public WindowBase {
    Q_OBJECT
public:
    Start2Window();
    static Start2Window* instance() { return windowInstance<Start2Window>(); }

private:
    void NaClnumber_TextChange();
    // The fourteen fraction fields share one handler; `species` is the field's entry.
    void number_TextChange(std::size_t species);
    void continue2_Action();
    void Clear_Action();
    void PushButton1_Action();

    void showSum();

    std::array<QLineEdit*, 15> m_number{};  // NaClnumber, H2Onumber, ... in species order
    QLabel* m_Sum = nullptr;
};
