#pragma once
// The homogenization window: the bubble-point (Liquid mode) or dew-point (Vapour mode)
// pressure of the bulk fluid at a given temperature, or its temperature at a given pressure,
// from an ideal first approach refined by an iteration on equal fugacities.
#include "windows/common/ListBox.h"
#include "windows/common/WindowBase.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdint>

class BubbleDewPoint : public WindowBase {
    Q_OBJECT
public:
    BubbleDewPoint();
    static BubbleDewPoint* instance() { return windowInstance<BubbleDewPoint>(); }

private:
    void RadioButtonTh_Action();
    void dataEntryTh_TextChange();
    void RadioButtonPh_Action();
    void dataEntryPh_TextChange();
    void calculate_Action();
    void Vapour1_Action();
    void Liquid1_Action();
    void ListBoxPhaseX_CellClick(int row);
    void ListBoxPhaseX_CellTextChange(int row);
    void ListBoxPhaseY_CellClick(int row);
    void ListBoxPhaseY_CellTextChange(int row);
    void FirstApproach_Action();
    void Clear_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void ScrollBar1_ValueChanged(int value);
    void Event_Resizing();
    void Event_Activate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Empties what a change of input makes stale; withModes also unselects the phase mode.
    void HomogenizationReset(bool withModes);
    // Removes every row of the eight result lists.
    void EmptyResultLists();
    // Labels naming the quantity sought and its unit.
    void SoughtLabels(const QString& quantity, const QString& unit);
    // 1 in Vapour mode (dew point), else 0 (Liquid mode, or no mode chosen).
    std::int64_t PhaseFlag() const;

    QWidget* Rectangle1;
    QGroupBox* GroupBox6;
    QRadioButton* RadioButtonTh;
    QLineEdit* dataEntryTh;
    QLabel* StaticText3;
    QRadioButton* RadioButtonPh;
    QLineEdit* dataEntryPh;
    QLabel* StaticText4;
    QPushButton* calculate;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox7;
    QRadioButton* Vapour1;
    QRadioButton* Liquid1;
    QLabel* CanvasLiquid;
    QLabel* MolarVolume;
    QLabel* Compositions;
    QLabel* PhaseX1;
    QLabel* PhaseY1;
    QGroupBox* GroupBox5;
    QLabel* Homogen;
    QLineEdit* dataEntry2;
    QLabel* Composition;
    QLabel* PhaseX;
    QLabel* PhaseY;
    ListBox* ListBoxPhaseX;
    ListBox* ListBoxPhaseY;
    QLabel* Dimension;
    QLabel* Homogen2;
    QLabel* Answer;
    QLabel* Dimension2;
    ListBox* ListBoxVmX;
    ListBox* ListBoxVmY;
    ListBox* ListBoxPhaseX1;
    ListBox* ListBoxPhaseY1;
    QLabel* Fugacity;
    ListBox* ListBoxPhaseX2;
    ListBox* ListBoxPhaseY2;
    QPushButton* FirstApproach;
    QFrame* RoundRectangle1;
    QLabel* ResultText;
    QLabel* Density;
    ListBox* ListBoxDX;
    ListBox* ListBoxDY;
    QLabel* StaticText5;
    QPushButton* Clear;
    QLabel* Homogen3;
    QRadioButton* Kelvin;
    QRadioButton* Celsius;
    QLabel* CanvasVapour;
    QScrollBar* ScrollBar1;
};
