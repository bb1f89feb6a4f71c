// The analysis window driven as a user drives it: 250 molar volumes in steps of 2 from the
// integer part of b + 4, the spinodal temperature of each (for a pure fluid where (dP/dV)_T
// vanishes), the pressure there and the critical-point function, which for a pure fluid is
// -(d2P/dV2)_T on the spinodal and changes sign only at the critical molar volume b/k; rows
// without a spinodal, accumulation over presses and the reset at activation.
#include "test_critical_support.h"

#include "windows/critical/MathAnal.h"

using namespace CriticalTest;

namespace {

ListBox* table(MathAnal* window)
{
    return Gui::control<ListBox>(window, "ListBox1");
}

// (d2P/dV2)_T of the model's pressure, by a central difference.
double d2PdV2(const MoleFractions& x, double T, double V)
{
    const double h = 1e-4 * V;
    return (Globals::Pressure(x, 0, T, V + h) - 2 * Globals::Pressure(x, 0, T, V) + Globals::Pressure(x, 0, T, V - h))
        / (h * h);
}

}  // namespace

class TestAnalysisWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { resetSharedState(); }
    void cleanup() { closeAll(); }

    void designState()
    {
        MathAnal* window = MathAnal::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("Mathematical Analysis Critical Point"));
        QCOMPARE(window->content()->size(), QSize(500, 280));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(table(window)->columnCount(), 4);
        QCOMPARE(table(window)->rowCount(), 0);
        QCOMPARE(table(window)->geometry(), QRect(20, 58, 460, 180));
        QCOMPARE(Gui::text(window, "StaticText1"), QStringLiteral("*"));
        QCOMPARE(Gui::text(window, "StaticText2"),
                 QStringLiteral("* calculation time may be extensive for multi-component fluid systems"));
        Gui::activate(window);
        QStringList headings;
        for (int c = 0; c < 4; ++c)
            headings << table(window)->horizontalHeaderItem(c)->text();
        QCOMPARE(headings, QStringList({"Molar Volume", "Temp. Spinodal", "Pressure", "Zero Funktion"}));
    }

    // For a pure fluid every row is checked against the equation of state itself.
    void rowsOfPureFluid_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<int>("firstVolume");
        QTest::newRow("water, b = 14.6") << Gui::pure(Species::H2O) << 20;
        QTest::newRow("CO2") << Gui::pure(Species::CO2) << 35;
        QTest::newRow("argon") << Gui::pure(Species::Ar) << 28;
    }

    void rowsOfPureFluid()
    {
        QFETCH(MoleFractions, x);
        QFETCH(int, firstVolume);
        Gui::setFluid(x);
        MathAnal* window = open<MathAnal>();
        const qint64 ms = elapsedMs([&] { Gui::pressReturn(window); });
        qInfo("analysis table: %lld ms", ms);
        ListBox* list = table(window);
        QCOMPARE(list->rowCount(), 250);
        const double b = Globals::bMixture(x, 0);
        QCOMPARE(firstVolume, static_cast<int>(b + 4) + 2);
        const double Vc = b / k;
        int signChanges = 0;
        for (int row = 0; row < 250; ++row) {
            const int V = firstVolume + 2 * row;
            QCOMPARE(list->cell(row, 0), QString::number(V));
            const double T = numberValue(list->cell(row, 1));
            QVERIFY2(near(T, pureSpinodal(x, 0, V), 1e-6), qPrintable(list->cell(row, 1)));
            QVERIFY(nearPressure(x, 0, numberValue(list->cell(row, 2)), T, V));
            const double Z = numberValue(list->cell(row, 3));
            // Compared on the scale of the repulsive term's curvature, 2 R T/(V - b)^3, as Z
            // passes through zero at the critical volume.
            const double scale = 2 * R * T / std::pow(V - b, 3);
            QVERIFY2(std::fabs(Z + d2PdV2(x, T, V)) < 1e-5 * scale,
                     qPrintable(QString("row %1: %2").arg(row).arg(list->cell(row, 3))));
            if (row > 0 && (Z < 0) != (numberValue(list->cell(row - 1, 3)) < 0)) {
                ++signChanges;
                QVERIFY(V - 2 < Vc && Vc < V);
            }
        }
        QCOMPARE(signChanges, 1);
        QCOMPARE(Globals::TempKelvin, 0.0);  // the table stores nothing
        QCOMPARE(Globals::PresMPa, 0.0);
    }

    // Each press appends 250 rows; the next activation empties the table.
    void pressesAccumulateUntilActivation()
    {
        Gui::setFluid(mixture({{Species::CO2, 0.8}, {Species::CH4, 0.2}}));
        MathAnal* window = open<MathAnal>();
        act(window, "calculate");
        act(window, "calculate");
        ListBox* list = table(window);
        QCOMPARE(list->rowCount(), 500);
        for (int row = 0; row < 250; ++row)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(list->cell(row + 250, c), list->cell(row, c));
        Gui::activate(window);
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->horizontalHeaderItem(3)->text(), QStringLiteral("Zero Funktion"));
    }

    // Rows whose molar volume has no spinodal temperature show "-" beside their volume.
    void rowsWithoutSpinodal()
    {
        MathAnal* window = open<MathAnal>();  // no fluid: b = 0, nothing to be unstable
        act(window, "calculate");
        ListBox* list = table(window);
        QCOMPARE(list->rowCount(), 250);
        QCOMPARE(list->cell(0, 0), QStringLiteral("6"));
        QCOMPARE(list->cell(249, 0), QStringLiteral("504"));
        for (int row = 0; row < 250; ++row)
            for (int c = 1; c < 4; ++c)
                QCOMPARE(list->cell(row, c), QStringLiteral("-"));
    }

    // A mixture with many species: the table is complete where the spinodal exists and takes
    // its time, which is reported.
    void manySpecies()
    {
        Gui::setFluid(mixture({{Species::H2O, 0.5}, {Species::CO2, 0.2}, {Species::CH4, 0.1}, {Species::N2, 0.1},
                               {Species::H2S, 0.05}, {Species::C2H6, 0.05}}));
        MathAnal* window = open<MathAnal>();
        const qint64 ms = elapsedMs([&] { act(window, "calculate"); });
        qInfo("analysis table, six species: %lld ms", ms);
        ListBox* list = table(window);
        QCOMPARE(list->rowCount(), 250);
        int found = 0;
        for (int row = 0; row < 250; ++row) {
            const bool hasSpinodal = list->cell(row, 1) != QStringLiteral("-");
            found += hasSpinodal;
            if (hasSpinodal)
                QVERIFY(numberValue(list->cell(row, 1)) >= 0.1);
            else
                QCOMPARE(list->cell(row, 3), QStringLiteral("-"));
        }
        QVERIFY(found > 200);
        QVERIFY(ms < 30 * Gui::SecondInThisBuild);
    }
};

QTEST_MAIN(TestAnalysisWindow)
#include "test_critical_analysis.moc"
