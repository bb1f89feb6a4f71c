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

#include <algorithm>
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

// The iteration as first described, pass by pass, from the start value u0 and the start
// compositions x and y at the given temperature T: what it ends with and whether its last
// pass left the compositions settled (no fraction moved by more than 1e-9).
struct FirstLoop {
    bool converged = false, settled = false;
    double u = 0, VX = 0, VY = 0;
    Globals::SpeciesArray phiX{}, phiY{};
    MoleFractions x{}, y{};
};

FirstLoop firstLoop(double T, double u0, MoleFractions x, MoleFractions y, std::int64_t flag)
{
    FirstLoop r;
    const double w = Globals::massNaCl;
    Globals::Normaliser(x);
    Globals::Normaliser(y);
    double u = u0, u_prev = 0.9 * u0, f = 0.01, f_prev = -0.01, step = 0;
    for (int c = 0; c <= 10000; ++c) {
        step = Globals::HalfSecantStep(u, u_prev, f, f_prev, step);
        u_prev = u;
        f_prev = f;
        u += step;
        if (u <= 0)
            u = (u - step) / 2;
        CubicRoots rx = Globals::Volume(x, w, T, u);
        r.VX = Globals::VolumeChoice(rx, 2);
        Globals::Fugacities(x, w, T, u, r.VX);
        r.phiX = Globals::Coefficient;
        CubicRoots ry = Globals::Volume(y, w, T, u);
        r.VY = Globals::VolumeChoice(ry, 0);
        Globals::Fugacities(y, w, T, u, r.VY);
        r.phiY = Globals::Coefficient;
        const MoleFractions x0 = x, y0 = y;
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
            const double K = r.phiY[i] <= 0 ? 1 : r.phiX[i] / r.phiY[i];
            const double Kmod = (K - 1) * static_cast<double>(flag) + 1;
            const double z = Globals::fraction[i];
            x[i] = Kmod <= 0 ? z : z / Kmod;
            y[i] = x[i] * K;
        }
        const double sumX = Globals::Normaliser(x);
        f = sumX - Globals::Normaliser(y);
        double drift = 0;
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
            drift = std::max({drift, std::fabs(x[i] - x0[i]), std::fabs(y[i] - y0[i])});
        if (std::fabs(step) > 1e300)
            break;
        if (std::fabs(step / u) < 1e-12 || f == 0) {
            r.converged = true;
            r.settled = drift <= 1e-9;
            break;
        }
    }
    r.u = u;
    r.x = x;
    r.y = y;
    return r;
}

// The texts of column 1 of a species list, in its row order.
QStringList column(QWidget* w, const char* name)
{
    QStringList texts;
    ListBox* l = list(w, name);
    for (int r = 0; r < l->rowCount(); ++r)
        texts << l->cell(r, 1);
    return texts;
}

// The texts that a state's values would show in a species list, for the species present.
QStringList texts(const Globals::SpeciesArray& values)
{
    QStringList result;
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
        if (Globals::fraction[i] > 0 || Globals::fraction[i] < 0)
            result << numberText(values[i]);
    return result;
}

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

    void settledRunsKeepTheirDigits_data()
    {
        QTest::addColumn<TypedFractions>("fractions");
        QTest::addColumn<double>("salinity");
        QTest::addColumn<QString>("kelvin");
        QTest::addColumn<QString>("mode");
        QTest::newRow("water, 573.15 K") << TypedFractions{{Species::H2O, "1"}} << 0.0 << "573.15" << "Liquid1";
        QTest::newRow("1 % CO2 in water, 573.15 K") << TypedFractions{{Species::H2O, "0.99"}, {Species::CO2, "0.01"}}
                                                    << 0.0 << "573.15" << "Liquid1";
        QTest::newRow("moist CO2, dew point, 473.15 K") << TypedFractions{{Species::H2O, "0.9"}, {Species::CO2, "0.1"}}
                                                        << 0.0 << "473.15" << "Vapour1";
        QTest::newRow("brine with CO2, 573.15 K") << TypedFractions{{Species::H2O, "0.99"}, {Species::CO2, "0.01"}}
                                                  << 5.0 << "573.15" << "Liquid1";
    }

    // Where the iteration as first described already ends with settled compositions, the
    // window shows exactly its digits: the value found, both molar volumes, compositions and
    // fugacities (the brine's phases end as possibly trivial, which shows them all the same).
    void settledRunsKeepTheirDigits()
    {
        QFETCH(TypedFractions, fractions);
        QFETCH(double, salinity);
        QFETCH(QString, kelvin);
        QFETCH(QString, mode);
        typedFluid(fractions, salinity);
        click(radio(w, "Kelvin"));
        type(field(w, "dataEntryTh"), kelvin);
        click(radio(w, mode.toLatin1().constData()));
        click(button(w, "FirstApproach"));
        const FirstLoop first = firstLoop(Globals::TempKelvin, number(w, "dataEntry2"), Globals::xgas, Globals::ygas,
                                          mode == "Vapour1" ? 1 : 0);
        QVERIFY(first.converged && first.settled);
        click(button(w, "calculate"));
        QVERIFY2(text(w, "ResultText") != NoSolution, qPrintable(text(w, "ResultText")));
        QCOMPARE(text(w, "Answer"), numberText(first.u));
        QCOMPARE(list(w, "ListBoxVmX")->cell(0, 0), numberText(first.VX));
        QCOMPARE(list(w, "ListBoxVmY")->cell(0, 0), numberText(first.VY));
        QCOMPARE(column(w, "ListBoxPhaseX1"), texts(first.x));
        QCOMPARE(column(w, "ListBoxPhaseY1"), texts(first.y));
        Globals::SpeciesArray fX{}, fY{};
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
            fX[i] = first.phiX[i] * first.x[i] * first.u;
            fY[i] = first.phiY[i] * first.y[i] * first.u;
        }
        QCOMPARE(column(w, "ListBoxPhaseX2"), texts(fX));
        QCOMPARE(column(w, "ListBoxPhaseY2"), texts(fY));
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
