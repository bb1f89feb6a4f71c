/*
 * Builds the fixed explanation page of the pseudo-critical conditions: captions and formula
 * pictures placed at set positions in a 455 by 580 window. The constructor is the only code;
 * nothing is connected, so the page never changes after it is built.
 */
#include "windows/critical/Explain.h"

#include "windows/common/Controls.h"
#include "windows/common/PictureResources.h"

using namespace Controls;

// Every control goes straight onto the content widget at absolute coordinates. Each formula
// picture sits just below or beside the caption it belongs to, so a moved caption needs its
// picture moved with it.
Explain::Explain()
    : WindowBase(QStringLiteral("Explanation Pseudo Critical Conditions"), 455, 580)
{
    QWidget* c = content();
    StaticText1 = label(c, "StaticText1", QStringLiteral("Pseudo-critical Conditions"), {20, 20, 230, 25}, pt(16));
    StaticText3 = wrappedLabel(c, "StaticText3", QStringLiteral("The solution of these two equations:"), {20, 185, 240, 25});
    StaticText5 = wrappedLabel(c, "StaticText5", QStringLiteral("Critical temperature:"), {20, 251, 150, 25});
    StaticText6 = wrappedLabel(c, "StaticText6", QStringLiteral("Critical pressure:"), {20, 330, 150, 25});
    StaticText7 = wrappedLabel(c, "StaticText7",
                               QStringLiteral("a and b values for pure gases are obtained from critical properties:"),
                               {20, 420, 425, 25});
    Canvas1 = canvas(c, "Canvas1", {30, 55, 286, 48}, PictureResources::pseudo1());
    Canvas2 = canvas(c, "Canvas2", {30, 120, 355, 51}, PictureResources::pseudo2());
    Canvas3 = canvas(c, "Canvas3", {260, 190, 120, 49}, PictureResources::pseudo3());
    Canvas4 = canvas(c, "Canvas4", {90, 280, 231, 46}, PictureResources::pseudo4());
    Canvas5 = canvas(c, "Canvas5", {90, 355, 253, 53}, PictureResources::pseudo5());
    Canvas6 = canvas(c, "Canvas6", {50, 450, 349, 53}, PictureResources::pseudo6());
    Canvas7 = canvas(c, "Canvas7", {80, 515, 274, 51}, PictureResources::pseudo7());
}
