// The temperature window driven as a user drives it: temperatures checked by bisection on the
// equation of state, "no solution" where there is none, the unit buttons that show the
// temperature stored last by any window, and the shared state it leaves.
#include "test_state_support.h"

#include "app/Start3Window.h"
#include "windows/state/PressureWindow.h"
#include "windows/state/TemperatureWindow.h"
#include "windows/state/VolumeWindow.h"

using namespace State;

class TestTemperatureWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { Globals::initialise(); }
    void cleanup() { closeAll(); }

    void createdHiddenShownByTheChooser()
    {
        TemperatureWindow* window = TemperatureWindow::instance();
        QVERIFY(!window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Temperatures"));
        QCOMPARE(window->content()->size(), QSize(415, 235));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(Gui::text(window, "StaticText1"), QStringLiteral("cm3/mol"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));
        QVERIFY(window->Kelvin->isChecked());
        showWindow(window);
        Gui::activate(window);
        QVERIFY(window->isVisible());
        QCOMPARE(Gui::text(window, "StaticText1"), QStringLiteral("cm\u00B3/mol"));
        QCOMPARE(TemperatureWindow::instance(), window);
    }

    // The procedure chooser's "next" shows each window, the hidden temperature window too.
    void openedFromTheChooser_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("title");
        QTest::newRow("molar volumes") << "MolarVolumes" << "Molar Volumes";
        QTest::newRow("pressures") << "Pressures" << "Pressures";
        QTest::newRow("temperatures") << "Temperatures" << "Temperatures";
    }

    void openedFromTheChooser()
    {
        QFETCH(QString, procedure);
        QFETCH(QString, title);
        const auto shownWindows = [&] {
            QList<QWidget*> shown;
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->windowTitle() == title)
                    shown << widget;
            return shown;
        };
        auto* chooser = open<Start3Window>();
        act(chooser, procedure);
        act(chooser, QStringLiteral("PushButton1"));
        const QList<QWidget*> shown = shownWindows();
        QCOMPARE(shown.size(), 1);
        act(chooser, QStringLiteral("PushButton1"));  // again: the same window comes to the front
        QCOMPARE(shownWindows(), shown);
    }

    // The temperature shown gives back the typed pressure at the typed molar volume.
    void temperature_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("from");  // lower end of a bracket holding the one solution
        MoleFractions brine{};
        brine[Globals::index(Species::NaCl)] = 0.03;
        brine[Globals::index(Species::H2O)] = 0.97;
        QTest::newRow("water, dense") << Gui::pure(Species::H2O) << 0.0 << "25" << "100" << false << 1.0;
        QTest::newRow("water, shown in Celsius") << Gui::pure(Species::H2O) << 0.0 << "25" << "100" << true << 1.0;
        QTest::newRow("CO2 gas") << Gui::pure(Species::CO2) << 0.0 << "1000" << "3" << false << 1.0;
        QTest::newRow("brine") << brine << 9.1 << "22" << "500" << true << 600.0;
    }

    void temperature()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(QString, volume);
        QFETCH(QString, pressure);
        QFETCH(bool, celsius);
        QFETCH(double, from);
        Gui::setFluid(x, w);
        Globals::PresMPa = 3;
        Globals::MolarVolumes = {1, 2, 3, 4};
        auto* window = open<TemperatureWindow>();
        if (celsius)
            Gui::click(window->Celsius);
        calculate(window, volume, pressure);

        const double V = numberValue(volume), P = numberValue(pressure);
        const double expected = eosTemperature(x, w, P, V, from, 1e5);
        QVERIFY(near(eosPressure(x, w, expected, V), P, 1e-9));
        QVERIFY(near(Globals::TempKelvin, expected, 1e-9));
        const double shown = celsius ? expected - 273.15 : expected;
        QVERIFY2(near(Gui::number(window, "Result"), shown, 1e-6), qPrintable(Gui::text(window, "Result")));
        // Only the temperature goes to the shared state.
        QCOMPARE(Globals::PresMPa, 3.0);
        QCOMPARE(Globals::MolarVolumes, (std::array<double, 4>{1, 2, 3, 4}));
    }

    // Where no temperature gives the pressure, the window says so and keeps the stored one;
    // the unit buttons then change only the unit text, in either direction.
    void noSolution_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("both empty") << "" << "";
        QTest::newRow("molar volume empty") << "" << "100";
        QTest::newRow("below the co-volume") << "14" << "100";
        QTest::newRow("at the co-volume") << "14.6" << "100";
    }

    void noSolution()
    {
        QFETCH(QString, volume);
        QFETCH(QString, pressure);
        Gui::setFluid(Gui::pure(Species::H2O));  // co-volume 14.6 cm3/mol
        Globals::TempKelvin = 298.15;
        auto* window = open<TemperatureWindow>();
        calculate(window, volume, pressure);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("no solution"));
        QCOMPARE(Globals::TempKelvin, 298.15);
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("no solution"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("\u02DACelsius"));
        Gui::click(window->Kelvin);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("no solution"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));
        QCOMPARE(Globals::TempKelvin, 298.15);
        // Once the failure is gone from the label, the buttons show the stored temperature.
        Gui::click(window->Clear);
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("25"));
    }

    // A temperature found, then none for other inputs: the unit buttons show no earlier result
    // beside inputs that have none, also when another window stores a temperature meanwhile;
    // the next temperature found is shown in the unit then selected.
    void noSolutionAfterASolution()
    {
        const MoleFractions water = Gui::pure(Species::H2O);
        Gui::setFluid(water);
        auto* window = open<TemperatureWindow>();
        const QString P600 = numberText(eosPressure(water, 0, 600, 100));
        calculate(window, QStringLiteral("100"), P600);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("600"));
        calculate(window, QStringLiteral("10"), P600);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("no solution"));
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("no solution"));

        auto* volume = open<VolumeWindow>();
        calculate(volume, QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("Celsius"));
        QCOMPARE(Globals::TempKelvin, 25 + 273.15);
        Gui::activate(window);
        Gui::click(window->Kelvin);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("no solution"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));

        Gui::click(window->Celsius);
        calculate(window, QStringLiteral("100"), P600);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("326.85"));
        Gui::click(window->Kelvin);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("600"));
    }

    void returnKeyCalculates()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<TemperatureWindow>();
        Gui::type(window->dataEntry, QStringLiteral("25"));
        Gui::type(window->dataEntry1, QStringLiteral("100"));
        QTest::keyClick(window->dataEntry1, Qt::Key_Return);  // in the field just typed into
        QVERIFY(near(eosPressure(Globals::fraction, 0, Gui::number(window, "Result"), 25), 100, 1e-5));
    }

    // The unit buttons show Globals::TempKelvin in their unit, whoever stored it.
    void unitButtonsShowTheStoredTemperature()
    {
        auto* window = open<TemperatureWindow>();
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("-273.15"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("\u02DACelsius"));
        Gui::click(window->Kelvin);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("0"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));

        // 25 typed as Celsius in the molar-volume window is stored as 298.15 K.
        auto* volume = open<VolumeWindow>();
        Gui::click(volume->Celsius);
        Gui::type(volume->dataEntry, QStringLiteral("10"));
        Gui::type(volume->dataEntry1, QStringLiteral("25"));
        Gui::click(volume->calculate);
        Gui::activate(window);
        Gui::click(window->Kelvin);  // already selected: shows the stored temperature again
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("298.15"));
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("25"));
    }

    void calculationThenOtherUnit()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<TemperatureWindow>();
        calculate(window, QStringLiteral("25"), QStringLiteral("100"));
        const double T = Globals::TempKelvin;
        QCOMPARE(Gui::text(window, "Result"), numberText(T));
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), numberText(T - 273.15));
        QCOMPARE(Globals::TempKelvin, T);
        // The same texts give the same temperature in either unit.
        Gui::click(window->calculate);
        QCOMPARE(Globals::TempKelvin, T);
    }

    void editingAndClear()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<TemperatureWindow>();
        calculate(window, QStringLiteral("25"), QStringLiteral("100"));
        const QString shown = Gui::text(window, "Result");
        const double T = Globals::TempKelvin;
        Gui::type(window->dataEntry, QStringLiteral("30"));
        QCOMPARE(Gui::text(window, "Result"), shown);  // editing runs no handler

        Gui::click(window->Celsius);
        Gui::click(window->Clear);
        QVERIFY(window->dataEntry->text().isEmpty());
        QVERIFY(window->dataEntry1->text().isEmpty());
        QVERIFY(Gui::text(window, "Result").isEmpty());
        QVERIFY(window->Celsius->isChecked());
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("\u02DACelsius"));
        QCOMPARE(Globals::TempKelvin, T);
        Gui::click(window->Celsius);
        QCOMPARE(Gui::text(window, "Result"), numberText(T - 273.15));
    }

    void reopenedAfterClose()
    {
        Globals::TempKelvin = 400;
        auto* window = open<TemperatureWindow>();
        Gui::click(window->Celsius);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* again = open<TemperatureWindow>();
        QVERIFY(again->Kelvin->isChecked());
        QVERIFY(Gui::text(again, "Result").isEmpty());
        Gui::click(again->Celsius);
        QCOMPARE(Gui::text(again, "Result"), QStringLiteral("126.85"));
    }
};

QTEST_MAIN(TestTemperatureWindow)
#include "test_state_temperature.moc"
