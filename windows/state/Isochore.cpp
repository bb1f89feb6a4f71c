/*
 * Shows the isochore of the current fluid: pressures at the molar volume in
 * Globals::MolarVolumes[0], which the pressure window stores, for temperatures typed in °C.
 * calculate_Action fills the table row by row through pressureText, and Export_Action hands the
 * same range to IsochoreExport for a text file. Every field edit and every activation empties the
 * table, so its rows belong to the inputs on show.
 */
#include "windows/state/Isochore.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/RootCaption.h"
#include "windows/common/Units.h"
#include "windows/state/IsochoreExport.h"
#include "windows/state/PressureText.h"

using namespace Controls;

namespace {
// This text replaces the text of each field that fails a check, and setting it fires that field's
// textChanged handler, which empties the table as well.
const QString PutNumber = QStringLiteral("put number");
}

Isochore::Isochore()
    : WindowBase(QStringLiteral("Isochore"), 305, 440)
{
    QWidget* c = content();
    ListBox1 = new ListBox(c, "ListBox1", {30, 233, 240, 150}, {50, 50}, Controls::font(pt(12)));
    ListBox1->setHeadings({QString(), QString()});
    StaticText1 = label(c, "StaticText1", QStringLiteral("min. temperature"), {20, 90, 110, 25});
    StaticText2 = label(c, "StaticText2", QStringLiteral("max. temperature"), {20, 120, 110, 25});
    StaticText3 = label(c, "StaticText3", QStringLiteral("step size"), {20, 150, 110, 25});
    calculate = button(c, "calculate", QStringLiteral("calculate"), {100, 188, 100, 30}, pt(16));
    minimum = field(c, "minimum", {150, 90, 80, 25});
    maximum = field(c, "maximum", {150, 120, 80, 25});
    interval = field(c, "interval", {150, 150, 80, 25});
    StaticText4 = label(c, "StaticText4", QStringLiteral("\u02DAC"), {240, 90, 25, 25});
    StaticText5 = label(c, "StaticText5", QStringLiteral("\u02DAC"), {240, 120, 25, 25});
    StaticText6 = label(c, "StaticText6", QStringLiteral("degree"), {240, 150, 45, 25});
    MolarVolume = label(c, "MolarVolume", QStringLiteral("Molar Volume"), {20, 20, 100, 25});
    StaticText7 = label(c, "StaticText7", QStringLiteral("cm3/mol"), {220, 20, 65, 25});
    ResultV = label(c, "ResultV", QString(), {135, 20, 70, 25});
    MolarVolume1 = label(c, "MolarVolume1", QStringLiteral("Density"), {20, 50, 100, 25});
    StaticText9 = label(c, "StaticText9", QStringLiteral("g/cm3"), {220, 50, 65, 25});
    ResultV1 = label(c, "ResultV1", QString(), {135, 50, 70, 25});
    Export = button(c, "Export", QStringLiteral("export"), {205, 395, 60, 25}, italic());
    setDefaultButton(calculate);

    connect(calculate, &QPushButton::clicked, this, &Isochore::calculate_Action);
    connect(minimum, &QLineEdit::textChanged, this, &Isochore::minimum_TextChange);
    connect(maximum, &QLineEdit::textChanged, this, &Isochore::maximum_TextChange);
    connect(interval, &QLineEdit::textChanged, this, &Isochore::interval_TextChange);
    connect(Export, &QPushButton::clicked, this, &Isochore::Export_Action);
}

// The table, the molar volume and the density shown always belong together: coming back to
// the window reads the molar volume afresh and drops the old rows.
void Isochore::Event_Activate()
{
    // The density comes from this same V and the current mole fractions, and calculate_Action
    // reads the same slot again, so the labels describe the volume the rows use.
    const double V = Globals::MolarVolumes[0];
    ResultV->setText(numberText(V));
    ResultV1->setText(densityText(Globals::fraction, V));
    StaticText7->setText(Units::MolarVolume);
    StaticText9->setText(Units::Density);
    ListBox1->removeAllRows();
    ListBox1->setHeadings({QStringLiteral("Temperature (\u02DAC)"), QStringLiteral("Pressure (MPa)")});
}

Isochore::Range Isochore::typedRange() const
{
    return {numberValue(minimum->text()), numberValue(maximum->text()), numberValue(interval->text())};
}

void Isochore::calculate_Action()
{
    // tmin and tmax are Celsius and move to kelvin, while step is a difference and needs no
    // offset.
    const auto [tmin, tmax, step] = typedRange();
    const double Tmin = tmin + Units::CelsiusOffset;
    const double Tmax = tmax + Units::CelsiusOffset;
    // Every check runs, so that each offending field is marked at once.
    const bool minimumFails = !(Tmin >= 0);
    // A non-number in either field fails here as well, since every comparison with NaN is false.
    const bool maximumFails = !(Tmin < Tmax);
    // The step is tested from one step below the minimum, the same start the loop uses, so
    // usableStep counts exactly the rows that loop will make.
    const bool intervalFails = !IsochoreExport::usableStep(Tmin - step, Tmax, step);
    if (minimumFails)
        minimum->setText(PutNumber);
    if (maximumFails)
        maximum->setText(PutNumber);
    if (intervalFails)
        interval->setText(PutNumber);
    if (minimumFails || maximumFails || intervalFails)
        return;

    const double V = Globals::MolarVolumes[0];
    ListBox1->removeAllRows();
    // The running temperature is accumulated in kelvin; the end test is inclusive.
    for (double T = Tmin - step; T += step, Tmax >= T;) {
        const int row = ListBox1->addRow();
        ListBox1->setCell(row, 0, numberText(T - Units::CelsiusOffset));
        // pressureText writes "-" where the fluid has no state, so such temperatures still get a
        // row.
        ListBox1->setCell(row, 1, pressureText(T, V));
    }
}

void Isochore::minimum_TextChange() { ListBox1->removeAllRows(); }

void Isochore::maximum_TextChange() { ListBox1->removeAllRows(); }

void Isochore::interval_TextChange() { ListBox1->removeAllRows(); }

// Every input is checked before a file is touched, so an export always ends; a file that
// could not be written is reported in the table.
void Isochore::Export_Action()
{
    const auto [tmin, tmax, step] = typedRange();
    const double V = Globals::MolarVolumes[0];
    // Export uses IsochoreExport's own checks, which mark only the minimum, the step and the molar
    // volume. A molar volume that is not finite is flagged in its result label.
    const IsochoreExport::Refusal refusal = IsochoreExport::check(tmin, tmax, step, V);
    if (refusal.minimum)
        minimum->setText(PutNumber);
    if (refusal.interval)
        interval->setText(PutNumber);
    if (refusal.molarVolume)
        ResultV->setText(PutNumber);
    if (refusal.any())
        return;

    const QString failure = IsochoreExport::write(tmin, tmax, step, V);
    if (!failure.isEmpty()) {
        // The old rows are dropped so that the failure row, headed "export failed" with the reason
        // beside it, stands alone.
        ListBox1->removeAllRows();
        const int row = ListBox1->addRow(QStringLiteral("export failed"));
        ListBox1->setCell(row, 1, failure);
    }
}
