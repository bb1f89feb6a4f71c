/*
 * Finds the homogenization pressure at a given temperature, or the temperature at a given
 * pressure, on the bubble-point and dew-point curve of the current fluid. The control flow is in
 * steps. The user picks the given quantity, its value and unit, and a Vapour or Liquid mode.
 * "calculate first approach" writes a start value and trial compositions (Globals::xgas and
 * Globals::ygas), which the user may edit. "calculate" then iterates from that start and shows the
 * verdict, molar volumes, densities, compositions and fugacities of both phases. Any change to an
 * earlier step clears every later one, so shown results always match the inputs. The page scrolls
 * inside the window, and the scroll bar is refitted on each resize.
 */
#include "windows/homogenization/BubbleDewPoint.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/PhaseEquilibrium.h"
#include "windows/common/PictureResources.h"
#include "windows/common/Radios.h"
#include "windows/common/ScrolledPage.h"
#include "windows/common/SpeciesLists.h"
#include "windows/common/Units.h"
#include "windows/homogenization/Homogenization.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>

#include <optional>

using Homogenization::Given;
using Homogenization::Verdict;
using SpeciesLists::densityOf;
using SpeciesLists::openValueCell;
using SpeciesLists::showSpecies;
using SpeciesLists::showValue;
using SpeciesLists::storeFraction;

namespace {

// Height of the scrolled content: the window is never taller.
constexpr int ContentHeight = 925;

// The sought quantity is the one not given. With the temperature given the pressure is sought, so
// PressureSought both labels the result and captions the pressure radio button.
const QString PressureSought = QStringLiteral("Homogenization Pressure");
const QString TemperatureSought = QStringLiteral("Homogenization Temperature");
const QString MPa = QStringLiteral("MPa");

// Species lists ruled between the columns only, value lists without a grid.
ListBox* speciesList(QWidget* parent, const char* name, QRect rect)
{
    return SpeciesLists::speciesList(parent, name, rect, SpeciesLists::Grid::Light);
}

ListBox* valueList(QWidget* parent, const char* name, QRect rect)
{
    return SpeciesLists::valueList(parent, name, rect, SpeciesLists::Grid::Light);
}

// Appends ", solution" to the phase name when solution is true. For example, "Phase X" becomes
// "Phase X, solution"; otherwise the plain name is written back.
void caption(QLabel* label, const QString& phase, bool solution)
{
    label->setText(solution ? phase + QStringLiteral(", solution") : phase);
}

} // namespace

BubbleDewPoint::BubbleDewPoint()
    : WindowBase(QStringLiteral("Bubble-Dew point"), 635, 700)
{
    using namespace Controls;
    // The window may shrink to 400 pixels. The scroll bar, refitted in Event_Resizing, then
    // reaches the rest of the 925-pixel page.
    setHeightRange(400, ContentHeight);
    QWidget* window = content();

    // Every control below, except the scroll bar, is a child of this page, so scrolling moves them
    // all together.
    Rectangle1 = ScrolledPage::page(window, 620, ContentHeight);

    GroupBox6 = groupBox(Rectangle1, "GroupBox6", QStringLiteral("Select"), {20, 60, 415, 100}, italic(16));
    RadioButtonTh = radio(GroupBox6, "RadioButtonTh", QStringLiteral(" Homogenization Temperature"), {30, 85, 220, 25});
    // The temperature is given at start. This matches the initial "Homogenization Pressure" and
    // "MPa" texts of the sought labels, so no SoughtLabels call is needed here.
    RadioButtonTh->setChecked(true);
    connect(RadioButtonTh, &QRadioButton::clicked, this, &BubbleDewPoint::RadioButtonTh_Action);
    dataEntryTh = field(GroupBox6, "dataEntryTh", {250, 85, 100, 25});
    connect(dataEntryTh, &QLineEdit::textChanged, this, &BubbleDewPoint::dataEntryTh_TextChange);
    StaticText3 = label(GroupBox6, "StaticText3", Units::Kelvin, {360, 85, 60, 25});
    RadioButtonPh = radio(GroupBox6, "RadioButtonPh", PressureSought, {30, 120, 220, 25});
    connect(RadioButtonPh, &QRadioButton::clicked, this, &BubbleDewPoint::RadioButtonPh_Action);
    dataEntryPh = field(GroupBox6, "dataEntryPh", {250, 120, 100, 25});
    connect(dataEntryPh, &QLineEdit::textChanged, this, &BubbleDewPoint::dataEntryPh_TextChange);
    StaticText4 = label(GroupBox6, "StaticText4", MPa, {360, 120, 60, 25});
    calculate = button(Rectangle1, "calculate", QStringLiteral("calculate"), {20, 505, 100, 30}, pt(16));
    setDefaultButton(calculate);
    connect(calculate, &QPushButton::clicked, this, &BubbleDewPoint::calculate_Action);
    GroupBox1 = groupBox(Rectangle1, "GroupBox1", QStringLiteral("unit"), {455, 95, 85, 65}, italic(12));
    GroupBox7 = groupBox(Rectangle1, "GroupBox7", QStringLiteral("Mode"), {20, 170, 250, 80}, italic(16));
    // Neither mode starts checked. PhaseFlag then reports Liquid mode, because it asks only
    // whether Vapour1 is checked.
    Vapour1 = radio(GroupBox7, "Vapour1", QStringLiteral(" Vapour"), {28, 193, 80, 25});
    connect(Vapour1, &QRadioButton::clicked, this, &BubbleDewPoint::Vapour1_Action);
    Liquid1 = radio(GroupBox7, "Liquid1", QStringLiteral(" Liquid"), {28, 220, 80, 25});
    connect(Liquid1, &QRadioButton::clicked, this, &BubbleDewPoint::Liquid1_Action);
    CanvasLiquid = canvas(GroupBox7, "CanvasLiquid", {140, 195, 118, 43}, PictureResources::Liquid());
    MolarVolume = label(Rectangle1, "MolarVolume", QStringLiteral("Molar Volume (cm3/mol)"), {20, 600, 155, 25});
    Compositions = label(Rectangle1, "Compositions", QStringLiteral("Composition"), {20, 680, 110, 25});
    PhaseX1 = label(Rectangle1, "PhaseX1", QStringLiteral("Phase X"), {180, 575, 190, 25});
    PhaseY1 = label(Rectangle1, "PhaseY1", QStringLiteral("Phase Y"), {390, 575, 190, 25});
    GroupBox5 = groupBox(Rectangle1, "GroupBox5", QStringLiteral("First Approach"), {20, 293, 560, 200}, italic(16));
    Homogen = label(GroupBox5, "Homogen", PressureSought, {30, 318, 200, 25});
    dataEntry2 = field(GroupBox5, "dataEntry2", {240, 318, 110, 25});
    // Family, size and italic are set explicitly, even to their current values, so they count as
    // set in the font. dataEntry2 then keeps the application's plain font instead of inheriting
    // GroupBox5's italic 16-point font.
    QFont systemFont = QApplication::font();
    systemFont.setFamily(systemFont.family());
    systemFont.setPointSizeF(systemFont.pointSizeF());
    systemFont.setItalic(false);
    dataEntry2->setFont(systemFont);
    Composition = label(GroupBox5, "Composition", QStringLiteral("Composition"), {30, 353, 90, 25});
    PhaseX = label(GroupBox5, "PhaseX", QStringLiteral("Phase X"), {150, 353, 60, 25});
    PhaseY = label(GroupBox5, "PhaseY", QStringLiteral("Phase Y"), {370, 353, 60, 25});
    ListBoxPhaseX = speciesList(GroupBox5, "ListBoxPhaseX", {150, 378, 190, 80});
    // Clicking a species row opens its value cell for editing. A changed cell is written back into
    // Globals::xgas, so "calculate" uses the edited composition.
    connect(ListBoxPhaseX, &QTableWidget::cellClicked, this, &BubbleDewPoint::ListBoxPhaseX_CellClick);
    connect(ListBoxPhaseX, &QTableWidget::cellChanged, this, &BubbleDewPoint::ListBoxPhaseX_CellTextChange);
    ListBoxPhaseY = speciesList(GroupBox5, "ListBoxPhaseY", {370, 378, 190, 80});
    connect(ListBoxPhaseY, &QTableWidget::cellClicked, this, &BubbleDewPoint::ListBoxPhaseY_CellClick);
    connect(ListBoxPhaseY, &QTableWidget::cellChanged, this, &BubbleDewPoint::ListBoxPhaseY_CellTextChange);
    Dimension = label(GroupBox5, "Dimension", MPa, {370, 318, 70, 25});
    Homogen2 = label(Rectangle1, "Homogen2", PressureSought, {20, 540, 200, 25});
    Answer = label(Rectangle1, "Answer", QString(), {235, 540, 120, 25});
    Dimension2 = label(Rectangle1, "Dimension2", MPa, {365, 540, 100, 25});
    // Value lists hold the single molar volume or density of one phase. The species lists below
    // hold one row per component.
    ListBoxVmX = valueList(Rectangle1, "ListBoxVmX", {180, 600, 190, 25});
    ListBoxVmY = valueList(Rectangle1, "ListBoxVmY", {390, 600, 190, 25});
    ListBoxPhaseX1 = speciesList(Rectangle1, "ListBoxPhaseX1", {180, 680, 190, 80});
    ListBoxPhaseY1 = speciesList(Rectangle1, "ListBoxPhaseY1", {390, 680, 190, 80});
    Fugacity = label(Rectangle1, "Fugacity", QStringLiteral("Fugacity (MPa)"), {20, 770, 125, 25});
    ListBoxPhaseX2 = speciesList(Rectangle1, "ListBoxPhaseX2", {180, 770, 190, 80});
    ListBoxPhaseY2 = speciesList(Rectangle1, "ListBoxPhaseY2", {390, 770, 190, 80});
    FirstApproach = button(Rectangle1, "FirstApproach", QStringLiteral("calculate first approach"), {210, 265, 170, 25});
    connect(FirstApproach, &QPushButton::clicked, this, &BubbleDewPoint::FirstApproach_Action);
    RoundRectangle1 = ScrolledPage::resultFrame(Rectangle1, {20, 870, 560, 25});
    ResultText = label(RoundRectangle1, "ResultText", QString(), {30, 873, 540, 19}, pt(12));
    Density = label(Rectangle1, "Density", QStringLiteral("Density (g/cm3)"), {20, 640, 120, 25});
    ListBoxDX = valueList(Rectangle1, "ListBoxDX", {180, 640, 190, 25});
    ListBoxDY = valueList(Rectangle1, "ListBoxDY", {390, 640, 190, 25});
    StaticText5 = wrappedLabel(Rectangle1, "StaticText5",
                               QStringLiteral("* The values in \"First Approach\" can be manually changed"),
                               {250, 465, 315, 20}, italic(12));
    Clear = button(Rectangle1, "Clear", QStringLiteral("clear"), {550, 50, 50, 25}, italic());
    connect(Clear, &QPushButton::clicked, this, &BubbleDewPoint::Clear_Action);
    Homogen3 = label(Rectangle1, "Homogen3",
                     QStringLiteral("Homogenization occurs at the bubble-point and dew-point curve"),
                     {20, 20, 501, 25}, pt(16));
    Kelvin = radio(Rectangle1, "Kelvin", Units::KelvinCaption, {463, 115, 70, 20}, pt(12));
    Kelvin->setChecked(true);
    connect(Kelvin, &QRadioButton::clicked, this, &BubbleDewPoint::Kelvin_Action);
    Celsius = radio(Rectangle1, "Celsius", Units::CelsiusCaption, {463, 135, 70, 20}, pt(12));
    connect(Celsius, &QRadioButton::clicked, this, &BubbleDewPoint::Celsius_Action);
    // Qt's automatic exclusivity would also count the radio buttons of the group boxes inside
    // Rectangle1 (and refuse to uncheck them); the unit pair gets a group of its own.
    auto* unit = new QButtonGroup(this);
    unit->addButton(Kelvin);
    unit->addButton(Celsius);
    CanvasVapour = canvas(Rectangle1, "CanvasVapour", {141, 195, 118, 43}, PictureResources::Vapour());

    // The scroll bar belongs to the window, not to the scrolled page, so it stays in place while
    // Rectangle1 moves under it.
    ScrollBar1 = ScrolledPage::scrollBar(window, 620, ContentHeight, 700);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &BubbleDewPoint::ScrollBar1_ValueChanged);

    // The filter passes resizes of the content widget on to Event_Resizing.
    window->installEventFilter(this);
}

// ---- Given quantity, unit, mode and resets -------------------------------------------------

void BubbleDewPoint::RadioButtonTh_Action()
{
    // Acts only when the click leaves the button checked.
    if (!RadioButtonTh->isChecked())
        return;
    // Clearing the pressure field, when it held text, fires its text-change handler. That resets
    // the first approach, the results and the mode selection.
    dataEntryPh->clear();
    SoughtLabels(PressureSought, MPa);
}

void BubbleDewPoint::dataEntryTh_TextChange()
{
    // A new given value voids the first approach, the results and the mode choice alike.
    HomogenizationReset(true);
}

void BubbleDewPoint::RadioButtonPh_Action()
{
    if (!RadioButtonPh->isChecked())
        return;
    dataEntryTh->clear();
    SoughtLabels(TemperatureSought, Units::Kelvin);
}

void BubbleDewPoint::dataEntryPh_TextChange()
{
    HomogenizationReset(true);
}

void BubbleDewPoint::Vapour1_Action()
{
    // Only the pictures swap, and the reset keeps the modes. A reset with modes would uncheck the
    // button that was just clicked.
    CanvasVapour->show();
    CanvasLiquid->hide();
    HomogenizationReset(false);
}

void BubbleDewPoint::Liquid1_Action()
{
    CanvasLiquid->show();
    CanvasVapour->hide();
    HomogenizationReset(false);
}

void BubbleDewPoint::Clear_Action()
{
    // Clearing fields that held text triggers resets on its own. The explicit reset below also
    // covers fields that were already empty.
    dataEntryTh->clear();
    dataEntryPh->clear();
    HomogenizationReset(true);
}

void BubbleDewPoint::Kelvin_Action()
{
    // The unit decides how the temperature field is read (kelvinFromField checks Celsius). A
    // switch therefore voids the first approach and the results derived from the old reading.
    StaticText3->setText(Units::Kelvin);
    HomogenizationReset(true);
}

void BubbleDewPoint::Celsius_Action()
{
    StaticText3->setText(Units::Celsius);
    HomogenizationReset(true);
}

// Sets the first-approach caption and the result caption together, so both always name the same
// sought quantity and unit.
void BubbleDewPoint::SoughtLabels(const QString& quantity, const QString& unit)
{
    Homogen->setText(quantity);
    Dimension->setText(unit);
    Homogen2->setText(quantity);
    Dimension2->setText(unit);
}

// withModes also unchecks both mode buttons and hides both pictures. In every case the start
// value, answer, verdict, trial compositions and result lists are emptied. Globals::xgas and
// Globals::ygas themselves are left as they are.
void BubbleDewPoint::HomogenizationReset(bool withModes)
{
    dataEntry2->clear();
    Answer->clear();
    ResultText->clear();
    if (withModes) {
        deselectAll({Liquid1, Vapour1});
        CanvasLiquid->hide();
        CanvasVapour->hide();
    }
    ListBoxPhaseX->removeAllRows();
    ListBoxPhaseY->removeAllRows();
    EmptyResultLists();
}

void BubbleDewPoint::EmptyResultLists()
{
    for (ListBox* list : {ListBoxVmX, ListBoxDX, ListBoxPhaseX1, ListBoxPhaseX2, ListBoxVmY, ListBoxDY, ListBoxPhaseY1,
                          ListBoxPhaseY2})
        list->removeAllRows();
}

// Vapour mode only when Vapour1 is checked. With no mode checked, as after a reset, this returns
// LiquidMode.
std::int64_t BubbleDewPoint::PhaseFlag() const
{
    return Vapour1->isChecked() ? Homogenization::VapourMode : Homogenization::LiquidMode;
}

// ---- First approach and its editing --------------------------------------------------------

void BubbleDewPoint::FirstApproach_Action()
{
    // The phase captions go back to plain names, because a previous solution may have marked one
    // with ", solution".
    ResultText->clear();
    const std::int64_t flag = PhaseFlag();
    PhaseX1->setText(QStringLiteral("Phase X"));
    PhaseY1->setText(QStringLiteral("Phase Y"));
    const Given given = RadioButtonTh->isChecked() ? Given::Temperature : Given::Pressure;
    // The temperature is converted to kelvin according to the Celsius button before the start
    // value is estimated. An empty optional means no finite start was found.
    const std::optional<double> start = Homogenization::FirstApproach(
        given, Units::kelvinFromField(dataEntryTh, Celsius), numberValue(dataEntryPh->text()), flag);
    if (start) {
        dataEntry2->setText(numberText(*start));
        // The lists show Globals::xgas and Globals::ygas as they stand once the first approach has
        // returned.
        showSpecies(ListBoxPhaseX, Globals::xgas);
        showSpecies(ListBoxPhaseY, Globals::ygas);
    } else {
        // No finite start (a straight-line vapour pressure overflowing at an extreme
        // temperature, a pressure too small for Wilson's estimate): the first approach stays
        // empty, and "calculate" finds no solution.
        dataEntry2->clear();
        ListBoxPhaseX->removeAllRows();
        ListBoxPhaseY->removeAllRows();
    }
    // Results from an earlier start are dropped, since they do not belong to the new first
    // approach.
    EmptyResultLists();
    ResultText->clear();
    Answer->clear();
}

void BubbleDewPoint::ListBoxPhaseX_CellClick(int row)
{
    openValueCell(ListBoxPhaseX, row);
}

void BubbleDewPoint::ListBoxPhaseX_CellTextChange(int row)
{
    // Stores the edited fraction into Globals::xgas, so the next "calculate" starts from the
    // user's composition.
    storeFraction(ListBoxPhaseX, row, Globals::xgas);
}

void BubbleDewPoint::ListBoxPhaseY_CellClick(int row)
{
    openValueCell(ListBoxPhaseY, row);
}

void BubbleDewPoint::ListBoxPhaseY_CellTextChange(int row)
{
    storeFraction(ListBoxPhaseY, row, Globals::ygas);
}

// ---- Iteration, results and verdict --------------------------------------------------------

void BubbleDewPoint::calculate_Action()
{
    const Given given = RadioButtonTh->isChecked() ? Given::Temperature : Given::Pressure;
    // The start is read from dataEntry2 as it stands, including any manual edit. An empty field is
    // read by numberValue.
    const double u0 = numberValue(dataEntry2->text());
    const std::int64_t flag = PhaseFlag();
    PhaseX1->setText(QStringLiteral("Phase X"));
    PhaseY1->setText(QStringLiteral("Phase Y"));
    // The iteration solves for the sought quantity from u0 in the chosen mode. Judge then compares
    // its outcome with the fluid's overall composition in Globals::fraction.
    const Homogenization::Iteration it = Homogenization::Iterate(given, u0, flag);
    const Verdict verdict = Homogenization::Judge(it, Globals::fraction);

    // A failed iteration shows no result: its last estimates (negative molar volumes,
    // fugacities of a fluid squeezed below its co-volume) are no state.
    if (verdict == Verdict::NoSolution) {
        Answer->setText(QStringLiteral("-"));
        EmptyResultLists();
        ResultText->setText(QStringLiteral("No solution, adjust First Approach and try again"));
        return;
    }
    // it.u is the sought pressure or temperature, in the unit shown by Dimension2.
    Answer->setText(numberText(it.u));
    SpeciesLists::showResult(ListBoxVmX, it.VmX);
    // Each density is derived from that phase's composition and its molar volume.
    showValue(ListBoxDX, densityOf(Globals::xgas, it.VmX));
    SpeciesLists::showResult(ListBoxVmY, it.VmY);
    showValue(ListBoxDY, densityOf(Globals::ygas, it.VmY));
    SpeciesLists::showResults(ListBoxPhaseX1, Globals::xgas);
    SpeciesLists::showResults(ListBoxPhaseY1, Globals::ygas);
    // Fugacities come from each phase's composition, its fugacity coefficients and the final
    // pressure it.P.
    SpeciesLists::showResults(ListBoxPhaseX2, PhaseEquilibrium::PhaseFugacities(Globals::xgas, it.phiX, it.P));
    SpeciesLists::showResults(ListBoxPhaseY2, PhaseEquilibrium::PhaseFugacities(Globals::ygas, it.phiY, it.P));

    switch (verdict) {
    case Verdict::Solution:
        ResultText->setText(QStringLiteral("Solution after ") + numberText(it.n) + QStringLiteral(" iterations"));
        // Liquid mode marks the denser phase, Vapour mode the lighter one.
        if (Liquid1->isChecked()) {
            // Liquid mode marks the phase with the smaller molar volume. For example, VmX 50 and
            // VmY 80 give "Phase X, solution" and "Phase Y". Equal volumes mark neither phase.
            caption(PhaseX1, QStringLiteral("Phase X"), it.VmY > it.VmX);
            caption(PhaseY1, QStringLiteral("Phase Y"), it.VmX > it.VmY);
        }
        if (Vapour1->isChecked()) {
            caption(PhaseY1, QStringLiteral("Phase Y"), it.VmY > it.VmX);
            caption(PhaseX1, QStringLiteral("Phase X"), it.VmX > it.VmY);
        }
        break;
    case Verdict::NoSolution:
        break;
    // A possible trivial solution still shows its numbers, but without a phase marked and with a
    // hint to change the first approach.
    case Verdict::PossibleTrivial:
        ResultText->setText(QStringLiteral("Possible trivial solution, optional: adjust First Approach and try again"));
        break;
    }
}

// ---- Scrolling, resizing and activation ----------------------------------------------------

void BubbleDewPoint::ScrollBar1_ValueChanged(int value)
{
    // The page moves by the scroll value; the controls keep their positions on the page.
    ScrolledPage::scrollTo(Rectangle1, value);
}

void BubbleDewPoint::Event_Resizing()
{
    // The scroll bar is fitted to the visible content height against the 925-pixel page.
    const int height = content()->height();
    ScrolledPage::fit(ScrollBar1, height, ContentHeight);
}

bool BubbleDewPoint::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the content widget are acted on. Every event still goes to the base filter,
    // so nothing is swallowed here.
    if (watched == content() && event->type() == QEvent::Resize)
        Event_Resizing();
    return WindowBase::eventFilter(watched, event);
}

void BubbleDewPoint::Event_Activate()
{
    // The unit captions are rebuilt from Units at each activation rather than fixed at
    // construction.
    MolarVolume->setText(QStringLiteral("Molar Volume (") + Units::MolarVolume + QStringLiteral(")"));
    Density->setText(QStringLiteral("Density (") + Units::Density + QStringLiteral(")"));
}
