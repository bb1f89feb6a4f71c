#include "windows/properties/RootWindow.h"

#include "windows/common/ListBox.h"
#include "windows/common/NumberText.h"
#include "windows/common/Radios.h"
#include "windows/common/RootCaption.h"
#include "windows/common/Units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

void RootWindow::bindEvents()
{
    setDefaultButton(calculate);
    connect(dataEntry, &QLineEdit::textChanged, this, &RootWindow::dataEntry_TextChange);
    connect(dataEntry1, &QLineEdit::textChanged, this, &RootWindow::dataEntry1_TextChange);
    connect(calculate, &QPushButton::clicked, this, &RootWindow::calculate_Action);
    connect(Kelvin, &QRadioButton::clicked, this, &RootWindow::Kelvin_Action);
    connect(Celsius, &QRadioButton::clicked, this, &RootWindow::Celsius_Action);
    connect(Choice0, &QRadioButton::clicked, this, &RootWindow::Choice0_Action);
    connect(Choice1, &QRadioButton::clicked, this, &RootWindow::Choice1_Action);
    connect(Choice2, &QRadioButton::clicked, this, &RootWindow::Choice2_Action);
    connect(Clear, &QPushButton::clicked, this, &RootWindow::Clear_Action);
}

// The unit switch relabels the temperature field and converts nothing: the typed digits are
// read in the new unit at the next calculation.
void RootWindow::Kelvin_Action()
{
    StaticText3->setText(Units::Kelvin);
    resultReset();
}

void RootWindow::Celsius_Action()
{
    StaticText3->setText(Units::Celsius);
    resultReset();
}

void RootWindow::Clear_Action()
{
    dataEntry->clear();
    dataEntry1->clear();
    resultReset();
}

void RootWindow::Event_Activate()
{
    StaticText7->setText(Units::MolarVolume);
    Label1->setText(Units::Density);
}

// The temperature (kelvin, or Celsius + 273.15) and the pressure are stored first and read
// back from the shared state, where the root buttons of every window find them.
void RootWindow::calculate_Action()
{
    Globals::TempKelvin = Units::kelvinFromField(dataEntry1, Celsius);
    Globals::PresMPa = numberValue(dataEntry->text());
    const CubicRoots roots = Globals::Volume(rootComposition(), Globals::massNaCl, Globals::TempKelvin, Globals::PresMPa);
    resultReset();
    RootCaption(choices(), roots);
}

bool RootWindow::showVolume(double Vm, bool usable, QLabel* volume, const QList<QLabel*>& dashes) const
{
    if (!usable) {
        for (QLabel* label : QList<QLabel*>{volume, ResultD} + dashes)
            label->setText(QStringLiteral("-"));
        return false;
    }
    volume->setText(numberText(Vm));
    ResultD->setText(densityText(Globals::fraction, Vm));
    return true;
}

void RootWindow::emptyRoots(const QList<QLabel*>& results) const
{
    clearCaptions(choices());
    deselectAll(choices());
    for (QLabel* result : results)
        result->clear();
}

bool RootWindow::insideEquationOfState(const MoleFractions& x, double w, double T, double V)
{
    return T > 0 && V > Globals::bMixture(x, w);
}

QString RootWindow::valueText(double value, bool isResult)
{
    // A fluid without any species (every fraction 0) has no co-volume, and the functions'
    // terms in 1/b are then not numbers: no result either.
    return isResult && std::isfinite(value) ? numberText(value) : QStringLiteral("-");
}

void RootWindow::listSpecies(ListBox* list, const MoleFractions& x, const std::function<QStringList(int)>& cells)
{
    for (int i = 0; i < static_cast<int>(Globals::SpeciesCount); ++i) {
        if (!(x[i] > 0))
            continue;
        const std::string_view name = Globals::speciesName(i);
        const int row = list->addRow();
        list->setCell(row, 0, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        const QStringList texts = cells(i);
        for (int column = 0; column < texts.size(); ++column)
            list->setCell(row, column + 1, texts[column]);
    }
}
