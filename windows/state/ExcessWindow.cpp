/*
 * Builds a fixed window that explains the excess molar volume with two wrapped texts and two
 * formula pictures. It has no inputs, connections or state of its own, so nothing in it changes
 * after construction.
 */
#include "windows/state/ExcessWindow.h"

#include "windows/common/Controls.h"
#include "windows/common/PictureResources.h"

using namespace Controls;

ExcessWindow::ExcessWindow()
    : WindowBase(QStringLiteral("Excess"), 440, 275)
{
    QWidget* c = content();
    StaticText1 = wrappedLabel(c, "StaticText1",
                               QStringLiteral("Excess molar volume is obtained by comparison of molar volumes of the "
                                              "mixture and that of pure individual chemical species:"),
                               {20, 20, 400, 40}, pt(12));
    Canvas1 = canvas(c, "Canvas1", {75, 60, 212, 50}, PictureResources::Vex1());
    StaticText2 = wrappedLabel(c, "StaticText2",
                               QStringLiteral("Bowers and Helgeson (1983) define the molar volume of pure H2O according "
                                              "to Haar et al. (1979, 1984), of CO2 according to their equation of "
                                              "state, similar to the definition of Holloway (1977), and of NaCl "
                                              "according to Robie et al. (1979), i.e. a constant value of 42.11 "
                                              "cc/mol. Consequently, this definition results in internal "
                                              "inconsistent values."),
                               {20, 175, 400, 90}, pt(12));
    // The second picture is created after the second text but drawn above it: the picture spans y
    // 120 to 167 and the text starts at 175.
    Canvas2 = canvas(c, "Canvas2", {75, 120, 282, 47}, PictureResources::Vex2());
}
