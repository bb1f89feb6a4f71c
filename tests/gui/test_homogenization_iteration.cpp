// Bubble and dew points found by the homogenization window, checked against conditions of
// phase equilibrium that the iteration does not use itself (equal Gibbs energies, Maxwell's
// equal areas, equal chemical potentials) and against CO2 solubility in hot water; and the
// verdicts of runs that find no solution.
#include "test_homogenization_support.h"


#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

using namespace Gui;
using namespace Homogenization::Test;

Q_DECLARE_METATYPE(MoleFractions)

namespace {

// The value shown in a two-column species list for a species name.
double listed(QWidget* w, const char* name, const QString& species)
{
    ListBox* l = list(w, name);
    for (int r = 0; r < l->rowCount(); ++r)
        if (l->cell(r, 0) == species)
            return numberValue(l->cell(r, 1));
    qWarning("%s has no row %s", name, qPrintable(species));
    return NAN;
}

// Integral of P dV from Va to Vb at T by Simpson's rule (MPa cm3/mol = J/mol).
double pressureIntegral(const MoleFractions& x, double T, double Va, double Vb)
{
    const int n = 20000;
    const double h = (Vb - Va) / n;
    double sum = Globals::Pressure(x, 0, T, Va) + Globals::Pressure(x, 0, T, Vb);
    for (int i = 1; i < n; ++i)
        sum += (i % 2 ? 4 : 2) * Globals::Pressure(x, 0, T, Va + i * h);
    return sum * h / 3;
}

} // namespace

class TestHomogenizationIteration : public QObject {
    Q_OBJECT
    BubbleDewPoint* w = nullptr;

    QLineEdit* field(const char* name) { return control<QLineEdit>(w, name); }
    QAbstractButton* button(const char* name) { return control<QAbstractButton>(w, name); }

    // Types the given quantity, chooses the mode, computes the first approach and iterates.
    void solve(const QString& given, bool pressureGiven, const char* mode)
    {
        click(button(pressureGiven ? "RadioButtonPh" : "RadioButtonTh"));
        type(field(pressureGiven ? "dataEntryPh" : "dataEntryTh"), given);
        if (mode)
            click(button(mode));
        click(button("FirstApproach"));
        click(button("calculate"));
    }

    double molarVolume(const char* name) { return numberValue(list(w, name)->cell(0, 0)); }

    // After "No solution" the window shows no value found, no last estimate in any result
    // list and no phase marked as the solution.
    void checkNoResult()
    {
        QVERIFY2(showsNoResult(w, ResultLists), qPrintable(text(w, "ResultText")));
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X"));
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y"));
    }

private slots:
    void init() { w = openWindow(); }
    void cleanup() { closeWindow(w); }

    void pureWater_data()
    {
        QTest::addColumn<double>("T");
        QTest::newRow("473.15 K") << 473.15;
        QTest::newRow("573.15 K") << 573.15;
        QTest::newRow("623.15 K") << 623.15;
    }

    // For a pure fluid the bubble and the dew point are one saturation point, where the
    // liquid and vapour roots have equal Gibbs energies and cut equal areas from the isotherm.
    void pureWater()
    {
        QFETCH(double, T);
        const MoleFractions water = pure(Species::H2O);
        setFluid(water);
        solve(numberText(T), false, "Liquid1");
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X, solution"));
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y"));
        const double bubble = number(w, "Answer");
        QVERIFY(molarVolume("ListBoxVmX") < molarVolume("ListBoxVmY"));

        click(button("Vapour1"));
        click(button("FirstApproach"));
        click(button("calculate"));
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y, solution"));
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X"));
        const double dew = number(w, "Answer");
        QVERIFY2(std::fabs(dew / bubble - 1) < 1e-6, qPrintable(QString("bubble %1 dew %2").arg(bubble).arg(dew)));

        const auto [Vl, Vv] = liquidAndVapourRoots(water, 0, T, bubble);
        QVERIFY(Vl > 0 && Vv > 1.5 * Vl);
        // At the 7 digits shown, P is good to 5e-7 relative: G_v - G_l = (V_v - V_l) dP stays
        // far below 0.05 J/mol, while a pressure 0.1 % off would leave several J/mol.
        const double Gl = Globals::Gibbs(water, 0, T, Vl);
        const double Gv = Globals::Gibbs(water, 0, T, Vv);
        QVERIFY2(std::fabs(Gl - Gv) < 0.05, qPrintable(QString("G liquid %1 vapour %2").arg(Gl).arg(Gv)));
        const double area = pressureIntegral(water, T, Vl, Vv);
        QVERIFY(std::fabs(area / (bubble * (Vv - Vl)) - 1) < 1e-5);
        // The shown densities belong to the shown volumes: 18.01528 g/mol of water.
        QVERIFY(std::fabs(numberValue(list(w, "ListBoxDX")->cell(0, 0)) * molarVolume("ListBoxVmX") / 18.01528 - 1)
                < 1e-6);
    }

    // 1 mol% CO2 in water at 300 C. The CO2 Henry constant of water there is about 320 MPa
    // (Fernandez-Prini et al. 2003), so 0.01 CO2 adds about 3.2 MPa to the 0.99 x 8.59 MPa of
    // water (its saturation pressure): about 11.7 MPa. The band allows 25 % for the
    // non-ideality that the equation of state brings and the ideal estimate leaves out.
    void co2InWater()
    {
        const double T = 573.15;
        setFluid(fluid({{Species::H2O, 0.99}, {Species::CO2, 0.01}}));
        solve("573.15", false, "Liquid1");
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        const double P = number(w, "Answer");
        QVERIFY2(P > 10 && P < 15, qPrintable(text(w, "Answer")));
        // The vapour is richer in CO2 than the liquid.
        QVERIFY(listed(w, "ListBoxPhaseY1", "CO2") > 0.01);
        // The distribution coefficients left for the liquid-vapour window are y_i / x_i.
        for (const auto& [i, species] : {std::pair{1, QStringLiteral("H2O")}, std::pair{2, QStringLiteral("CO2")}}) {
            const double K = listed(w, "ListBoxPhaseY1", species) / listed(w, "ListBoxPhaseX1", species);
            QVERIFY2(std::fabs(Globals::K_liq_vap[static_cast<std::size_t>(i)] / K - 1) < 1e-5, qPrintable(species));
        }

        // The fugacities listed agree species by species.
        for (const QString& species : {QStringLiteral("H2O"), QStringLiteral("CO2")}) {
            const double fX = listed(w, "ListBoxPhaseX2", species), fY = listed(w, "ListBoxPhaseY2", species);
            QVERIFY2(std::fabs(fX / fY - 1) < 1e-6, qPrintable(species));
        }
        // Independently of the fugacity routine: the chemical potentials of both species are
        // the same in the listed phases at the pressure found.
        const MoleFractions x = listed(w, "ListBoxPhaseX1");
        const MoleFractions y = listed(w, "ListBoxPhaseY1");
        const double Vx = liquidAndVapourRoots(x, 0, T, P).first;
        const double Vy = liquidAndVapourRoots(y, 0, T, P).second;
        QVERIFY(Vx > 0 && Vy > Vx);
        for (std::int64_t i : {1, 2}) {
            const double muX = Globals::ChemicalPotential(i, x, 0, T, Vx);
            const double muY = Globals::ChemicalPotential(i, y, 0, T, Vy);
            QVERIFY2(std::fabs(muX - muY) < 0.02, qPrintable(QString("species %1: %2 %3").arg(i).arg(muX).arg(muY)));
        }

        // A second press starts from the phases found and stays there.
        click(button("calculate"));
        QVERIFY(text(w, "ResultText").startsWith("Solution after "));
        QVERIFY(std::fabs(number(w, "Answer") / P - 1) < 1e-6);
    }

    // Dew point of a vapour of 90 % water and 10 % CO2 at 200 C. The vapour carries water at
    // about its vapour pressure, 1.555 MPa (steam tables), so the dew pressure is near
    // 1.555 / 0.9 = 1.728 MPa; the gas's non-ideality moves it by a few per cent and the
    // little CO2 the first drop dissolves by less: the band allows 10 %.
    void dewPointOfMoistCO2()
    {
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        solve("473.15", false, "Vapour1");
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        const double P = number(w, "Answer");
        QVERIFY2(std::fabs(P / (1.555 / 0.9) - 1) < 0.1, qPrintable(text(w, "Answer")));
        // The bulk is the vapour, the lighter phase, marked as the solution; the drop is water.
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y, solution"));
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X"));
        QVERIFY(molarVolume("ListBoxVmY") > 10 * molarVolume("ListBoxVmX"));
        QCOMPARE(listed(w, "ListBoxPhaseY1", "CO2"), 0.1);
        QVERIFY(listed(w, "ListBoxPhaseX1", "H2O") > 0.99);
        for (const QString& species : {QStringLiteral("H2O"), QStringLiteral("CO2")}) {
            const double fX = listed(w, "ListBoxPhaseX2", species), fY = listed(w, "ListBoxPhaseY2", species);
            QVERIFY2(std::fabs(fX / fY - 1) < 1e-6, qPrintable(species));
        }
    }

    void givenPressure_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::newRow("water") << pure(Species::H2O);
        QTest::newRow("1 % CO2 in water") << fluid({{Species::H2O, 0.99}, {Species::CO2, 0.01}});
    }

    // The pressure found at a temperature, given back, returns that temperature.
    void givenPressure()
    {
        QFETCH(MoleFractions, z);
        setFluid(z);
        solve("573.15", false, "Liquid1");
        QVERIFY(text(w, "ResultText").startsWith("Solution after "));
        const QString pressure = text(w, "Answer");

        // The first approach starts every given pressure at 298.15 K, below this branch of the
        // bubble curve; the user moves the start value near the temperature expected.
        solve(pressure, true, "Liquid1");
        type(field("dataEntry2"), "550");
        click(button("calculate"));
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        QVERIFY2(std::fabs(number(w, "Answer") - 573.15) < 1e-3, qPrintable(text(w, "Answer")));
        QCOMPARE(text(w, "Dimension2"), QStringLiteral("Kelvin"));
    }

    // The iteration takes its given temperature from the last first approach, not from the
    // field typed since, and writes neither the stored temperature nor the pressure.
    void givenQuantityFromTheFirstApproach()
    {
        setFluid(pure(Species::H2O));
        solve("573.15", false, "Liquid1");
        const QString atFirstApproach = text(w, "Answer");
        const double T = Globals::TempKelvin, P = Globals::PresMPa;
        QCOMPARE(T, 573.15);

        type(field("dataEntryTh"), "473.15");
        type(field("dataEntry2"), "8");
        click(button("calculate"));
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        QCOMPARE(text(w, "Answer"), atFirstApproach);
        // No mode chosen since the reset: Liquid mode's compositions, no phase marked.
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X"));
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y"));
        QCOMPARE(Globals::TempKelvin, T);
        QCOMPARE(Globals::PresMPa, P);
    }

    void stalledRunIsNoSolution_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("start");  // typed over the start value, unless empty
        QTest::newRow("plateau far from the root") << fluid({{Species::H2O, 0.995}, {Species::CO2, 0.005}}) << "323.15"
                                                   << "Liquid1" << "";
        QTest::newRow("rounding noise at 1e-5 MPa") << fluid({{Species::H2O, 0.8}, {Species::CO2, 0.2}}) << "280"
                                                    << "Vapour1" << "";
        // Stops with a molar volume of -14.6 and fugacities of 171572 MPa.
        QTest::newRow("1 % CH4 in water") << fluid({{Species::H2O, 0.99}, {Species::CH4, 0.01}}) << "573.15"
                                          << "Liquid1" << "";
        // Stops with fugacities of 9.75e+307 MPa.
        QTest::newRow("water from 1e308 MPa") << pure(Species::H2O) << "573.15" << "Liquid1" << "1e308";
    }

    // The step test alone would accept these runs: they stall on a plateau of the residual,
    // at pressures where the liquid root is no longer physical, or in the rounding noise of a
    // vapour thousands of litres per mole large, with sums of the phases still percent apart.
    // None of their last estimates shows.
    void stalledRunIsNoSolution()
    {
        QFETCH(MoleFractions, z);
        QFETCH(QString, T);
        QFETCH(QString, mode);
        QFETCH(QString, start);
        setFluid(z);
        type(field("dataEntryTh"), T);
        click(button(mode.toLatin1().constData()));
        click(button("FirstApproach"));
        if (!start.isEmpty())
            type(field("dataEntry2"), start);
        const auto startX = listed(w, "ListBoxPhaseX");
        click(button("calculate"));
        checkNoResult();
        // The first approach stays as it was.
        QCOMPARE(listed(w, "ListBoxPhaseX"), startX);
    }

    // Equal parts of water and oxygen at 1000 K: the secant wanders through all 10,001 passes
    // without meeting a stopping test. The window answers within a second.
    void exhaustedRunIsNoSolution()
    {
        setFluid(fluid({{Species::H2O, 0.5}, {Species::O2, 0.5}}));
        type(field("dataEntryTh"), "1000");
        click(button("Liquid1"));
        click(button("FirstApproach"));
        QElapsedTimer timer;
        timer.start();
        click(button("calculate"));
        QVERIFY2(timer.elapsed() < Gui::SecondInThisBuild, qPrintable(QString::number(timer.elapsed())));
        checkNoResult();
    }

    void nothingToIterate_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<bool>("firstApproach");
        QTest::addColumn<QString>("start");
        QTest::newRow("no first approach, no start") << pure(Species::H2O) << false << "";
        QTest::newRow("no first approach, start 10") << fluid({{Species::H2O, 0.5}, {Species::CH4, 0.5}}) << false << "10";
        QTest::newRow("start emptied") << fluid({{Species::H2O, 0.5}, {Species::CH4, 0.5}}) << true << "";
        QTest::newRow("no species") << MoleFractions{} << true << "10";
    }

    // Nothing to iterate on is no solution, and nothing breaks on the way.
    void nothingToIterate()
    {
        QFETCH(MoleFractions, z);
        QFETCH(bool, firstApproach);
        QFETCH(QString, start);
        setFluid(z);
        type(field("dataEntryTh"), "400");
        click(button("Liquid1"));
        if (firstApproach)
            click(button("FirstApproach"));
        type(field("dataEntry2"), start);
        click(button("calculate"));
        checkNoResult();
    }

    // Salt hardly evaporates: its distribution coefficient is tiny and the dew-point start
    // fraction z/K huge. The start compositions stay finite and sum to 1; the iteration ends
    // with a verdict and every pass count stays within its bounds.
    void saltInVapourMode()
    {
        setFluid(fluid({{Species::NaCl, 0.02}, {Species::H2O, 0.88}, {Species::CO2, 0.1}}), 10);
        type(field("dataEntryTh"), "573.15");
        click(button("Vapour1"));
        click(button("FirstApproach"));
        double sum = 0;
        for (double v : Globals::xgas) {
            QVERIFY(std::isfinite(v));
            sum += v;
        }
        QVERIFY(std::fabs(sum - 1) < 1e-9);
        QVERIFY(listed(w, "ListBoxPhaseX", "NaCl") > 0.99);
        QElapsedTimer timer;
        timer.start();
        click(button("calculate"));
        QVERIFY(timer.elapsed() < Gui::SecondInThisBuild);
        QVERIFY(!text(w, "ResultText").isEmpty());
    }
};

QTEST_MAIN(TestHomogenizationIteration)
#include "test_homogenization_iteration.moc"
