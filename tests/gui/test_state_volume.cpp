// The molar-volume window driven as a user drives it: roots of the equation of state against
// roots found by bisection, captions for one and for three real roots, densities by hand
// from the molar masses, the resets after each edit, the unit switch and the shared state.
#include "test_state_support.h"

#include "windows/state/ExcessWindow.h"
#include "windows/state/PressureWindow.h"
#include "windows/state/VolumeWindow.h"

#include <QRegularExpression>

using namespace State;
using Gui::control;

namespace {

// Molar masses (g/mol) of the species used here.
constexpr double M_H2O = 18.01528, M_CO2 = 44.0098, M_NaCl = 58.442468;

// Mole fractions 0.05 NaCl, 0.8 H2O and 0.15 CO2; the value-initialised array leaves every other
// species at zero, so the fractions add up to 1. The rows that use it pair it with brineSalinity()
// as w and brineMass() for the density.
MoleFractions brine()
{
    MoleFractions x{};
    x[Globals::index(Species::NaCl)] = 0.05;
    x[Globals::index(Species::H2O)] = 0.8;
    x[Globals::index(Species::CO2)] = 0.15;
    return x;
}
// Fraction-weighted molar mass in g/mol, which is the numerator of the expected density:
// 0.05·58.442468 + 0.8·18.01528 + 0.15·44.0098 ≈ 2.922 + 14.412 + 6.601 ≈ 23.936 g/mol. The same
// NaCl and water terms give brineSalinity() 100·2.922/17.334 ≈ 16.86 %.
double brineMass() { return 0.05 * M_NaCl + 0.8 * M_H2O + 0.15 * M_CO2; }
// Mass % NaCl of its water-salt solution.
double brineSalinity() { return 100 * 0.05 * M_NaCl / (0.05 * M_NaCl + 0.8 * M_H2O); }

// Listed in the order Choice0, Choice1, Choice2, so index k of this list lines up with
// Globals::MolarVolumes[k] in every check below.
QList<QRadioButton*> choices(QWidget* window)
{
    return {control<QRadioButton>(window, "Choice0"), control<QRadioButton>(window, "Choice1"),
            control<QRadioButton>(window, "Choice2")};
}

// The value after the caption's leading blank.
double captionValue(QRadioButton* button) { return numberValue(button->text().mid(1)); }

// True only when both the molar-volume label and the density label are blank.
bool resultsEmpty(QWidget* window)
{
    return Gui::text(window, "Result").isEmpty() && Gui::text(window, "DensityResult").isEmpty();
}

// The state after an edit, a unit press or a clear: every root caption is blank and unchecked, and
// both results are empty. Returns false at the first button that still has a caption or a check.
bool rootsReset(QWidget* window)
{
    for (QRadioButton* button : choices(window))
        if (!button->text().isEmpty() || button->isChecked())
            return false;
    return resultsEmpty(window);
}

}  // namespace

// init re-initialises the globals and cleanup closes all windows, so each slot starts from fresh
// shared state and fresh window instances.
class TestVolumeWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { Globals::initialise(); }
    void cleanup() { closeAll(); }

    // A window built on the stack and never activated still shows the plain "cm3" unit texts; only
    // after open() activates it do they switch to superscripts. The stack window is destroyed when
    // the slot ends.
    void designState()
    {
        VolumeWindow window;  // built, not yet activated
        QCOMPARE(window.windowTitle(), QStringLiteral("Molar Volumes"));
        QCOMPARE(window.content()->size(), QSize(440, 405));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(Gui::text(&window, "StaticText7"), QStringLiteral("cm3/mol"));
        QCOMPARE(Gui::text(&window, "StaticText12"), QStringLiteral("g/cm3"));
        QCOMPARE(Gui::text(&window, "StaticText3"), QStringLiteral("Kelvin"));
        QCOMPARE(Gui::text(&window, "Kelvin"), QStringLiteral(" Kelvin"));
        QCOMPARE(Gui::text(&window, "Celsius"), QStringLiteral(" \u02DACelsius"));
        QVERIFY(window.Kelvin->isChecked());
        QVERIFY(!window.Celsius->isChecked());
        QVERIFY(rootsReset(&window));

        auto* shown = open<VolumeWindow>();
        QCOMPARE(Gui::text(shown, "StaticText7"), QStringLiteral("cm\u00B3/mol"));
        QCOMPARE(Gui::text(shown, "StaticText12"), QStringLiteral("g/cm\u00B3"));
        QCOMPARE(VolumeWindow::instance(), shown);
    }

    // Each row gives the fluid, its salinity w, the molar mass used for the density check, the
    // typed pressure and temperature, the selected unit, the temperature expected in Kelvin and
    // the count of real roots. The Celsius water row, 326.85 + 273.15 = 600 K, must give the same
    // roots as the Kelvin row above it.
    void roots_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("mass");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<int>("realRoots");
        const MoleFractions water = Gui::pure(Species::H2O);
        const MoleFractions co2 = Gui::pure(Species::CO2);
        QTest::newRow("water 600 K, 10 MPa: three roots") << water << 0.0 << M_H2O << "10" << "600" << false << 600.0 << 3;
        QTest::newRow("water 326.85 C, 10 MPa: three roots") << water << 0.0 << M_H2O << "10" << "326.85" << true << 326.85 + 273.15 << 3;
        QTest::newRow("CO2 400 K, 10 MPa: one root") << co2 << 0.0 << M_CO2 << "10" << "400" << false << 400.0 << 1;
        QTest::newRow("CO2 280 K, 4 MPa: three roots") << co2 << 0.0 << M_CO2 << "4" << "280" << false << 280.0 << 3;
        QTest::newRow("brine with CO2 500 C, 50 MPa: one root") << brine() << brineSalinity() << brineMass() << "50" << "500" << true << 773.15 << 1;
        // At a negative pressure the cubic can still have a real root; its caption is checked like
        // any other.
        QTest::newRow("water 600 K, -100 MPa: one negative root") << water << 0.0 << M_H2O << "-100" << "600" << false << 600.0 << 1;
        QTest::newRow("water 300 K, -10 MPa: a negative among three") << water << 0.0 << M_H2O << "-10" << "300" << false << 300.0 << 3;
    }

    void roots()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(double, mass);
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        QFETCH(bool, celsius);
        QFETCH(double, kelvin);
        QFETCH(int, realRoots);
        Gui::setFluid(x, w);
        // Slot 3 is set to 7 here so the check further down shows that a calculation writes only
        // slots 0 to 2.
        Globals::MolarVolumes[3] = 7;
        auto* window = open<VolumeWindow>();
        calculate(window, pressure, temperature, celsius ? "Celsius" : "Kelvin");

        QCOMPARE(Globals::TempKelvin, kelvin);
        QCOMPARE(Globals::PresMPa, numberValue(pressure));
        const double T = kelvin, P = numberValue(pressure);
        // The order mapping below takes these roots as sorted ascending, expected[0] being the
        // smallest.
        const std::vector<double> expected = eosRoots(x, w, T, P);
        QCOMPARE(int(expected.size()), realRoots);
        const QList<QRadioButton*> choice = choices(window);
        // Right after a calculation each caption starts with a blank, no root is selected and
        // nothing is shown until one is picked.
        for (QRadioButton* button : choice) {
            QVERIFY(button->text().startsWith(QLatin1Char(' ')));
            QVERIFY(!button->isChecked());
        }
        QVERIFY(resultsEmpty(window));
        QCOMPARE(Globals::MolarVolumes[3], 7.0);

        if (realRoots == 3) {
            // Choice1 the smallest, Choice0 the middle, Choice2 the largest.
            const int order[3] = {1, 0, 2};
            for (int i = 0; i < 3; ++i) {
                const int k = order[i];
                QVERIFY2(near(captionValue(choice[k]), expected[i], 1e-6), qPrintable(choice[k]->text()));
                QVERIFY(near(Globals::MolarVolumes[k], expected[i], 1e-8));
            }
        } else {
            const double V = expected[0];
            QVERIFY2(near(captionValue(choice[0]), V, 1e-6), qPrintable(choice[0]->text()));
            QVERIFY(!choice[0]->text().contains(QStringLiteral(" and ")));
            QVERIFY(near(Globals::MolarVolumes[0], V, 1e-8));
            // The complex pair of V^3 + c2 V^2 + c1 V + c0: the three roots add up to -c2 = R T/P
            // and multiply to -c0 = a b/(P sqrt(T)).
            const double a = Globals::aMixture(x, w, T), b = Globals::bMixture(x, w);
            // The three roots add up to R T/P. Once the real root V is taken away, the pair's sum
            // is R T/P − V, and each root of the pair has half of it as its real part.
            const double re = (R * T / P - V) / 2;
            // Dividing the product of all three roots by V leaves the pair's product, which is its
            // squared modulus, re² + im².
            const double modulus2 = a * b / (P * std::sqrt(T)) / V;
            // A complex caption reads " <real> and <imaginary>·i"; the two groups capture those
            // numbers.
            const QRegularExpression complex(QStringLiteral("^ (\\S+) and (\\S+)\u00B7i$"));
            double im[2];
            for (int k = 1; k <= 2; ++k) {
                const auto match = complex.match(choice[k]->text());
                QVERIFY2(match.hasMatch(), qPrintable(choice[k]->text()));
                QVERIFY(near(numberValue(match.captured(1)), re, 1e-6));
                im[k - 1] = numberValue(match.captured(2));
                QVERIFY(near(re * re + im[k - 1] * im[k - 1], modulus2, 1e-5));
                // The shared state stores 0 for both roots of the complex pair.
                QCOMPARE(Globals::MolarVolumes[k], 0.0);
            }
            // The pair is conjugate, so its imaginary parts have opposite signs.
            QVERIFY(im[0] * im[1] < 0);
        }

        // Picking a root shows the stored molar volume and the density from the molar masses.
        for (int k = 0; k < 3; ++k) {
            clickIndicator(choice[k]);
            QVERIFY(choice[k]->isChecked());
            const double V = Globals::MolarVolumes[k];
            // A stored zero shows "-" in both labels instead of a molar volume and a mass divided
            // by zero.
            if (V == 0) {
                QCOMPARE(Gui::text(window, "Result"), QStringLiteral("-"));
                QCOMPARE(Gui::text(window, "DensityResult"), QStringLiteral("-"));
            } else {
                QVERIFY(near(Gui::number(window, "Result"), V, 1e-6));
                QVERIFY(near(Gui::number(window, "DensityResult"), mass / V, 1e-6));
            }
        }
    }

    void returnKeyCalculates()
    {
        Gui::setFluid(Gui::pure(Species::CO2));
        auto* window = open<VolumeWindow>();
        Gui::type(window->dataEntry, QStringLiteral("10"));
        Gui::type(window->dataEntry1, QStringLiteral("400"));
        QTest::keyClick(window->dataEntry1, Qt::Key_Return);  // in the field just typed into
        // CO2 at 400 K and 10 MPa has one real root, and Choice0 carries it.
        QVERIFY(near(captionValue(window->Choice0), eosRoots(Globals::fraction, 0, 400, 10)[0], 1e-6));
    }

    // The same text "25" is stored as 298.15 K under Celsius and as 25 K under Kelvin.
    void unitsOfTheTypedTemperature_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("kelvin");
        QTest::newRow("Celsius") << true << 298.15;
        QTest::newRow("Kelvin") << false << 25.0;
    }

    void unitsOfTheTypedTemperature()
    {
        QFETCH(bool, celsius);
        QFETCH(double, kelvin);
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<VolumeWindow>();
        calculate(window, QStringLiteral("10"), QStringLiteral("25"), celsius ? "Celsius" : "Kelvin");
        QCOMPARE(Globals::TempKelvin, kelvin);
        QCOMPARE(Globals::PresMPa, 10.0);
        QCOMPARE(Gui::text(window, "StaticText3"), celsius ? QStringLiteral("\u02DACelsius") : QStringLiteral("Kelvin"));
    }

    // Empty fields are read as 0, so the calculation stores T = 0 and P = 0 and every caption
    // shows " 0". Slots 0 to 2 become 0 while slot 3 keeps its 7, and picking a root shows "-".
    void zeroPressureGivesNoRoots()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        Globals::MolarVolumes = {1, 2, 3, 7};
        Globals::TempKelvin = 500;
        Globals::PresMPa = 5;
        auto* window = open<VolumeWindow>();
        Gui::click(window->calculate);  // both fields empty, Kelvin selected
        QCOMPARE(Globals::TempKelvin, 0.0);
        QCOMPARE(Globals::PresMPa, 0.0);
        for (QRadioButton* button : choices(window))
            QCOMPARE(button->text(), QStringLiteral(" 0"));
        QCOMPARE(Globals::MolarVolumes, (std::array<double, 4>{0, 0, 0, 7}));
        clickIndicator(window->Choice1);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("-"));
        QCOMPARE(Gui::text(window, "DensityResult"), QStringLiteral("-"));
    }

    // Every edit, unit press and clear empties the captions and results; the shared state
    // keeps the last roots, which a captionless button still shows.
    void resets_data()
    {
        // action names the widget acted on; typed is the text entered when that widget is an edit
        // field. The "After" columns give the field texts and unit label expected afterwards:
        // Clear empties both fields yet leaves Kelvin selected.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pressureAfter");
        QTest::addColumn<QString>("temperatureAfter");
        QTest::addColumn<QString>("unitAfter");
        const QString kelvin = QStringLiteral("Kelvin"), celsius = QStringLiteral("\u02DACelsius");
        QTest::newRow("edit pressure") << "dataEntry" << "12" << "12" << "600" << kelvin;
        QTest::newRow("edit temperature") << "dataEntry1" << "650" << "10" << "650" << kelvin;
        QTest::newRow("press Celsius") << "Celsius" << "" << "10" << "600" << celsius;
        QTest::newRow("press Kelvin") << "Kelvin" << "" << "10" << "600" << kelvin;
        QTest::newRow("clear") << "Clear" << "" << "" << "" << kelvin;
    }

    void resets()
    {
        QFETCH(QString, action);
        QFETCH(QString, typed);
        QFETCH(QString, pressureAfter);
        QFETCH(QString, temperatureAfter);
        QFETCH(QString, unitAfter);
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<VolumeWindow>();
        // The baseline state: 10 MPa and 600 K stored, three roots in the shared state, Choice0
        // picked and its result shown.
        calculate(window, QStringLiteral("10"), QStringLiteral("600"));
        clickIndicator(window->Choice0);
        QVERIFY(!Gui::text(window, "Result").isEmpty());
        const auto stored = Globals::MolarVolumes;

        act(window, action, typed);

        QVERIFY(rootsReset(window));
        QCOMPARE(window->dataEntry->text(), pressureAfter);
        QCOMPARE(window->dataEntry1->text(), temperatureAfter);
        QCOMPARE(Gui::text(window, "StaticText3"), unitAfter);
        // An edit runs no calculation, so the stored temperature and pressure keep the baseline
        // values even when the field text differs.
        QCOMPARE(Globals::TempKelvin, 600.0);
        QCOMPARE(Globals::PresMPa, 10.0);
        QCOMPARE(Globals::MolarVolumes, stored);

        // Choice2 has lost its caption, yet picking it still shows the stored root and its
        // density.
        clickIndicator(window->Choice2);
        QVERIFY(near(Gui::number(window, "Result"), stored[2], 1e-6));
        QVERIFY(near(Gui::number(window, "DensityResult"), M_H2O / stored[2], 1e-6));
    }

    // A second calculate deselects the root and empties both results, but it refills the captions.
    void calculatingAgainDeselects()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<VolumeWindow>();
        calculate(window, QStringLiteral("10"), QStringLiteral("600"));
        clickIndicator(window->Choice1);
        Gui::click(window->calculate);
        QVERIFY(!window->Choice1->isChecked());
        QVERIFY(resultsEmpty(window));
        QVERIFY(!window->Choice1->text().isEmpty());

        // A new activation rewrites the unit labels only.
        clickIndicator(window->Choice1);
        const QString shown = Gui::text(window, "Result");
        // Reactivating the window leaves the picked root and its shown value as they were.
        Gui::activate(window);
        QCOMPARE(Gui::text(window, "Result"), shown);
        QVERIFY(window->Choice1->isChecked());
    }

    // The choice reads the shared state of the moment: a molar volume typed in the pressure
    // window, and the composition accepted since the calculation.
    void choiceReadsTheSharedStateOfTheMoment()
    {
        Gui::setFluid(Gui::pure(Species::H2O));
        auto* window = open<VolumeWindow>();
        calculate(window, QStringLiteral("10"), QStringLiteral("600"));

        // The pressure window calculates from a typed molar volume of 30; picking Choice0
        // afterwards shows 30, so that calculation has written slot 0 of the shared state.
        auto* pressure = open<PressureWindow>();
        Gui::type(pressure->dataEntry, QStringLiteral("30"));
        Gui::type(pressure->dataEntry1, QStringLiteral("600"));
        Gui::click(pressure->calculate);
        Gui::activate(window);
        clickIndicator(window->Choice0);
        QCOMPARE(Gui::text(window, "Result"), QStringLiteral("30"));
        QVERIFY(near(Gui::number(window, "DensityResult"), M_H2O / 30, 1e-6));

        // The density is formed when a root is picked, so it uses the current composition's molar
        // mass, CO2 here, over the stored water root.
        Gui::setFluid(Gui::pure(Species::CO2));
        clickIndicator(window->Choice2);
        QVERIFY(near(Gui::number(window, "DensityResult"), M_CO2 / Globals::MolarVolumes[2], 1e-6));
    }

    // Pressing Excesses twice keeps a single ExcessWindow instance visible and leaves the stored
    // molar volumes unchanged.
    void excessVolumeExplanation()
    {
        auto* window = open<VolumeWindow>();
        const auto before = Globals::MolarVolumes;
        Gui::click(window->Excesses);
        ExcessWindow* excess = ExcessWindow::instance();
        QVERIFY(excess->isVisible());
        Gui::click(window->Excesses);
        QCOMPARE(ExcessWindow::instance(), excess);
        // Counts the visible ExcessWindow top-level widgets; the bool adds as 0 or 1.
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            open += qobject_cast<ExcessWindow*>(widget) && widget->isVisible();
        QCOMPARE(open, 1);
        QCOMPARE(Globals::MolarVolumes, before);
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file, not in
// a header.
QTEST_MAIN(TestVolumeWindow)
#include "test_state_volume.moc"
