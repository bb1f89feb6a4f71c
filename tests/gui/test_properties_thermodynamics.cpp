// The thermodynamics window driven as a user drives it, with the function chosen in the
// procedure chooser: the display of each function, and U, H, S, A and G at one root checked
// against their definitions H = U + P V, A = U - T S and G = A + P V.
#include "test_properties_support.h"

#include "windows/common/PictureResources.h"
#include "windows/properties/ThermodynamicsWindow.h"

#include <QPixmap>

using Gui::control;
using Gui::text;

namespace {

// Everything the window shows for one function code, plus the chooser button that selects it. The
// heading goes to StaticText10, the name to ParameterText and the unit to StaticText9. The canvas
// is the only picture label left visible, and picture builds the pixmap it must show. Displays is
// indexed by code - 1, so code 3 reads the entropy entry.
struct FunctionDisplay {
    const char* heading;
    const char* name;
    const char* unit;
    const char* canvas;
    QPixmap (*picture)();
    const char* chooserButton;
};

// What the window shows for codes 1 to 5.
const FunctionDisplay Displays[] = {
    {"Definition Internal Energy", "Internal Energy", "J/mol", "CanvasEnergy", &PictureResources::energy, "InternalEnergy"},
    {"Definition Enthalpy", "Enthalpy", "J/mol", "CanvasEnthalpy", &PictureResources::enthalpy, "Enthalpy"},
    {"Definition Entropy", "Entropy", "J/mol\u00B7K", "CanvasEntropy", &PictureResources::entropy, "Entropy"},
    {"Definition Helmholtz Energy", "Helmholtz Energy", "J/mol", "CanvasHelmholtz", &PictureResources::helmholtz, "HelmholtzEnergy"},
    {"Definition Gibbs Energy", "Gibbs Energy", "J/mol", "CanvasGibbs", &PictureResources::gibbs, "GibbsEnergy"},
};

// The five picture labels, checked as a set: all are visible before any function is chosen, and
// only the chosen one is visible afterwards.
const char* const Canvases[] = {"CanvasEnergy", "CanvasEnthalpy", "CanvasEntropy", "CanvasHelmholtz", "CanvasGibbs"};

// The value shown for function `code` at root `root`, as a user gets it: the function chosen in
// the chooser, the window activated (which empties the roots), the captionless root chosen.
double valueOf(ThermodynamicsWindow* window, std::int64_t code, const char* root)
{
    // The code goes into the shared state before the activation, because the activation is what
    // reads it. Setting it afterwards would leave the window on the previous function.
    Globals::thermo = code;
    Gui::activate(window);
    // After the activation the roots have no captions, so the choice goes through the indicator.
    // The window then evaluates the stored root again, and Result1 is read back as a number.
    Props::choose(window, root);
    return Gui::number(window, "Result1");
}

}  // namespace

class ThermodynamicsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and before each data row. Codes, roots, temperature and
    // pressure left by one case therefore never reach the next; inDesignState, for one, needs
    // TempKelvin at 0.
    void init() { Globals::initialise(); }

    void buildsInDesignStateAsOneInstance()
    {
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        // 455 x 515 is the size of the content area, without the menu bar.
        QVERIFY(Props::inDesignState(window, "Thermodynamics", {455, 515}));
        QVERIFY(text(window, "ResultV").isEmpty() && text(window, "ResultD").isEmpty() && text(window, "Result1").isEmpty());
        // No function chosen yet: the display stays as designed, every picture shown.
        QCOMPARE(text(window, "StaticText10"), QString("Definition Internal Energy"));
        // The designed texts mix functions: the heading names internal energy, while the name and
        // unit are those of entropy. The unit is written with a space before the slash.
        QCOMPARE(text(window, "ParameterText"), QString("Entropy"));
        QCOMPARE(text(window, "StaticText9"), QString("J /mol\u00B7K"));
        for (const char* canvas : Canvases)
            QVERIFY(control<QLabel>(window, canvas)->isVisible());
        // The chooser's Entropy button is the path by which the fresh window is built after the
        // first one is closed.
        QVERIFY(Props::oneInstanceUntilClosed(window, "Entropy"));
    }

    // The four rows of typed pressure, temperature, unit and expected Kelvin value shared with the
    // other property windows.
    void calculateStoresTheTypedState_data() { Props::addTypedStateRows(); }

    void calculateStoresTheTypedState()
    {
        // A salt-free fluid, as calculatesTypedState expects, since it takes the co-volume at
        // salinity 0.
        Gui::setFluid(Props::waterCO2());
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        QVERIFY(Props::calculatesTypedState(window));
        Props::close(window);
    }

    void chooserSelectsTheFunctionShown_data()
    {
        QTest::addColumn<int>("code");
        // One row per code, named after its chooser button, so a failing row names the function.
        for (int code = 1; code <= 5; ++code)
            QTest::newRow(Displays[code - 1].chooserButton) << code;
    }

    void chooserSelectsTheFunctionShown()
    {
        QFETCH(int, code);
        const FunctionDisplay& display = Displays[code - 1];
        // Opened as a user opens it, so the click on the function's button is the only step that
        // writes the code checked next.
        ThermodynamicsWindow* window = Props::openThroughChooser<ThermodynamicsWindow>(display.chooserButton);
        QVERIFY(window);
        QCOMPARE(Globals::thermo, std::int64_t(code));

        QCOMPARE(text(window, "StaticText10"), QString(display.heading));
        QCOMPARE(text(window, "ParameterText"), QString(display.name));
        QCOMPARE(text(window, "StaticText9"), QString(display.unit));
        // Comparing a QByteArray with a const char* compares text, so exactly one canvas, the
        // chosen one, may be visible.
        for (const char* canvas : Canvases)
            QCOMPARE(control<QLabel>(window, canvas)->isVisible(), QByteArray(canvas) == display.canvas);
        const QPixmap shown = control<QLabel>(window, display.canvas)->pixmap();
        QVERIFY(!shown.isNull());
        // Compared as images because QPixmap has no equality operator; the shown picture must
        // equal the resource for this function pixel by pixel.
        QCOMPARE(shown.toImage(), display.picture().toImage());
        Props::close(window);
    }

    void functionsObeyTheirDefinitions_data()
    {
        // Columns: composition, salinity in mass %, pressure in MPa and temperature in K as typed,
        // and the root button whose stored volume is used.
        QTest::addColumn<MoleFractions>("x");
        QTest::addColumn<double>("w");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("root");
        QTest::newRow("Ar, nearly ideal") << Gui::pure(Species::Ar) << 0.0 << "0.1" << "1000" << "Choice0";
        QTest::newRow("N2, compressed") << Gui::pure(Species::N2) << 0.0 << "10" << "400" << "Choice0";
        QTest::newRow("dense H2O-CO2") << Props::waterCO2() << 0.0 << "50" << "673.15" << "Choice0";
        // Choice1 picks the second stored root, which must also lie above the co-volume for this
        // row to be usable.
        QTest::newRow("liquid water root") << Gui::pure(Species::H2O) << 0.0 << "0.101325" << "373.15" << "Choice1";
        QTest::newRow("brine") << Props::brine() << Props::brineSalinity << "50" << "673.15" << "Choice0";
    }

    void functionsObeyTheirDefinitions()
    {
        QFETCH(MoleFractions, x);
        QFETCH(double, w);
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        QFETCH(QString, root);
        const QByteArray button = root.toLatin1();
        // The last character of the button name is the root index: "Choice1" gives 1, the entry of
        // MolarVolumes read next.
        const int k = button.back() - '0';
        Gui::setFluid(x, w);
        // Any valid code serves for opening; valueOf sets each code itself before it reads the
        // value.
        Globals::thermo = 1;
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        Props::calculate(window, pressure, temperature);
        const double V = Globals::MolarVolumes[k];
        // Below the co-volume most functions show "-" (see guardValuesShowDash), and the
        // identities checked below would have no values to work on.
        QVERIFY(V > Globals::bMixture(x, w));

        // Each valueOf reactivates the window, which empties the roots, and then chooses the root
        // again. All five values therefore come from the same stored volume.
        const double U = valueOf(window, 1, button.constData());
        QCOMPARE(text(window, "ResultV"), numberText(V));
        const double H = valueOf(window, 2, button.constData());
        const double S = valueOf(window, 3, button.constData());
        const double A = valueOf(window, 4, button.constData());
        const double G = valueOf(window, 5, button.constData());
        // After five activations the volume shown is still the one stored by the single
        // calculation.
        QCOMPARE(text(window, "ResultV"), numberText(V));

        const double T = numberValue(temperature);
        // 1 MPa x 1 cm3/mol = 10^6 Pa x 10^-6 m3/mol = 1 J/mol, so P V adds to the energies with
        // no factor.
        const double PV = numberValue(pressure) * V;  // MPa cm3/mol = J/mol
        // One absolute tolerance serves all three identities: 2e-6 of the summed magnitudes of
        // every term. The relative tolerance passed to near is 0, so only this bound counts. It is
        // absolute because A or G can lie near 0 while the terms that cancel are large.
        const double tolerance = 2e-6 * (std::abs(U) + std::abs(H) + std::abs(T * S) + std::abs(A) + std::abs(G) + PV);
        QVERIFY(Props::near(H, U + PV, 0, tolerance));
        QVERIFY(Props::near(A, U - T * S, 0, tolerance));
        QVERIFY(Props::near(G, A + PV, 0, tolerance));
        if (pressure == "0.1")  // nearly ideal: P V = R T
            QVERIFY(Props::near(H - U, Props::R * T, 1e-3));
        Props::close(window);
    }

    // Where a function's routine answers with its guard value 0 the window shows "-"; a root
    // that is no positive volume shows "-" in all three labels.
    void guardValuesShowDash_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("change");
        // volumeShown: ResultV and ResultD show the stored root. valueShown: Result1 shows a
        // number.
        QTest::addColumn<bool>("volumeShown");
        QTest::addColumn<bool>("valueShown");
        // change picks what is altered before the choice: 0 nothing and no calculation, 1 the
        // complex root, 2 a negative root, 3 half the co-volume, 4 a temperature of 0 K.
        QTest::newRow("root chosen before any calculation") << 3 << 0 << false << false;
        QTest::newRow("complex root") << 1 << 1 << false << false;
        QTest::newRow("negative root") << 2 << 2 << false << false;
        // Internal energy is the one function that still has a value below the co-volume.
        QTest::newRow("U below the co-volume") << 1 << 3 << true << true;
        for (int code = 2; code <= 5; ++code)
            QTest::addRow("%s below the co-volume", Displays[code - 1].name) << code << 3 << true << false;
        for (int code = 1; code <= 5; ++code)
            QTest::addRow("%s at 0 K", Displays[code - 1].name) << code << 4 << true << false;
    }

    void guardValuesShowDash()
    {
        QFETCH(int, code);
        QFETCH(int, change);
        QFETCH(bool, volumeShown);
        QFETCH(bool, valueShown);
        Gui::setFluid(Gui::pure(Species::N2));
        // Set before opening, so the activation that comes with opening picks this function.
        Globals::thermo = code;
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        const char* root = "Choice0";
        // Without a calculation the roots are still the zeros that initialise left, so Choice0
        // holds no positive volume.
        if (change > 0)
            Props::calculate(window, "10", "400");  // one real root and a complex pair
        switch (change) {
        case 1: root = "Choice2"; break;
        // Changes 2 to 4 write the shared state after the calculation and before the choice. This
        // shows that the choice reads the state at the moment of choosing.
        case 2: Globals::MolarVolumes[0] = -50; break;
        case 3: Globals::MolarVolumes[0] = 0.5 * Globals::bMixture(Gui::pure(Species::N2), 0); break;
        case 4: Globals::TempKelvin = 0; break;
        default: break;
        }
        Props::choose(window, root);
        const double V = Globals::MolarVolumes[0];
        if (volumeShown) {
            QCOMPARE(text(window, "ResultV"), numberText(V));
            // The density in g/cm3 is the molar mass of N2 over the molar volume: V = 280 cm3/mol
            // gives 28.01348 / 280 = 0.10005.
            QVERIFY(Props::near(Gui::number(window, "ResultD"), 28.01348 / V, 1e-6));
        } else {
            QCOMPARE(text(window, "ResultV"), QString("-"));
            QCOMPARE(text(window, "ResultD"), QString("-"));
        }
        if (valueShown) {
            const double U = Gui::number(window, "Result1");
            // 0 is the guard value that shows as "-", so a shown value must be non-zero and
            // finite.
            QVERIFY(U != 0 && std::isfinite(U));
        } else {
            QCOMPARE(text(window, "Result1"), QString("-"));
        }
        Props::close(window);
    }

    // A composition of nothing (every fraction 0) has no co-volume: the volume root is the
    // ideal-gas one, but no function has a value there, so each shows "-", never a "nan".
    void emptyCompositionShowsDash()
    {
        Gui::setFluid(MoleFractions{});
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        // Each code in turn, with a fresh activation and calculation, so every function meets the
        // same three roots.
        for (std::int64_t code = 1; code <= 5; ++code) {
            Globals::thermo = code;
            Gui::activate(window);
            Props::calculate(window, "10", "500");
            // R T / P here is 8.314472 x 500 / 10 = 415.72 cm3/mol.
            int idealGas = 0;  // the ideal-gas root RT/P; the others are 0 up to rounding
            for (const char* root : {"Choice0", "Choice1", "Choice2"}) {
                Props::choose(window, root);
                // A root that is no positive volume already shows "-" for the volume and is
                // skipped.
                if (text(window, "ResultV") == QLatin1String("-"))
                    continue;
                QCOMPARE(text(window, "Result1"), QString("-"));
                if (Props::near(Gui::number(window, "ResultV"), Props::R * 500 / 10, 1e-6))
                    ++idealGas;
            }
            // Exactly one root may match the ideal-gas volume.
            QCOMPARE(idealGas, 1);
        }
        Props::close(window);
    }

    void noFunctionChosenLeavesTheResults()
    {
        Gui::setFluid(Gui::pure(Species::N2));
        // Enthalpy, so a valid result exists before the invalid codes are tried.
        Globals::thermo = 2;
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        Props::calculate(window, "10", "400");
        Props::choose(window, "Choice0");
        const QString H = text(window, "Result1");
        QVERIFY(!H.isEmpty() && H != "-");
        // 0 and 6 lie just outside the codes 1 to 5. Choosing another root then changes neither
        // the value nor the volume, which still belong to Choice0.
        for (std::int64_t code : {0, 6}) {
            Globals::thermo = code;
            Props::choose(window, "Choice2");
            QCOMPARE(text(window, "Result1"), H);
            QCOMPARE(text(window, "ResultV"), numberText(Globals::MolarVolumes[0]));
        }
        // An activation with no valid code still resets the roots, and keeps the display.
        Gui::activate(window);
        QVERIFY(Props::captionsEmpty(window) && text(window, "Result1").isEmpty());
        // ParameterText keeps the name of the last valid function, Enthalpy.
        QCOMPARE(text(window, "ParameterText"), QString("Enthalpy"));
        Props::close(window);
    }

    // Every activation shows the function now chosen and empties roots and results; editing,
    // the unit switch and "clear" empty them as well. The shared state stays.
    void resetsKeepTheSharedState_data()
    {
        Props::addResetRows();
        // The four shared reset rows, plus an activation marked by an empty action.
        QTest::newRow("activation") << "";
    }

    void resetsKeepTheSharedState()
    {
        QFETCH(QString, action);
        Gui::setFluid(Props::waterCO2());
        Globals::thermo = 1;
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        // The first calculation, in Celsius, checks that 25 degrees gives 298.15 K. The second, in
        // Kelvin, sets the state the reset must keep and leaves the unit that inputsAfter expects.
        Props::calculate(window, "50", "25", true);
        QCOMPARE(Globals::TempKelvin, 298.15);
        Props::calculate(window, "50", "673.15");
        Props::choose(window, "Choice0");
        // A copy of all four stored roots, compared after the reset.
        const auto roots = Globals::MolarVolumes;

        if (action.isEmpty()) {
            // Entropy, so the activation visibly changes the function shown.
            Globals::thermo = 3;
            Gui::activate(window);
        } else {
            Props::perform(window, action);
        }
        QVERIFY(Props::resetKeptSharedState(window, roots, 673.15, 50));
        QVERIFY(text(window, "ResultV").isEmpty() && text(window, "ResultD").isEmpty() && text(window, "Result1").isEmpty());
        if (action.isEmpty()) {
            QCOMPARE(text(window, "dataEntry"), QString("50"));
            QCOMPARE(text(window, "dataEntry1"), QString("673.15"));
            QCOMPARE(text(window, "ParameterText"), QString("Entropy"));
            QCOMPARE(text(window, "StaticText9"), QString("J/mol\u00B7K"));
        }
        // For the activation row, inputsAfter checks only that the unit label reads Kelvin.
        QVERIFY(Props::inputsAfter(window, action, "673.15"));
        // The captionless root still evaluates the stored root.
        Props::choose(window, "Choice0");
        QCOMPARE(text(window, "ResultV"), numberText(roots[0]));
        QVERIFY(!text(window, "Result1").isEmpty() && text(window, "Result1") != "-");
        Props::close(window);
    }

    void rootChoiceReadsWhatAnotherWindowStored()
    {
        const MoleFractions x = Props::waterCO2();
        Gui::setFluid(x);
        Globals::thermo = 5;
        ThermodynamicsWindow* window = Props::open<ThermodynamicsWindow>();
        Props::calculate(window, "50", "673.15");
        // Another window stores its own root and temperature; the stored pressure is not used.
        Globals::MolarVolumes[2] = 150;
        Globals::TempKelvin = 800;
        Globals::PresMPa = 0;
        Props::choose(window, "Choice2");
        QCOMPARE(text(window, "ResultV"), QString("150"));
        // The expected value is Globals::Gibbs at the overwritten 800 K and 150 cm3/mol with
        // salinity 0, matched within a relative 1e-6 of the number read from the screen.
        QVERIFY(Props::near(Gui::number(window, "Result1"), Globals::Gibbs(x, 0, 800, 150), 1e-6));
        Props::close(window);
    }
};

// QTEST_MAIN builds the application object and runs the private slots of ThermodynamicsWindowTest
// in declaration order.
QTEST_MAIN(ThermodynamicsWindowTest)
#include "test_properties_thermodynamics.moc"
