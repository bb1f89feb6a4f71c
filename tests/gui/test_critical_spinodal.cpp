// The spinodal window driven as a user drives it: for a pure fluid the spinodal temperature at a
// molar volume is where (dP/dV)_T of the equation of state vanishes (checked here by a numerical
// derivative of the pressure), the failure texts where there is none, the unit buttons that show
// the temperature stored last by any window, editing and clearing, and the shared state it leaves.
#include "test_critical_support.h"

#include "windows/common/PictureResources.h"
#include "windows/critical/SpinodalWindow.h"

using namespace CriticalTest;

class TestSpinodalWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSharedState(); }
    void cleanup() { closeAll(); }

    void designState()
    {
        SpinodalWindow* window = SpinodalWindow::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Spinodal"));
        QCOMPARE(window->content()->size(), QSize(460, 380));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->Kelvin->isChecked());
        QVERIFY(!window->Celsius->isChecked());
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));
        QCOMPARE(Gui::text(window, "StaticText2"), QStringLiteral("cm3/mol"));
        QCOMPARE(Gui::text(window, "StaticText1"), QStringLiteral("Spinodal definition*"));
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("* Spinodal is also known as the \"stability limit\""));
        QCOMPARE(Gui::text(window, "StaticText6").split(QLatin1Char('\n')),
                 QStringList({"A is the Helmholtz Energy", "V is volume", "c, b are moles of the components b and c"}));
        QCOMPARE(Gui::text(window, "Celsius"), QStringLiteral(" \u02DACelsius"));
        for (const char* empty : {"dataEntry", "ResultT", "ResultP"})
            QVERIFY2(Gui::text(window, empty).isEmpty(), empty);
        // From top to bottom at the left: spin2, spin4, spin3; spin1 at the top right.
        const QList<std::pair<const char*, QPixmap>> pictures = {{"Canvas1", PictureResources::spin1()},
                                                                 {"Canvas2", PictureResources::spin2()},
                                                                 {"Canvas3", PictureResources::spin4()},
                                                                 {"Canvas4", PictureResources::spin3()}};
        for (const auto& [name, picture] : pictures) {
            QVERIFY(!picture.isNull());
            QCOMPARE(Gui::control<QLabel>(window, name)->pixmap().cacheKey(), picture.cacheKey());
        }
        QCOMPARE(Gui::control<QLabel>(window, "Canvas3")->geometry().topLeft(), QPoint(60, 140));
        QCOMPARE(window->Kelvin->parentWidget(), window->GroupBox1);
        QCOMPARE(window->Celsius->parentWidget(), window->GroupBox1);
        QCOMPARE(window->Kelvin->mapTo(window->content(), QPoint(0, 0)), QPoint(348, 310));

        Gui::activate(window);
        QCOMPARE(Gui::text(window, "StaticText2"), QStringLiteral("cm\u00B3/mol"));
        QCOMPARE(SpinodalWindow::instance(), window);
        Gui::close(window);
        SpinodalWindow* fresh = SpinodalWindow::instance();
        QCOMPARE(Gui::text(fresh, "StaticText2"), QStringLiteral("cm3/mol"));
    }

    // For a pure fluid the spinodal matrix is (dP/dV)_T alone: the temperature shown is where
    // the pressure's slope along the molar volume vanishes, the pressure the one there.
    void spinodalOfPureFluid_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<QString>("volume");
        QTest::newRow("water, liquid side") << Gui::pure(Species::H2O) << "25";
        QTest::newRow("water, vapour side") << Gui::pure(Species::H2O) << "120";
        QTest::newRow("CO2, liquid side") << Gui::pure(Species::CO2) << "60";
        QTest::newRow("CO2, vapour side") << Gui::pure(Species::CO2) << "400";
        QTest::newRow("argon, dilute") << Gui::pure(Species::Ar) << "20000";
        // The determinant is below its rounding to 0 over a wide range of temperatures around
        // the root (0.37 K): the window shows the root, not where the search met that range.
        QTest::newRow("CO2, very dilute") << Gui::pure(Species::CO2) << "1e7";
    }

    void spinodalOfPureFluid()
    {
        QFETCH(MoleFractions, x);
        QFETCH(QString, volume);
        Gui::setFluid(x);
        auto* window = open<SpinodalWindow>();
        act(window, "Celsius");  // a calculation shows kelvin whatever was chosen
        act(window, "dataEntry", volume);
        Gui::pressReturn(window);

        const double V = numberValue(volume);
        const double T = Gui::number(window, "ResultT");
        const double expected = pureSpinodal(x, 0, V, 0.1);
        QVERIFY2(near(T, expected, 1e-6), qPrintable(QString("T %1, expected %2").arg(T).arg(expected)));
        QVERIFY(std::fabs(dPdV(x, 0, T, V)) < 1e-5 * std::fabs(dPdV(x, 0, 0.9 * T, V)));
        QVERIFY(nearPressure(x, 0, Gui::number(window, "ResultP"), T, V));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));
        QVERIFY(window->Kelvin->isChecked() && !window->Celsius->isChecked());
        QVERIFY(near(Globals::TempKelvin, T, 1e-6));
        QCOMPARE(Gui::text(window, "ResultP"), numberText(Globals::PresMPa));
    }

    // Where there is no spinodal the window says so and stores temperature 0; the pressure
    // stored before stays.
    // Volumes where the search's secant cycled between neighbouring doubles at its root: the
    // window shows the highest spinodal temperature (worked out independently), not "no soluton"
    // or a lower branch.
    void spinodalResolvedToDoublePrecision_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<double>("expected");
        QTest::newRow("H2O-CO2") << mixture({{Species::H2O, 0.9}, {Species::CO2, 0.1}}) << 0.0
                                 << "74.104659489262602" << 658.3959;
        QTest::newRow("brine-CO2") << mixture({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}})
                                   << 10.06 << "49.48479329" << 691.81;
    }

    void spinodalResolvedToDoublePrecision()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(QString, volume);
        QFETCH(double, expected);
        Gui::setFluid(x, w);
        auto* window = open<SpinodalWindow>();
        act(window, "dataEntry", volume);
        act(window, "calculate");
        QVERIFY2(near(Gui::number(window, "ResultT"), expected, 1e-5), qPrintable(Gui::text(window, "ResultT")));
        QVERIFY(near(Globals::TempKelvin, expected, 1e-5));
        QVERIFY(!QApplication::overrideCursor());
    }

    void noSpinodal_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<QString>("volume");
        QTest::newRow("empty field") << Gui::pure(Species::H2O) << "";
        QTest::newRow("not a number") << Gui::pure(Species::H2O) << "abc";
        QTest::newRow("below the co-volume") << Gui::pure(Species::H2O) << "10";
        QTest::newRow("at the co-volume") << Gui::pure(Species::H2O) << "14.6";
        QTest::newRow("negative") << Gui::pure(Species::CO2) << "-50";
        // A spinodal below 0.1 K (CO2 at 1e9 cm3/mol: about 0.017 K, where the determinant is
        // lost under its rounding to 0 over a wide range of temperatures).
        QTest::newRow("huge volume") << Gui::pure(Species::CO2) << "1e9";
    }

    void noSpinodal()
    {
        QFETCH(MoleFractions, x);
        QFETCH(QString, volume);
        Gui::setFluid(x);
        Globals::TempKelvin = 450;
        Globals::PresMPa = 7.5;
        auto* window = open<SpinodalWindow>();
        act(window, "dataEntry", volume);
        act(window, "calculate");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("no soluton"));
        QCOMPARE(Gui::text(window, "ResultP"), QStringLiteral("no solution"));
        QCOMPARE(Globals::TempKelvin, 0.0);
        QCOMPARE(Globals::PresMPa, 7.5);
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));
        // The unit buttons change only the unit while the failure shows: never -273.15 for a
        // search that found nothing.
        for (const char* unit : {"Celsius", "Kelvin", "Celsius"}) {
            act(window, unit);
            QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("no soluton"));
            QCOMPARE(Gui::text(window, "ResultP"), QStringLiteral("no solution"));
        }
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("\u02DACelsius"));
    }

    // The unit buttons show whatever temperature is stored, by this or another window.
    void unitSwitches()
    {
        auto* window = open<SpinodalWindow>();
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("-273.15"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("\u02DACelsius"));
        QVERIFY(!window->Kelvin->isChecked());
        act(window, "Kelvin");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("0"));
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("Kelvin"));

        Gui::setFluid(Gui::pure(Species::CO2));
        act(window, "dataEntry", QStringLiteral("400"));
        act(window, "calculate");
        const QString pressure = Gui::text(window, "ResultP");
        const double T = Globals::TempKelvin;
        QVERIFY(T > 0);
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "ResultT"), numberText(T - 273.15));
        QCOMPARE(Gui::text(window, "ResultP"), pressure);
        Globals::TempKelvin = 500;  // another window stores its temperature
        act(window, "Kelvin");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("500"));
        QCOMPARE(Gui::text(window, "ResultP"), pressure);
    }

    // Editing the molar volume empties both results, "clear" also the field; the unit and the
    // stored state stay; reactivation rewrites only the unit label of the molar volume.
    void editClearAndReactivate()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<SpinodalWindow>();
        act(window, "dataEntry", QStringLiteral("30"));
        act(window, "calculate");
        const double T = Globals::TempKelvin;
        const double P = Globals::PresMPa;
        QVERIFY(T > 0);
        Gui::activate(window);
        QCOMPARE(Gui::text(window, "ResultT"), numberText(T));
        QCOMPARE(Gui::text(window, "dataEntry"), QStringLiteral("30"));

        QTest::keyClick(window->dataEntry, Qt::Key_1);
        QVERIFY(Gui::text(window, "ResultT").isEmpty());
        QVERIFY(Gui::text(window, "ResultP").isEmpty());
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "ResultT"), numberText(T - 273.15));
        QVERIFY(Gui::text(window, "ResultP").isEmpty());

        act(window, "calculate");
        act(window, "Celsius");
        act(window, "Clear");
        for (const char* empty : {"dataEntry", "ResultT", "ResultP"})
            QVERIFY2(Gui::text(window, empty).isEmpty(), empty);
        QVERIFY(window->Celsius->isChecked());
        QCOMPARE(Gui::text(window, "StaticText4"), QStringLiteral("\u02DACelsius"));
        QVERIFY(Globals::TempKelvin > 0 && Globals::TempKelvin != T);
        QVERIFY(Globals::PresMPa != P);
    }
};

QTEST_MAIN(TestSpinodalWindow)
#include "test_critical_spinodal.moc"
