#pragma once
// What the tests of the fugacity, chemical-potential and thermodynamics windows share:
// opening and closing a window as the procedure chooser and the user do, a calculation typed
// in by hand, reading a list column, and closeness of numbers read from the screen.
#include "GuiTestSupport.h"

#include "app/Start3Window.h"
#include "windows/common/WindowBase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace Props {

using Gui::close;
using Gui::open;

inline QList<QRadioButton*> roots(QWidget* window)
{
    return {Gui::control<QRadioButton>(window, "Choice0"), Gui::control<QRadioButton>(window, "Choice1"),
            Gui::control<QRadioButton>(window, "Choice2")};
}

inline bool noRootSelected(QWidget* window)
{
    for (QRadioButton* root : roots(window))
        if (root->isChecked())
            return false;
    return true;
}

inline bool captionsEmpty(QWidget* window)
{
    for (QRadioButton* root : roots(window))
        if (!root->text().isEmpty())
            return false;
    return true;
}

// The window as the user opens it: the procedure's radio button in the chooser, then "next".
// Returns the window found on screen afterwards (null when "next" opened none).
template <class W>
W* openThroughChooser(const char* procedure)
{
    Start3Window* chooser = Start3Window::instance();
    showWindow(chooser);
    Gui::click(Gui::control<QRadioButton>(chooser, procedure));
    Gui::click(Gui::control<QPushButton>(chooser, "PushButton1"));
    close(chooser);  // the procedure windows stay open without it
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(widget); window && window->isVisible()) {
            Gui::activate(window);
            return window;
        }
    return nullptr;
}

// A window as built and first activated: its title and fixed size, Kelvin selected, empty
// fields, root buttons without captions or selection, the unit labels written, and nothing
// stored in the shared state.
inline bool inDesignState(WindowBase* window, const QString& title, QSize size)
{
    return window->windowTitle() == title && window->content()->size() == size
        && window->minimumSize() == window->maximumSize()
        && Gui::control<QRadioButton>(window, "Kelvin")->isChecked()
        && !Gui::control<QRadioButton>(window, "Celsius")->isChecked()
        && Gui::text(window, "StaticText3") == "Kelvin"
        && Gui::text(window, "calculate") == "calculate molar volume"
        && Gui::text(window, "dataEntry").isEmpty() && Gui::text(window, "dataEntry1").isEmpty()
        && captionsEmpty(window) && noRootSelected(window)
        && Gui::text(window, "StaticText7") == QString("cm\u00B3/mol")
        && Gui::text(window, "Label1") == QString("g/cm\u00B3") && Globals::TempKelvin == 0;
}

// Asking again for the open window returns it as the user left it; once the user has closed
// it, the chooser opens a new one in its design state.
template <class W>
bool oneInstanceUntilClosed(W* window, const char* procedure)
{
    Gui::type(Gui::control<QLineEdit>(window, "dataEntry"), "12");
    const bool same = W::instance() == window && Gui::text(window, "dataEntry") == "12";
    close(window);
    W* fresh = openThroughChooser<W>(procedure);
    const bool renewed = fresh && Gui::text(fresh, "dataEntry").isEmpty();
    if (fresh)
        close(fresh);
    return same && renewed;
}

// Typed states and what the calculation stores from them (columns pressure, temperature,
// celsius, kelvin).
inline void addTypedStateRows()
{
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("kelvin");
    QTest::newRow("kelvin") << "10" << "400" << false << 400.0;
    QTest::newRow("celsius") << "10" << "25" << true << 298.15;
    QTest::newRow("empty, kelvin") << "" << "" << false << 0.0;
    QTest::newRow("empty, celsius") << "" << "" << true << 273.15;
}

// Types a pressure (MPa) and a temperature, picks the unit and presses "calculate molar volume".
inline void calculate(QWidget* window, const QString& pressure, const QString& temperature, bool celsius = false)
{
    Gui::click(Gui::control<QRadioButton>(window, celsius ? "Celsius" : "Kelvin"));
    Gui::type(Gui::control<QLineEdit>(window, "dataEntry"), pressure);
    Gui::type(Gui::control<QLineEdit>(window, "dataEntry1"), temperature);
    Gui::click(Gui::control<QPushButton>(window, "calculate"));
}

// Calculates from the typed state of the current data row (see addTypedStateRows) for a
// salt-free fluid. True when the temperature and pressure are stored as typed, entry 3 of the
// stored roots is untouched, no root is selected and each button is captioned with its root:
// " 0" everywhere at zero pressure, and for every real root above the co-volume a volume at
// which the equation of state gives back the typed pressure.
inline bool calculatesTypedState(QWidget* window)
{
    QFETCH(QString, pressure);
    QFETCH(QString, temperature);
    QFETCH(bool, celsius);
    QFETCH(double, kelvin);
    const double P = numberValue(pressure);
    Globals::MolarVolumes[3] = 42;
    calculate(window, pressure, temperature, celsius);
    bool ok = Globals::TempKelvin == kelvin && Globals::PresMPa == P && Globals::MolarVolumes[3] == 42
        && noRootSelected(window);
    const double b = Globals::bMixture(Globals::fraction, 0);
    for (int k = 0; k < 3; ++k) {
        const double V = Globals::MolarVolumes[k];
        const QString caption = roots(window)[k]->text();
        if (P == 0)  // nothing to solve: every root 0
            ok = ok && caption == " 0" && V == 0;
        else if (V > b)
            ok = ok && caption == " " + numberText(V)
                && std::abs(Globals::Pressure(Globals::fraction, 0, kelvin, V) - P) <= 1e-9 * P;
    }
    return ok;
}

// Clicks a root button on its indicator, which a user can hit also when the caption is empty.
inline void choose(QWidget* window, const char* root)
{
    Gui::clickIndicator(Gui::control<QRadioButton>(window, root));
}

inline QStringList column(QWidget* window, int column)
{
    auto* list = Gui::control<ListBox>(window, "ListBox1");
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->cell(row, column);
    return texts;
}

// |a - b| within rel times the larger magnitude, or within abs.
inline bool near(double a, double b, double rel, double abs = 0)
{
    return std::abs(a - b) <= std::max(abs, rel * std::max(std::abs(a), std::abs(b)));
}

// The inputs that make the results of a window stale, as rows of a data table with the
// column "action": an edit of either field, the unit switch to Celsius, "clear".
inline void addResetRows()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("edit pressure") << "dataEntry";
    QTest::newRow("edit temperature") << "dataEntry1";
    QTest::newRow("Celsius") << "Celsius";
    QTest::newRow("clear") << "Clear";
}

// Performs one of those actions as a user does.
inline void perform(QWidget* window, const QString& action)
{
    const QByteArray name = action.toLatin1();
    if (action.startsWith("dataEntry"))
        Gui::type(Gui::control<QLineEdit>(window, name.constData()), "7");
    else
        Gui::click(Gui::control<QAbstractButton>(window, name.constData()));
}

// The inputs after the action: the unit switch relabels the field and keeps the typed
// temperature; "clear" empties both fields and keeps the unit; an edit keeps the unit label.
inline bool inputsAfter(QWidget* window, const QString& action, const QString& typedTemperature)
{
    const QString unit = Gui::text(window, "StaticText3");
    const QString temperature = Gui::text(window, "dataEntry1");
    if (action == "Celsius")
        return unit == QString("\u02DACelsius") && temperature == typedTemperature;
    if (action == "Clear")
        return unit == "Kelvin" && temperature.isEmpty() && Gui::text(window, "dataEntry").isEmpty();
    return unit == "Kelvin";
}

// After a reset: no captions, no root selected, and the shared state as it was.
inline bool resetKeptSharedState(QWidget* window, const std::array<double, 4>& roots, double T, double P)
{
    return captionsEmpty(window) && noRootSelected(window) && Globals::MolarVolumes == roots
        && Globals::TempKelvin == T && Globals::PresMPa == P;
}

inline constexpr double R = 8.314472;

// Test fluids, with the molar masses of their species (g/mol).
inline MoleFractions waterCO2()
{
    MoleFractions x{};
    x[Globals::index(Species::H2O)] = 0.6;
    x[Globals::index(Species::CO2)] = 0.4;
    return x;
}
inline constexpr double waterCO2Mass = 0.6 * 18.01528 + 0.4 * 44.0098;

// 2 % NaCl in a water-CO2 fluid; salinity 100 m_NaCl/(m_NaCl + m_H2O) = 7.677 mass %.
inline MoleFractions brine()
{
    MoleFractions x{};
    x[Globals::index(Species::NaCl)] = 0.02;
    x[Globals::index(Species::H2O)] = 0.78;
    x[Globals::index(Species::CO2)] = 0.2;
    return x;
}
inline constexpr double brineSalinity = 100 * 0.02 * 58.442468 / (0.02 * 58.442468 + 0.78 * 18.01528);
inline constexpr double brineMass = 0.02 * 58.442468 + 0.78 * 18.01528 + 0.2 * 44.0098;

}  // namespace Props

Q_DECLARE_METATYPE(MoleFractions)
