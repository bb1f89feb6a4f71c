// Liquid-vapour equilibria found by the window, checked against conditions that the iteration
// does not use itself: equal Gibbs energies of the two roots of a pure fluid, equal chemical
// potentials of every species in both phases of a mixture, the mass balance and the lever
// rule of the bulk molar volume; and the verdicts of runs that find no two-phase state.
#include "test_liquid_vapour_support.h"

#include "windows/liquid_vapour/LiquidVapour.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

using namespace Gui;
using namespace LiquidVapour::Test;

Q_DECLARE_METATYPE(MoleFractions)

namespace {

// Moles of phase Y per mole of bulk fluid, from the volume fraction shown: phase Y fills
// vf Vb of the bulk molar volume at its own molar volume.
double vapourMoles(QWidget* w, double Vb) { return value(w, "ListBoxFracY") * Vb / value(w, "ListBoxVmY"); }

// Molar masses, g/mol, of the species used below (IUPAC atomic weights).
constexpr double MH2O = 18.01528, MCO2 = 44.0095, MNaCl = 58.443;

} // namespace

class TestLiquidVapourIteration : public QObject {
    Q_OBJECT
    LiquidVapourEq* w = nullptr;

    // The lever rule and the mole count of the phases shown, for a bulk molar volume Vb.
    void checkVolumeBalance(double Vb)
    {
        const double fx = value(w, "ListBoxFracX"), fy = value(w, "ListBoxFracY");
        const double Vx = value(w, "ListBoxVmX"), Vy = value(w, "ListBoxVmY");
        QVERIFY(fy > 0 && fy <= 1);
        QVERIFY(std::fabs(fx + fy - 1) < 1e-6);
        // One mole of bulk fluid: the moles in the two volumes add up to 1, and the molar
        // volume of the mixture of phases is Vb.
        const double nx = fx * Vb / Vx, ny = fy * Vb / Vy;
        QVERIFY2(std::fabs(nx + ny - 1) < 1e-6, qPrintable(QString("moles %1 + %2").arg(nx).arg(ny)));
        QVERIFY(near((1 - ny) * Vx + ny * Vy, Vb, 1e-6));
    }

    // Pure water at T split into the bulk molar volume Vb: the pressure shown is its
    // saturation pressure, where the liquid and the vapour root have equal Gibbs energies;
    // the phases shown are those roots, sharing the bulk by the lever rule.
    void checkWaterSaturation(double T, double Vb)
    {
        const MoleFractions water = pure(Species::H2O);
        const double P = number(w, "Answer");
        const auto [Vl, Vv] = liquidAndVapourRoots(water, 0, T, P);
        QVERIFY(Vl > 0 && Vv > 1.5 * Vl);
        QVERIFY(near(value(w, "ListBoxVmX"), Vl, 1e-6));
        QVERIFY(near(value(w, "ListBoxVmY"), Vv, 1e-6));
        // At the 7 digits shown P is good to 5e-7 relative: G_v - G_l = (V_v - V_l) dP stays
        // far below 0.05 J/mol, while a pressure 0.1 % off leaves several J/mol.
        const double Gl = Globals::Gibbs(water, 0, T, Vl), Gv = Globals::Gibbs(water, 0, T, Vv);
        QVERIFY2(std::fabs(Gl - Gv) < 0.05, qPrintable(QString("G liquid %1 vapour %2").arg(Gl).arg(Gv)));
        // The lever rule written out: the vapour takes (Vb - Vl)/(Vv - Vl) of the moles.
        QVERIFY(near(vapourMoles(w, Vb), (Vb - Vl) / (Vv - Vl), 1e-6));
        QVERIFY(std::fabs(value(w, "ListBoxFracX") + value(w, "ListBoxFracY") - 1) < 1e-6);
        QVERIFY(near(value(w, "ListBoxDX"), MH2O / Vl, 1e-6));
        QVERIFY(near(value(w, "ListBoxDY"), MH2O / Vv, 1e-6));
        QCOMPARE(names(w, "ListBoxPhaseX1"), QStringList{"H2O"});
        QCOMPARE(listed(w, "ListBoxPhaseY1")[1], 1.0);
        // One fugacity in both phases.
        QVERIFY(near(listed(w, "ListBoxPhaseX2")[1], listed(w, "ListBoxPhaseY2")[1], 1e-6));
    }

    // After "No solution" the window shows no pressure and no last estimate in any list; the
    // first approach stays as it was.
    void checkNoResult(const QStringList& startX)
    {
        QVERIFY2(showsNoResult(w, ResultLists), qPrintable(text(w, "ResultText")));
        QCOMPARE(names(w, "ListBoxPhaseX"), startX);
    }

private slots:
    void init() { w = openWindow(); }
    void cleanup() { close(w); }

    void pureWater_data()
    {
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("Vb");
        QTest::newRow("473.15 K, 100 cm3/mol") << 473.15 << 100.0;
        QTest::newRow("573.15 K, 30 cm3/mol") << 573.15 << 30.0;
        QTest::newRow("623.15 K, 200 cm3/mol") << 623.15 << 200.0;
    }

    // Pure water between its liquid and vapour volumes boils at its saturation pressure, where
    // the liquid and the vapour root have equal Gibbs energies; the two phases share the bulk
    // volume by the lever rule.
    void pureWater()
    {
        QFETCH(double, T);
        QFETCH(double, Vb);
        const MoleFractions water = pure(Species::H2O);
        setFluid(water);
        typeInputs(w, numberText(Vb), numberText(T));
        solve(w);
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        const double P = number(w, "Answer");
        checkWaterSaturation(T, Vb);
        if (QTest::currentTestFailed())
            return;
        checkVolumeBalance(Vb);
        // The same temperature typed in Celsius gives the same pressure.
        click(radio(w, "Celsius"));
        typeInputs(w, numberText(Vb), numberText(T - 273.15));
        solve(w);
        QVERIFY(near(number(w, "Answer"), P, 1e-6));
    }

    void mixture_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("Vb");
        QTest::newRow("10 % CO2, 573.15 K") << fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}) << 573.15 << 100.0;
        QTest::newRow("1 % CO2, 573.15 K") << fluid({{Species::H2O, 0.99}, {Species::CO2, 0.01}}) << 573.15 << 30.0;
        QTest::newRow("30 % CH4, 473.15 K") << fluid({{Species::H2O, 0.7}, {Species::CH4, 0.3}}) << 473.15 << 100.0;
    }

    // Every species has the same chemical potential in both phases (computed here from the
    // listed compositions at their own roots of the cubic, not from the fugacity routine),
    // each species' moles add up to the bulk, and the phases fill the bulk volume.
    void mixture()
    {
        QFETCH(MoleFractions, z);
        QFETCH(double, T);
        QFETCH(double, Vb);
        setFluid(z);
        typeInputs(w, numberText(Vb), numberText(T));
        solve(w);
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        const double P = number(w, "Answer");
        const MoleFractions x = listed(w, "ListBoxPhaseX1"), y = listed(w, "ListBoxPhaseY1");
        const double Vx = liquidAndVapourRoots(x, 0, T, P).first, Vy = liquidAndVapourRoots(y, 0, T, P).second;
        QVERIFY(Vx > 0 && Vy > 2 * Vx);
        QVERIFY(near(value(w, "ListBoxVmX"), Vx, 1e-5));
        QVERIFY(near(value(w, "ListBoxVmY"), Vy, 1e-5));
        const double ny = vapourMoles(w, Vb);
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
            if (z[i] == 0)
                continue;
            const auto k = static_cast<std::int64_t>(i);
            const double muX = Globals::ChemicalPotential(k, x, 0, T, Vx), muY = Globals::ChemicalPotential(k, y, 0, T, Vy);
            QVERIFY2(std::fabs(muX - muY) < 0.02, qPrintable(QString("species %1: %2 %3").arg(i).arg(muX).arg(muY)));
            QVERIFY2(std::fabs((1 - ny) * x[i] + ny * y[i] - z[i]) < 1e-6, qPrintable(QString::number(i)));
            QVERIFY(near(listed(w, "ListBoxPhaseX2")[i], listed(w, "ListBoxPhaseY2")[i], 1e-6));
        }
        checkVolumeBalance(Vb);
        // The distribution coefficients left for the next run are y_i / x_i.
        for (std::size_t i : {1u, 2u})
            if (z[i] > 0)
                QVERIFY(near(Globals::K_liq_vap[i], y[i] / x[i], 1e-5));
    }

    // With salt both phases carry NaCl. The fugacities, recomputed for the listed phases at
    // their own roots, agree species by species, and NaCl, H2O and CO2 each add up to the bulk.
    void brine()
    {
        const MoleFractions z = fluid({{Species::NaCl, 0.02}, {Species::H2O, 0.88}, {Species::CO2, 0.1}});
        const double w10 = 10, T = 573.15, Vb = 100;
        setFluid(z, w10);
        click(radio(w, "Celsius"));
        typeInputs(w, "100", "300");
        solve(w);
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        QCOMPARE(names(w, "ListBoxPhaseX2"), (QStringList{"NaCl", "H2O", "CO2"}));
        const double P = number(w, "Answer");
        const MoleFractions x = listed(w, "ListBoxPhaseX1"), y = listed(w, "ListBoxPhaseY1");
        const double Vx = liquidAndVapourRoots(x, w10, T, P).first, Vy = liquidAndVapourRoots(y, w10, T, P).second;
        Globals::Fugacities(x, w10, T, P, Vx);
        const Globals::SpeciesArray fx = Globals::Fugacity;
        Globals::Fugacities(y, w10, T, P, Vy);
        const double ny = vapourMoles(w, Vb);
        for (std::size_t i : {0u, 1u, 2u}) {
            QVERIFY2(near(fx[i], Globals::Fugacity[i], 1e-5), qPrintable(QString::number(i)));
            QVERIFY(std::fabs((1 - ny) * x[i] + ny * y[i] - z[i]) < 1e-6);
        }
        checkVolumeBalance(Vb);
        // Densities from the molar masses: the vapour is mostly steam and CO2.
        const double massY = y[0] * MNaCl + y[1] * MH2O + y[2] * MCO2;
        QVERIFY(near(value(w, "ListBoxDY"), massY / value(w, "ListBoxVmY"), 1e-4));
    }

    void firstSpeciesVerdict_data()
    {
        QTest::addColumn<double>("zNaCl");
        QTest::newRow("0.1 % NaCl") << 1e-3;
        QTest::newRow("0.005 % NaCl") << 5e-5;
    }

    // With salt the verdict looks at NaCl alone: a trace of it, split between two clearly
    // different phases, sets its two mole fractions less than 1e-4 apart and marks the
    // solution as possibly trivial, whatever the CO2 does. The pressure stays shown either
    // way, close to that of the same fluid without salt.
    void firstSpeciesVerdict()
    {
        QFETCH(double, zNaCl);
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        typeInputs(w, "100", "573.15");
        solve(w);
        const double saltFree = number(w, "Answer");

        const double salinity = 100 * MNaCl * zNaCl / (MNaCl * zNaCl + MH2O * (0.9 - zNaCl));
        setFluid(fluid({{Species::NaCl, zNaCl}, {Species::H2O, 0.9 - zNaCl}, {Species::CO2, 0.1}}), salinity);
        solve(w);
        const MoleFractions x = listed(w, "ListBoxPhaseX1"), y = listed(w, "ListBoxPhaseY1");
        QVERIFY(std::fabs(x[2] - y[2]) > 0.1);
        const bool close = std::fabs(x[0] - y[0]) < 1e-4;
        QCOMPARE(close, zNaCl < 1e-4);
        QCOMPARE(text(w, "ResultText").startsWith("Solution after "), !close);
        if (close)
            QCOMPARE(text(w, "ResultText"), Trivial);
        QVERIFY(near(number(w, "Answer"), saltFree, 1e-2));
        checkVolumeBalance(100);
    }

    // A second press starts from the coefficients the first one left, not from the first
    // approach, and finds the same state; with the first approach's coefficients put back the
    // first run repeats exactly. Hand edits of the start compositions change nothing of it.
    void repeatedRunsAndHandEdits()
    {
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        typeInputs(w, "100", "573.15");
        click(button(w, "CalFirstApproach"));
        const auto wilson = Globals::K_liq_vap;
        const MoleFractions xStart = Globals::xgas;
        click(button(w, "calculate"));
        const QString answer = text(w, "Answer"), line = text(w, "ResultText");
        const MoleFractions y = listed(w, "ListBoxPhaseY1");
        QVERIFY(line.startsWith("Solution after "));
        QVERIFY(Globals::K_liq_vap != wilson);

        click(button(w, "calculate"));
        QVERIFY(text(w, "ResultText").startsWith("Solution after "));
        QVERIFY(near(number(w, "Answer"), numberValue(answer), 1e-6));
        QCOMPARE(Globals::xgas, xStart);

        QVERIFY(editCell(list(w, "ListBoxPhaseX"), 1, 1, "0.5"));
        QVERIFY(editCell(list(w, "ListBoxPhaseY"), 0, 1, "0.99995"));
        Globals::K_liq_vap = wilson;
        click(button(w, "calculate"));
        QCOMPARE(text(w, "Answer"), answer);
        QCOMPARE(text(w, "ResultText"), line);
        QCOMPARE(listed(w, "ListBoxPhaseY1"), y);
        QCOMPARE(Globals::xgas[2], 0.5);
    }

    // Pressed before any first approach (every distribution coefficient 0, as at start-up),
    // with a start typed by hand, the iteration still finds the saturation state of water.
    void calculateBeforeAnyFirstApproach()
    {
        setFluid(pure(Species::H2O));
        typeInputs(w, "100", "473.15");
        type(field(w, "dataEntry2"), "1.5");
        type(field(w, "dataEntry3"), "0.5");
        click(button(w, "calculate"));
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        const QString answer = text(w, "Answer");
        solve(w);
        QVERIFY(near(number(w, "Answer"), numberValue(answer), 1e-6));
    }

    void fractionsOutOfRange_data()
    {
        QTest::addColumn<double>("Vb");
        QTest::newRow("compressed liquid") << 10.0;
        QTest::newRow("superheated vapour") << 100000.0;
    }

    // Below the liquid volume or above the vapour volume no two phases fill the bulk, yet the
    // run reaches the saturation state of water: the window keeps it, with the pressure, and
    // says that the volume fractions fall outside 0 to 1.
    void fractionsOutOfRange()
    {
        QFETCH(double, Vb);
        const double T = 473.15;
        setFluid(pure(Species::H2O));
        typeInputs(w, numberText(Vb), numberText(T));
        solve(w);
        QCOMPARE(text(w, "ResultText"), FractionText);
        checkWaterSaturation(T, Vb);
        const double vf = value(w, "ListBoxFracY");
        QVERIFY2(vf <= 0 || vf > 1, qPrintable(QString::number(vf)));
    }

    void failures_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<QString>("Vb");
        QTest::addColumn<QString>("T");
        QTest::addColumn<bool>("firstApproach");
        QTest::addColumn<QString>("start");  // typed over the start pressure, unless empty
        const MoleFractions water = pure(Species::H2O);
        // The start fields emptied by the reset: the run stops at P = 0, which is no state.
        QTest::newRow("start fields empty") << water << "100" << "473.15" << false << "";
        // Without a bulk molar volume the volume fractions belong to no state.
        QTest::newRow("no molar volume") << water << "" << "473.15" << true << "";
        // Pure CO2 above its critical temperature has one root: both phases are one fluid.
        QTest::newRow("supercritical CO2") << pure(Species::CO2) << "100" << "400" << true << "";
        // Water and oxygen at 1000 K: the phases creep towards one fluid, their compositions
        // still moving when the step test stops the run.
        QTest::newRow("supercritical mixture") << fluid({{Species::H2O, 0.5}, {Species::O2, 0.5}}) << "100" << "1000"
                                               << true << "";
        // Nothing to split: no pass is made, with or without a start pressure.
        QTest::newRow("no species") << MoleFractions{} << "100" << "400" << true << "";
        QTest::newRow("no species, start 5 MPa") << MoleFractions{} << "100" << "400" << true << "5";
        // The step test alone would accept these runs: one stops on a plateau where the sums of
        // the phases are still far apart, the other with a negative liquid molar volume.
        QTest::newRow("plateau far from equilibrium") << fluid({{Species::H2O, 0.5}, {Species::CO2, 0.5}}) << "50"
                                                      << "300" << true << "";
        QTest::newRow("negative liquid volume") << fluid({{Species::H2O, 0.7}, {Species::iC4H10, 0.3}}) << "20"
                                                << "300" << true << "";
    }

    // A run that finds no two-phase state of this bulk fluid ends with its failure text and
    // shows no pressure and no last estimate.
    void failures()
    {
        QFETCH(MoleFractions, z);
        QFETCH(QString, Vb);
        QFETCH(QString, T);
        QFETCH(bool, firstApproach);
        QFETCH(QString, start);
        setFluid(z);
        typeInputs(w, Vb, T);
        if (firstApproach)
            click(button(w, "CalFirstApproach"));
        if (!start.isEmpty())
            type(field(w, "dataEntry2"), start);
        const QStringList startX = names(w, "ListBoxPhaseX");
        const Globals::SpeciesArray K = Globals::K_liq_vap;
        click(button(w, "calculate"));
        checkNoResult(startX);
        // Without species no pass is made, so no distribution coefficient is written.
        if (std::none_of(z.begin(), z.end(), [](double v) { return v > 0; }))
            QCOMPARE(Globals::K_liq_vap, K);
    }

    void unfinishedRuns_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<QString>("Vb");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("start");  // typed over the start pressure, unless empty
        // Stops at pass 356, its compositions still moving, with a volume fraction of 1.26.
        QTest::newRow("CO2 and CH4 at 230 K") << fluid({{Species::CO2, 0.5}, {Species::CH4, 0.5}}) << "100" << "230"
                                              << "";
        // Stops with the sums of the phases 27 apart and a volume fraction of -1.14.
        QTest::newRow("water and CO2 at 15 cm3/mol") << fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}) << "15"
                                                     << "573.15" << "";
        // A negative start pressure: the run stops at -2.5 MPa with negative molar volumes.
        QTest::newRow("start at -5 MPa") << fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}) << "100" << "573.15"
                                         << "-5";
    }

    // Runs that stop without reaching equilibrium, with volume fractions outside 0 to 1: the
    // verdict is "No solution", not the fractions text, and no last estimate shows. That the
    // last state is no equilibrium is judged here from the phases themselves: a pressure
    // that is not positive, or species whose chemical potentials in the two phases differ.
    void unfinishedRuns()
    {
        QFETCH(MoleFractions, z);
        QFETCH(QString, Vb);
        QFETCH(QString, T);
        QFETCH(QString, start);
        setFluid(z);
        typeInputs(w, Vb, T);
        click(button(w, "CalFirstApproach"));
        if (!start.isEmpty())
            type(field(w, "dataEntry2"), start);
        const Globals::SpeciesArray K = Globals::K_liq_vap;
        const QStringList startX = names(w, "ListBoxPhaseX");
        click(button(w, "calculate"));
        checkNoResult(startX);

        // The same run once more, to see where it stopped.
        const double Tk = numberValue(T);
        Globals::K_liq_vap = K;
        const LiquidVapour::Iteration it = LiquidVapour::Iterate(numberValue(Vb), Tk, number(w, "dataEntry2"),
                                                                 number(w, "dataEntry3"));
        QVERIFY(it.vf <= 0 || it.vf > 1);
        if (it.P <= 0)
            return;
        const double Vx = liquidAndVapourRoots(it.x, 0, Tk, it.P).first;
        const double Vy = liquidAndVapourRoots(it.y, 0, Tk, it.P).second;
        double largest = 0;
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
            if (z[i] == 0)
                continue;
            const auto k = static_cast<std::int64_t>(i);
            const double difference = Globals::ChemicalPotential(k, it.x, 0, Tk, Vx)
                - Globals::ChemicalPotential(k, it.y, 0, Tk, Vy);
            largest = std::max(largest, std::fabs(difference));
        }
        QVERIFY2(largest > 1, qPrintable(QString("chemical potentials %1 J/mol apart").arg(largest)));
    }

    // Water with 10 % CO2 at 400 K and 2000 cm3/mol: the secant wanders through all 10,001
    // passes without meeting a stopping test. The window answers within a second.
    void exhaustedRun()
    {
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        typeInputs(w, "2000", "400");
        click(button(w, "CalFirstApproach"));
        QElapsedTimer timer;
        timer.start();
        click(button(w, "calculate"));
        QVERIFY2(timer.elapsed() < SecondInThisBuild, qPrintable(QString::number(timer.elapsed())));
        checkNoResult({"H2O", "CO2"});
    }
};

QTEST_MAIN(TestLiquidVapourIteration)
#include "test_liquid_vapour_iteration.moc"
