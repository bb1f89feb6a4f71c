#pragma once
// The start window: the program's title, the references of its equation of state, pictures
// of the equation, its mixing rules and the species, and "next" to the composition window.
#include "windows/common/WindowBase.h"

class Start1Window : public WindowBase {
    Q_OBJECT
public:
    Start1Window();
    static Start1Window* instance() { return windowInstance<Start1Window>(); }

private:
    void continue1_Action();
};
