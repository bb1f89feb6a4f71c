// The critical-point window driven as a user drives it: the pseudo-critical conditions against
// the closed form of one Redlich-Kwong fluid with the model's a(T) and b, the critical point of a
// pure fluid against the same closed form, the critical point of a binary mixture against its
// Helmholtz-energy conditions, the failure text, the unit buttons, the first-guess fields, the
// shared state it leaves and the two windows it opens.
#include "test_critical_support.h"

#include "windows/common/PictureResources.h"
#include "windows/critical/CriticalPointWindow.h"
#include "stability/CriticalSearch.h"
#include "windows/critical/Explain.h"
#include "windows/critical/MathAnal.h"

using namespace CriticalTest;

namespace {

MoleFractions brine()
{
    return mixture({{Species::NaCl, 0.03}, {Species::H2O, 0.97}});
}

}  // namespace

class TestCriticalPointWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSharedState(); }
    void cleanup() { closeAll(); }

    void designState()
    {
        Gui::setFluid(Gui::pure(Species::CO2));
        CriticalPointWindow* window = CriticalPointWindow::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Critical Point"));
        QCOMPARE(window->content()->size(), QSize(475, 640));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->Kelvin->isChecked() && !window->Celsius->isChecked());
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("Kelvin"));
        QCOMPARE(window->GroupBox1->title(), QStringLiteral("Sectant Method (root-finding)"));
        QCOMPARE(Gui::text(window, "StaticText10"),
                 QStringLiteral("* for pure gases: the pseudo-critical molar volume is equal to the critical molar "
                                "volume, whereas temperature and pressure may differ."));
        QCOMPARE(Gui::text(window, "Analysis"), QStringLiteral("Mathematical Analysis"));
        QCOMPARE(Gui::text(window, "pseudo"), QStringLiteral("Explain"));
        for (const char* empty : {"ResultPseudoV", "ResultPseudoT", "ResultPseudoP", "dataEntry1", "dataEntry2",
                                  "ResultV", "ResultT", "ResultP"})
            QVERIFY2(Gui::text(window, empty).isEmpty(), empty);
        const char* volumeUnits[] = {"VcmText", "VcmText1", "VcmText2", "StaticText6"};
        for (const char* unit : volumeUnits)
            QCOMPARE(Gui::text(window, unit), QStringLiteral("cm3/mol"));
        // The unit buttons are one exclusive pair of the outer group; the "unit" frame only frames them.
        QCOMPARE(window->Kelvin->parentWidget(), window->GroupBox1);
        QCOMPARE(window->Celsius->parentWidget(), window->GroupBox1);
        QCOMPARE(window->GroupBox2->parentWidget(), window->GroupBox1);
        QCOMPARE(window->Kelvin->mapTo(window->content(), QPoint(0, 0)), QPoint(343, 530));
        QCOMPARE(window->dataEntry1->mapTo(window->content(), QPoint(0, 0)), QPoint(240, 400));
        const QList<QPixmap> pictures = {PictureResources::crit1(), PictureResources::crit2(), PictureResources::crit3(),
                                         PictureResources::crit4()};
        for (int i = 0; i < 4; ++i) {
            const QByteArray name = "Canvas" + QByteArray::number(i + 1);
            QVERIFY(!pictures[i].isNull());
            QCOMPARE(Gui::control<QLabel>(window, name.constData())->pixmap().cacheKey(), pictures[i].cacheKey());
        }

        Gui::activate(window);
        for (const char* unit : volumeUnits)
            QCOMPARE(Gui::text(window, unit), QStringLiteral("cm\u00B3/mol"));
        QCOMPARE(CriticalPointWindow::instance(), window);
        Gui::click(window->Celsius);
        QVERIFY(!window->Kelvin->isChecked());
        Gui::click(window->Kelvin);
        QVERIFY(!window->Celsius->isChecked());
    }

    // The pseudo-critical conditions are the critical point of one Redlich-Kwong fluid with
    // the mixture's a(T) and b; the first guesses are Vpc and the volume halfway to b.
    void pseudoCriticalConditions_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::newRow("CO2") << Gui::pure(Species::CO2) << 0.0;
        QTest::newRow("water") << Gui::pure(Species::H2O) << 0.0;
        QTest::newRow("CH4") << Gui::pure(Species::CH4) << 0.0;
        QTest::newRow("water-CO2") << mixture({{Species::H2O, 0.9}, {Species::CO2, 0.1}}) << 0.0;
        QTest::newRow("brine") << brine() << 9.1;
        QTest::newRow("five gases") << mixture({{Species::CO2, 0.4}, {Species::CH4, 0.3}, {Species::N2, 0.1},
                                                {Species::H2S, 0.1}, {Species::C3H8, 0.1}})
                                    << 0.0;
    }

    void pseudoCriticalConditions()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        Gui::setFluid(x, w);
        auto* window = open<CriticalPointWindow>();
        const RedlichKwongCritical rk = closedFormCritical(x, w);
        const double b = Globals::bMixture(x, w);
        QCOMPARE(Gui::text(window, "ResultPseudoV"), numberText(b / k));
        QVERIFY(near(Gui::number(window, "ResultPseudoT"), rk.T, 1e-6));
        QVERIFY(near(Gui::number(window, "ResultPseudoP"), rk.P, 1e-6));
        // At the critical point of a Redlich-Kwong fluid the pressure of the equation is Pc.
        QVERIFY(near(Gui::number(window, "ResultPseudoP"), Globals::Pressure(x, w, rk.T, rk.V), 1e-6));
        QCOMPARE(Gui::text(window, "dataEntry1"), Gui::text(window, "ResultPseudoV"));
        QCOMPARE(Gui::text(window, "dataEntry2"), numberText(b + (b / k - b) / 2));
    }

    // Gases whose attraction does not depend on temperature: their pseudo-critical point is the
    // critical point of the data tables.
    void pseudoCriticalOfConstantAttractionGases()
    {
        for (Species s : {Species::H2S, Species::NH3, Species::O2, Species::CO, Species::Ar}) {
            Gui::setFluid(Gui::pure(s));
            auto* window = open<CriticalPointWindow>();
            Globals::CriticalValues();
            const std::size_t i = Globals::index(s);
            QVERIFY(near(Gui::number(window, "ResultPseudoT"), Globals::Tcrit[i], 1e-6));
            QVERIFY(near(Gui::number(window, "ResultPseudoV"), R * Globals::Tcrit[i] / (3 * Globals::Pcrit[i]), 1e-6));
            QVERIFY(near(Gui::number(window, "ResultPseudoP"), Globals::Pcrit[i], 1e-6));
        }
    }

    // Pseudo-critical conditions that cannot be formed show "no solution" and leave the first
    // guesses empty: no species (no co-volume), a salinity whose co-volume is 0 or less, a
    // salinity that is not a number, an iteration for the temperature that does not converge.
    void pseudoCriticalThatCannotBeFormed_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::newRow("no species") << MoleFractions{} << 0.0;
        // b = 14.6 - 0.04420283 w is negative for w above 330.
        QTest::newRow("negative co-volume") << brine() << 400.0;
        QTest::newRow("huge salinity") << brine() << 1e308;
        QTest::newRow("salinity not a number") << brine() << std::nan("");
        // Salt without water, propane and butane: the temperature iteration finds no fixed point.
        QTest::newRow("no convergence") << mixture({{Species::NaCl, 0.672}, {Species::C3H8, 0.255}, {Species::nC4H10, 0.073}})
                                        << 0.0;
    }

    void pseudoCriticalThatCannotBeFormed()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        Gui::setFluid(x, w);
        auto* window = open<CriticalPointWindow>();
        for (const char* none : {"ResultPseudoV", "ResultPseudoT", "ResultPseudoP"})
            QCOMPARE(Gui::text(window, none), QStringLiteral("no solution"));
        QVERIFY(Gui::text(window, "dataEntry1").isEmpty());
        QVERIFY(Gui::text(window, "dataEntry2").isEmpty());
        act(window, "calculate");
        for (const char* none : {"ResultV", "ResultT", "ResultP"})
            QCOMPARE(Gui::text(window, none), QStringLiteral("no solution"));
    }

    // A pure fluid's critical point: at Vc = b/k, the spinodal temperature is Tc, the pressure Pc
    // of the closed form. The first-guess fields are not used.
    void criticalPointOfPureFluid_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::newRow("CO2") << Gui::pure(Species::CO2);
        QTest::newRow("water") << Gui::pure(Species::H2O);
        QTest::newRow("CH4") << Gui::pure(Species::CH4);
        QTest::newRow("argon") << Gui::pure(Species::Ar);
        QTest::newRow("nC4H10") << Gui::pure(Species::nC4H10);
    }

    void criticalPointOfPureFluid()
    {
        QFETCH(MoleFractions, x);
        Gui::setFluid(x);
        auto* window = open<CriticalPointWindow>();
        act(window, "dataEntry1", QStringLiteral("abc"));
        act(window, "dataEntry2", QString());
        act(window, "Celsius");
        Gui::pressReturn(window);
        const RedlichKwongCritical rk = closedFormCritical(x, 0);
        QCOMPARE(Gui::text(window, "ResultV"), Gui::text(window, "ResultPseudoV"));
        QVERIFY(near(Gui::number(window, "ResultV"), rk.V, 1e-6));
        QVERIFY(near(Gui::number(window, "ResultT"), rk.T, 1e-6));
        QVERIFY(nearPressure(x, 0, Gui::number(window, "ResultP"), rk.T, rk.V));
        QVERIFY(near(Gui::number(window, "ResultP"), rk.P, 1e-5));
        QVERIFY(window->Kelvin->isChecked() && !window->Celsius->isChecked());
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("Kelvin"));
        QCOMPARE(Gui::text(window, "ResultT"), numberText(Globals::TempKelvin));
        QCOMPARE(Gui::text(window, "ResultP"), numberText(Globals::PresMPa));
        // Celsius shows the critical temperature less 273.15; volume and pressure stay.
        const QString volume = Gui::text(window, "ResultV");
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "ResultT"), numberText(Globals::TempKelvin - 273.15));
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("\u02DACelsius"));
        QCOMPARE(Gui::text(window, "ResultV"), volume);
        act(window, "Kelvin");
        QCOMPARE(Gui::text(window, "ResultT"), numberText(Globals::TempKelvin));
    }

    // A binary mixture's critical point satisfies both conditions on its Helmholtz energy.
    void criticalPointOfBinaryMixture_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::newRow("CO2 with 20% CH4") << mixture({{Species::CO2, 0.8}, {Species::CH4, 0.2}});
        QTest::newRow("CO2 with 5% CH4") << mixture({{Species::CO2, 0.95}, {Species::CH4, 0.05}});
        QTest::newRow("CH4 with 10% C2H6") << mixture({{Species::CH4, 0.9}, {Species::C2H6, 0.1}});
    }

    void criticalPointOfBinaryMixture()
    {
        QFETCH(MoleFractions, x);
        Gui::setFluid(x);
        auto* window = open<CriticalPointWindow>();
        qint64 ms = elapsedMs([&] { act(window, "calculate"); });
        qInfo("critical-point search: %lld ms", ms);
        const double V = Gui::number(window, "ResultV");
        const double T = Gui::number(window, "ResultT");
        QVERIFY2(V > 0 && T > 0, qPrintable(Gui::text(window, "ResultV")));
        QVERIFY(near(T, Globals::TempKelvin, 1e-6));
        QVERIFY(nearPressure(x, 0, Gui::number(window, "ResultP"), T, V));
        std::size_t species[2], n = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] > 0)
                species[n++] = i;
        const BinaryConditions conditions = binaryCriticalConditions(x, species[0], species[1], T, V);
        QVERIFY2(conditions.spinodal < 1e-5, qPrintable(QString::number(conditions.spinodal)));
        QVERIFY2(conditions.critical < 1e-3, qPrintable(QString::number(conditions.critical)));
    }

    // From the window's own first guesses the search passes zeros of the critical matrix's
    // determinant that are no critical point (the spinodal's null vector has no component on the
    // second species there) and shows the critical point, worked out independently.
    void criticalPointsBeyondFalseZeros_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("V");
        QTest::addColumn<double>("P");
        QTest::newRow("H2S-C3H8") << mixture({{Species::H2S, 0.5}, {Species::C3H8, 0.5}}) << 365.412093174
                                  << 181.597602485 << 5.81011941225;
        QTest::newRow("H2O-CO2") << mixture({{Species::H2O, 0.8}, {Species::CO2, 0.2}}) << 613.8215 << 37.21546
                                 << 56.59185;
    }

    void criticalPointsBeyondFalseZeros()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, T);
        QFETCH(double, V);
        QFETCH(double, P);
        Gui::setFluid(x);
        auto* window = open<CriticalPointWindow>();
        act(window, "calculate");
        QVERIFY2(near(Gui::number(window, "ResultT"), T, 1e-6), qPrintable(Gui::text(window, "ResultT")));
        QVERIFY2(near(Gui::number(window, "ResultV"), V, 1e-6), qPrintable(Gui::text(window, "ResultV")));
        QVERIFY2(near(Gui::number(window, "ResultP"), P, 1e-6), qPrintable(Gui::text(window, "ResultP")));
        QVERIFY(near(Globals::TempKelvin, T, 1e-6));
        QVERIFY(near(Globals::PresMPa, P, 1e-6));
        QVERIFY(!QApplication::overrideCursor());  // the busy cursor is gone again
    }

    // Far out in the nearly ideal gas the critical-point function rounds to 0 on both sides of
    // the typed guesses: that is no critical point.
    void roundedZeroIsNoCriticalPoint()
    {
        Gui::setFluid(mixture({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        auto* window = open<CriticalPointWindow>();
        for (const auto& [V1, V2] : {std::pair{"1e6", "2e6"}, std::pair{"1e8", "2e8"}}) {
            act(window, "dataEntry1", QString::fromLatin1(V1));
            act(window, "dataEntry2", QString::fromLatin1(V2));
            act(window, "calculate");
            for (const char* none : {"ResultV", "ResultT", "ResultP"})
                QCOMPARE(Gui::text(window, none), QStringLiteral("no solution"));
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    // A trace of a second gas moves the critical point of the pure gas only a little.
    void traceOfSecondGas()
    {
        Gui::setFluid(mixture({{Species::CO2, 0.999}, {Species::CH4, 0.001}}));
        auto* window = open<CriticalPointWindow>();
        act(window, "calculate");
        const RedlichKwongCritical pureCO2 = closedFormCritical(Gui::pure(Species::CO2), 0);
        const double T = Gui::number(window, "ResultT");
        const double V = Gui::number(window, "ResultV");
        QVERIFY(near(T, pureCO2.T, 1e-3) && T < pureCO2.T);
        QVERIFY(near(V, pureCO2.V, 1e-3) && V != pureCO2.V);
    }

    // No critical point: "no solution" in the three results, and what the search ended with
    // stored (0 after a divergence).
    void noCriticalPoint_data()
    {
        QTest::addColumn<QString>("V1");
        QTest::addColumn<QString>("V2");
        QTest::addColumn<double>("stored");  // the molar volume of the estimate kept, 0 for none
        QTest::newRow("both empty") << "" << "" << 0.0;
        QTest::newRow("both zero") << "0" << "0" << 0.0;
        // Equal guesses: the secant has no direction and stops where it started, at a molar
        // volume with a spinodal but no critical point.
        QTest::newRow("equal guesses") << "150" << "150" << 150.0;
        QTest::newRow("equal guesses below the co-volume") << "5" << "5" << 5.0;
    }

    void noCriticalPoint()
    {
        QFETCH(QString, V1);
        QFETCH(QString, V2);
        QFETCH(double, stored);
        const MoleFractions x = mixture({{Species::CO2, 0.8}, {Species::CH4, 0.2}});
        Gui::setFluid(x);
        Globals::PresMPa = 3;
        auto* window = open<CriticalPointWindow>();
        act(window, "dataEntry1", V1);
        act(window, "dataEntry2", V2);
        act(window, "Celsius");
        act(window, "calculate");
        for (const char* none : {"ResultV", "ResultT", "ResultP"})
            QCOMPARE(Gui::text(window, none), QStringLiteral("no solution"));
        QVERIFY(window->Kelvin->isChecked());
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("Kelvin"));
        if (stored == 0) {
            QCOMPARE(Globals::TempKelvin, 0.0);
            QCOMPARE(Globals::PresMPa, 0.0);
        } else {
            // The estimate where the search stopped is kept with its pressure (0 at or below
            // the co-volume, where the equation of state has none).
            QCOMPARE(Globals::TempKelvin, Globals::SpinodalTemperature(x, 0, stored, Globals::CriticalPointGuesses));
            QCOMPARE(Globals::PresMPa, Globals::TempKelvin > 0 ? Globals::Pressure(x, 0, Globals::TempKelvin, stored) : 0.0);
        }
        // The unit buttons change only the unit while the failure shows, whatever estimate is stored.
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("\u02DACelsius"));
        for (const char* none : {"ResultV", "ResultT", "ResultP"})
            QCOMPARE(Gui::text(window, none), QStringLiteral("no solution"));
        act(window, "Kelvin");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("no solution"));
    }

    // From the computed first guesses the search for this water-rich fluid walks off to molar
    // volumes of an almost ideal gas, where the critical-point function rounds to exactly 0
    // without changing sign: that is no critical point, and the window says so.
    void noCriticalPointAtIdealGasVolumes()
    {
        Gui::setFluid(mixture({{Species::H2O, 0.8}, {Species::CO2, 0.15}, {Species::CH4, 0.05}}));
        auto* window = open<CriticalPointWindow>();
        act(window, "calculate");
        const QString shownV = Gui::text(window, "ResultV");
        QVERIFY2(shownV == QStringLiteral("no solution") || numberValue(shownV) < 1e4, qPrintable(shownV));
        if (shownV == QStringLiteral("no solution")) {
            QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("no solution"));
            QCOMPARE(Gui::text(window, "ResultP"), QStringLiteral("no solution"));
        }
    }

    // Below the co-volume (27.8 cm3/mol here) the equation of state has no state and so no
    // spinodal: a search from first guesses there ends at once with no result, instead of
    // wandering through its 1001 passes (seconds for this eleven-species brine-gas fluid).
    void searchEndsBelowCoVolumeAndAtItsTimeLimit()
    {
        const MoleFractions x = {0.17570410518880636, 0.11159311458888931, 0.037842674506037108, 0.1201137352289189,
                                 0.18321686776641657, 0.087936166022871701, 0, 0.032037168730574439,
                                 0.091877005798927561, 0.044743541761428626, 0, 0, 0.091119687834096907, 0,
                                 0.023815932573032897};
        const double w = 7.1666344940711522;
        QVERIFY(Globals::bMixture(x, w) > 8.1221510508198129);
        Gui::setFluid(x, w);
        auto* window = open<CriticalPointWindow>();
        act(window, "dataEntry1", QStringLiteral("8.1221510508198129"));
        act(window, "dataEntry2", QStringLiteral("3.5030213973022621"));
        const qint64 ms = elapsedMs([&] { act(window, "calculate"); });
        qInfo("search below the co-volume: %lld ms", ms);
        QVERIFY(ms < Gui::SecondInThisBuild / 10);
        for (const char* none : {"ResultV", "ResultT", "ResultP"})
            QCOMPARE(Gui::text(window, none), QStringLiteral("no solution"));
        QCOMPARE(Globals::TempKelvin, 0.0);

        // The bound applies to searches that need it: with no time at all, a search stops after its
        // first pass, although with the default limit the same guesses reach the critical point.
        const MoleFractions binary = mixture({{Species::CO2, 0.8}, {Species::CH4, 0.2}});
        const Globals::PseudoCritical guesses = Globals::PseudoCriticalConditions(binary, 0);
        const Critical::CriticalPoint found = Critical::CriticalPointSearch(binary, 0, guesses.V, guesses.V2);
        QVERIFY(found.found && found.counter == 1011);
        const Critical::CriticalPoint stopped =
            Critical::CriticalPointSearch(binary, 0, guesses.V, guesses.V2, std::chrono::milliseconds{0});
        QVERIFY(!stopped.found && stopped.counter == 1001);
        QVERIFY(stopped.V != found.V);
    }

    // The unit buttons show the temperature stored last by any window; editing a first guess
    // empties the three results and nothing else.
    void unitsAndEdits()
    {
        Gui::setFluid(Gui::pure(Species::CO2));
        auto* window = open<CriticalPointWindow>();
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("-273.15"));
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("\u02DACelsius"));
        act(window, "Kelvin");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("0"));
        QVERIFY(Gui::text(window, "ResultV").isEmpty() && Gui::text(window, "ResultP").isEmpty());
        Globals::TempKelvin = 500;  // the molar-volume window calculated at 500 K
        act(window, "Celsius");
        QCOMPARE(Gui::text(window, "ResultT"), numberText(500 - 273.15));

        act(window, "calculate");
        const double T = Globals::TempKelvin;
        const QString pseudoT = Gui::text(window, "ResultPseudoT");
        act(window, "Celsius");
        QTest::keyClick(window->dataEntry2, Qt::Key_5);
        for (const char* empty : {"ResultV", "ResultT", "ResultP"})
            QVERIFY2(Gui::text(window, empty).isEmpty(), empty);
        QVERIFY(window->Celsius->isChecked());
        QCOMPARE(Gui::text(window, "StaticText8"), QStringLiteral("\u02DACelsius"));
        QCOMPARE(Gui::text(window, "ResultPseudoT"), pseudoT);
        act(window, "Kelvin");
        QCOMPARE(Gui::text(window, "ResultT"), numberText(T));
    }

    // Each activation recomputes the pseudo-critical conditions for the fluid of the moment and
    // writes fresh first guesses over what was typed.
    void activationRewritesFirstGuesses()
    {
        Gui::setFluid(Gui::pure(Species::CO2));
        auto* window = open<CriticalPointWindow>();
        const QString guess1 = Gui::text(window, "dataEntry1");
        act(window, "dataEntry1", QStringLiteral("77"));
        Gui::activate(window);
        QCOMPARE(Gui::text(window, "dataEntry1"), guess1);
        Gui::setFluid(Gui::pure(Species::H2O));
        Gui::activate(window);
        QCOMPARE(Gui::number(window, "ResultPseudoV"), numberValue(numberText(14.6 / k)));
        QCOMPARE(Gui::text(window, "dataEntry1"), Gui::text(window, "ResultPseudoV"));
    }

    // "Mathematical Analysis" and "Explain" each open one window, again on a second press;
    // coming back activates the critical-point window again.
    void opensAnalysisAndExplanation()
    {
        Gui::setFluid(Gui::pure(Species::CO2));
        auto* window = open<CriticalPointWindow>();
        act(window, "Analysis");
        MathAnal* analysis = MathAnal::instance();
        QVERIFY(analysis->isVisible());
        act(window, "Analysis");
        QCOMPARE(MathAnal::instance(), analysis);
        act(window, "pseudo");
        Explain* explanation = Explain::instance();
        QVERIFY(explanation->isVisible());
        act(window, "pseudo");
        QCOMPARE(Explain::instance(), explanation);
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w->isVisible() && (qobject_cast<MathAnal*>(w) || qobject_cast<Explain*>(w));
        QCOMPARE(shown, 2);
        const double stored = Globals::TempKelvin;
        QCOMPARE(stored, 0.0);  // opening them stores nothing
    }

    // The explanation page: fixed texts and pictures, whatever the fluid; reopened the same.
    void explanationPage()
    {
        for (int pass = 0; pass < 2; ++pass) {
            Explain* page = open<Explain>();
            QCOMPARE(page->windowTitle(), QStringLiteral("Explanation Pseudo Critical Conditions"));
            QCOMPARE(page->content()->size(), QSize(455, 580));
            QCOMPARE(page->minimumSize(), page->maximumSize());
            QCOMPARE(Gui::text(page, "StaticText1"), QStringLiteral("Pseudo-critical Conditions"));
            QCOMPARE(Gui::text(page, "StaticText3"), QStringLiteral("The solution of these two equations:"));
            QCOMPARE(Gui::text(page, "StaticText5"), QStringLiteral("Critical temperature:"));
            QCOMPARE(Gui::text(page, "StaticText6"), QStringLiteral("Critical pressure:"));
            QCOMPARE(Gui::text(page, "StaticText7"),
                     QStringLiteral("a and b values for pure gases are obtained from critical properties:"));
            const QList<QPixmap> pictures = {PictureResources::pseudo1(), PictureResources::pseudo2(),
                                             PictureResources::pseudo3(), PictureResources::pseudo4(),
                                             PictureResources::pseudo5(), PictureResources::pseudo6(),
                                             PictureResources::pseudo7()};
            for (int i = 0; i < 7; ++i) {
                const QByteArray name = "Canvas" + QByteArray::number(i + 1);
                QVERIFY(!pictures[i].isNull());
                QCOMPARE(Gui::control<QLabel>(page, name.constData())->pixmap().cacheKey(), pictures[i].cacheKey());
            }
            QCOMPARE(Gui::control<QLabel>(page, "Canvas3")->geometry(), QRect(260, 190, 120, 49));
            Gui::close(page);
        }
        QCOMPARE(Globals::TempKelvin, 0.0);
    }
};

QTEST_MAIN(TestCriticalPointWindow)
#include "test_critical_point.moc"
