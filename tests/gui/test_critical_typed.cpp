// The critical-point and spinodal windows with what users type: first guesses next to the
// co-volume, far apart or swapped, and molar volumes next to the co-volume, far out in the gas
// or anywhere between. Whatever the windows show is checked against criteria worked out here
// from an independent Helmholtz energy: a critical point has a singular Hessian and a vanishing
// cubic form along its null vector (Heidemann-Khalil); a spinodal temperature is where the
// Hessian stops being positive definite on cooling. Where the criteria refuse a state, the
// window must say "no solution" ("no soluton" for the spinodal temperature).
#include "test_critical_support.h"

#include "tests/common/HeidemannKhalil.h"
#include "tests/common/TestFluids.h"
#include "windows/critical/CriticalPointWindow.h"
#include "windows/critical/SpinodalWindow.h"

#include <random>

using namespace CriticalTest;
using stability_test::Fluid;
using stability_test::randomFluid;
using stability_test::withSalt;

namespace {

const QString NoSolution = QStringLiteral("no solution");
const QString NoSpinodal = QStringLiteral("no soluton");

// The relative step of the finite differences at V: 1e-4, but 1e-3 far out in the gas, where F
// is so large against its second differences that 1e-4 meets the rounding of long double, and
// less next to the co-volume b, where the repulsion changes over the distance V - b (3e-3 of it).
long double differenceStep(const MoleFractions& x, double w, double V)
{
    const double b = Globals::bMixture(x, w);
    return V > 1000 * b ? 1e-3L : std::min(1e-4L, 3e-3L * (V - b) / V);
}

// Whether the independent Hessian at (T, V) is positive definite: +1, or clearly not: -1 (its
// eigenvalues are resolved to about 1e-12 of the largest; next to the co-volume the smallest is
// a few 1e-10 of it 1e-4 away from the spinodal).
int stability(const MoleFractions& x, double w, double T, double V)
{
    const stability_test::ScaledHessian h =
        stability_test::scaledHessian(stability_test::Helmholtz(x, T), x, V, differenceStep(x, w, V));
    std::vector<long double> values;
    stability_test::LMatrix vectors;
    stability_test::symmetricEigen(h.Q, values, vectors);
    long double largest = 0, smallest = values.at(0);
    for (long double v : values) {
        largest = std::max(largest, std::fabs(v));
        smallest = std::min(smallest, v);
    }
    return smallest > 1e-11L * largest ? 1 : smallest < -1e-11L * largest ? -1 : 0;
}

// The independent verdict on a spinodal temperature T shown for V: the fluid is stable just
// above T and not just below, and the determinant of the independent Hessian changes sign within
// 1e-6 of T (its finite differences resolve the root to about 1e-7), or 1e-5 within a tenth of
// the co-volume (where they resolve it to about 1e-6).
bool isIndependentSpinodal(const MoleFractions& x, double w, double T, double V, QString& why)
{
    if (stability(x, w, T * (1 + 1e-4), V) != 1 || stability(x, w, T * (1 - 1e-4), V) != -1) {
        why = QStringLiteral("not the limit of stability");
        return false;
    }
    const long double step = differenceStep(x, w, V);
    const auto det = [&](double t) { return static_cast<double>(stability_test::spinodalDeterminant(x, t, V, step)); };
    const double root = bisect(det, T * (1 - 1e-4), T * (1 + 1e-4));
    if (!near(T, root, V < 1.1 * Globals::bMixture(x, w) ? 1e-5 : 1e-6)) {
        why = QStringLiteral("the independent root is %1").arg(root, 0, 'g', 12);
        return false;
    }
    return true;
}

// The independent verdict on a critical point shown at (T, V), with V read from its seven
// digits: on the spinodal, the cubic form small and changing sign along the spinodal within 0.1 %
// or 1 % of V (along some stretches of a spinodal the cubic form is small everywhere, so its size
// alone tells no critical point), the pressure positive. The finite differences take steps of
// 1e-3 beyond 30 co-volumes, where 1e-4 meets the rounding of long double.
bool isIndependentCriticalPoint(const MoleFractions& x, double w, double T, double V, double P, QString& why)
{
    const long double step = V > 30 * Globals::bMixture(x, w) ? 1e-3L : 1e-4L;
    const stability_test::Criticality c = stability_test::heidemannKhalil(x, T, V, step);
    const bool zero = stability_test::cubicFormChangesSign(x, T, V, 1e-3, step)
        || stability_test::cubicFormChangesSign(x, T, V, 1e-2, step);
    why = QStringLiteral("T %1 V %2 P %3: spinodal %4 cubic %5, %6")
              .arg(T, 0, 'g', 10).arg(V, 0, 'g', 10).arg(P, 0, 'g', 7).arg(c.spinodal).arg(c.cubic)
              .arg(zero ? QStringLiteral("changes sign") : QStringLiteral("keeps its sign"));
    return c.spinodal < 1e-5 && c.cubic < 1e-4 && zero && P > 0 && nearPressure(x, w, P, T, V);
}

// Whether the model clamps the NaCl-H2O self term of the attraction parameter to 0 at (w, T) (a
// cold, salty solvent). Its composition derivatives there keep the slope of the unclamped term,
// which no Helmholtz energy has: the independent test does not apply.
bool solventTermClamped(double w, double T)
{
    const double E = std::exp(-0.00982646 * (T - 273.15));
    return w > 0 && 111.3057 + 50.70033 * E - 8.05658 * E * w <= 0;
}

}  // namespace

class TestCriticalTyped : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSharedState(); }
    void cleanup() { closeAll(); }

    // Next to the co-volume the critical-point function is huge (beyond 1e26 for H2O-CO2 at
    // 16.11 cm3/mol, b = 16.1097) and the secant's step there tiny relative to V although the
    // function is far from 0, with the same sign on both sides; far apart guesses give the same
    // on a huge value far out. None of these ends is a critical point: the window shows the true
    // one or "no solution".
    void typedGuessesThatEndOnNoZero_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<QString>("V1");
        QTest::addColumn<QString>("V2");
        const MoleFractions h2oCo2 = mixture({{Species::H2O, 0.9}, {Species::CO2, 0.1}});
        for (const char* V2 : {"17", "20", "30", "48", "16.2"})
            QTest::addRow("H2O-CO2, 16.11 and %s", V2) << h2oCo2 << "16.11" << QString::fromLatin1(V2);
        const MoleFractions nh3Ar = mixture({{Species::NH3, 0.8}, {Species::Ar, 0.2}});
        const double b = Globals::bMixture(nh3Ar, 0);
        QTest::newRow("NH3-Ar, b + 1e-9 and b + 0.02")
            << nh3Ar << QString::number(b + 1e-9, 'g', 17) << QString::number(b + 0.02, 'g', 17);
        QTest::newRow("five species, far apart")
            << mixture({{Species::H2O, 0.060565}, {Species::CH4, 0.012367}, {Species::NH3, 0.568646},
                        {Species::O2, 0.332896}, {Species::C3H8, 0.025526}})
            << "1280" << "26.68076";
    }

    void typedGuessesThatEndOnNoZero()
    {
        QFETCH(MoleFractions, x);
        QFETCH(QString, V1);
        QFETCH(QString, V2);
        Gui::setFluid(x);
        auto* window = open<CriticalPointWindow>();
        act(window, "dataEntry1", V1);
        act(window, "dataEntry2", V2);
        act(window, "calculate");
        const QString shown = Gui::text(window, "ResultV");
        if (shown == NoSolution) {
            QCOMPARE(Gui::text(window, "ResultT"), NoSolution);
            QCOMPARE(Gui::text(window, "ResultP"), NoSolution);
            return;
        }
        QString why;
        QVERIFY2(isIndependentCriticalPoint(x, 0, Globals::TempKelvin, numberValue(shown),
                                            Gui::number(window, "ResultP"), why),
                 qPrintable(why));
    }

    // H2O 0.9 + CO2 0.1: the critical point from the window's own first guesses stays where it
    // is (674.6316 K, 48.71283 cm3/mol, 41.15858 MPa) and passes the independent criterion.
    void windowGuessesStillFindTheCriticalPoint()
    {
        const MoleFractions x = mixture({{Species::H2O, 0.9}, {Species::CO2, 0.1}});
        Gui::setFluid(x);
        auto* window = open<CriticalPointWindow>();
        act(window, "calculate");
        QCOMPARE(Gui::text(window, "ResultT"), QStringLiteral("674.6316"));
        QCOMPARE(Gui::text(window, "ResultV"), QStringLiteral("48.71283"));
        QCOMPARE(Gui::text(window, "ResultP"), QStringLiteral("41.15858"));
        QString why;
        QVERIFY2(isIndependentCriticalPoint(x, 0, Globals::TempKelvin, 48.71283, 41.15858, why), qPrintable(why));
    }

    // Random fluids with and without salt, first guesses typed as users type them: next to the
    // co-volume, on the analysis table's grid, far apart, both far out, and the window's own
    // guesses swapped. Every point shown is a critical point by the independent criterion.
    void randomTypedGuessesShowOnlyCriticalPoints()
    {
        std::mt19937 random(13122026);
        std::uniform_real_distribution<double> u(0, 1);
        auto* window = open<CriticalPointWindow>();
        int shown = 0, tried = 0;
        for (int n = 0; n < 40; ++n) {
            const Fluid f = randomFluid(random, n, 25);
            const double b = Globals::bMixture(f.x, f.w);
            const Globals::PseudoCritical pc = Globals::PseudoCriticalConditions(f.x, f.w);
            const double grid = std::floor(b + 4);
            const std::vector<std::pair<double, double>> pairs = {
                {b * (1 + std::pow(10, -9 + 6.5 * u(random))), b * (1.01 + 4 * u(random))},
                {b * (1 + std::pow(10, -9 + 6.5 * u(random))), b * (20 + 80 * u(random))},
                {grid + 2 * std::floor(1 + 100 * u(random)), grid + 2 * std::floor(1 + 100 * u(random))},
                {b * (100 + 800 * u(random)), b * (100 + 800 * u(random))},
                {b * (1.01 + 29 * u(random)), b * (1.01 + 29 * u(random))},
                {pc.V2, pc.V},
            };
            Gui::setFluid(f.x, f.w);
            for (const auto& [V1, V2] : pairs) {
                act(window, "dataEntry1", QString::number(V1, 'g', 17));
                act(window, "dataEntry2", QString::number(V2, 'g', 17));
                act(window, "calculate");
                ++tried;
                const QString V = Gui::text(window, "ResultV");
                if (V == NoSolution)
                    continue;
                ++shown;
                if (solventTermClamped(f.w, Globals::TempKelvin))
                    continue;
                QString why;
                QVERIFY2(isIndependentCriticalPoint(f.x, f.w, Globals::TempKelvin, numberValue(V),
                                                    Gui::number(window, "ResultP"), why),
                         qPrintable(QStringLiteral("fluid %1, guesses %2 and %3: %4")
                                        .arg(n).arg(V1, 0, 'g', 17).arg(V2, 0, 'g', 17).arg(why)));
            }
        }
        qInfo("%d of %d typed pairs showed a critical point", shown, tried);
        QVERIFY(shown > tried / 10);
    }

    // Spinodal temperatures that are no limit of stability: next to the co-volume, where the
    // determinant is rounding noise (V/b = 1 + 4.7e-8), and where a second eigenvalue crosses 0
    // with the fluid unstable on both sides. The window shows "no soluton", never a temperature
    // that the independent test refuses.
    void spinodalThatIsNoLimitOfStability_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("volume");
        const double w = 12.972;
        MoleFractions brine{};
        brine[Globals::index(Species::H2O)] = 0.259928;
        brine[Globals::index(Species::H2)] = 0.740072;
        QTest::newRow("next to the co-volume") << withSalt(brine, w) << w << "17.20612";
        QTest::newRow("second eigenvalue")
            << mixture({{Species::H2O, 0.752063}, {Species::H2S, 0.007428}, {Species::Ar, 0.070736},
                        {Species::nC4H10, 0.169773}})
            << 0.0 << "30.79557";
    }

    void spinodalThatIsNoLimitOfStability()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(QString, volume);
        Gui::setFluid(x, w);
        auto* window = open<SpinodalWindow>();
        act(window, "dataEntry", volume);
        act(window, "calculate");
        QCOMPARE(Gui::text(window, "ResultT"), NoSpinodal);
        QCOMPARE(Gui::text(window, "ResultP"), NoSolution);
        QCOMPARE(Globals::TempKelvin, 0.0);
    }

    // Far out in the gas the determinant is rounded to 0 over a range of temperatures around its
    // root: the window shows the root (checked by the independent test), not where the search
    // met that range (3.769613 K and 0.3366622 K before).
    void spinodalFarOutInTheGas_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CO2-N2") << mixture({{Species::CO2, 0.033139}, {Species::N2, 0.966861}}) << "100000"
                                << "3.769553";
        QTest::newRow("six species")
            << mixture({{Species::CO2, 0.036133}, {Species::N2, 0.502152}, {Species::H2S, 0.012497},
                        {Species::NH3, 0.069576}, {Species::H2, 0.183098}, {Species::nC4H10, 0.196544}})
            << "1e7" << "0.3366619";
    }

    void spinodalFarOutInTheGas()
    {
        QFETCH(MoleFractions, x);
        QFETCH(QString, volume);
        QFETCH(QString, expected);
        Gui::setFluid(x);
        auto* window = open<SpinodalWindow>();
        act(window, "dataEntry", volume);
        act(window, "calculate");
        QCOMPARE(Gui::text(window, "ResultT"), expected);
        QString why;
        QVERIFY2(isIndependentSpinodal(x, 0, Globals::TempKelvin, numberValue(volume), why), qPrintable(why));
    }

    // Random fluids with and without salt and molar volumes typed anywhere from next to the
    // co-volume to far out in the gas: every temperature shown is where the independent Hessian
    // stops being positive definite on cooling.
    void randomTypedVolumesShowOnlyLimitsOfStability()
    {
        std::mt19937 random(20261214);
        std::uniform_real_distribution<double> u(0, 1);
        auto* window = open<SpinodalWindow>();
        int shown = 0, tried = 0;
        for (int n = 0; n < 60; ++n) {
            const Fluid f = randomFluid(random, n, 25);
            const double b = Globals::bMixture(f.x, f.w);
            Gui::setFluid(f.x, f.w);
            for (const double V : {b * (1.01 + 2 * u(random)), b * (3 + 27 * u(random)), std::pow(10, 3 + 4 * u(random))}) {
                act(window, "dataEntry", QString::number(V, 'g', 17));
                act(window, "calculate");
                ++tried;
                if (Gui::text(window, "ResultT") == NoSpinodal)
                    continue;
                ++shown;
                QCOMPARE(Gui::text(window, "ResultT"), numberText(Globals::TempKelvin));
                if (solventTermClamped(f.w, Globals::TempKelvin * (1 - 1e-4)))
                    continue;
                QString why;
                QVERIFY2(isIndependentSpinodal(f.x, f.w, Globals::TempKelvin, V, why),
                         qPrintable(QStringLiteral("fluid %1, V %2, T %3: %4")
                                        .arg(n).arg(V, 0, 'g', 17).arg(Globals::TempKelvin, 0, 'g', 17).arg(why)));
            }
        }
        qInfo("%d of %d typed volumes showed a spinodal temperature", shown, tried);
        QVERIFY(shown > tried / 2);
    }
};

QTEST_MAIN(TestCriticalTyped)
#include "test_critical_typed.moc"
