// The fugacity window driven as a user drives it: pressure and temperature typed, roots
// calculated and chosen, fugacities read from the list and checked against the
// Redlich-Kwong limits and identities worked out here.
#include "test_properties_support.h"

#include "windows/properties/FugacityWindow.h"

#include <QFontDatabase>

using Gui::control;
using Gui::text;

namespace {

// ln phi of the whole mixture from the Redlich-Kwong equation, by hand:
// Z - 1 - ln(Z - B) - (A/B) ln(1 + B/Z), A = a P/(R^2 T^2.5), B = b P/(R T).
double mixtureLnPhi(const MoleFractions& x, double w, double T, double P, double V)
{
    const double a = Globals::aMixture(x, w, T);
    const double b = Globals::bMixture(x, w);
    const double Z = P * V / (Props::R * T);
    const double A = a * P / (Props::R * Props::R * std::pow(T, 2.5));
    const double B = b * P / (Props::R * T);
    return Z - 1 - std::log(Z - B) - A / B * std::log(1 + B / Z);
}

}  // namespace

class FugacityWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Globals::initialise(); }

    void buildsInDesignStateAsOneInstance()
    {
        FugacityWindow* window = Props::open<FugacityWindow>();
        QVERIFY(Props::inDesignState(window, "Fugacities", {440, 565}));
        QVERIFY(text(window, "ResultV").isEmpty() && text(window, "ResultD").isEmpty());
        auto* list = control<ListBox>(window, "ListBox1");
        QCOMPARE(list->rowCount(), 0);
        // The list alone is set in the platform's font, 14 px italic; the rest in Arial.
        QCOMPARE(list->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QVERIFY(list->font().italic() && list->font().pixelSize() == 14);
        QCOMPARE(control<QLabel>(window, "Pressure")->font().family(), QString("Arial"));
        QVERIFY(Props::oneInstanceUntilClosed(window, "Fugacities"));
    }

    void activationWritesUnitsAndHeadingsAndKeepsResults()
    {
        Gui::setFluid(Props::waterCO2());
        FugacityWindow* window = Props::open<FugacityWindow>();
        QCOMPARE(text(window, "StaticText7"), QString("cm\u00B3/mol"));
        QCOMPARE(text(window, "Label1"), QString("g/cm\u00B3"));
        auto* list = control<ListBox>(window, "ListBox1");
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QString("gas"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("fugacity (in MPa)"));
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QString("coefficient"));

        Props::calculate(window, "50", "673.15");
        Props::choose(window, "Choice0");
        const QString volume = text(window, "ResultV");
        Gui::activate(window);
        QCOMPARE(text(window, "ResultV"), volume);
        QCOMPARE(list->rowCount(), 2);
        QVERIFY(control<QRadioButton>(window, "Choice0")->isChecked());
        Props::close(window);
    }

    void calculateStoresTheTypedState_data() { Props::addTypedStateRows(); }

    void calculateStoresTheTypedState()
    {
        Gui::setFluid(Gui::pure(Species::N2));
        FugacityWindow* window = Props::open<FugacityWindow>();
        QVERIFY(Props::calculatesTypedState(window));
        Props::close(window);
    }

    void returnPressesCalculate()
    {
        Gui::setFluid(Gui::pure(Species::N2));
        FugacityWindow* window = Props::open<FugacityWindow>();
        Gui::type(control<QLineEdit>(window, "dataEntry"), "5");
        Gui::type(control<QLineEdit>(window, "dataEntry1"), "400");
        Gui::pressReturn(control<QLineEdit>(window, "dataEntry1"));
        QCOMPARE(Globals::TempKelvin, 400.0);
        QCOMPARE(Globals::PresMPa, 5.0);
        QVERIFY(!text(window, "Choice0").isEmpty());
        Props::close(window);
    }

    void eachRootButtonShowsItsOwnRoot()
    {
        // Water at its normal boiling point: liquid, unstable middle and vapour roots.
        Gui::setFluid(Gui::pure(Species::H2O));
        FugacityWindow* window = Props::open<FugacityWindow>();
        Props::calculate(window, "0.101325", "373.15");
        const auto& V = Globals::MolarVolumes;
        QVERIFY(V[1] > 0 && V[1] < V[0] && V[0] < V[2]);
        for (int k = 0; k < 3; ++k) {
            Props::choose(window, k == 0 ? "Choice0" : k == 1 ? "Choice1" : "Choice2");
            QCOMPARE(text(window, "ResultV"), numberText(V[k]));
            // density of water, M/V
            QVERIFY(Props::near(Gui::number(window, "ResultD"), 18.01528 / V[k], 1e-6));
        }
        // One real root (a supercritical gas): the complex pair shows "-" and lists nothing.
        Gui::setFluid(Gui::pure(Species::N2));
        Props::calculate(window, "10", "400");
        for (const char* root : {"Choice1", "Choice2"}) {
            QVERIFY(text(window, root).contains(" and ") && text(window, root).endsWith("\u00B7i"));
            Props::choose(window, root);
            QCOMPARE(text(window, "ResultV"), QString("-"));
            QCOMPARE(text(window, "ResultD"), QString("-"));
            QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        }
        Props::close(window);
    }

    void idealGasLimitAtLowPressure()
    {
        // Ar at 0.1 MPa and 1000 K: Z = 1 + B P/(R T) with B = b - a/(R T^1.5), and
        // ln phi = B P/(R T) up to terms of order (B P/R T)^2 ~ 1e-8.
        const double T = 1000, P = 0.1;
        Gui::setFluid(Gui::pure(Species::Ar));
        FugacityWindow* window = Props::open<FugacityWindow>();
        Props::calculate(window, "0.1", "1000");
        Props::choose(window, "Choice0");
        QVERIFY(Props::near(Gui::number(window, "ResultV"), Props::R * T / P, 1e-3));
        QVERIFY(Props::near(Gui::number(window, "ResultD"), 39.9484 * P / (Props::R * T), 1e-3));
        QCOMPARE(Props::column(window, 0), QStringList{"Ar"});

        const MoleFractions x = Gui::pure(Species::Ar);
        const double B = Globals::bMixture(x, 0) - Globals::aMixture(x, 0, T) / (Props::R * std::pow(T, 1.5));
        const double phi = numberValue(Props::column(window, 2)[0]);
        const double fugacity = numberValue(Props::column(window, 1)[0]);
        QVERIFY(Props::near(phi, 1, 1e-3));
        QVERIFY(Props::near(std::log(phi), B * P / (Props::R * T), 0, 1e-6));
        QVERIFY(Props::near(fugacity, P, 1e-3));
        QVERIFY(Props::near(fugacity, phi * P, 1e-6));
        Props::close(window);
    }

    void fugacitiesOfAMixture_data()
    {
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("H2O-CO2") << Props::waterCO2() << 0.0 << QStringList{"H2O", "CO2"};
        QTest::newRow("with salt") << Props::brine() << Props::brineSalinity << QStringList{"NaCl", "H2O", "CO2"};
    }

    void fugacitiesOfAMixture()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(QStringList, names);
        const double T = 673.15, P = 50;
        Gui::setFluid(x, w);
        FugacityWindow* window = Props::open<FugacityWindow>();
        Props::calculate(window, "50", "673.15");
        Props::choose(window, "Choice0");
        const double V = Globals::MolarVolumes[0];
        QCOMPARE(text(window, "ResultV"), numberText(V));
        QVERIFY(V > Globals::bMixture(x, w));

        QCOMPARE(Props::column(window, 0), names);  // species order, present species only
        const QStringList fugacities = Props::column(window, 1);
        const QStringList coefficients = Props::column(window, 2);
        double sumLnPhi = 0;
        int row = 0;
        for (std::size_t i = 0; i < 15; ++i) {
            if (x[i] == 0)
                continue;
            const double phi = numberValue(coefficients[row]);
            QVERIFY(phi > 0);
            QVERIFY(Props::near(numberValue(fugacities[row]), x[i] * phi * P, 2e-6));
            sumLnPhi += x[i] * std::log(phi);
            ++row;
        }
        // Without salt the coefficients add up to the mixture's residual Gibbs energy; with salt
        // the model holds the solvent's attraction at its salinity, so only f = x phi P is checked.
        if (w == 0)
            QVERIFY(Props::near(sumLnPhi, mixtureLnPhi(x, w, T, P, V), 0, 1e-5));
        Props::close(window);
    }

    // Where the model answers with its guard values (coefficient 1, fugacity 0 or x P) the
    // list shows "-"; a root that is no positive volume shows "-" and lists nothing.
    void guardValuesShowDash_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("volumeShown");
        QTest::newRow("root chosen before any calculation") << 0 << false;
        QTest::newRow("negative root") << 1 << false;
        QTest::newRow("temperature 0 stored later") << 2 << true;
        QTest::newRow("pressure 0 stored later") << 3 << true;
        QTest::newRow("negative pressure stored later") << 4 << true;
        QTest::newRow("root below the co-volume") << 5 << true;
    }

    void guardValuesShowDash()
    {
        QFETCH(int, change);
        QFETCH(bool, volumeShown);
        Gui::setFluid(Props::waterCO2());
        FugacityWindow* window = Props::open<FugacityWindow>();
        if (change > 0)
            Props::calculate(window, "50", "673.15");
        switch (change) {
        case 1: Globals::MolarVolumes[0] = -50; break;
        case 2: Globals::TempKelvin = 0; break;
        case 3: Globals::PresMPa = 0; break;
        case 4: Globals::PresMPa = -1; break;
        case 5: Globals::MolarVolumes[0] = 0.5 * Globals::bMixture(Props::waterCO2(), 0); break;
        default: break;
        }
        Props::choose(window, "Choice0");
        const double V = Globals::MolarVolumes[0];
        if (volumeShown) {
            QCOMPARE(text(window, "ResultV"), numberText(V));
            QVERIFY(Props::near(Gui::number(window, "ResultD"), Props::waterCO2Mass / V, 1e-6));
            QCOMPARE(Props::column(window, 0), (QStringList{"H2O", "CO2"}));
            QCOMPARE(Props::column(window, 1), (QStringList{"-", "-"}));
            QCOMPARE(Props::column(window, 2), (QStringList{"-", "-"}));
        } else {
            QCOMPARE(text(window, "ResultV"), QString("-"));
            QCOMPARE(text(window, "ResultD"), QString("-"));
            QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        }
        Props::close(window);
    }

    // Editing a field, switching the unit or "clear" empties captions, selection, results and
    // list; the shared temperature, pressure and roots stay for a later root choice.
    void resetsKeepTheSharedState_data() { Props::addResetRows(); }

    void resetsKeepTheSharedState()
    {
        QFETCH(QString, action);
        Gui::setFluid(Props::waterCO2());
        FugacityWindow* window = Props::open<FugacityWindow>();
        Props::calculate(window, "50", "673.15");
        Props::choose(window, "Choice0");
        const QString volume = text(window, "ResultV");
        const auto roots = Globals::MolarVolumes;

        Props::perform(window, action);
        QVERIFY(Props::resetKeptSharedState(window, roots, 673.15, 50));
        QVERIFY(text(window, "ResultV").isEmpty() && text(window, "ResultD").isEmpty());
        QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        QVERIFY(Props::inputsAfter(window, action, "673.15"));
        if (action == "Celsius") {
            Gui::click(control<QRadioButton>(window, "Kelvin"));
            QCOMPARE(text(window, "StaticText3"), QString("Kelvin"));
        }
        // The captionless root button still shows the stored root.
        Props::choose(window, "Choice0");
        QCOMPARE(text(window, "ResultV"), volume);
        QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 2);
        Props::close(window);
    }

    void rootChoiceReadsWhatAnotherWindowStored()
    {
        Gui::setFluid(Props::waterCO2());
        FugacityWindow* window = Props::open<FugacityWindow>();
        Props::calculate(window, "50", "673.15");
        const QString caption = text(window, "Choice0");
        // Another window calculates roots at 0.1 MPa and 1000 K: a nearly ideal gas.
        Globals::TempKelvin = 1000;
        Globals::PresMPa = 0.1;
        Globals::MolarVolumes[0] = Props::R * 1000 / 0.1;
        Props::choose(window, "Choice0");
        QCOMPARE(text(window, "Choice0"), caption);
        QCOMPARE(text(window, "ResultV"), numberText(Globals::MolarVolumes[0]));
        for (const QString& coefficient : Props::column(window, 2))
            QVERIFY(Props::near(numberValue(coefficient), 1, 2e-3));

        // Calculating again removes the choice and its results.
        Props::calculate(window, "50", "673.15");
        QVERIFY(Props::noRootSelected(window));
        QVERIFY(text(window, "ResultV").isEmpty());
        QCOMPARE(control<ListBox>(window, "ListBox1")->rowCount(), 0);
        Props::close(window);
    }
};

QTEST_MAIN(FugacityWindowTest)
#include "test_properties_fugacity.moc"
