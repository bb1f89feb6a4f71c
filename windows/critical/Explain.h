#pragma once
// What the pseudo-critical conditions are: a fixed page of four captions and seven formulas.
#include "windows/common/WindowBase.h"

#include <QLabel>

class Explain : public WindowBase {
    Q_OBJECT
public:
    Explain();
    static Explain* instance() { return windowInstance<Explain>(); }

    // Controls, in design order.
    QLabel* StaticText1;
    QLabel* StaticText3;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QLabel* StaticText7;
    QLabel* Canvas1;
    QLabel* Canvas2;
    QLabel* Canvas3;
    QLabel* Canvas4;
    QLabel* Canvas5;
    QLabel* Canvas6;
    QLabel* Canvas7;
};
