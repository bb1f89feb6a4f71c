/*
 * Writes the cubic's roots as radio-button captions, stores the real roots in
 * Globals::MolarVolumes, and formats a molar volume's density, or a dash.
 */
#include "windows/common/RootCaption.h"

#include "windows/common/NumberText.h"

#include <cmath>

void RootCaption(const QList<QRadioButton*>& choices, const CubicRoots& roots)
{
    // Stops at the smaller of three and the button count; with fewer buttons, the later
    // MolarVolumes entries are left untouched.
    for (int k = 0; k < 3 && k < choices.size(); ++k) {
        const double re = roots[0][k];
        const double im = roots[1][k];
        // An im of -0 compares equal to 0, and NaN is excluded by the isnan test, so, for example,
        // im = NaN gives a real caption.
        const bool complex = im != 0 && !std::isnan(im);
        if (complex) {
            choices[k]->setText(QStringLiteral(" ") + numberText(re) + QStringLiteral(" and ") + numberText(im)
                                + QStringLiteral("\u00B7i"));
            Globals::MolarVolumes[k] = 0;
        } else {
            choices[k]->setText(QStringLiteral(" ") + numberText(re));
            Globals::MolarVolumes[k] = re;
        }
    }
}

QString densityText(const MoleFractions& x, double V)
{
    if (V == 0 || !std::isfinite(V))
        return QStringLiteral("-");
    const double density = Globals::Density(x, V);
    return std::isfinite(density) ? numberText(density) : QStringLiteral("-");
}
