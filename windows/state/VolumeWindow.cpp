/*
 * Solves the equation of state for molar volume at a typed pressure and temperature, which become
 * Globals::PresMPa and Globals::TempKelvin. The returned roots label three radio buttons, and
 * picking one shows that root's molar volume and density as read from Globals::MolarVolumes.
 * Editing an input or changing unit clears the results, captions and selection, so no stale root
 * can be picked, while the shared values stay. A button opens the explanation of the excess molar
 * volume.
 */
#include "windows/state/VolumeWindow.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/Radios.h"
#include "windows/common/RootCaption.h"
#include "windows/common/Units.h"
#include "windows/state/ExcessWindow.h"

#include <cmath>

using namespace Controls;

VolumeWindow::VolumeWindow()
    : WindowBase(QStringLiteral("Molar Volumes"), 440, 405)
{
    QWidget* c = content();
    Pressure = label(c, "Pressure", QStringLiteral("Pressure"), {20, 20, 100, 25});
    Temperature = label(c, "Temperature", QStringLiteral("Temperature"), {20, 60, 100, 25});
    dataEntry = field(c, "dataEntry", {125, 20, 100, 25});
    dataEntry1 = field(c, "dataEntry1", {125, 60, 100, 25});
    calculate = button(c, "calculate", QStringLiteral("calculate"), {20, 105, 100, 30}, pt(16));
    StaticText3 = label(c, "StaticText3", Units::Kelvin, {235, 60, 70, 25});
    StaticText4 = label(c, "StaticText4", QStringLiteral("MPa"), {235, 20, 70, 25});
    GroupBox1 = groupBox(c, "GroupBox1", QStringLiteral("unit"), {310, 65, 85, 65}, italic(12));
    Kelvin = radio(GroupBox1, "Kelvin", Units::KelvinCaption, {318, 85, 70, 20}, pt(12));
    Celsius = radio(GroupBox1, "Celsius", Units::CelsiusCaption, {318, 105, 70, 20}, pt(12));
    // The three choices share one group box, so picking one root unchecks the others.
    GroupBox2 = groupBox(c, "GroupBox2", QStringLiteral("select mathematical solution*"), {20, 150, 240, 110}, italic(16));
    Choice0 = radio(GroupBox2, "Choice0", QString(), {35, 175, 220, 25});
    Choice1 = radio(GroupBox2, "Choice1", QString(), {35, 200, 220, 25});
    Choice2 = radio(GroupBox2, "Choice2", QString(), {35, 225, 220, 25});
    Clear = button(c, "Clear", QStringLiteral("clear"), {370, 20, 50, 25}, italic());
    StaticText1 = wrappedLabel(c, "StaticText1",
                               QStringLiteral("* cubic equatons have three solutions, of which two may be complex numbers"),
                               {270, 205, 155, 60}, italic(12));
    Excesses = button(c, "Excesses", QStringLiteral("excess molar volume"), {230, 362, 150, 25}, italic(12));
    StaticText7 = label(c, "StaticText7", QStringLiteral("cm3/mol"), {235, 290, 70, 25});
    DensityResult = label(c, "DensityResult", QString(), {125, 325, 100, 25});
    Density = label(c, "Density", QStringLiteral("Density"), {20, 325, 100, 25});
    StaticText12 = label(c, "StaticText12", QStringLiteral("g/cm3"), {235, 325, 70, 25});
    MolarVolume = label(c, "MolarVolume", QStringLiteral("Molar Volume"), {20, 290, 100, 25});
    Result = label(c, "Result", QString(), {125, 290, 100, 25});
    Line1 = line(c, "Line1", {20, 280}, {410, 280});
    // Kelvin starts checked, matching the kelvin caption given to StaticText3.
    Kelvin->setChecked(true);
    setDefaultButton(calculate);

    connect(dataEntry, &QLineEdit::textChanged, this, &VolumeWindow::dataEntry_TextChange);
    connect(dataEntry1, &QLineEdit::textChanged, this, &VolumeWindow::dataEntry1_TextChange);
    connect(calculate, &QPushButton::clicked, this, &VolumeWindow::calculate_Action);
    connect(Kelvin, &QRadioButton::clicked, this, &VolumeWindow::Kelvin_Action);
    connect(Celsius, &QRadioButton::clicked, this, &VolumeWindow::Celsius_Action);
    connect(Choice0, &QRadioButton::clicked, this, &VolumeWindow::Choice0_Action);
    connect(Choice1, &QRadioButton::clicked, this, &VolumeWindow::Choice1_Action);
    connect(Choice2, &QRadioButton::clicked, this, &VolumeWindow::Choice2_Action);
    connect(Clear, &QPushButton::clicked, this, &VolumeWindow::Clear_Action);
    connect(Excesses, &QPushButton::clicked, this, &VolumeWindow::Excesses_Action);
}

// A new input makes the roots on show stale; the shared state keeps them.
void VolumeWindow::resetResults()
{
    Result->clear();
    DensityResult->clear();
    // Captions and selection are cleared together, since a caption left from an earlier input
    // would invite picking a root that no longer belongs to the fields.
    clearCaptions(choices());
    deselectAll(choices());
}

void VolumeWindow::dataEntry_TextChange() { resetResults(); }

void VolumeWindow::dataEntry1_TextChange() { resetResults(); }

void VolumeWindow::calculate_Action()
{
    // Both inputs are written to the shared state before solving, so they change even when no root
    // turns out usable.
    Globals::TempKelvin = Units::kelvinFromField(dataEntry1, Celsius);
    Globals::PresMPa = numberValue(dataEntry->text());
    // The returned roots only feed the captions, while the values shown on choosing come from
    // Globals::MolarVolumes and not from this local.
    const CubicRoots roots = Globals::Volume(Globals::fraction, Globals::massNaCl, Globals::TempKelvin, Globals::PresMPa);
    // The selection is dropped before relabelling, so no choice stays checked across new roots,
    // and the old values stay blank until one is picked.
    deselectAll(choices());
    RootCaption(choices(), roots);
    Result->clear();
    DensityResult->clear();
}

// The unit buttons convert nothing: the typed digits are read in the new unit next time.
void VolumeWindow::Kelvin_Action()
{
    StaticText3->setText(Units::Kelvin);
    resetResults();
}

void VolumeWindow::Celsius_Action()
{
    StaticText3->setText(Units::Celsius);
    resetResults();
}

// A choice shows what the shared state holds for root k now, which another window may
// have overwritten since this window calculated; 0 stands for a complex root, and a value
// that is not a finite number is no molar volume either.
void VolumeWindow::chooseRoot(int k)
{
    // k comes only from the three choice handlers, as 0, 1 or 2.
    const double V = Globals::MolarVolumes[static_cast<std::size_t>(k)];
    if (V != 0 && std::isfinite(V)) {
        Result->setText(numberText(V));
        DensityResult->setText(densityText(Globals::fraction, V));
    } else {
        Result->setText(QStringLiteral("-"));
        DensityResult->setText(QStringLiteral("-"));
    }
}

void VolumeWindow::Choice0_Action() { chooseRoot(0); }

void VolumeWindow::Choice1_Action() { chooseRoot(1); }

void VolumeWindow::Choice2_Action() { chooseRoot(2); }

void VolumeWindow::Clear_Action()
{
    dataEntry->clear();
    dataEntry1->clear();
    // Clearing the fields fires resetResults only if their text changed, so these calls repeat
    // that work for fields that were already empty.
    clearCaptions(choices());
    deselectAll(choices());
    Result->clear();
    DensityResult->clear();
}

void VolumeWindow::Excesses_Action()
{
    // The excess volume explanation depends on nothing computed here.
    showWindow(ExcessWindow::instance());
}

void VolumeWindow::Event_Activate()
{
    StaticText7->setText(Units::MolarVolume);
    // Only the unit captions are refreshed on activation, while the values on show are left as
    // they are.
    StaticText12->setText(Units::Density);
}
