#include "windows/common/Units.h"

#include "windows/common/NumberText.h"

namespace Units {

double kelvinFromField(const QLineEdit* field, const QRadioButton* celsius)
{
    const double value = numberValue(field->text());
    return celsius->isChecked() ? value + CelsiusOffset : value;
}

double inSelectedUnit(double kelvin, const QRadioButton* celsius)
{
    return celsius->isChecked() ? kelvin - CelsiusOffset : kelvin;
}

}  // namespace Units
