#pragma once
// The liquid-vapour equilibrium window: the pressure, volume fractions, molar volumes,
// densities, compositions and fugacities of a liquid-like phase X and a vapour-like phase Y
// into which the bulk fluid splits at a given temperature and bulk molar volume, from an
// editable ideal first approach refined by an iteration on the pressure.
#include "windows/common/ListBox.h"
#include "windows/common/WindowBase.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

class LiquidVapourEq : public WindowBase {
    Q_OBJECT
public:
    LiquidVapourEq();
    static LiquidVapourEq* instance() { return windowInstance<LiquidVapourEq>(); }

private:
    void calculate_Action();
    bool ListBoxPhaseX_CellClick(int row);
    void ListBoxPhaseX_CellTextChange(int row);
    bool ListBoxPhaseY_CellClick(int row);
    void ListBoxPhaseY_CellTextChange(int row);
    void Celsius_Action();
    void dataEntry_TextChange();
    void dataEntry1_TextChange();
    void CalFirstApproach_Action();
    void Clear_Action();
    void Kelvin_Action();
    void ScrollBar1_ValueChanged(int value);
    void Event_Resizing();
    void Event_Activate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Empties the first approach and the results; inputs and shared state stay.
    void CommonReset();
    // Empties the start pressure, the start vapour fraction and the start compositions.
    void EmptyFirstApproach();
    // Removes every row of the ten result lists.
    void EmptyResultLists();

    QWidget* Rectangle1;
    QPushButton* calculate;
    QLabel* MolarVolume;
    QLabel* Compositions;
    QLabel* PhaseX1;
    QLabel* PhaseY1;
    QGroupBox* FirstApproach;
    QLabel* Pstart;
    QLineEdit* dataEntry2;
    QLabel* Composition;
    QLabel* PhaseX;
    QLabel* PhaseY;
    ListBox* ListBoxPhaseX;
    ListBox* ListBoxPhaseY;
    QLabel* Dimension;
    QLabel* FracStart;
    QLineEdit* dataEntry3;
    QLabel* ResultPressure;
    QLabel* Answer;
    QLabel* Dimension2;
    ListBox* ListBoxVmX;
    ListBox* ListBoxVmY;
    ListBox* ListBoxPhaseX1;
    ListBox* ListBoxPhaseY1;
    QLabel* Fugacity;
    ListBox* ListBoxPhaseX2;
    ListBox* ListBoxPhaseY2;
    QLabel* MolarVolume1;
    QLabel* Temperature;
    QGroupBox* GroupBox1;
    QRadioButton* Celsius;
    QLineEdit* dataEntry;
    QLineEdit* dataEntry1;
    QLabel* StaticText1;
    QLabel* StaticText3;
    QLabel* ResultFraction;
    ListBox* ListBoxFracX;
    ListBox* ListBoxFracY;
    QPushButton* CalFirstApproach;
    QFrame* RoundRectangle1;
    QLabel* ResultText;
    QLabel* Density;
    ListBox* ListBoxDX;
    ListBox* ListBoxDY;
    QLabel* StaticText4;
    QPushButton* Clear;
    QLabel* Homogen3;
    QRadioButton* Kelvin;
    QScrollBar* ScrollBar1;
};
