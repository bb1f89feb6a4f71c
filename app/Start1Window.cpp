/*
 * Builds the start window's fixed layout of titles, reference texts, equation and species pictures
 * and a divider, all placed at absolute positions in the content widget. Its only action is the
 * "next" button, which shows the composition window. Nothing in this file reads or writes shared
 * state.
 */
#include "app/Start1Window.h"

#include "app/Start2Window.h"
#include "windows/common/Controls.h"
#include "windows/common/PictureResources.h"

#include <QLabel>
#include <QPushButton>

using namespace Controls;

namespace {

// These texts run over several lines at width 490, so they go into wrapped labels 50 and 80 high.
const QString FirstReference = QStringLiteral(
    "Drummel (1999) A modified Redlich-Kwong equation of state for water-salt-gas fluids extended "
    "to many gases. Tavrin Technical Notes, no. 3, 1-42.");

const QString SecondReference = QStringLiteral(
    "Bowers, Helgeson (1983) Calculation of the thermodynamic and geochemical consequences of "
    "nonideal mixing in the system H2O-CO2-NaCl on phase relations in geological systems: Equation "
    "of state for H2O-CO2-NaCl fluids at high pressures and temperatures. Geochimica et "
    "Cosmochimica Acta, vol. 47, 1247-1275.");

}  // namespace

// The window is 540 by 665. Controls are created in a fixed order, not by screen position, and
// that order also sets their stacking and default focus.
Start1Window::Start1Window()
    : WindowBase(QStringLiteral("Start"), 540, 665)
{
    QWidget* c = content();
    label(c, "StaticText1", QStringLiteral("Software Package Vantor"), {165, 155, 213, 30}, pt(18));
    label(c, "StaticText2", QStringLiteral("Tavrin B"), {213, 113, 110, 30}, pt(24));
    wrappedLabel(c, "StaticText3", SecondReference, {20, 255, 490, 80}, pt(12));
    QPushButton* continue1 = button(c, "continue1", QStringLiteral("next"), {445, 620, 75, 25}, pt(14));
    label(c, "StaticText18", QStringLiteral("www.example.org/tavrin"), {370, 50, 150, 20}, pt(12));
    // The divider at y 74 runs along the lower edge of the logo canvas, which spans 0 to 74.
    line(c, "Line1", {0, 74}, {540, 74}, 2);
    label(c, "StaticText19", QStringLiteral("Equation:"), {20, 375, 80, 20}, pt(12));
    label(c, "StaticText20", QStringLiteral("Fluid system:"), {20, 530, 88, 20}, pt(12));
    wrappedLabel(c, "StaticText6", QStringLiteral("\u00A9 2025 Tavrin B team"), {390, 5, 135, 20}, pt(12));
    wrappedLabel(c, "StaticText4", QStringLiteral("Gas-mixtures are defined according to mixing rules:"), {20, 440, 360, 20}, pt(12));
    canvas(c, "Canvas1", {100, 375, 201, 45}, PictureResources::pressure());
    canvas(c, "Canvas2", {100, 470, 176, 53}, PictureResources::amix());
    canvas(c, "Canvas3", {340, 470, 130, 50}, PictureResources::bmix());
    wrappedLabel(c, "StaticText21", FirstReference, {20, 205, 490, 50}, pt(12));
    wrappedLabel(c, "StaticText22", QStringLiteral("New: extended to a multiple gas system"), {20, 340, 490, 20}, pt(12));
    canvas(c, "Canvas4", {120, 530, 252, 23}, PictureResources::gases1());
    canvas(c, "Canvas5", {0, 0, 354, 74}, PictureResources::Logo10());
    wrappedLabel(c, "Label1", QStringLiteral("modification 05/2025"), {390, 30, 125, 20}, pt(12));
    canvas(c, "Canvas6", {120, 555, 317, 23}, PictureResources::gases2());
    canvas(c, "Canvas7", {170, 580, 272, 22}, PictureResources::gases3());

    // Set after "next" is created so the window's default button refers to an existing control.
    setDefaultButton(continue1);
    connect(continue1, &QPushButton::clicked, this, &Start1Window::continue1_Action);
}

void Start1Window::continue1_Action()
{
    // The composition window is obtained through its instance accessor, so repeated clicks show
    // the same window.
    showWindow(Start2Window::instance());
}
