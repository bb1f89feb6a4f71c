// The pressure window driven as a user drives it: pressures against the equation of state
// worked out by hand, the molar volume handed to the isochore, the unit switch and resets.
#include "test_state_support.h"

#include "windows/state/Isochore.h"
#include "windows/state/PressureWindow.h"

using namespace State;
using Gui::control;

namespace {

// Three-species fluid for the "brine with methane" row. Its fractions add to 1 (0.02 + 0.88 +
// 0.1), and the row pairs it with w = 6.224.
MoleFractions mixture()
{
    MoleFractions x{};
    x[Globals::index(Species::NaCl)] = 0.02;
    x[Globals::index(Species::H2O)] = 0.88;
    x[Globals::index(Species::CH4)] = 0.1;
    return x;
}

}  // namespace

class TestPressureWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt runs init before every test function and before each data row, so every row starts from
    // freshly initialised Globals.
    void init() { Globals::initialise(); }
    void cleanup() { closeAll(); }

    void designState()
    {
        PressureWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Pressures"));
        // The content size is fixed, and equal minimum and maximum sizes mean the user cannot
        // resize the window.
        QCOMPARE(window.content()->size(), QSize(430, 235));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(Gui::text(&window, "StaticText1"), QStringLiteral("cm3/mol"));
        QCOMPARE(Gui::text(&window, "StaticText3"), QStringLiteral("Kelvin"));
        QVERIFY(window.Kelvin->isChecked());
        QVERIFY(Gui::text(&window, "Result").isEmpty());

        // A window opened through open shows "cm³/mol" with a superscript, while the bare
        // constructor keeps the plain "cm3/mol" text.
        auto* shown = open<PressureWindow>();
        QCOMPARE(Gui::text(shown, "StaticText1"), QStringLiteral("cm\u00B3/mol"));
    }

    void pressure_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("kelvin");
        // The kelvin column is the temperature the window should use. With celsius set, 273.15 is
        // added: 25 gives 298.15, 100 gives 373.15 and 400 gives 673.15. Otherwise the typed
        // number is used as is.
        QTest::newRow("water, dense, 600 K") << Gui::pure(Species::H2O) << 0.0 << "30" << "600" << false << 600.0;
        QTest::newRow("water, 25 typed as Celsius") << Gui::pure(Species::H2O) << 0.0 << "20" << "25" << true << 298.15;
        QTest::newRow("water, 25 typed as Kelvin") << Gui::pure(Species::H2O) << 0.0 << "20" << "25" << false << 25.0;
        QTest::newRow("CO2 gas") << Gui::pure(Species::CO2) << 0.0 << "2000" << "100" << true << 373.15;
        QTest::newRow("brine with methane") << mixture() << 6.224 << "25.5" << "400" << true << 673.15;
    }

    void pressure()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(QString, volume);
        QFETCH(QString, temperature);
        QFETCH(bool, celsius);
        QFETCH(double, kelvin);
        Gui::setFluid(x, w);
        // These values differ from anything a calculation would produce, so the checks below can
        // show which shared values the window wrote.
        Globals::TempKelvin = 1;
        Globals::PresMPa = 2;
        Globals::MolarVolumes = {5, 6, 7, 8};
        auto* window = open<PressureWindow>();
        calculate(window, volume, temperature, celsius ? "Celsius" : "Kelvin");

        const double V = numberValue(volume);
        // Compared within a relative 1e-6 of the hand-worked pressure. On failure the message
        // prints the text the window showed.
        QVERIFY2(near(Gui::number(window, "Result"), eosPressure(x, w, kelvin, V), 1e-6), qPrintable(Gui::text(window, "Result")));
        // Only the molar volume goes to the shared state.
        QCOMPARE(Globals::MolarVolumes, (std::array<double, 4>{V, 6, 7, 8}));
        QCOMPARE(Globals::TempKelvin, 1.0);
        QCOMPARE(Globals::PresMPa, 2.0);
    }

    // Where the equation of state has no state the window shows "-", not the model's guard
    // value 0 or a number that is not finite; the molar volume is stored all the same.
    void outsideTheEquationOfState_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("empty molar volume") << "" << "600";
        // 14 cm3/mol lies below water's co-volume, so V - b is negative.
        QTest::newRow("below the co-volume") << "14" << "600";
        QTest::newRow("negative molar volume") << "-30" << "600";
        // Per the row name, an empty temperature field is read as 0 K.
        QTest::newRow("empty temperature, 0 K") << "30" << "";
        QTest::newRow("below 0 K") << "30" << "-5";
    }

    void outsideTheEquationOfState()
    {
        QFETCH(QString, volume);
        QFETCH(QString, temperature);
        Gui::setFluid(Gui::pure(Species::H2O));  // co-volume 14.6 cm3/mol
        auto* window = open<PressureWindow>();
        calculate(window, volume, temperature);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("-"));
        // The stored molar volume is the typed text read as a number, even when no pressure could
        // be shown.
        QCOMPARE(Globals::MolarVolumes[0], numberValue(volume));
    }

    void returnKeyCalculates()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<PressureWindow>();
        Gui::type(window->dataEntry, QStringLiteral("30"));
        Gui::type(window->dataEntry1, QStringLiteral("600"));
        // Return in the temperature field alone triggers the calculation, without a press of
        // "calculate".
        QTest::keyClick(window->dataEntry1, Qt::Key_Return);  // in the field just typed into
        QVERIFY(near(Gui::number(window, "Result"), eosPressure(Globals::fraction, 0, 600, 30), 1e-6));
    }

    void resets_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("volumeAfter");
        QTest::addColumn<QString>("temperatureAfter");
        QTest::addColumn<QString>("unitAfter");
        // The Celsius label is written with U+02DA before the word, and that exact text is what
        // StaticText3 must show.
        const QString kelvin = QStringLiteral("Kelvin"), celsius = QStringLiteral("\u02DACelsius");
        // Each action empties Result. Only Clear also empties both fields, and the unit label
        // follows whichever unit button was pressed last.
        QTest::newRow("edit molar volume") << "dataEntry" << "31" << "31" << "600" << kelvin;
        QTest::newRow("edit temperature") << "dataEntry1" << "601" << "30" << "601" << kelvin;
        QTest::newRow("press Celsius") << "Celsius" << "" << "30" << "600" << celsius;
        QTest::newRow("press Kelvin") << "Kelvin" << "" << "30" << "600" << kelvin;
        QTest::newRow("clear") << "Clear" << "" << "" << "" << kelvin;
    }

    void resets()
    {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(QString, volumeAfter);
        QFETCH(QString, temperatureAfter);
        QFETCH(QString, unitAfter);
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<PressureWindow>();
        // A first calculation fills Result, so the check after act can see it cleared.
        calculate(window, QStringLiteral("30"), QStringLiteral("600"));
        QVERIFY(!Gui::text(window, "Result").isEmpty());

        act(window, action, typed);

        QVERIFY(Gui::text(window, "Result").isEmpty());
        QCOMPARE(window->dataEntry->text(), volumeAfter);
        QCOMPARE(window->dataEntry1->text(), temperatureAfter);
        QCOMPARE(Gui::text(window, "StaticText3"), unitAfter);
        // The shared molar volume keeps the 30 from the calculation even when the field is edited
        // or cleared. Edits alone never write it.
        QCOMPARE(Globals::MolarVolumes[0], 30.0);
    }

    // The typed text is read in the unit selected when "calculate" is pressed.
    void unitPressConvertsNothing()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<PressureWindow>();
        // The calculation runs at 300 in Kelvin first. Pressing Celsius afterwards leaves the text
        // at 300, and the next calculation reads it as 300 °C, which is 573.15 K.
        calculate(window, QStringLiteral("30"), QStringLiteral("300"));
        Gui::click(window->Celsius);
        QCOMPARE(window->dataEntry1->text(), QStringLiteral("300"));
        Gui::click(window->calculate);
        QVERIFY(near(Gui::number(window, "Result"), eosPressure(Globals::fraction, 0, 573.15, 30), 1e-6));
    }

    // "Isochore calculation" opens the isochore on the molar volume of the last calculation,
    // also when the field was edited since.
    void opensTheIsochore()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<PressureWindow>();
        calculate(window, QStringLiteral("30"), QStringLiteral("600"));
        // The field now reads 45 but is not recalculated. The isochore must still get 30, the
        // molar volume of the last calculation.
        Gui::type(window->dataEntry, QStringLiteral("45"));
        Gui::click(window->PushButton1);
        Isochore* isochore = Isochore::instance();
        QVERIFY(isochore->isVisible());
        Gui::activate(isochore);
        QCOMPARE(Gui::text(isochore, "ResultV"), QStringLiteral("30"));
        // ResultV1 is the molar mass of water over the molar volume: 18.01528 / 30 ≈ 0.60051.
        QVERIFY(near(Gui::number(isochore, "ResultV1"), 18.01528 / 30, 1e-6));
        // A second press must reuse the open isochore rather than create another instance.
        Gui::click(window->PushButton1);
        QCOMPARE(Isochore::instance(), isochore);
    }
};

QTEST_MAIN(TestPressureWindow)
#include "test_state_pressure.moc"
