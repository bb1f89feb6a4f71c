// The chemical-potential window driven as a user drives it: roots of the salt-free fluid,
// then the chemical potentials of the bulk fluid at the chosen root, checked against the
// Gibbs energy (G = sum x_i mu_i) and against a finite difference of n A.
#include "test_properties_support.h"

#include "windows/properties/ChemPotWindow.h"

using Gui::control;
using Gui::text;

namespace {

// n A(T, V_total, n) for mole numbers n around the composition x of one mole.
double totalHelmholtz(MoleFractions n, double w, double T, double Vtotal)
{
    double total = 0;
    for (double ni : n)
        total += ni;
    for (double& ni : n)
        ni /= total;
    return total * Globals::Helmholtz(n, w, T, Vtotal / total);
}

}  // namespace

class ChemPotWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }

    void buildsInDesignStateAsOneInstance()
    {
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        QVERIFY(Props::inDesignState(window, "Chemical Potentials", {450, 660}));
        QVERIFY(text(window, "Result").isEmpty() && text(window, "ResultD").isEmpty());
        QCOMPARE(text(window, "StaticText10"), QString("Partial Derivative"));
        QCOMPARE(text(window, "StaticText11").split('\n').size(), 3);
        QVERIFY(!control<QLabel>(window, "Canvas1")->pixmap().isNull());
        // The root buttons stand top to bottom as root 0, 1, 2.
        QVERIFY(control<QRadioButton>(window, "Choice0")->y() < control<QRadioButton>(window, "Choice1")->y());
        QVERIFY(control<QRadioButton>(window, "Choice1")->y() < control<QRadioButton>(window, "Choice2")->y());
        auto* list = control<ListBox>(window, "ListBox1");
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QString("gas"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("J/mol"));
        QVERIFY(Props::oneInstanceUntilClosed(window, "ChemicalPotentials"));
    }

    void calculateStoresTheTypedState_data() { Props::addTypedStateRows(); }

    void calculateStoresTheTypedState()
    {
        Gui::setFluid(Gui::pure(Species::CO2));
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        QVERIFY(Props::calculatesTypedState(window));
        Props::choose(window, "Choice1");  // a complex root, or 0 at zero pressure
        QCOMPARE(text(window, "Result"), QString("-"));
        QCOMPARE(text(window, "ResultD"), QString("-"));
        Props::close(window);
    }

    // The roots are those of the salt-free fluid at the salinity; the density and the list
    // belong to the bulk fluid, salt included.
    void rootsOfTheSaltFreeFluidResultsOfTheBulk()
    {
        const MoleFractions x = Props::brine();
        MoleFractions saltFree{};
        saltFree[Globals::index(Species::H2O)] = 0.78 / 0.98;
        saltFree[Globals::index(Species::CO2)] = 0.2 / 0.98;
        const double w = Props::brineSalinity;
        Gui::setFluid(x, w);
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        Props::calculate(window, "50", "673.15");

        const double V = Globals::MolarVolumes[0];
        QCOMPARE(text(window, "Choice0"), " " + numberText(V));
        QVERIFY(Props::near(Globals::Pressure(saltFree, w, 673.15, V), 50, 1e-9));
        QVERIFY(!Props::near(Globals::Pressure(x, w, 673.15, V), 50, 1e-3));

        Props::choose(window, "Choice0");
        QCOMPARE(text(window, "Result"), numberText(V));
        QVERIFY(Props::near(Gui::number(window, "ResultD"), Props::brineMass / V, 1e-6));
        QCOMPARE(Props::column(window, 0), (QStringList{"NaCl", "H2O", "CO2"}));
        for (const QString& mu : Props::column(window, 1))
            QVERIFY(mu != "-" && std::isfinite(numberValue(mu)) && numberValue(mu) != 0);
        Props::close(window);
    }

    void chemicalPotentialsSumToTheGibbsEnergy_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        MoleFractions gas{};
        gas[Globals::index(Species::CH4)] = 0.7;
        gas[Globals::index(Species::N2)] = 0.2;
        gas[Globals::index(Species::CO2)] = 0.1;
        QTest::newRow("dense H2O-CO2") << Props::waterCO2() << "50" << "673.15";
        QTest::newRow("CH4-N2-CO2 gas") << gas << "5" << "350";
    }

    void chemicalPotentialsSumToTheGibbsEnergy()
    {
        QFETCH(MoleFractions, x);
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        const double T = numberValue(temperature);
        Gui::setFluid(x);
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        Props::calculate(window, pressure, temperature);
        Props::choose(window, "Choice0");
        const double V = Globals::MolarVolumes[0];
        QVERIFY(V > Globals::bMixture(x, 0));

        const QStringList mus = Props::column(window, 1);
        double sum = 0, scale = 0;
        int row = 0;
        for (std::size_t i = 0; i < 15; ++i) {
            if (x[i] == 0)
                continue;
            const double mu = numberValue(mus[row++]);
            sum += x[i] * mu;
            scale += std::abs(x[i] * mu);
            // mu_i = d(n A)/dn_i at constant T and total volume, by central differences.
            const double h = 1e-4;
            MoleFractions up = x, down = x;
            up[i] += h;
            down[i] -= h;
            const double derivative = (totalHelmholtz(up, 0, T, V) - totalHelmholtz(down, 0, T, V)) / (2 * h);
            QVERIFY2(Props::near(mu, derivative, 2e-6, 1e-3), qPrintable(QString("species %1").arg(i)));
        }
        QCOMPARE(row, mus.size());
        QVERIFY(Props::near(sum, Globals::Gibbs(x, 0, T, V), 0, 2e-6 * scale));
        Props::close(window);
    }

    // Where the model answers with its guard value 0 the list shows "-"; a complex root (0)
    // shows "-" for volume and density and lists nothing.
    void guardValuesShowDash_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("root chosen before any calculation") << 0;
        QTest::newRow("complex root") << 1;
        QTest::newRow("negative root") << 2;
        QTest::newRow("root below the co-volume") << 3;
        QTest::newRow("temperature 0 stored later") << 4;
    }

    void guardValuesShowDash()
    {
        QFETCH(int, change);
        Gui::setFluid(Props::waterCO2());
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        const char* root = "Choice0";
        if (change > 0)
            Props::calculate(window, "50", "673.15");
        switch (change) {
        case 1: root = "Choice1"; break;  // one real root: roots 1 and 2 are a complex pair
        case 2: Globals::MolarVolumes[0] = -50; break;
        case 3: Globals::MolarVolumes[0] = 0.5 * Globals::bMixture(Props::waterCO2(), 0); break;
        case 4: Globals::TempKelvin = 0; break;
        default: break;
        }
        Props::choose(window, root);
        const double V = Globals::MolarVolumes[change == 1 ? 1 : 0];
        if (V == 0) {
            QCOMPARE(text(window, "Result"), QString("-"));
            QCOMPARE(text(window, "ResultD"), QString("-"));
            QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        } else {
            // A negative root is shown with its negative density.
            QCOMPARE(text(window, "Result"), numberText(V));
            QVERIFY(Props::near(Gui::number(window, "ResultD"), Props::waterCO2Mass / V, 1e-6));
            QCOMPARE(Props::column(window, 0), (QStringList{"H2O", "CO2"}));
            QCOMPARE(Props::column(window, 1), (QStringList{"-", "-"}));
        }
        Props::close(window);
    }

    void resetsKeepTheSharedState_data() { Props::addResetRows(); }

    void resetsKeepTheSharedState()
    {
        QFETCH(QString, action);
        Gui::setFluid(Props::waterCO2());
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        Props::calculate(window, "50", "673.15");
        Props::choose(window, "Choice0");
        const QStringList mus = Props::column(window, 1);
        const auto roots = Globals::MolarVolumes;

        Props::perform(window, action);
        QVERIFY(Props::resetKeptSharedState(window, roots, 673.15, 50));
        QVERIFY(text(window, "Result").isEmpty() && text(window, "ResultD").isEmpty());
        QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        QVERIFY(Props::inputsAfter(window, action, "673.15"));
        Props::choose(window, "Choice0");
        QCOMPARE(Props::column(window, 1), mus);

        // Switching windows keeps the choice and its results.
        Gui::activate(window);
        QCOMPARE(Props::column(window, 1), mus);
        QVERIFY(control<QRadioButton>(window, "Choice0")->isChecked());
        Props::close(window);
    }

    void rootChoiceReadsWhatAnotherWindowStored()
    {
        Gui::setFluid(Props::waterCO2());
        ChemPotWindow* window = Props::open<ChemPotWindow>();
        Props::calculate(window, "50", "673.15");
        Props::choose(window, "Choice0");
        const QStringList before = Props::column(window, 1);
        // Another window stores a hotter state: the captionless choice here works on it.
        Globals::TempKelvin = 873.15;
        Globals::MolarVolumes[0] = 120;
        Props::choose(window, "Choice0");
        QCOMPARE(text(window, "Result"), QString("120"));
        const QStringList after = Props::column(window, 1);
        QCOMPARE(after.size(), 2);
        QVERIFY(after[0] != before[0] && after[1] != before[1]);
        QVERIFY(Props::near(numberValue(after[0]), Globals::ChemicalPotential(1, Props::waterCO2(), 0, 873.15, 120), 1e-6));
        QVERIFY(Props::near(numberValue(after[1]), Globals::ChemicalPotential(2, Props::waterCO2(), 0, 873.15, 120), 1e-6));

        // Calculating again removes the choice and its results.
        Props::calculate(window, "50", "673.15");
        QVERIFY(Props::noRootSelected(window));
        QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        Props::close(window);
    }
};

QTEST_MAIN(ChemPotWindowTest)
#include "test_properties_chempot.moc"
