/*
 * Lists the critical-point function of the current fluid, row by row over molar volumes, in a
 * four-column table. Each activation empties the table and writes its headings. Each press of
 * "calculate" adds the rows that Critical::AnalysisTable returns for Globals::fraction and
 * Globals::massNaCl.
 */
#include "windows/critical/MathAnal.h"

#include "model/Globals.h"
#include "stability/CriticalSearch.h"
#include "windows/common/BusyCursor.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"

using namespace Controls;

MathAnal::MathAnal()
    : WindowBase(QStringLiteral("Mathematical Analysis Critical Point"), 500, 280)
{
    QWidget* c = content();
    // The table has four columns, one for each value that calculate_Action writes in a row: molar
    // volume, spinodal temperature, pressure and the critical-point function.
    ListBox1 = new ListBox(c, "ListBox1", {20, 58, 460, 180}, {25, 25, 25, 25}, Controls::font(pt(14)));
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setVerticalGridLines();
    calculate = button(c, "calculate", QStringLiteral("calculate"), {195, 20, 100, 30}, pt(16));
    StaticText1 = label(c, "StaticText1", QStringLiteral("*"), {305, 20, 15, 15});
    StaticText2 = label(c, "StaticText2",
                        QStringLiteral("* calculation time may be extensive for multi-component fluid systems"),
                        {20, 244, 385, 20}, italic(12));
    setDefaultButton(calculate);

    connect(calculate, &QPushButton::clicked, this, &MathAnal::calculate_Action);
}

// Each press appends its 250 rows after those already listed; a molar volume without a
// spinodal temperature keeps its row, with "-" for what it does not have.
void MathAnal::calculate_Action()
{
    // The busy cursor is held until the function returns, so it stays up for the whole table
    // computation.
    const BusyCursor busy;
    const QString none = QStringLiteral("-");
    for (const Critical::AnalysisRow& r : Critical::AnalysisTable(Globals::fraction, Globals::massNaCl)) {
        const int row = ListBox1->addRow();
        ListBox1->setCell(row, 0, numberText(r.V));
        ListBox1->setCell(row, 1, r.found ? numberText(r.T) : none);
        ListBox1->setCell(row, 2, r.found ? numberText(r.P) : none);
        ListBox1->setCell(row, 3, r.found ? numberText(r.Z) : none);
    }
}

void MathAnal::Event_Activate()
{
    // Emptying the rows here means a reopened window never shows rows left from an earlier fluid.
    ListBox1->removeAllRows();
    ListBox1->setHeadings({QStringLiteral("Molar Volume"), QStringLiteral("Temp. Spinodal"),
                           QStringLiteral("Pressure"), QStringLiteral("Zero Funktion")});
}
