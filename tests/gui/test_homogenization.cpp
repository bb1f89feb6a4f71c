// The homogenization window as the user meets it: its layout, the given quantity, unit and
// mode switches with the resets they cause, the first approach and its hand editing, the
// scroll bar and the height-only resizing.
#include "test_homogenization_support.h"

#include "app/Start3Window.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace Gui;
using namespace Homogenization::Test;

Q_DECLARE_METATYPE(MoleFractions)

namespace {

// Rows of a two-column species list as name -> value text.
QMap<QString, QString> rows(QWidget* w, const char* name)
{
    QMap<QString, QString> result;
    ListBox* l = list(w, name);
    for (int r = 0; r < l->rowCount(); ++r)
        result.insert(l->cell(r, 0), l->cell(r, 1));
    return result;
}

// The tallest the window's content area may be.
constexpr int TallestContent = 925;

} // namespace

class TestHomogenization : public QObject {
    Q_OBJECT
    BubbleDewPoint* w = nullptr;

    void firstApproachAndCalculate()
    {
        click(button(w, "FirstApproach"));
        click(button(w, "calculate"));
    }

private slots:
    void init() { w = openWindow(); }
    void cleanup() { closeWindow(w); }

    // A first approach at an extreme temperature: absent species take no part in the Raoult
    // pressure, so pure H2 keeps its rule (0.1 MPa below its triple point).
    void extremeTemperatureShowsNoFailureAsNumber()
    {
        Gui::setFluid(Gui::pure(Species::H2));
        type(field(w, "dataEntryTh"), "-1e308");
        click(button(w, "FirstApproach"));
        QCOMPARE(text(w, "dataEntry2"), QString("0.1"));
        QCOMPARE(rows(w, "ListBoxPhaseX"), (QMap<QString, QString>{{"H2", "1"}}));
    }

    void firstApproachNotMade_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<double>("salinity");
        QTest::addColumn<bool>("pressureGiven");
        QTest::addColumn<QString>("typed");
        // The straight-line vapour pressures of NaCl and C3H8 overflow.
        QTest::newRow("brine at 1e308 K") << fluid({{Species::NaCl, 0.0331}, {Species::H2O, 0.9669}}) << 10.0 << false
                                          << "1e308";
        QTest::newRow("C3H8 at 1e308 K") << fluid({{Species::H2O, 0.9}, {Species::C3H8, 0.1}}) << 0.0 << false
                                         << "1e308";
        // Wilson's coefficients Pc/P exp(...) overflow at a pressure near the smallest double.
        QTest::newRow("1e-310 MPa") << fluid({{Species::H2O, 0.9}, {Species::CH4, 0.1}}) << 0.0 << true << "1e-310";
    }

    // A start value, coefficient or composition that is not a finite number makes no first
    // approach: the start field and the lists stay empty, nothing of it is stored, and
    // "calculate" answers "No solution" with no result in any list.
    void firstApproachNotMade()
    {
        QFETCH(MoleFractions, z);
        QFETCH(double, salinity);
        QFETCH(bool, pressureGiven);
        QFETCH(QString, typed);
        if (pressureGiven) {
            // Wilson's estimate for CH4 at 298.15 K, written out, is no finite number there.
            QVERIFY(std::isinf(wilson(190.564, 4.5922, 0.0115, 298.15, numberValue(typed))));
            Gui::clickIndicator(radio(w, "RadioButtonPh"));
        }
        // A first approach of water at 500 K or 10 MPa is made, and stays in the shared state.
        Gui::setFluid(Gui::pure(Species::H2O));
        type(field(w, pressureGiven ? "dataEntryPh" : "dataEntryTh"), pressureGiven ? "10" : "500");
        click(radio(w, "Liquid1"));
        click(button(w, "FirstApproach"));
        QVERIFY(!text(w, "dataEntry2").isEmpty());
        const StoredFirstApproach stored;

        Gui::setFluid(z, salinity);
        type(field(w, pressureGiven ? "dataEntryPh" : "dataEntryTh"), typed);
        click(radio(w, "Liquid1"));
        click(button(w, "FirstApproach"));
        QVERIFY(text(w, "dataEntry2").isEmpty());
        for (const QString& name : StartLists + ResultLists)
            QCOMPARE(list(w, name)->rowCount(), 0);
        QVERIFY(stored.unchanged());
        click(button(w, "calculate"));
        QVERIFY(showsNoResult(w, StartLists + ResultLists));
    }

    void layoutAsBuilt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        const QString none;
        const QList<std::tuple<const char*, QRect, QString>> table = {
            {"Rectangle1", {0, 0, 620, 925}, none},
            {"GroupBox6", {20, 60, 415, 100}, "Select"},
            {"RadioButtonTh", {30, 85, 220, 25}, " Homogenization Temperature"},
            {"dataEntryTh", {250, 85, 100, 25}, ""},
            {"StaticText3", {360, 85, 60, 25}, "Kelvin"},
            {"RadioButtonPh", {30, 120, 220, 25}, "Homogenization Pressure"},
            {"dataEntryPh", {250, 120, 100, 25}, ""},
            {"StaticText4", {360, 120, 60, 25}, "MPa"},
            {"calculate", {20, 505, 100, 30}, "calculate"},
            {"GroupBox1", {455, 95, 85, 65}, "unit"},
            {"GroupBox7", {20, 170, 250, 80}, "Mode"},
            {"Vapour1", {28, 193, 80, 25}, " Vapour"},
            {"Liquid1", {28, 220, 80, 25}, " Liquid"},
            {"CanvasLiquid", {140, 195, 118, 43}, none},
            {"MolarVolume", {20, 600, 155, 25}, none},
            {"Compositions", {20, 680, 110, 25}, "Composition"},
            {"PhaseX1", {180, 575, 190, 25}, "Phase X"},
            {"PhaseY1", {390, 575, 190, 25}, "Phase Y"},
            {"GroupBox5", {20, 293, 560, 200}, "First Approach"},
            {"Homogen", {30, 318, 200, 25}, "Homogenization Pressure"},
            {"dataEntry2", {240, 318, 110, 25}, ""},
            {"Composition", {30, 353, 90, 25}, "Composition"},
            {"PhaseX", {150, 353, 60, 25}, "Phase X"},
            {"PhaseY", {370, 353, 60, 25}, "Phase Y"},
            {"ListBoxPhaseX", {150, 378, 190, 80}, none},
            {"ListBoxPhaseY", {370, 378, 190, 80}, none},
            {"Dimension", {370, 318, 70, 25}, "MPa"},
            {"Homogen2", {20, 540, 200, 25}, "Homogenization Pressure"},
            {"Answer", {235, 540, 120, 25}, ""},
            {"Dimension2", {365, 540, 100, 25}, "MPa"},
            {"ListBoxVmX", {180, 600, 190, 25}, none},
            {"ListBoxVmY", {390, 600, 190, 25}, none},
            {"ListBoxPhaseX1", {180, 680, 190, 80}, none},
            {"ListBoxPhaseY1", {390, 680, 190, 80}, none},
            {"Fugacity", {20, 770, 125, 25}, "Fugacity (MPa)"},
            {"ListBoxPhaseX2", {180, 770, 190, 80}, none},
            {"ListBoxPhaseY2", {390, 770, 190, 80}, none},
            {"FirstApproach", {210, 265, 170, 25}, "calculate first approach"},
            {"RoundRectangle1", {20, 870, 560, 25}, none},
            {"ResultText", {30, 873, 540, 19}, ""},
            {"Density", {20, 640, 120, 25}, none},
            {"ListBoxDX", {180, 640, 190, 25}, none},
            {"ListBoxDY", {390, 640, 190, 25}, none},
            {"StaticText5", {250, 465, 315, 20}, "* The values in \"First Approach\" can be manually changed"},
            {"Clear", {550, 50, 50, 25}, "clear"},
            {"Homogen3", {20, 20, 501, 25}, "Homogenization occurs at the bubble-point and dew-point curve"},
            {"Kelvin", {463, 115, 70, 20}, " Kelvin"},
            {"Celsius", {463, 135, 70, 20}, " \u02DACelsius"},
            {"CanvasVapour", {141, 195, 118, 43}, none},
            {"ScrollBar1", {620, 0, 15, 685}, none},
        };
        for (const auto& [name, rect, text] : table)
            QTest::newRow(name) << QString::fromLatin1(name) << rect << text;
    }

    // Every control at its design place in the content (also inside group boxes), visible,
    // with its design text.
    void layoutAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QWidget* c = w->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(QRect(c->mapTo(w->centralWidget(), QPoint(0, 0)), c->size()), rect);
        QVERIFY(c->isVisible());
        if (!text.isNull()) {
            if (auto* g = qobject_cast<QGroupBox*>(c))
                QCOMPARE(g->title(), text);
            else
                QCOMPARE(Gui::text(w, name.toLatin1().constData()), text);
        }
    }

    void windowAsBuilt()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Bubble-Dew point"));
        QCOMPARE(w->centralWidget()->size(), QSize(635, 700));
        QVERIFY(radio(w, "RadioButtonTh")->isChecked());
        QVERIFY(radio(w, "Kelvin")->isChecked());
        QVERIFY(!radio(w, "Liquid1")->isChecked() && !radio(w, "Vapour1")->isChecked());
        auto* bar = control<QScrollBar>(w, "ScrollBar1");
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 225);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 700);
        QVERIFY(!bar->hasTracking());
        for (const QString& name : ResultLists + StartLists)
            QCOMPARE(list(w, name)->rowCount(), 0);
        // Both mode pictures show, one point apart.
        QVERIFY(!control<QLabel>(w, "CanvasLiquid")->pixmap().isNull());
        QVERIFY(!control<QLabel>(w, "CanvasVapour")->pixmap().isNull());
        // Activation has replaced the layout's "cm3" captions.
        QCOMPARE(text(w, "MolarVolume"), QStringLiteral("Molar Volume (cm\u00B3/mol)"));
        QCOMPARE(text(w, "Density"), QStringLiteral("Density (g/cm\u00B3)"));
        // The radio groups are independent: choosing a mode keeps the quantity and the unit.
        click(radio(w, "Liquid1"));
        QVERIFY(radio(w, "RadioButtonTh")->isChecked() && radio(w, "Kelvin")->isChecked());
        click(radio(w, "Celsius"));
        QVERIFY(radio(w, "RadioButtonTh")->isChecked() && !radio(w, "Kelvin")->isChecked());
    }

    // The focusable controls are reached by Tab in the order they are laid out.
    void focusOrder()
    {
        const QStringList expected = {"RadioButtonTh", "dataEntryTh", "RadioButtonPh", "dataEntryPh", "calculate",
                                      "Vapour1", "Liquid1", "dataEntry2", "ListBoxPhaseX", "ListBoxPhaseY",
                                      "ListBoxVmX", "ListBoxVmY", "ListBoxPhaseX1", "ListBoxPhaseY1",
                                      "ListBoxPhaseX2", "ListBoxPhaseY2", "FirstApproach", "ListBoxDX",
                                      "ListBoxDY", "Clear", "Kelvin", "Celsius"};
        QStringList order;
        QWidget* start = radio(w, "RadioButtonTh");
        QWidget* c = start;
        do {
            if (expected.contains(c->objectName()))
                order << c->objectName();
            c = c->nextInFocusChain();
        } while (c != start && order.size() < expected.size());
        QCOMPARE(order, expected);
    }

    void singleInstance()
    {
        type(field(w, "dataEntryTh"), "300");
        click(radio(w, "Celsius"));
        QCOMPARE(BubbleDewPoint::instance(), w);
        QCOMPARE(field(w, "dataEntryTh")->text(), QStringLiteral("300"));
        QVERIFY(radio(w, "Celsius")->isChecked());
        // Closed, it comes back in its design state.
        closeWindow(w);
        w = BubbleDewPoint::instance();
        QVERIFY(field(w, "dataEntryTh")->text().isEmpty());
        QVERIFY(radio(w, "Kelvin")->isChecked());
        QVERIFY(control<QLabel>(w, "CanvasLiquid")->isVisible() && control<QLabel>(w, "CanvasVapour")->isVisible());
    }

    // The procedure chooser's "next" with " Homogenization" chosen opens the window, or brings
    // the open one back as the user left it.
    void openedFromProcedureChooser()
    {
        closeWindow(w);
        Start3Window* chooser = Start3Window::instance();
        click(radio(chooser, "Homogenisation"));
        click(button(chooser, "PushButton1"));
        BubbleDewPoint* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<BubbleDewPoint*>(top); window && window->isVisible())
                opened = window;
        QVERIFY(opened);
        w = opened;
        QCOMPARE(BubbleDewPoint::instance(), w);
        QVERIFY(field(w, "dataEntryTh")->text().isEmpty());
        type(field(w, "dataEntryTh"), "450");
        click(button(chooser, "PushButton1"));
        QCOMPARE(BubbleDewPoint::instance(), w);
        QCOMPARE(field(w, "dataEntryTh")->text(), QStringLiteral("450"));
        chooser->close();
    }

    // The labels always name the quantity sought, in MPa or in Kelvin whatever the unit.
    void givenQuantity()
    {
        type(field(w, "dataEntryTh"), "25");
        click(radio(w, "Celsius"));
        click(radio(w, "RadioButtonPh"));
        QVERIFY(field(w, "dataEntryTh")->text().isEmpty());
        for (const char* name : {"Homogen", "Homogen2"})
            QCOMPARE(text(w, name), QStringLiteral("Homogenization Temperature"));
        for (const char* name : {"Dimension", "Dimension2"})
            QCOMPARE(text(w, name), QStringLiteral("Kelvin"));
        QCOMPARE(text(w, "StaticText3"), QStringLiteral("\u02DACelsius"));

        type(field(w, "dataEntryPh"), "10");
        click(radio(w, "RadioButtonTh"));
        QVERIFY(field(w, "dataEntryPh")->text().isEmpty());
        for (const char* name : {"Homogen", "Homogen2"})
            QCOMPARE(text(w, name), QStringLiteral("Homogenization Pressure"));
        for (const char* name : {"Dimension", "Dimension2"})
            QCOMPARE(text(w, name), QStringLiteral("MPa"));
        click(radio(w, "Kelvin"));
        QCOMPARE(text(w, "StaticText3"), QStringLiteral("Kelvin"));
    }

    void resets_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("modesKept");
        QTest::newRow("temperature typed") << "dataEntryTh" << false;
        QTest::newRow("pressure typed") << "dataEntryPh" << false;
        QTest::newRow("Kelvin") << "Kelvin" << false;
        QTest::newRow("Celsius") << "Celsius" << false;
        QTest::newRow("clear") << "Clear" << false;
        QTest::newRow("Vapour mode") << "Vapour1" << true;
        QTest::newRow("Liquid mode") << "Liquid1" << true;
    }

    // Every input edit empties the first approach and the results; only the mode buttons keep
    // their own mode. The shared state that the first approach and the iteration left stays.
    void resets()
    {
        QFETCH(QString, action);
        QFETCH(bool, modesKept);
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        type(field(w, "dataEntryTh"), "500");
        click(radio(w, "Liquid1"));
        firstApproachAndCalculate();
        QVERIFY(!text(w, "ResultText").isEmpty());
        const MoleFractions x = Globals::xgas, y = Globals::ygas;
        const auto K = Globals::K_liq_vap;
        const double T = Globals::TempKelvin, P = Globals::PresMPa;

        if (action.startsWith("dataEntry"))
            type(field(w, action.toLatin1().constData()), "1");
        else if (action == "Clear")
            click(button(w, "Clear"));
        else
            click(radio(w, action.toLatin1().constData()));

        for (const char* name : {"dataEntry2", "Answer", "ResultText"})
            QVERIFY2(text(w, name).isEmpty(), name);
        for (const QString& name : ResultLists + StartLists)
            QCOMPARE(list(w, name)->rowCount(), 0);
        auto* liquid = control<QLabel>(w, "CanvasLiquid");
        auto* vapour = control<QLabel>(w, "CanvasVapour");
        if (modesKept) {
            const bool vapourMode = action == "Vapour1";
            QCOMPARE(radio(w, "Vapour1")->isChecked(), vapourMode);
            QCOMPARE(radio(w, "Liquid1")->isChecked(), !vapourMode);
            QCOMPARE(vapour->isVisible(), vapourMode);
            QCOMPARE(liquid->isVisible(), !vapourMode);
        } else {
            QVERIFY(!radio(w, "Liquid1")->isChecked() && !radio(w, "Vapour1")->isChecked());
            QVERIFY(!liquid->isVisible() && !vapour->isVisible());
        }
        if (action == "Clear")
            QVERIFY(field(w, "dataEntryTh")->text().isEmpty() && field(w, "dataEntryPh")->text().isEmpty());
        if (action == "Celsius")
            QCOMPARE(field(w, "dataEntryTh")->text(), QStringLiteral("500"));
        QCOMPARE(Globals::xgas, x);
        QCOMPARE(Globals::ygas, y);
        QCOMPARE(Globals::K_liq_vap, K);
        QCOMPARE(Globals::TempKelvin, T);
        QCOMPARE(Globals::PresMPa, P);
    }

    // Liquid mode (bubble point): the Raoult sum as start pressure, the bulk as phase X and
    // the Wilson-distributed bulk as phase Y. Vapour mode (dew point) mirrors it.
    void firstApproachAtGivenTemperature_data()
    {
        QTest::addColumn<bool>("vapour");
        QTest::newRow("Liquid") << false;
        QTest::newRow("Vapour") << true;
    }
    void firstApproachAtGivenTemperature()
    {
        QFETCH(bool, vapour);
        const double T = 450;
        setFluid(fluid({{Species::H2O, 0.8}, {Species::CO2, 0.15}, {Species::CH4, 0.05}}));
        type(field(w, "dataEntryTh"), "450");
        click(radio(w, vapour ? "Vapour1" : "Liquid1"));
        click(button(w, "FirstApproach"));

        QCOMPARE(Globals::TempKelvin, T);
        const double psatW = Globals::SaturationPressure(1, T), psatC = Globals::SaturationPressure(2, T),
                     psatM = Globals::SaturationPressure(3, T);
        const double raoult = vapour ? 1 / (0.8 / psatW + 0.15 / psatC + 0.05 / psatM)
                                     : 0.8 * psatW + 0.15 * psatC + 0.05 * psatM;
        QVERIFY(std::fabs(Globals::PresMPa / raoult - 1) < 1e-12);
        QCOMPARE(text(w, "dataEntry2"), numberText(raoult));

        const double K[3] = {wilson(647.096, 22.064, 0.3449, T, raoult), wilson(304.128, 7.3773, 0.2276, T, raoult),
                             wilson(190.564, 4.5922, 0.0115, T, raoult)};
        const double z[3] = {0.8, 0.15, 0.05};
        double start[3], other[3], sum = 0;
        for (int i = 0; i < 3; ++i) {
            other[i] = vapour ? z[i] / K[i] : z[i] * K[i];
            sum += other[i];
        }
        for (int i = 0; i < 3; ++i) {
            start[i] = z[i];
            other[i] /= sum;
        }
        const char* bulkList = vapour ? "ListBoxPhaseY" : "ListBoxPhaseX";
        const char* otherList = vapour ? "ListBoxPhaseX" : "ListBoxPhaseY";
        const QStringList species = {"H2O", "CO2", "CH4"};
        QCOMPARE(names(w, bulkList), species);
        QCOMPARE(names(w, otherList), species);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(numberValue(rows(w, bulkList)[species[i]]), start[i]);
            QVERIFY(std::fabs(numberValue(rows(w, otherList)[species[i]]) / other[i] - 1) < 1e-6);
        }
        const MoleFractions& otherPhase = vapour ? Globals::xgas : Globals::ygas;
        // The stored fractions are truncated to multiples of 1e-12 before their rescaling.
        QVERIFY(std::fabs(otherPhase[2] - other[1]) < 1e-11);
        QVERIFY(std::fabs(Globals::K_liq_vap[2] / K[1] - 1) < 1e-12);
    }

    void firstApproachUnitsAndGivenPressure()
    {
        setFluid(fluid({{Species::H2O, 0.9}, {Species::N2, 0.1}}));
        // 25 degrees Celsius is 298.15 K; the field keeps the text typed.
        type(field(w, "dataEntryTh"), "25");
        click(radio(w, "Celsius"));
        click(button(w, "FirstApproach"));
        QCOMPARE(Globals::TempKelvin, 298.15);
        QCOMPARE(field(w, "dataEntryTh")->text(), QStringLiteral("25"));
        // Neither mode chosen: the bulk is phase X, as in Liquid mode.
        QCOMPARE(numberValue(rows(w, "ListBoxPhaseX")["N2"]), 0.1);

        // Pressure given: the iteration starts at 298.15 K at the typed pressure.
        click(radio(w, "RadioButtonPh"));
        type(field(w, "dataEntryPh"), "12.5");
        click(button(w, "FirstApproach"));
        QCOMPARE(text(w, "dataEntry2"), QStringLiteral("298.15"));
        QCOMPARE(Globals::TempKelvin, 298.15);
        QCOMPARE(Globals::PresMPa, 12.5);
        const double KN2 = wilson(126.193, 3.3978, 0.0403, 298.15, 12.5);
        const double KW = wilson(647.096, 22.064, 0.3449, 298.15, 12.5);
        const double yN2 = 0.1 * KN2 / (0.1 * KN2 + 0.9 * KW);
        QVERIFY(std::fabs(Globals::ygas[4] / yN2 - 1) < 1e-9);
    }

    // A first approach empties the results and unmarks the phases; pressed twice it lists
    // the same rows; absent species get no row but are written.
    void firstApproachRepeated()
    {
        setFluid(fluid({{Species::CO2, 0.01}, {Species::H2O, 0.99}}));
        type(field(w, "dataEntryTh"), "573.15");
        click(radio(w, "Liquid1"));
        firstApproachAndCalculate();
        QVERIFY(text(w, "ResultText").startsWith("Solution after "));
        QVERIFY(list(w, "ListBoxVmX")->rowCount() == 1);
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X, solution"));
        Globals::xgas[7] = 0.5;
        click(button(w, "FirstApproach"));
        QCOMPARE(names(w, "ListBoxPhaseX"), (QStringList{"H2O", "CO2"}));
        QCOMPARE(Globals::xgas[7], 0.0);
        for (const QString& name : ResultLists)
            QCOMPARE(list(w, name)->rowCount(), 0);
        QCOMPARE(text(w, "PhaseX1"), QStringLiteral("Phase X"));
        QCOMPARE(text(w, "PhaseY1"), QStringLiteral("Phase Y"));
        QVERIFY(text(w, "Answer").isEmpty() && text(w, "ResultText").isEmpty());
        const auto before = rows(w, "ListBoxPhaseY");
        click(button(w, "FirstApproach"));
        QCOMPARE(rows(w, "ListBoxPhaseY"), before);
    }

    void editStartComposition_data()
    {
        editColumns();
        QTest::newRow("X, CO2 by its name") << "ListBoxPhaseX" << 2 << 0 << "0.3" << 2 << 0.3;
        QTest::newRow("X, NaCl") << "ListBoxPhaseX" << 0 << 1 << "-0.25" << 0 << -0.25;
        QTest::newRow("Y, nC4H10") << "ListBoxPhaseY" << 4 << 1 << "1.5" << 14 << 1.5;
        QTest::newRow("Y, not a number") << "ListBoxPhaseY" << 3 << 1 << "abc" << 4 << 0.0;
    }

    // A click opens the value cell of the row; what is typed is stored in that species' entry
    // of the phase, and nothing else changes.
    void editStartComposition()
    {
        QFETCH(QString, listName);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, species);
        QFETCH(double, stored);
        setFluid(fluid({{Species::NaCl, 0.05}, {Species::CO2, 0.2}, {Species::N2, 0.05}, {Species::nC4H10, 0.1},
                        {Species::H2O, 0.6}}));
        type(field(w, "dataEntryTh"), "500");
        click(button(w, "FirstApproach"));
        const bool phaseX = listName == "ListBoxPhaseX";
        const MoleFractions before = phaseX ? Globals::xgas : Globals::ygas;
        const MoleFractions otherBefore = phaseX ? Globals::ygas : Globals::xgas;
        const auto otherRows = rows(w, phaseX ? "ListBoxPhaseY" : "ListBoxPhaseX");
        const QString start2 = text(w, "dataEntry2");

        ListBox* l = list(w, listName);
        QVERIFY(editCell(l, row, column, typed));

        MoleFractions expected = before;
        expected[static_cast<std::size_t>(species)] = stored;
        QCOMPARE(phaseX ? Globals::xgas : Globals::ygas, expected);
        QCOMPARE(phaseX ? Globals::ygas : Globals::xgas, otherBefore);
        QCOMPARE(l->cell(row, 1), typed);
        QCOMPARE(rows(w, phaseX ? "ListBoxPhaseY" : "ListBoxPhaseX"), otherRows);
        QCOMPARE(text(w, "dataEntry2"), start2);
        // Names are never editable.
        QVERIFY(!(l->item(row, 0)->flags() & Qt::ItemIsEditable));
    }

    // A click only opens the value cell: left without typing, the shared compositions keep
    // their full precision rather than the 7 digits the cell shows.
    void clickAloneStoresNothing()
    {
        setFluid(fluid({{Species::H2O, 0.7}, {Species::CO2, 0.2}, {Species::CH4, 0.1}}));
        type(field(w, "dataEntryTh"), "450");
        click(button(w, "FirstApproach"));
        const MoleFractions x = Globals::xgas, y = Globals::ygas;
        // The Wilson-distributed phase Y holds more digits than its cells show.
        QVERIFY(numberValue(rows(w, "ListBoxPhaseY")["CO2"]) != y[2]);
        for (const QString& name : StartLists) {
            ListBox* l = list(w, name);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1, 0)).center());
            auto* editor = qobject_cast<QLineEdit*>(l->indexWidget(l->model()->index(1, 1)));
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        QCOMPARE(Globals::xgas, x);
        QCOMPARE(Globals::ygas, y);
    }

    // The iteration starts from the compositions typed into the first-approach lists, scaled
    // to a sum of 1: both phases set to the bulk, at a pressure where the fluid has a single
    // root, are one fluid at the first point evaluated, 2.5 % below the start value.
    void handEditedStartIsUsed()
    {
        setFluid(fluid({{Species::H2O, 0.99}, {Species::CO2, 0.01}}));
        type(field(w, "dataEntryTh"), "573.15");
        click(radio(w, "Liquid1"));
        click(button(w, "FirstApproach"));
        type(field(w, "dataEntry2"), "100");
        click(button(w, "calculate"));
        QVERIFY(number(w, "Answer") != 97.5);

        click(button(w, "FirstApproach"));
        QVERIFY(editCell(list(w, "ListBoxPhaseX"), 0, 1, "1.98")); // sum 2: halved
        QVERIFY(editCell(list(w, "ListBoxPhaseX"), 1, 1, "0.02"));
        QVERIFY(editCell(list(w, "ListBoxPhaseY"), 0, 0, "0.99"));
        QVERIFY(editCell(list(w, "ListBoxPhaseY"), 1, 1, "0.01"));
        QCOMPARE(Globals::xgas[1], 1.98);
        QCOMPARE(Globals::ygas[2], 0.01);
        type(field(w, "dataEntry2"), "100");
        click(button(w, "calculate"));
        QCOMPARE(text(w, "ResultText"),
                 QStringLiteral("Possible trivial solution, optional: adjust First Approach and try again"));
        QCOMPARE(number(w, "Answer"), 97.5);
        QCOMPARE(rows(w, "ListBoxPhaseX1")["CO2"], QStringLiteral("0.01"));
        QCOMPARE(rows(w, "ListBoxPhaseY1")["CO2"], QStringLiteral("0.01"));
    }

    // The content scrolls with the bar; the bar follows the height; the width never changes.
    void scrollAndResize()
    {
        auto* bar = control<QScrollBar>(w, "ScrollBar1");
        QWidget* content = control<QWidget>(w, "Rectangle1");
        QWidget* message = control<QWidget>(w, "ResultText");
        bar->setValue(225);
        QCOMPARE(content->pos(), QPoint(0, -225));
        QCOMPARE(message->mapTo(w->centralWidget(), QPoint(0, 0)).y(), 873 - 225);

        // Live scrolling is off: dragging the thumb moves the content on release only.
        bar->setSliderDown(true);
        bar->setSliderPosition(100);
        QCOMPARE(content->pos().y(), -225);
        bar->setSliderDown(false);
        QCOMPARE(content->pos().y(), -100);

        resizeContent(w, 400, TallestContent);
        QCOMPARE(bar->geometry(), QRect(620, 0, 15, 385));
        QCOMPARE(bar->maximum(), 525);
        // One click in the track scrolls to the end: the bottom of the content meets the window's.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(7, bar->height() * 3 / 4));
        QCOMPARE(bar->value(), 525);
        QCOMPARE(content->geometry().bottom() + 1, 400);

        resizeContent(w, 925, TallestContent);
        QCOMPARE(bar->geometry(), QRect(620, 0, 15, 910));
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(content->pos(), QPoint(0, 0));

        resizeContent(w, 2000, TallestContent);
        resizeContent(w, 100, TallestContent);
        w->resize(900, w->height());
        QCOMPARE(w->centralWidget()->width(), 635);
        QCOMPARE(w->width(), 635);
    }

    // Return presses "calculate"; the activation captions survive it.
    void returnCalculates()
    {
        setFluid(Gui::pure(Species::H2O));
        type(field(w, "dataEntryTh"), "500");
        click(radio(w, "Liquid1"));
        click(button(w, "FirstApproach"));
        pressReturn(w);
        QVERIFY(!text(w, "ResultText").isEmpty());
        QCOMPARE(list(w, "ListBoxVmX")->rowCount(), 1);
    }
};

QTEST_MAIN(TestHomogenization)
#include "test_homogenization.moc"
