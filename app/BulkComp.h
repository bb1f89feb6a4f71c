#pragma once
// The bulk composition: the mole fractions of all fifteen species, salt included, as the
// typed composition and salinity give them each time the window comes to the front.
#include "windows/common/WindowBase.h"

#include <array>

class QLabel;

class BulkComp : public WindowBase {
    Q_OBJECT
public:
    BulkComp();
    static BulkComp* instance() { return windowInstance<BulkComp>(); }

protected:
    void Event_Activate() override;

private:
    std::array<QLabel*, 15> m_value{};  // StaticTextNaCl, StaticTextH2O, ... in species order
};
