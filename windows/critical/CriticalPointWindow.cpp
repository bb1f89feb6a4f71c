#include "windows/critical/CriticalPointWindow.h"

#include "model/Globals.h"
#include "stability/CriticalSearch.h"
#include "stability/Stability.h"
#include "windows/common/BusyCursor.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/PictureResources.h"
#include "windows/common/Units.h"
#include "windows/critical/Explain.h"
#include "windows/critical/MathAnal.h"

#include <cmath>

using namespace Controls;

namespace {

const QString NoSolution = QStringLiteral("no solution");

// A value that is a result is shown as its number; anything else as "no solution".
QString resultText(double value, bool isResult)
{
    return isResult && std::isfinite(value) ? numberText(value) : NoSolution;
}

}  // namespace

CriticalPointWindow::CriticalPointWindow()
    : WindowBase(QStringLiteral("Critical Point"), 475, 640)
{
    QWidget* c = content();
    ResultPseudoV = label(c, "ResultPseudoV", QString(), {305, 230, 80, 25});
    ResultPseudoT = label(c, "ResultPseudoT", QString(), {305, 255, 80, 25});
    ResultPseudoP = label(c, "ResultPseudoP", QString(), {305, 280, 80, 25});
    GroupBox1 = groupBox(c, "GroupBox1", QStringLiteral("Sectant Method (root-finding)"), {20, 370, 420, 225}, italic(16));
    QWidget* g = GroupBox1;
    Homogen = label(g, "Homogen", QStringLiteral("First-guess Molar Volume"), {30, 400, 180, 25});
    Homogen1 = label(g, "Homogen1", QStringLiteral("V2"), {215, 430, 20, 25});
    VcmText1 = label(g, "VcmText1", QStringLiteral("cm3/mol"), {359, 400, 60, 25});
    VcmText2 = label(g, "VcmText2", QStringLiteral("cm3/mol"), {359, 430, 60, 25});
    dataEntry1 = field(g, "dataEntry1", {240, 400, 110, 25});
    dataEntry2 = field(g, "dataEntry2", {240, 430, 110, 25});
    MolarVolume = label(g, "MolarVolume", QStringLiteral("Molar Volume"), {30, 495, 100, 20});
    calculate = button(g, "calculate", QStringLiteral("calculate"), {30, 460, 100, 30}, pt(16));
    Temperature = label(g, "Temperature", QStringLiteral("Temperature"), {30, 530, 100, 20});
    StaticText5 = label(g, "StaticText5", QStringLiteral("MPa"), {245, 565, 80, 20});
    GroupBox2 = groupBox(g, "GroupBox2", QStringLiteral("unit"), {335, 510, 85, 65}, italic(12));
    Pressure = label(g, "Pressure", QStringLiteral("Pressure"), {30, 565, 100, 20});
    ResultV = label(g, "ResultV", QString(), {135, 495, 100, 20});
    StaticText6 = label(g, "StaticText6", QStringLiteral("cm3/mol"), {245, 495, 80, 20});
    StaticText8 = label(g, "StaticText8", Units::Kelvin, {245, 530, 80, 20});
    ResultT = label(g, "ResultT", QString(), {135, 530, 100, 20});
    ResultP = label(g, "ResultP", QString(), {135, 565, 100, 20});
    Homogen11 = label(g, "Homogen11", QStringLiteral("V1"), {215, 400, 20, 25});
    // The unit buttons belong to the outer group (one exclusive pair); GroupBox2 only frames them.
    Celsius = radio(g, "Celsius", Units::CelsiusCaption, {343, 550, 70, 20}, pt(12));
    Kelvin = radio(g, "Kelvin", Units::KelvinCaption, {343, 530, 70, 20}, pt(12));
    Kelvin->setChecked(true);
    Label01 = wrappedLabel(g, "Label01", QStringLiteral("(bracketing)"), {30, 425, 70, 20}, pt(12));
    StaticText10 = wrappedLabel(c, "StaticText10",
                                QStringLiteral("* for pure gases: the pseudo-critical molar volume is equal to the "
                                               "critical molar volume, whereas temperature and pressure may differ."),
                                {80, 310, 371, 45}, italic(12));
    StaticText11 = wrappedLabel(c, "StaticText11", QStringLiteral("Pseudo-critical Conditions:"), {20, 230, 170, 25});
    PseudoV = wrappedLabel(c, "PseudoV", QStringLiteral("Molar Volume*"), {200, 230, 100, 25});
    Analysis = button(c, "Analysis", QStringLiteral("Mathematical Analysis"), {300, 598, 140, 20}, italic(12));
    StaticText12 = wrappedLabel(c, "StaticText12", QStringLiteral("In case of a curious solution:"), {140, 600, 160, 20}, pt(12));
    PseudoT = wrappedLabel(c, "PseudoT", QStringLiteral("Temperature"), {200, 258, 100, 25});
    PseudoP = wrappedLabel(c, "PseudoP", QStringLiteral("Pressure"), {200, 283, 100, 25});
    VcmText = label(c, "VcmText", QStringLiteral("cm3/mol"), {395, 230, 60, 25});
    KelvinText = label(c, "KelvinText", Units::Kelvin, {395, 255, 60, 25});
    MPaText = label(c, "MPaText", QStringLiteral("MPa"), {395, 280, 60, 25});
    pseudo = button(c, "pseudo", QStringLiteral("Explain"), {60, 260, 70, 25}, italic());
    Label1 = wrappedLabel(c, "Label1", QStringLiteral("Critical Point definition"), {20, 20, 170, 25}, pt(16));
    Canvas1 = canvas(c, "Canvas1", {200, 20, 221, 80}, PictureResources::crit1());
    Canvas2 = canvas(c, "Canvas2", {90, 110, 345, 21}, PictureResources::crit2());
    Canvas3 = canvas(c, "Canvas3", {90, 135, 350, 24}, PictureResources::crit3());
    Canvas4 = canvas(c, "Canvas4", {90, 165, 341, 23}, PictureResources::crit4());
    Label2 = label(c, "Label2", QStringLiteral("partial derivatives of Helmholtz Energy"), {226, 190, 210, 20}, italic(12));
    setDefaultButton(calculate);

    connect(dataEntry1, &QLineEdit::textChanged, this, &CriticalPointWindow::dataEntry1_TextChange);
    connect(dataEntry2, &QLineEdit::textChanged, this, &CriticalPointWindow::dataEntry2_TextChange);
    connect(calculate, &QPushButton::clicked, this, &CriticalPointWindow::calculate_Action);
    connect(Celsius, &QRadioButton::clicked, this, &CriticalPointWindow::Celsius_Action);
    connect(Kelvin, &QRadioButton::clicked, this, &CriticalPointWindow::Kelvin_Action);
    connect(Analysis, &QPushButton::clicked, this, &CriticalPointWindow::Analysis_Action);
    connect(pseudo, &QPushButton::clicked, this, &CriticalPointWindow::pseudo_Action);
}

void CriticalPointWindow::clearResults()
{
    ResultT->clear();
    ResultP->clear();
    ResultV->clear();
}

void CriticalPointWindow::dataEntry1_TextChange()
{
    clearResults();
}

void CriticalPointWindow::dataEntry2_TextChange()
{
    clearResults();
}

// A pure fluid's critical molar volume is its pseudo-critical one, as shown; a mixture is
// searched between the two first guesses. The temperature and pressure reached are stored
// even when they are no result, but only a converged point inside the equation of state is
// shown.
void CriticalPointWindow::calculate_Action()
{
    const BusyCursor busy;
    const Critical::CriticalPoint point = Critical::IsPureFluid(Globals::fraction)
        ? Critical::PureCriticalPoint(Globals::fraction, Globals::massNaCl, numberValue(ResultPseudoV->text()))
        : Critical::CriticalPointSearch(Globals::fraction, Globals::massNaCl, numberValue(dataEntry1->text()),
                                        numberValue(dataEntry2->text()));
    Kelvin->setChecked(true);
    StaticText8->setText(Units::Kelvin);
    Globals::TempKelvin = point.T;
    Globals::PresMPa = point.P;
    ResultT->setText(point.found ? numberText(point.T) : NoSolution);
    ResultV->setText(point.found ? numberText(point.V) : NoSolution);
    ResultP->setText(point.found ? numberText(point.P) : NoSolution);
}

void CriticalPointWindow::Celsius_Action()
{
    Units::showStoredTemperature(StaticText8, ResultT, true, NoSolution);
}

void CriticalPointWindow::Kelvin_Action()
{
    Units::showStoredTemperature(StaticText8, ResultT, false, NoSolution);
}

void CriticalPointWindow::Analysis_Action()
{
    showWindow(MathAnal::instance());
}

void CriticalPointWindow::pseudo_Action()
{
    showWindow(Explain::instance());
}

// The pseudo-critical conditions treat the fluid as one Redlich-Kwong fluid with the
// mixture's a(T) and b. They cannot be formed without a positive, finite co-volume, nor where
// the iteration for their temperature did not converge: then all three show "no solution". The
// first guesses of the search are the pseudo-critical molar volume and the volume halfway
// between it and the co-volume; they replace what was typed, and are left empty where there are
// no pseudo-critical conditions.
void CriticalPointWindow::Event_Activate()
{
    for (QLabel* unit : {VcmText, VcmText1, VcmText2, StaticText6})
        unit->setText(Units::MolarVolume);
    const Globals::PseudoCritical pc = Globals::PseudoCriticalConditions(Globals::fraction, Globals::massNaCl);
    const bool formed = pc.b > 0 && std::isfinite(pc.V) && std::isfinite(pc.V2) && pc.converged && pc.T > 0
        && std::isfinite(pc.T) && std::isfinite(pc.P);
    ResultPseudoV->setText(resultText(pc.V, formed));
    ResultPseudoT->setText(resultText(pc.T, formed));
    ResultPseudoP->setText(resultText(pc.P, formed));
    dataEntry1->setText(formed ? numberText(pc.V) : QString());
    dataEntry2->setText(formed ? numberText(pc.V2) : QString());
}
