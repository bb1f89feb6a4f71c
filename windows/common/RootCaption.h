#pragma once
// The three roots of the cubic equation as captions of three radio buttons.
#include "model/Globals.h"

#include <QList>
#include <QRadioButton>

// Captions root k as " re" (real) or " re and im·i" (complex) and stores the real part of a
// real root, or 0 for a complex one, in Globals::MolarVolumes[k]; for k = 0, 1, 2.
// An imaginary part of 0, -0 or NaN counts as real.
void RootCaption(const QList<QRadioButton*>& choices, const CubicRoots& roots);

// The density text of a molar volume: "-" where there is no density to show (V of 0 or not
// finite, or a density that is not finite).
QString densityText(const MoleFractions& x, double V);
