/*
 * Computes the pressure of the current fluid from a typed molar volume and temperature, reading
 * the temperature in the unit the radio buttons select. Each calculation also stores the molar
 * volume in Globals::MolarVolumes[0], which is where the isochore window opened from here takes
 * its volume. Editing a field, switching unit or clearing empties the shown pressure, so a
 * pressure on show matches the typed inputs and unit.
 */
#include "windows/state/PressureWindow.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/Units.h"
#include "windows/state/Isochore.h"
#include "windows/state/PressureText.h"

using namespace Controls;

PressureWindow::PressureWindow()
    : WindowBase(QStringLiteral("Pressures"), 430, 235)
{
    QWidget* c = content();
    MolarVolume = label(c, "MolarVolume", QStringLiteral("Molar Volume"), {20, 20, 110, 25});
    Temperature = label(c, "Temperature", QStringLiteral("Temperature"), {20, 60, 110, 25});
    dataEntry = field(c, "dataEntry", {135, 20, 100, 25});
    dataEntry1 = field(c, "dataEntry1", {135, 60, 100, 25});
    calculate = button(c, "calculate", QStringLiteral("calculate"), {20, 105, 100, 30}, pt(16));
    StaticText1 = label(c, "StaticText1", QStringLiteral("cm3/mol"), {245, 20, 75, 25});
    StaticText3 = label(c, "StaticText3", Units::Kelvin, {245, 60, 70, 25});
    GroupBox1 = groupBox(c, "GroupBox1", QStringLiteral("unit"), {325, 60, 85, 65}, italic(12));
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {333, 100, 70, 20}, pt(12));
    // Kelvin is created after Celsius but drawn above it, and it is the unit checked at start,
    // matching the kelvin caption of StaticText3.
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {333, 80, 70, 20}, pt(12));
    Clear = button(c, "Clear", QStringLiteral("clear"), {360, 20, 50, 25}, italic());
    PushButton1 = button(c, "PushButton1", QStringLiteral("Isochore calculation"), {260, 195, 150, 25}, italic());
    StaticText4 = label(c, "StaticText4", QStringLiteral("MPa"), {245, 155, 45, 25});
    Result = label(c, "Result", QString(), {135, 155, 100, 25});
    Pressure = label(c, "Pressure", QStringLiteral("Pressure"), {20, 155, 100, 25});
    Line1 = line(c, "Line1", {20, 145}, {410, 145});
    Kelvin->setChecked(true);
    setDefaultButton(calculate);

    connect(calculate, &QPushButton::clicked, this, &PressureWindow::calculate_Action);
    connect(Kelvin, &QRadioButton::clicked, this, &PressureWindow::Kelvin_Action);
    connect(Celsius, &QRadioButton::clicked, this, &PressureWindow::Celsius_Action);
    connect(dataEntry, &QLineEdit::textChanged, this, &PressureWindow::dataEntry_TextChange);
    connect(dataEntry1, &QLineEdit::textChanged, this, &PressureWindow::dataEntry1_TextChange);
    connect(Clear, &QPushButton::clicked, this, &PressureWindow::Clear_Action);
    connect(PushButton1, &QPushButton::clicked, this, &PressureWindow::PushButton1_Action);
}

void PressureWindow::calculate_Action()
{
    // The temperature is converted to kelvin according to the Celsius button, because pressureText
    // takes T in K.
    const double T = Units::kelvinFromField(dataEntry1, Celsius);
    const double V = numberValue(dataEntry->text());
    // The isochore works on this molar volume, whatever the pressure comes to.
    Globals::MolarVolumes[0] = V;
    // pressureText gives "-" where the model has no state, such as V at or below the co-volume, so
    // the model's guard value 0 never appears as a pressure.
    Result->setText(pressureText(T, V));
}

// The unit buttons convert nothing: the typed digits are read in the new unit next time.
void PressureWindow::Kelvin_Action()
{
    StaticText3->setText(Units::Kelvin);
    // Clearing keeps a pressure computed in one unit from standing beside the other unit's
    // caption.
    Result->clear();
}

void PressureWindow::Celsius_Action()
{
    StaticText3->setText(Units::Celsius);
    Result->clear();
}

void PressureWindow::dataEntry_TextChange() { Result->clear(); }

void PressureWindow::dataEntry1_TextChange() { Result->clear(); }

void PressureWindow::Clear_Action()
{
    dataEntry->clear();
    dataEntry1->clear();
    Result->clear();
}

void PressureWindow::PushButton1_Action()
{
    // The isochore uses whatever volume the last calculation stored, and it reads that volume on
    // activation.
    showWindow(Isochore::instance());
}

void PressureWindow::Event_Activate()
{
    // The molar volume caption is reread on each activation rather than set once.
    StaticText1->setText(Units::MolarVolume);
}
