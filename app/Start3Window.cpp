/*
 * Builds the procedure chooser: fourteen radio buttons, a "next" button, and a table pairing each
 * button with a function that yields its procedure's window. "next" walks that table and shows the
 * window of the checked button. Each of the five thermodynamic buttons also stores its code in
 * Globals::thermo when clicked. All five share one window, so that code, not the table entry,
 * tells them apart.
 */
#include "app/Start3Window.h"

#include "model/Globals.h"
#include "windows/common/Controls.h"
#include "windows/critical/CriticalPointWindow.h"
#include "windows/critical/SpinodalWindow.h"
#include "windows/homogenization/BubbleDewPoint.h"
#include "windows/liquid_vapour/LiquidVapourEq.h"
#include "windows/properties/ChemPotWindow.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/properties/ThermodynamicsWindow.h"
#include "windows/state/PressureWindow.h"
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Controls;

namespace {

// The open window of a procedure, or a new one in its design state.
template <class W>
QWidget* windowOf()
{
    // Wrapping the static instance() of each window class gives all entries one function-pointer
    // type, so they fit the same Procedure table.
    return W::instance();
}

}  // namespace

Start3Window::Start3Window()
    : WindowBase(QStringLiteral("Procedures"), 300, 535)
{
    QWidget* c = content();
    label(c, "StaticText1", QStringLiteral("Calculation procedure"), {20, 20, 200, 22}, pt(18));
    QPushButton* next = button(c, "PushButton1", QStringLiteral("next"), {205, 490, 70, 25}, pt(14));
    // Every radio button gets the same content parent; Qt's radio buttons are auto-exclusive among
    // siblings, which makes them one group.
    const auto choice = [&](const char* name, const char* caption, QRect rect) {
        return radio(c, name, QString::fromUtf8(caption), rect, pt(14));
    };
    QRadioButton* molarVolumes = choice("MolarVolumes", " Molar Volumes", {40, 60, 130, 20});
    QRadioButton* pressures = choice("Pressures", " Pressures", {40, 90, 100, 20});
    QRadioButton* temperatures = choice("Temperatures", " Temperatures", {40, 120, 125, 20});
    QRadioButton* fugacities = choice("Fugacities", " Fugacities", {40, 150, 100, 20});
    QRadioButton* homogenisation = choice("Homogenisation", " Homogenization", {40, 180, 145, 20});
    QRadioButton* liquidVapour = choice("LiquidVapour", " Liquid-Vapour equilibria", {40, 210, 200, 20});
    // The energy buttons are created before the chemical-potential, critical-point and spinodal
    // buttons, although they sit lower on screen.
    QRadioButton* internalEnergy = choice("InternalEnergy", " Relative internal energy (U)", {40, 330, 210, 20});
    QRadioButton* enthalpy = choice("Enthalpy", " Relative enthalpy (H)", {40, 360, 170, 20});
    QRadioButton* entropy = choice("Entropy", " Entropy (S)", {40, 390, 105, 20});
    QRadioButton* helmholtzEnergy = choice("HelmholtzEnergy", " Relative Helmholtz energy (A)", {40, 420, 230, 20});
    QRadioButton* gibbsEnergy = choice("GibbsEnergy", " Relative Gibbs energy (G)", {40, 450, 230, 20});
    QRadioButton* chemicalPotentials = choice("ChemicalPotentials", " Chemical potentials", {40, 240, 160, 20});
    QRadioButton* criticalPoint = choice("CriticalPoint", " Critical Point", {40, 300, 115, 20});
    QRadioButton* spinodal = choice("Spinodal", " Spinodal", {40, 270, 90, 20});

    // Focus starts at "next" and then follows creation order, so the buttons at 240, 270 and 300
    // are reached after those at 330 to 450.
    const QList<QWidget*> focusOrder = {
        next, molarVolumes, pressures, temperatures, fugacities, homogenisation, liquidVapour, internalEnergy,
        enthalpy, entropy, helmholtzEnergy, gibbsEnergy, chemicalPotentials, criticalPoint, spinodal};
    for (qsizetype k = 1; k < focusOrder.size(); ++k)
        setTabOrder(focusOrder[k - 1], focusOrder[k]);
    setDefaultButton(next);

    // In the order "next" tests them. The liquid-vapour, spinodal and critical-point windows
    // are not part of the program yet.
    m_procedures = {{
        {molarVolumes, &windowOf<VolumeWindow>},
        {pressures, &windowOf<PressureWindow>},
        {temperatures, &windowOf<TemperatureWindow>},
        {fugacities, &windowOf<FugacityWindow>},
        {homogenisation, &windowOf<BubbleDewPoint>},
        {liquidVapour, &windowOf<LiquidVapourEq>},
        {chemicalPotentials, &windowOf<ChemPotWindow>},
        {spinodal, &windowOf<SpinodalWindow>},
        {criticalPoint, &windowOf<CriticalPointWindow>},
        {internalEnergy, &windowOf<ThermodynamicsWindow>},
        {enthalpy, &windowOf<ThermodynamicsWindow>},
        {entropy, &windowOf<ThermodynamicsWindow>},
        {helmholtzEnergy, &windowOf<ThermodynamicsWindow>},
        {gibbsEnergy, &windowOf<ThermodynamicsWindow>},
    }};

    // Only "next" and the five energy buttons are connected; the other nine buttons act only
    // through isChecked when "next" is pressed.
    connect(next, &QPushButton::clicked, this, &Start3Window::PushButton1_Action);
    // clicked is emitted for user clicks, so the code is stored only when a button is pressed, not
    // when it is checked in code.
    connect(internalEnergy, &QRadioButton::clicked, this, &Start3Window::InternalEnergy_Action);
    connect(enthalpy, &QRadioButton::clicked, this, &Start3Window::Enthalpy_Action);
    connect(entropy, &QRadioButton::clicked, this, &Start3Window::Entropy_Action);
    connect(helmholtzEnergy, &QRadioButton::clicked, this, &Start3Window::HelmholtzEnergy_Action);
    connect(gibbsEnergy, &QRadioButton::clicked, this, &Start3Window::GibbsEnergy_Action);
}

// Tests every procedure in turn; the buttons form one group, so at most one window opens.
void Start3Window::PushButton1_Action()
{
    // Entries whose window access is null are passed over, so choosing such a procedure does
    // nothing.
    for (const Procedure& procedure : m_procedures)
        if (procedure.choice->isChecked() && procedure.window)
            showWindow(procedure.window());
}

// Codes 1 to 5 stand for U, H, S, A and G; the last one pressed stays in effect.
void Start3Window::InternalEnergy_Action() { Globals::thermo = 1; }
void Start3Window::Enthalpy_Action() { Globals::thermo = 2; }
void Start3Window::Entropy_Action() { Globals::thermo = 3; }
void Start3Window::HelmholtzEnergy_Action() { Globals::thermo = 4; }
void Start3Window::GibbsEnergy_Action() { Globals::thermo = 5; }
