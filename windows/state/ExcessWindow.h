#pragma once
// How the excess molar volume is obtained: two texts and two formula pictures.
#include "windows/common/WindowBase.h"

#include <QLabel>

class ExcessWindow : public WindowBase {
    Q_OBJECT
public:
    ExcessWindow();
    static ExcessWindow* instance() { return windowInstance<ExcessWindow>(); }

    // Controls, in design order.
    QLabel* StaticText1;
    QLabel* Canvas1;
    QLabel* StaticText2;
    QLabel* Canvas2;
};
