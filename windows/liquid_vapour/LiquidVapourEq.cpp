/*
 * The liquid-vapour equilibrium window builds a scrolled page with fields for a bulk molar volume
 * and a temperature, an editable first approach, and lists for the results of both phases.
 * "calculate first approach" runs LiquidVapour::FirstApproach, which fills the shared state, then
 * copies its start pressure, start vapour share and phase compositions into the first-approach
 * controls. "calculate" reads the four numbers back from their fields and runs
 * LiquidVapour::Iterate and Judge, then shows either the result or a no-solution line. Any change
 * of the inputs or the unit empties the first approach and every result, so nothing shown can
 * belong to older inputs.
 */
#include "windows/liquid_vapour/LiquidVapourEq.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/PhaseEquilibrium.h"
#include "windows/common/ScrolledPage.h"
#include "windows/common/SpeciesLists.h"
#include "windows/common/Units.h"
#include "windows/liquid_vapour/LiquidVapour.h"

#include <QEvent>

#include <optional>

using LiquidVapour::Verdict;
using namespace SpeciesLists;

namespace {

// Height of the scrolled content: the window is never taller.
constexpr int ContentHeight = 835;

const QString MPa = QStringLiteral("MPa");
// Shared by the fallthrough of ResultLine and the early return of calculate_Action, so both show
// the same wording.
const QString NoSolution = QStringLiteral("No solution, adjust First Approach and try again");

// Judge never returns Solution when n is 0, so a solution line always reports at least 1
// iteration.
QString ResultLine(Verdict verdict, std::int64_t n)
{
    switch (verdict) {
    case Verdict::Solution:
        return QStringLiteral("Solution after ") + numberText(n) + QStringLiteral(" iterations");
    case Verdict::PossibleTrivial:
        return QStringLiteral("Possible trivial solution, optional: adjust First Approach and try again");
    case Verdict::FractionOutOfRange:
        return QStringLiteral("The fractions must have a number between 0 and 1");
    // Breaking out rather than returning here lets the single return after the switch also cover a
    // value outside the listed verdicts.
    case Verdict::NoSolution:
        break;
    }
    return NoSolution;
}

} // namespace

// The window opens 615 by 700. It can be resized between 400 and ContentHeight tall, and the
// scroll bar reaches the rest of the page.
LiquidVapourEq::LiquidVapourEq()
    : WindowBase(QStringLiteral("Liquid-Vapour Equilibrium"), 615, 700)
{
    using namespace Controls;
    setHeightRange(400, ContentHeight);
    QWidget* window = content();

    // Every control below is placed on this 600 by ContentHeight page. Scrolling moves the page,
    // not the controls one by one.
    Rectangle1 = ScrolledPage::page(window, 600, ContentHeight);

    calculate = button(Rectangle1, "calculate", QStringLiteral("calculate"), {20, 405, 100, 30}, pt(16));
    setDefaultButton(calculate);
    connect(calculate, &QPushButton::clicked, this, &LiquidVapourEq::calculate_Action);
    MolarVolume = label(Rectangle1, "MolarVolume", QStringLiteral("Molar Volume (cm3/mol)"), {20, 535, 155, 25});
    Compositions = label(Rectangle1, "Compositions", QStringLiteral("Composition"), {20, 605, 150, 25});
    PhaseX1 = label(Rectangle1, "PhaseX1", QStringLiteral("Phase X"), {180, 475, 60, 20});
    PhaseY1 = label(Rectangle1, "PhaseY1", QStringLiteral("Phase Y"), {390, 475, 60, 20});
    FirstApproach = groupBox(Rectangle1, "FirstApproach", QStringLiteral("First Approach"), {20, 170, 560, 220},
                             italic(16));
    Pstart = label(FirstApproach, "Pstart", QStringLiteral("Pressure"), {30, 195, 190, 25});
    dataEntry2 = field(FirstApproach, "dataEntry2", {265, 195, 100, 25});
    Composition = label(FirstApproach, "Composition", QStringLiteral("Composition"), {30, 258, 100, 25});
    PhaseX = label(FirstApproach, "PhaseX", QStringLiteral("Phase X"), {150, 258, 60, 25});
    PhaseY = label(FirstApproach, "PhaseY", QStringLiteral("Phase Y"), {370, 258, 60, 25});
    ListBoxPhaseX = speciesList(FirstApproach, "ListBoxPhaseX", {150, 283, 190, 80});
    connect(ListBoxPhaseX, &QTableWidget::cellClicked, this, &LiquidVapourEq::ListBoxPhaseX_CellClick);
    connect(ListBoxPhaseX, &QTableWidget::cellChanged, this, &LiquidVapourEq::ListBoxPhaseX_CellTextChange);
    ListBoxPhaseY = speciesList(FirstApproach, "ListBoxPhaseY", {370, 283, 190, 80});
    connect(ListBoxPhaseY, &QTableWidget::cellClicked, this, &LiquidVapourEq::ListBoxPhaseY_CellClick);
    connect(ListBoxPhaseY, &QTableWidget::cellChanged, this, &LiquidVapourEq::ListBoxPhaseY_CellTextChange);
    Dimension = label(FirstApproach, "Dimension", MPa, {375, 195, 50, 25});
    FracStart = label(FirstApproach, "FracStart", QStringLiteral("Volume fraction of vapour phase"), {30, 225, 220, 25});
    dataEntry3 = field(FirstApproach, "dataEntry3", {265, 225, 100, 25});
    ResultPressure = label(Rectangle1, "ResultPressure", QStringLiteral("Pressure"), {20, 440, 100, 25});
    Answer = label(Rectangle1, "Answer", QString(), {134, 440, 120, 25});
    Dimension2 = label(Rectangle1, "Dimension2", MPa, {264, 440, 70, 25});
    ListBoxVmX = valueList(Rectangle1, "ListBoxVmX", {180, 535, 190, 25});
    ListBoxVmY = valueList(Rectangle1, "ListBoxVmY", {390, 535, 190, 25});
    ListBoxPhaseX1 = speciesList(Rectangle1, "ListBoxPhaseX1", {180, 605, 190, 80});
    ListBoxPhaseY1 = speciesList(Rectangle1, "ListBoxPhaseY1", {390, 605, 190, 80});
    Fugacity = label(Rectangle1, "Fugacity", QStringLiteral("Fugacity (MPa)"), {20, 695, 150, 25});
    ListBoxPhaseX2 = speciesList(Rectangle1, "ListBoxPhaseX2", {180, 695, 190, 80});
    ListBoxPhaseY2 = speciesList(Rectangle1, "ListBoxPhaseY2", {390, 695, 190, 80});
    MolarVolume1 = label(Rectangle1, "MolarVolume1", QStringLiteral("Molar Volume"), {20, 55, 100, 25});
    Temperature = label(Rectangle1, "Temperature", QStringLiteral("Temperature"), {20, 95, 100, 25});
    // Kelvin_Action and Celsius_Action set the unit label, and kelvinFromField reads the Celsius
    // button to decide whether to convert the temperature field.
    GroupBox1 = groupBox(Rectangle1, "GroupBox1", QStringLiteral("unit"), {365, 60, 85, 65}, italic(12));
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {370, 100, 70, 20}, pt(12));
    connect(Celsius, &QRadioButton::clicked, this, &LiquidVapourEq::Celsius_Action);
    dataEntry = field(Rectangle1, "dataEntry", {125, 55, 110, 25});
    connect(dataEntry, &QLineEdit::textChanged, this, &LiquidVapourEq::dataEntry_TextChange);
    dataEntry1 = field(Rectangle1, "dataEntry1", {125, 95, 110, 25});
    connect(dataEntry1, &QLineEdit::textChanged, this, &LiquidVapourEq::dataEntry1_TextChange);
    StaticText1 = label(Rectangle1, "StaticText1", QStringLiteral("cm3/mol"), {245, 55, 80, 25});
    StaticText3 = label(Rectangle1, "StaticText3", Units::Kelvin, {245, 95, 80, 25});
    ResultFraction = label(Rectangle1, "ResultFraction", QStringLiteral("Volume Fraction"), {20, 500, 150, 25});
    ListBoxFracX = valueList(Rectangle1, "ListBoxFracX", {180, 500, 190, 25});
    ListBoxFracY = valueList(Rectangle1, "ListBoxFracY", {390, 500, 190, 25});
    CalFirstApproach = button(Rectangle1, "CalFirstApproach", QStringLiteral("calculate first approach"),
                              {205, 145, 170, 25});
    connect(CalFirstApproach, &QPushButton::clicked, this, &LiquidVapourEq::CalFirstApproach_Action);
    RoundRectangle1 = ScrolledPage::resultFrame(Rectangle1, {20, 790, 560, 25});
    ResultText = label(RoundRectangle1, "ResultText", QString(), {30, 793, 540, 19}, pt(12));
    Density = label(Rectangle1, "Density", QStringLiteral("Density (g/cm3)"), {20, 570, 150, 25});
    ListBoxDX = valueList(Rectangle1, "ListBoxDX", {180, 570, 190, 25});
    ListBoxDY = valueList(Rectangle1, "ListBoxDY", {390, 570, 190, 25});
    StaticText4 = wrappedLabel(Rectangle1, "StaticText4",
                               QStringLiteral("* The values in \"First Approach\" can be manually changed"),
                               {240, 365, 325, 20}, italic(12));
    Clear = button(Rectangle1, "Clear", QStringLiteral("clear"), {530, 60, 50, 25}, italic());
    connect(Clear, &QPushButton::clicked, this, &LiquidVapourEq::Clear_Action);
    Homogen3 = label(Rectangle1, "Homogen3",
                     QStringLiteral("Bubble-point and dew-point equilibrium, defined by a bulk molar volume"),
                     {20, 20, 520, 25}, pt(16));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {370, 80, 70, 20}, pt(12));
    // Kelvin is the start unit, matching the Units::Kelvin caption of StaticText3.
    Kelvin->setChecked(true);
    connect(Kelvin, &QRadioButton::clicked, this, &LiquidVapourEq::Kelvin_Action);
    // The unit pair takes its turn for the focus where its group box stands.
    setTabOrder(Celsius, Kelvin);

    // The scroll bar belongs to the window, not to the page, so it stays in place while the page
    // moves under it.
    ScrollBar1 = ScrolledPage::scrollBar(window, 600, ContentHeight, 700);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &LiquidVapourEq::ScrollBar1_ValueChanged);

    // Resizes of the content widget reach eventFilter, which refits the scroll bar.
    window->installEventFilter(this);
}

// ---- Inputs, unit and resets ---------------------------------------------------------------

void LiquidVapourEq::dataEntry_TextChange()
{
    // A new molar volume makes the first approach and any result stale.
    CommonReset();
}

void LiquidVapourEq::dataEntry1_TextChange()
{
    CommonReset();
}

void LiquidVapourEq::Kelvin_Action()
{
    StaticText3->setText(Units::Kelvin);
    CommonReset();
}

void LiquidVapourEq::Celsius_Action()
{
    StaticText3->setText(Units::Celsius);
    CommonReset();
}

// Clearing the fields also fires their textChanged connections, so the reset runs more than once.
// Each run only empties controls, so repeating it changes nothing.
void LiquidVapourEq::Clear_Action()
{
    dataEntry->clear();
    dataEntry1->clear();
    CommonReset();
}

// The first approach is emptied along with the results because its pressure and compositions were
// computed for the previous temperature.
void LiquidVapourEq::CommonReset()
{
    EmptyFirstApproach();
    Answer->clear();
    ResultText->clear();
    EmptyResultLists();
}

// Only the controls are emptied here. Globals::xgas, Globals::ygas and Globals::K_liq_vap keep
// whatever the last first approach or cell edit left in them.
void LiquidVapourEq::EmptyFirstApproach()
{
    dataEntry2->clear();
    dataEntry3->clear();
    ListBoxPhaseX->removeAllRows();
    ListBoxPhaseY->removeAllRows();
}

// All ten result lists, five per phase: molar volume, density, volume fraction, composition and
// fugacity.
void LiquidVapourEq::EmptyResultLists()
{
    for (ListBox* list : {ListBoxVmX, ListBoxDX, ListBoxFracX, ListBoxPhaseX1, ListBoxPhaseX2, ListBoxVmY, ListBoxDY,
                          ListBoxFracY, ListBoxPhaseY1, ListBoxPhaseY2})
        list->removeAllRows();
}

// ---- First approach and its editing --------------------------------------------------------

void LiquidVapourEq::CalFirstApproach_Action()
{
    // The old verdict line goes first, whatever the first approach then finds.
    ResultText->clear();
    // The temperature is converted to kelvin according to the chosen unit before FirstApproach
    // stores it in Globals::TempKelvin.
    const std::optional<double> P0 = LiquidVapour::FirstApproach(Units::kelvinFromField(dataEntry1, Celsius));
    if (P0) {
        // The start vapour share 0.5 goes into the volume-fraction field, and calculate passes it
        // to Iterate as vf0. dataEntry2 and dataEntry3 have no textChanged connection, so filling
        // them resets nothing.
        dataEntry3->setText(numberText(LiquidVapour::StartVapourFraction));
        dataEntry2->setText(numberText(*P0));
        showSpecies(ListBoxPhaseX, Globals::xgas);
        showSpecies(ListBoxPhaseY, Globals::ygas);
    } else {
        // No finite start: the first approach stays empty, and "calculate" finds no solution.
        EmptyFirstApproach();
    }
    // Results of an earlier run belong to another start and are removed in both branches.
    Answer->clear();
    EmptyResultLists();
}

bool LiquidVapourEq::ListBoxPhaseX_CellClick(int row)
{
    // Opens the clicked row for typing. Returning false leaves the click to the list's own
    // handling.
    openValueCell(ListBoxPhaseX, row);
    return false;
}

void LiquidVapourEq::ListBoxPhaseX_CellTextChange(int row)
{
    // The typed value of this row is written into the matching entry of Globals::xgas.
    storeFraction(ListBoxPhaseX, row, Globals::xgas);
}

bool LiquidVapourEq::ListBoxPhaseY_CellClick(int row)
{
    openValueCell(ListBoxPhaseY, row);
    return false;
}

void LiquidVapourEq::ListBoxPhaseY_CellTextChange(int row)
{
    // As for phase X, the typed value goes into the matching entry of Globals::ygas.
    storeFraction(ListBoxPhaseY, row, Globals::ygas);
}

// ---- Iteration, results and verdict --------------------------------------------------------

void LiquidVapourEq::calculate_Action()
{
    // All four numbers are read from the fields rather than from the shared state, so a
    // hand-edited pressure or volume fraction is what the iteration starts from.
    const double Vb = numberValue(dataEntry->text());
    const double T = Units::kelvinFromField(dataEntry1, Celsius);
    const double P0 = numberValue(dataEntry2->text());
    const double vf0 = numberValue(dataEntry3->text());
    const LiquidVapour::Iteration it = LiquidVapour::Iterate(Vb, T, P0, vf0);
    // The result is judged against the bulk composition, which the trivial-solution test compares
    // with both phases.
    const Verdict verdict = LiquidVapour::Judge(it, Globals::fraction);

    // A run that reached no two-phase state of this bulk fluid shows no result: its last
    // estimates (negative molar volumes, fractions beyond 0 and 1) are no state.
    if (verdict == Verdict::NoSolution) {
        Answer->setText(QStringLiteral("-"));
        EmptyResultLists();
        ResultText->setText(NoSolution);
        return;
    }
    // it.P is the pressure of the last pass, the pressure at which VmX, VmY, phiX and phiY were
    // evaluated.
    Answer->setText(numberText(it.P));
    // vf is the share of the bulk volume taken by phase Y, so phase X takes the rest. For example,
    // vf 0.3 shows 0.7 for X and 0.3 for Y.
    SpeciesLists::showResult(ListBoxFracX, 1 - it.vf);
    SpeciesLists::showResult(ListBoxFracY, it.vf);
    SpeciesLists::showResult(ListBoxVmX, it.VmX);
    // Density comes from the phase composition and its molar volume. x is one update ahead of VmX,
    // as the Iteration struct records.
    showValue(ListBoxDX, densityOf(it.x, it.VmX));
    SpeciesLists::showResult(ListBoxVmY, it.VmY);
    showValue(ListBoxDY, densityOf(it.y, it.VmY));
    SpeciesLists::showResults(ListBoxPhaseX1, it.x);
    SpeciesLists::showResults(ListBoxPhaseY1, it.y);
    // Each fugacity is built from the mole fraction, the fugacity coefficient and the pressure of
    // the last pass.
    SpeciesLists::showResults(ListBoxPhaseX2, PhaseEquilibrium::PhaseFugacities(it.x, it.phiX, it.P));
    SpeciesLists::showResults(ListBoxPhaseY2, PhaseEquilibrium::PhaseFugacities(it.y, it.phiY, it.P));
    // The verdict here is Solution, PossibleTrivial or FractionOutOfRange, because NoSolution
    // returned above.
    ResultText->setText(ResultLine(verdict, it.n));
}

// ---- Scrolling, resizing and activation ----------------------------------------------------

void LiquidVapourEq::ScrollBar1_ValueChanged(int value)
{
    // The scroll value is the page offset, so the page follows the scroll bar directly.
    ScrolledPage::scrollTo(Rectangle1, value);
}

void LiquidVapourEq::Event_Resizing()
{
    // The scroll bar is fitted to the visible height of the content against the fixed page height.
    const int height = content()->height();
    ScrolledPage::fit(ScrollBar1, height, ContentHeight);
    // The molar-volume unit caption is refreshed on every resize as well as on activation.
    StaticText1->setText(Units::MolarVolume);
}

bool LiquidVapourEq::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the content widget are handled here. Every event still goes on to
    // WindowBase.
    if (watched == content() && event->type() == QEvent::Resize)
        Event_Resizing();
    return WindowBase::eventFilter(watched, event);
}

void LiquidVapourEq::Event_Activate()
{
    // The unit captions are rebuilt from the current Units strings each time the window is
    // activated.
    StaticText1->setText(Units::MolarVolume);
    MolarVolume->setText(QStringLiteral("Molar Volume (") + Units::MolarVolume + QStringLiteral(")"));
    Density->setText(QStringLiteral("Density (") + Units::Density + QStringLiteral(")"));
}
