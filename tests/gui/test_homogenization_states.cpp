// What the homogenization window shows as a bubble or dew point is one state of the equation
// of state: every molar volume a root above its co-volume at the pressure shown, one fugacity
// per species in both phases, the compositions summing to 1. Checked by an independent
// criterion (TwoPhaseCriterion.h) on the digits shown, for runs that reach a liquid below its
// co-volume, runs whose incipient phase still moves when the pressure settles, and a table of
// random fluids, modes, units and edited first approaches.
#include "test_homogenization_support.h"

#include "TwoPhaseCriterion.h"
#include "app/Composition.h"

#include <QElapsedTimer>

#include <cmath>
#include <vector>

using namespace Gui;
using namespace Homogenization::Test;

using TypedFractions = std::vector<std::pair<Species, QString>>;
Q_DECLARE_METATYPE(TypedFractions)

namespace {

const QString Trivial = QStringLiteral("Possible trivial solution, optional: adjust First Approach and try again");

// The bulk fluid as the composition window's "next" leaves it for the fractions and the
// salinity typed there: NaCl folded in at the salinity of the water.
void typedFluid(const TypedFractions& fractions, double salinity)
{
    Composition::IntegerComposition n{};
    for (const auto& [species, typed] : fractions)
        n[Globals::index(species)] = Composition::readFraction(typed);
    Globals::MolecularMasses();
    const Composition::Folded folded =
        Composition::FoldInNaCl(n, Globals::PrecisionFactor, salinity, Globals::MM[0], Globals::MM[1]);
    setFluid(folded.x, salinity);
    Globals::molNaCl = folded.m;
}

// A first-approach edit made before "calculate": none, the start value times a factor, or one
// start fraction (list, row) typed anew.
struct Edit {
    double startFactor = 1;
    QString startText;   // typed as the start value, when not empty
    const char* list = nullptr;
    int row = 0;
    QString fraction;
};

// What the window shows after "calculate", read back from its labels and lists.
struct Shown {
    double P = 0, VX = 0, VY = 0;
    MoleFractions x{}, y{};
};

} // namespace

class TestHomogenizationStates : public QObject {
    Q_OBJECT
    BubbleDewPoint* w = nullptr;

    // Types the temperature in the unit given, chooses the mode, computes the first approach,
    // makes the edit and calculates, as a user does.
    void run(const QString& temperature, bool celsius, const char* mode, const Edit& edit)
    {
        click(radio(w, celsius ? "Celsius" : "Kelvin"));
        type(field(w, "dataEntryTh"), temperature);
        click(radio(w, mode));
        click(button(w, "FirstApproach"));
        if (!edit.startText.isEmpty())
            type(field(w, "dataEntry2"), edit.startText);
        else if (edit.startFactor != 1)
            type(field(w, "dataEntry2"), numberText(number(w, "dataEntry2") * edit.startFactor));
        if (edit.list)
            QVERIFY(editCell(list(w, edit.list), edit.row, 1, edit.fraction));
        click(button(w, "calculate"));
    }

    Shown shown()
    {
        Shown s;
        s.P = number(w, "Answer");
        s.VX = numberValue(list(w, "ListBoxVmX")->cell(0, 0));
        s.VY = numberValue(list(w, "ListBoxVmY")->cell(0, 0));
        s.x = listed(w, "ListBoxPhaseX1");
        s.y = listed(w, "ListBoxPhaseY1");
        return s;
    }

    // The state shown meets the independent criterion at temperature T (K).
    void checkState(double T)
    {
        const Shown s = shown();
        const CriterionResult c = twoPhaseCriterion(T, s.P, Globals::massNaCl, s.x, s.VX, s.y, s.VY);
        QVERIFY2(c.holds, qPrintable(QStringLiteral("%1 at %2 MPa: %3").arg(text(w, "ResultText")).arg(s.P).arg(c.failures)));
    }

private slots:
    void init() { w = openWindow(); }
    void cleanup() { closeWindow(w); }

    void liquidBelowCoVolume_data()
    {
        QTest::addColumn<QString>("celsius");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("waterFraction");   // typed over H2O in the phase-X start list
        QTest::newRow("-13.42 C, start 0.0006032, x(H2O) 0.8") << "-13.42" << "0.0006032" << "0.8";
        QTest::newRow("-7.6 C, start 0.004558") << "-7.6" << "0.004558" << "";
    }

    // Pure water below 0 C from start pressures far off: the iteration runs down to a few
    // 1e-7 MPa, where the smallest root of the cubic, 13 to 14.3 cm3/mol, lies below the
    // co-volume 14.6 of water. No fluid exists there (the fugacity routine answers with its
    // guard values); the window shows no solution and none of the last estimates.
    void liquidBelowCoVolume()
    {
        QFETCH(QString, celsius);
        QFETCH(QString, start);
        QFETCH(QString, waterFraction);
        setFluid(pure(Species::H2O));
        Edit edit;
        edit.startText = start;
        if (!waterFraction.isEmpty()) {
            edit.list = "ListBoxPhaseX";
            edit.fraction = waterFraction;
        }
        run(celsius, true, "Liquid1", edit);
        QVERIFY2(showsNoResult(w, ResultLists), qPrintable(text(w, "ResultText")));
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X"));
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y"));
        QCOMPARE(names(w, "ListBoxPhaseX"), QStringList{"H2O"});
    }

    void settledIncipientPhase_data()
    {
        QTest::addColumn<TypedFractions>("fractions");
        QTest::addColumn<double>("salinity");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("propane");   // typed over C3H8 in the phase-X start list
        QTest::addColumn<int>("changing");      // a species whose fraction differs between the phases
        QTest::newRow("five gases, 3.19 C, Liquid")
            << TypedFractions{{Species::CO2, "0.1788"},
                                                        {Species::Ar, "0.2022"},
                                                        {Species::CO, "0.2275"},
                                                        {Species::H2, "0.0425"},
                                                        {Species::H2S, "0.349"}}
            << 0.0 << "3.19" << true << "Liquid1" << "" << 5;
        QTest::newRow("brine and propane, 361.1 K, Vapour")
            << TypedFractions{{Species::H2O, "0.498"}, {Species::C3H8, "0.502"}} << 17.13
            << "361.1" << false << "Vapour1" << "0.009413" << 12;
    }

    // Near the critical point of the five gases the pressure settles while the vapour's
    // composition still moves by 1e-6 a pass; with salt and an edited start, the drop of a
    // dew point does the same. The window goes on until the compositions have settled too, and
    // then shows one state: each molar volume a root at the pressure shown, one fugacity of
    // every species in both phases. The five gases' phases end less than 1 % apart in molar
    // volume, which the verdict flags as possibly trivial, though their compositions differ.
    void settledIncipientPhase()
    {
        QFETCH(TypedFractions, fractions);
        QFETCH(double, salinity);
        QFETCH(QString, temperature);
        QFETCH(bool, celsius);
        QFETCH(QString, mode);
        QFETCH(QString, propane);
        QFETCH(int, changing);
        typedFluid(fractions, salinity);
        Edit edit;
        if (!propane.isEmpty()) {
            edit.list = "ListBoxPhaseX";
            edit.row = 2;   // NaCl, H2O, C3H8
            edit.fraction = propane;
        }
        run(temperature, celsius, mode.toLatin1().constData(), edit);
        if (edit.list)
            QCOMPARE(names(w, "ListBoxPhaseX").value(edit.row), QStringLiteral("C3H8"));

        const Shown s = shown();
        const QString verdict = text(w, "ResultText");
        const bool closeVolumes = std::fabs(s.VX - s.VY) < 0.01 * s.VX;
        if (closeVolumes)
            QCOMPARE(verdict, Trivial);
        else
            QVERIFY2(verdict.startsWith("Solution after "), qPrintable(verdict));
        checkState(numberValue(temperature) + (celsius ? 273.15 : 0));
        const auto k = static_cast<std::size_t>(changing);
        QVERIFY2(std::fabs(s.x[k] - s.y[k]) > 1e-3, qPrintable(QStringLiteral("%1 %2").arg(s.x[k]).arg(s.y[k])));
        QVERIFY(distinctPhases(s.x, s.VX, s.y, s.VY));
    }

    // Random fluids of one to five species, with and without salt, in both modes, the
    // temperature typed in Kelvin or Celsius, the first approach kept or edited as users edit
    // it (start pressure halved, doubled, ten times, one start fraction nudged by 10 %). Every
    // "Solution" shown is a state by the independent criterion, of two distinct phases; every
    // "No solution" shows no estimate.
    void randomTable()
    {
        std::uint64_t seed = 20240613;
        auto uniform = [&seed]() {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return static_cast<double>(seed >> 11) * 0x1.0p-53;
        };
        auto below = [&](int n) { return std::min(n - 1, static_cast<int>(uniform() * n)); };
        const int cases = 400;
        int solutions = 0;
        QElapsedTimer timer;
        timer.start();
        for (int c = 0; c < cases; ++c) {
            // One to five molecular species, fractions in steps of 1e-4 summing to 1.
            const int count = 1 + below(5);
            std::vector<std::size_t> species;
            while (static_cast<int>(species.size()) < count) {
                const auto s = static_cast<std::size_t>(1 + below(14));
                if (std::find(species.begin(), species.end(), s) == species.end())
                    species.push_back(s);
            }
            TypedFractions fractions;
            int left = 10000;
            for (int i = 0; i < count; ++i) {
                const int rest = count - i - 1;
                const int part = rest == 0 ? left : 1 + below(left - rest);
                left -= part;
                fractions.push_back({static_cast<Species>(species[static_cast<std::size_t>(i)]), numberText(part / 10000.0)});
            }
            const bool water = std::find(species.begin(), species.end(), 1) != species.end();
            const double salinity = water && uniform() < 0.4 ? std::round(uniform() * 2500) / 100 : 0;
            typedFluid(fractions, salinity);

            const bool celsius = uniform() < 0.5;
            const double kelvin = 240 + uniform() * 420;
            const double typed = celsius ? std::round((kelvin - 273.15) * 100) / 100 : std::round(kelvin * 10) / 10;
            const char* mode = uniform() < 0.5 ? "Liquid1" : "Vapour1";
            Edit edit;
            const int kind = below(5);
            const double factors[] = {1, 0.5, 2, 10};
            if (kind < 4)
                edit.startFactor = factors[kind];

            click(radio(w, celsius ? "Celsius" : "Kelvin"));
            type(field(w, "dataEntryTh"), numberText(typed));
            click(radio(w, mode));
            click(button(w, "FirstApproach"));
            if (edit.startFactor != 1)
                type(field(w, "dataEntry2"), numberText(number(w, "dataEntry2") * edit.startFactor));
            if (kind == 4) {
                const char* name = uniform() < 0.5 ? "ListBoxPhaseX" : "ListBoxPhaseY";
                ListBox* l = list(w, name);
                if (l->rowCount() > 0) {
                    const int row = below(l->rowCount());
                    const double nudged = numberValue(l->cell(row, 1)) * (uniform() < 0.5 ? 0.9 : 1.1);
                    QVERIFY(editCell(l, row, 1, numberText(nudged)));
                }
            }
            click(button(w, "calculate"));

            const QString verdict = text(w, "ResultText");
            const QString what = QStringLiteral("case %1: %2 species, w %3, %4 %5, %6, edit %7: %8")
                                     .arg(c)
                                     .arg(count)
                                     .arg(salinity)
                                     .arg(typed)
                                     .arg(celsius ? "C" : "K")
                                     .arg(mode)
                                     .arg(kind)
                                     .arg(verdict);
            if (verdict == NoSolution) {
                QVERIFY2(showsNoResult(w, ResultLists), qPrintable(what));
                continue;
            }
            QVERIFY2(verdict == Trivial || verdict.startsWith("Solution after "), qPrintable(what));
            if (verdict == Trivial)
                continue;
            ++solutions;
            const Shown s = shown();
            const CriterionResult r = twoPhaseCriterion(celsius ? typed + 273.15 : typed, s.P, salinity, s.x, s.VX, s.y, s.VY);
            QVERIFY2(r.holds, qPrintable(what + QStringLiteral(" at %1 MPa: ").arg(s.P) + r.failures));
            QVERIFY2(distinctPhases(s.x, s.VX, s.y, s.VY), qPrintable(what));
        }
        // The table reaches enough bubble and dew points to mean something.
        QVERIFY2(solutions >= cases / 10, qPrintable(QString::number(solutions)));
        qInfo("%d solutions in %d cases, %lld ms", solutions, cases, static_cast<long long>(timer.elapsed()));
    }
};

QTEST_MAIN(TestHomogenizationStates)
#include "test_homogenization_states.moc"
