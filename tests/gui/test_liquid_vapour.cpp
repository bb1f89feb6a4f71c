// The liquid-vapour window as the user meets it: its layout, the unit switch and the resets,
// activation, the scroll bar and the height-only resizing, the first approach and its hand
// editing.
#include "test_liquid_vapour_support.h"

#include "windows/common/Units.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace Gui;
using namespace LiquidVapour::Test;

Q_DECLARE_METATYPE(MoleFractions)

namespace {

// The tallest the window's content area may be.
constexpr int TallestContent = 835;

bool everythingEmpty(QWidget* w)
{
    for (const char* name : {"dataEntry2", "dataEntry3", "Answer", "ResultText"})
        if (!text(w, name).isEmpty())
            return false;
    for (const QString& name : StartLists + ResultLists)
        if (list(w, name)->rowCount() != 0)
            return false;
    return true;
}

} // namespace

class TestLiquidVapour : public QObject {
    Q_OBJECT
    LiquidVapourEq* w = nullptr;

    // A fluid, a state, a first approach and a calculation: every group of the window filled.
    void fillEverything()
    {
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        typeInputs(w, "100", "573.15");
        solve(w);
        QVERIFY(!text(w, "ResultText").isEmpty() && !text(w, "dataEntry2").isEmpty());
        QCOMPARE(list(w, "ListBoxPhaseX")->rowCount(), 2);
        QCOMPARE(list(w, "ListBoxPhaseY2")->rowCount(), 2);
    }

private slots:
    void init() { w = openWindow(); }
    void cleanup() { close(w); }

    // A run that leaves the equation of state's range (here a temperature of 1e-300 K with a
    // vapour fraction of 0) stops with a pressure that is not a number: "No solution", and no
    // list shows a last estimate. No cell of any run reads "nan" or "inf".
    void phaseListsShowNoFailureAsNumber()
    {
        const QRegularExpression failure(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
        int failed = 0;
        for (const MoleFractions& x : {fluid({{Species::H2O, 0.99}, {Species::CO2, 0.01}}),
                                       fluid({{Species::NaCl, 0.0331}, {Species::H2O, 0.9669}})}) {
            Gui::setFluid(x);
            for (const char* temperature : {"1e-300", "500"})
                for (const char* fraction : {"-0", "0.5"}) {
                    Gui::activate(w);
                    typeInputs(w, "12", temperature);
                    Gui::type(field(w, "dataEntry2"), "0.5");
                    Gui::type(field(w, "dataEntry3"), fraction);
                    click(button(w, "CalFirstApproach"));
                    click(button(w, "calculate"));
                    const bool noSolution = text(w, "ResultText") == NoSolution;
                    failed += noSolution;
                    for (const QString& name : StartLists + ResultLists) {
                        ListBox* l = list(w, name);
                        QVERIFY2(!noSolution || StartLists.contains(name) || l->rowCount() == 0, qPrintable(name));
                        for (int row = 0; row < l->rowCount(); ++row) {
                            const QString cell = l->cell(row, l->columnCount() - 1);
                            QVERIFY2(!cell.contains(failure), qPrintable(name + ": " + cell));
                        }
                    }
                }
        }
        QVERIFY(failed > 0);
    }

    void layoutAsBuilt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("container");
        const QString none;
        const QString r1 = "Rectangle1", fa = "FirstApproach";
        const QList<std::tuple<const char*, QRect, QString, QString>> table = {
            {"Rectangle1", {0, 0, 600, 835}, none, "content"},
            {"calculate", {20, 405, 100, 30}, "calculate", r1},
            {"MolarVolume", {20, 535, 155, 25}, "Molar Volume (cm\u00B3/mol)", r1},
            {"Compositions", {20, 605, 150, 25}, "Composition", r1},
            {"PhaseX1", {180, 475, 60, 20}, "Phase X", r1},
            {"PhaseY1", {390, 475, 60, 20}, "Phase Y", r1},
            {"FirstApproach", {20, 170, 560, 220}, "First Approach", r1},
            {"Pstart", {30, 195, 190, 25}, "Pressure", fa},
            {"dataEntry2", {265, 195, 100, 25}, "", fa},
            {"Composition", {30, 258, 100, 25}, "Composition", fa},
            {"PhaseX", {150, 258, 60, 25}, "Phase X", fa},
            {"PhaseY", {370, 258, 60, 25}, "Phase Y", fa},
            {"ListBoxPhaseX", {150, 283, 190, 80}, none, fa},
            {"ListBoxPhaseY", {370, 283, 190, 80}, none, fa},
            {"Dimension", {375, 195, 50, 25}, "MPa", fa},
            {"FracStart", {30, 225, 220, 25}, "Volume fraction of vapour phase", fa},
            {"dataEntry3", {265, 225, 100, 25}, "", fa},
            {"ResultPressure", {20, 440, 100, 25}, "Pressure", r1},
            {"Answer", {134, 440, 120, 25}, "", r1},
            {"Dimension2", {264, 440, 70, 25}, "MPa", r1},
            {"ListBoxVmX", {180, 535, 190, 25}, none, r1},
            {"ListBoxVmY", {390, 535, 190, 25}, none, r1},
            {"ListBoxPhaseX1", {180, 605, 190, 80}, none, r1},
            {"ListBoxPhaseY1", {390, 605, 190, 80}, none, r1},
            {"Fugacity", {20, 695, 150, 25}, "Fugacity (MPa)", r1},
            {"ListBoxPhaseX2", {180, 695, 190, 80}, none, r1},
            {"ListBoxPhaseY2", {390, 695, 190, 80}, none, r1},
            {"MolarVolume1", {20, 55, 100, 25}, "Molar Volume", r1},
            {"Temperature", {20, 95, 100, 25}, "Temperature", r1},
            {"GroupBox1", {365, 60, 85, 65}, "unit", r1},
            {"Celsius", {370, 100, 70, 20}, " \u02DACelsius", "GroupBox1"},
            {"dataEntry", {125, 55, 110, 25}, "", r1},
            {"dataEntry1", {125, 95, 110, 25}, "", r1},
            {"StaticText1", {245, 55, 80, 25}, "cm\u00B3/mol", r1},
            {"StaticText3", {245, 95, 80, 25}, "Kelvin", r1},
            {"ResultFraction", {20, 500, 150, 25}, "Volume Fraction", r1},
            {"ListBoxFracX", {180, 500, 190, 25}, none, r1},
            {"ListBoxFracY", {390, 500, 190, 25}, none, r1},
            {"CalFirstApproach", {205, 145, 170, 25}, "calculate first approach", r1},
            {"RoundRectangle1", {20, 790, 560, 25}, none, r1},
            {"ResultText", {30, 793, 540, 19}, "", "RoundRectangle1"},
            {"Density", {20, 570, 150, 25}, "Density (g/cm\u00B3)", r1},
            {"ListBoxDX", {180, 570, 190, 25}, none, r1},
            {"ListBoxDY", {390, 570, 190, 25}, none, r1},
            {"StaticText4", {240, 365, 325, 20}, "* The values in \"First Approach\" can be manually changed", r1},
            {"Clear", {530, 60, 50, 25}, "clear", r1},
            {"Homogen3", {20, 20, 520, 25}, "Bubble-point and dew-point equilibrium, defined by a bulk molar volume",
             r1},
            {"Kelvin", {370, 80, 70, 20}, " Kelvin", "GroupBox1"},
            {"ScrollBar1", {600, 0, 15, 685}, none, "content"},
        };
        for (const auto& [name, rect, text, container] : table)
            QTest::newRow(name) << QString::fromLatin1(name) << rect << text << container;
    }

    // Every control in its container, at its design place in the content, visible, with its
    // design text (the three "cm3" texts already rewritten by the first activation).
    void layoutAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        QFETCH(QString, container);
        QWidget* c = w->findChild<QWidget*>(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(c->parentWidget()->objectName(), container);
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
        QCOMPARE(w->windowTitle(), QStringLiteral("Liquid-Vapour Equilibrium"));
        QCOMPARE(w->centralWidget()->size(), QSize(615, 700));
        QVERIFY(radio(w, "Kelvin")->isChecked());
        QVERIFY(!radio(w, "Celsius")->isChecked());
        for (const char* name : {"dataEntry", "dataEntry1", "dataEntry2", "dataEntry3", "Answer", "ResultText"})
            QVERIFY2(text(w, name).isEmpty(), name);
        auto* bar = control<QScrollBar>(w, "ScrollBar1");
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->maximum(), 135);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 700);
        QVERIFY(!bar->hasTracking());
        QVERIFY(bar->focusPolicy() & Qt::TabFocus);
        for (const QString& name : StartLists + ResultLists) {
            ListBox* l = list(w, name);
            QCOMPARE(l->rowCount(), 0);
            QVERIFY(l->horizontalHeader()->isHidden());
            QCOMPARE(l->columnCount(), name.endsWith('1') || name.endsWith('2') || StartLists.contains(name) ? 2 : 1);
            QCOMPARE(l->font().italic(), l->columnCount() == 2);
        }
        // The footnote is the only label that breaks into lines.
        QVERIFY(control<QLabel>(w, "StaticText4")->wordWrap());
        QVERIFY(!control<QLabel>(w, "ResultText")->wordWrap());
        // The unit buttons are one exclusive pair.
        click(radio(w, "Celsius"));
        QVERIFY(radio(w, "Celsius")->isChecked() && !radio(w, "Kelvin")->isChecked());
        click(radio(w, "Kelvin"));
        QVERIFY(radio(w, "Kelvin")->isChecked() && !radio(w, "Celsius")->isChecked());
    }

    // The focusable controls are reached in design order; the unit pair and the first-approach
    // group take their turn where their group box stands, the scroll bar comes last.
    void focusOrder()
    {
        const QStringList expected = {"calculate", "dataEntry2", "ListBoxPhaseX", "ListBoxPhaseY", "dataEntry3",
                                      "ListBoxVmX", "ListBoxVmY", "ListBoxPhaseX1", "ListBoxPhaseY1",
                                      "ListBoxPhaseX2", "ListBoxPhaseY2", "Celsius", "Kelvin", "dataEntry",
                                      "dataEntry1", "ListBoxFracX", "ListBoxFracY", "CalFirstApproach", "ListBoxDX",
                                      "ListBoxDY", "Clear", "ScrollBar1"};
        QStringList order;
        QWidget* start = button(w, "calculate");
        QWidget* c = start;
        do {
            if (c->focusPolicy() & Qt::TabFocus && !c->objectName().isEmpty())
                order << c->objectName();
            c = c->nextInFocusChain();
        } while (c != start && order.size() < 2 * expected.size());
        QCOMPARE(order, expected);
    }

    // A second request returns the open window as it stands; a closed one comes back new.
    void singleInstance()
    {
        fillEverything();
        click(radio(w, "Celsius"));
        type(field(w, "dataEntry1"), "300");
        QCOMPARE(LiquidVapourEq::instance(), w);
        QCOMPARE(text(w, "dataEntry1"), QStringLiteral("300"));
        QVERIFY(radio(w, "Celsius")->isChecked());
        close(w);
        w = LiquidVapourEq::instance();
        QVERIFY(text(w, "dataEntry1").isEmpty() && text(w, "dataEntry").isEmpty());
        QVERIFY(radio(w, "Kelvin")->isChecked());
        QCOMPARE(text(w, "StaticText3"), QStringLiteral("Kelvin"));
    }

    // Return presses "calculate" wherever the focus is, never "calculate first approach".
    void returnPressesCalculate()
    {
        setFluid(pure(Species::H2O));
        typeInputs(w, "100", "473.15");
        click(button(w, "CalFirstApproach"));
        field(w, "dataEntry3")->setFocus();
        const QString start = text(w, "dataEntry2");
        pressReturn(w);
        QVERIFY(text(w, "ResultText").startsWith(QStringLiteral("Solution after ")));
        QCOMPARE(text(w, "dataEntry2"), start);
        // Typing in the first-approach fields changes nothing else.
        type(field(w, "dataEntry2"), "5");
        type(field(w, "dataEntry3"), "0.3");
        QVERIFY(text(w, "ResultText").startsWith(QStringLiteral("Solution after ")));
        QCOMPARE(list(w, "ListBoxPhaseX")->rowCount(), 1);
    }

    void resets_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("molar volume typed") << "dataEntry";
        QTest::newRow("temperature typed") << "dataEntry1";
        QTest::newRow("Celsius") << "Celsius";
        QTest::newRow("Kelvin") << "Kelvin";
        QTest::newRow("clear") << "Clear";
    }

    // Every change of an input empties the first approach and the results, whichever input it
    // is; the other inputs, the unit and the shared state stay.
    void resets()
    {
        QFETCH(QString, action);
        fillEverything();
        const MoleFractions x = Globals::xgas, y = Globals::ygas;
        const auto K = Globals::K_liq_vap;
        const double T = Globals::TempKelvin, P = Globals::PresMPa;

        if (action.startsWith("dataEntry"))
            QTest::keyClick(field(w, action.toLatin1().constData()), Qt::Key_5);
        else if (action == "Clear")
            click(button(w, "Clear"));
        else
            click(radio(w, action.toLatin1().constData()));

        QVERIFY(everythingEmpty(w));
        QCOMPARE(text(w, "dataEntry"), action == "Clear" ? QString() : action == "dataEntry" ? "1005" : "100");
        QCOMPARE(text(w, "dataEntry1"), action == "Clear" ? QString() : action == "dataEntry1" ? "573.155" : "573.15");
        QCOMPARE(radio(w, "Celsius")->isChecked(), action == "Celsius");
        QCOMPARE(text(w, "StaticText3"), action == "Celsius" ? Units::Celsius : Units::Kelvin);
        QCOMPARE(Globals::xgas, x);
        QCOMPARE(Globals::ygas, y);
        QCOMPARE(Globals::K_liq_vap, K);
        QCOMPARE(Globals::TempKelvin, T);
        QCOMPARE(Globals::PresMPa, P);
    }

    // The unit only relabels the temperature field: the number stays, and the next first
    // approach reads it in the unit then chosen.
    void unitSwitch()
    {
        setFluid(pure(Species::H2O));
        typeInputs(w, "100", "300");
        click(radio(w, "Celsius"));
        QCOMPARE(text(w, "dataEntry1"), QStringLiteral("300"));
        QCOMPARE(text(w, "StaticText3"), QStringLiteral("\u02DACelsius"));
        click(button(w, "CalFirstApproach"));
        QCOMPARE(Globals::TempKelvin, 300 + 273.15);
        click(radio(w, "Kelvin"));
        QCOMPARE(text(w, "StaticText3"), QStringLiteral("Kelvin"));
        QVERIFY(everythingEmpty(w));
        click(button(w, "CalFirstApproach"));
        QCOMPARE(Globals::TempKelvin, 300.0);
        // Pressing the selected button again empties the first approach again.
        click(radio(w, "Kelvin"));
        QVERIFY(radio(w, "Kelvin")->isChecked());
        QVERIFY(everythingEmpty(w));
    }

    // Activation rewrites the unit texts and nothing else.
    void activation()
    {
        fillEverything();
        for (QLabel* l : {control<QLabel>(w, "StaticText1"), control<QLabel>(w, "MolarVolume"),
                          control<QLabel>(w, "Density")})
            l->setText(l->text().replace(QChar(0x00B3), QLatin1Char('3')));
        const QString answer = text(w, "Answer"), line = text(w, "ResultText"), start = text(w, "dataEntry2");
        activate(w);
        QCOMPARE(text(w, "StaticText1"), QStringLiteral("cm\u00B3/mol"));
        QCOMPARE(text(w, "MolarVolume"), QStringLiteral("Molar Volume (cm\u00B3/mol)"));
        QCOMPARE(text(w, "Density"), QStringLiteral("Density (g/cm\u00B3)"));
        QCOMPARE(text(w, "Answer"), answer);
        QCOMPARE(text(w, "ResultText"), line);
        QCOMPARE(text(w, "dataEntry2"), start);
        QCOMPARE(list(w, "ListBoxPhaseY1")->rowCount(), 2);
    }

    void resizing_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("maximum");
        QTest::newRow("design") << 700 << 685 << 135;
        QTest::newRow("lowest") << 400 << 385 << 435;
        QTest::newRow("highest") << 835 << 820 << 0;
        QTest::newRow("below the limit") << 300 << 385 << 435;
        QTest::newRow("above the limit") << 1000 << 820 << 0;
    }

    // Only the height changes, within 400 to 835; the scroll bar spans the window and scrolls
    // what the window does not show.
    void resizing()
    {
        QFETCH(int, height);
        QFETCH(int, barHeight);
        QFETCH(int, maximum);
        const int width = w->width();
        resizeContent(w, 500, TallestContent);
        resizeContent(w, height, TallestContent);
        QCOMPARE(w->width(), width);
        QCOMPARE(w->centralWidget()->width(), 615);
        auto* bar = control<QScrollBar>(w, "ScrollBar1");
        QCOMPARE(bar->height(), barHeight);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->pos(), QPoint(600, 0));
    }

    // Scrolling moves the content up by the value; the scroll bar stays.
    void scrolling()
    {
        auto* bar = control<QScrollBar>(w, "ScrollBar1");
        QWidget* content = w->findChild<QWidget*>("Rectangle1");
        auto* message = control<QLabel>(w, "ResultText");
        const QPoint before = message->mapTo(w->centralWidget(), QPoint(0, 0));
        bar->setValue(100);
        QCOMPARE(content->pos(), QPoint(0, -100));
        QCOMPARE(message->mapTo(w->centralWidget(), QPoint(0, 0)), before - QPoint(0, 100));
        QCOMPARE(bar->pos(), QPoint(600, 0));
        // At the maximum the bottom of the content meets the bottom of the window.
        bar->setValue(bar->maximum());
        QCOMPARE(content->geometry().bottom() + 1, contentHeight(w));
        bar->setValue(0);
        QCOMPARE(content->pos(), QPoint(0, 0));
    }

    // The start pressure is the mean of Raoult's bubble-point and dew-point estimates, the
    // start compositions those of an ideal flash with Wilson's coefficients at half vapour.
    void firstApproach()
    {
        const double T = 450;
        const double z[3] = {0.8, 0.15, 0.05};
        setFluid(fluid({{Species::H2O, z[0]}, {Species::CO2, z[1]}, {Species::CH4, z[2]}}));
        typeInputs(w, "", "450");
        type(field(w, "dataEntry3"), "0.9");
        click(button(w, "CalFirstApproach"));

        QCOMPARE(Globals::TempKelvin, T);
        const double psat[3] = {Globals::SaturationPressure(1, T), Globals::SaturationPressure(2, T),
                                Globals::SaturationPressure(3, T)};
        const double bubble = z[0] * psat[0] + z[1] * psat[1] + z[2] * psat[2];
        const double dew = 1 / (z[0] / psat[0] + z[1] / psat[1] + z[2] / psat[2]);
        const double P0 = (bubble + dew) / 2;
        QVERIFY(near(Globals::PresMPa, P0, 1e-12));
        QCOMPARE(text(w, "dataEntry2"), numberText(Globals::PresMPa));
        QCOMPARE(text(w, "dataEntry3"), QStringLiteral("0.5"));

        const double K[3] = {wilson(647.096, 22.064, 0.3449, T, P0), wilson(304.128, 7.3773, 0.2276, T, P0),
                             wilson(190.564, 4.5922, 0.0115, T, P0)};
        double x[3], y[3], Sx = 0, Sy = 0;
        for (int i = 0; i < 3; ++i) {
            x[i] = z[i] / (1 + 0.5 * (K[i] - 1));
            y[i] = K[i] * x[i];
            Sx += x[i];
            Sy += y[i];
        }
        const QStringList species = {"H2O", "CO2", "CH4"};
        QCOMPARE(names(w, "ListBoxPhaseX"), species);
        QCOMPARE(names(w, "ListBoxPhaseY"), species);
        const MoleFractions shownX = listed(w, "ListBoxPhaseX"), shownY = listed(w, "ListBoxPhaseY");
        for (int i = 0; i < 3; ++i) {
            const std::size_t k = static_cast<std::size_t>(i + 1);
            QVERIFY(near(Globals::K_liq_vap[k], K[i], 1e-12));
            QVERIFY(near(Globals::xgas[k], x[i] / Sx, 1e-12));
            QVERIFY(near(Globals::ygas[k], y[i] / Sy, 1e-12));
            QVERIFY(near(shownX[k], x[i] / Sx, 1e-6));
            QVERIFY(near(shownY[k], y[i] / Sy, 1e-6));
        }
        // Absent species are written as 0 in both phases.
        for (std::size_t k : {0u, 4u, 14u})
            QVERIFY(Globals::xgas[k] == 0 && Globals::ygas[k] == 0);
    }

    void firstApproachCases_data()
    {
        QTest::addColumn<MoleFractions>("z");
        QTest::addColumn<double>("salinity");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("water and CO2") << fluid({{Species::H2O, 0.7}, {Species::CO2, 0.3}}) << 0.0
                                       << QStringList{"H2O", "CO2"};
        QTest::newRow("brine and CO2") << fluid({{Species::NaCl, 0.03}, {Species::H2O, 0.87}, {Species::CO2, 0.1}})
                                       << 9.3 << QStringList{"NaCl", "H2O", "CO2"};
        QTest::newRow("negative fraction") << fluid({{Species::H2O, 1.1}, {Species::N2, -0.1}}) << 0.0
                                           << QStringList{"H2O", "N2"};
        QTest::newRow("no species") << MoleFractions{} << 0.0 << QStringList{};
    }

    // One row per species of the bulk fluid, the same in both lists; each phase sums to 1
    // (nothing to sum without species), a negative share drops to 0. The first approach
    // empties the results of an earlier calculation, and pressed twice gives the same rows.
    void firstApproachCases()
    {
        QFETCH(MoleFractions, z);
        QFETCH(double, salinity);
        QFETCH(QStringList, rows);
        setFluid(fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        typeInputs(w, "100", "500");
        solve(w);
        setFluid(z, salinity);
        click(button(w, "CalFirstApproach"));
        click(button(w, "CalFirstApproach"));
        QCOMPARE(names(w, "ListBoxPhaseX"), rows);
        QCOMPARE(names(w, "ListBoxPhaseY"), rows);
        for (const MoleFractions* phase : {&Globals::xgas, &Globals::ygas}) {
            double sum = 0;
            for (double v : *phase) {
                QVERIFY(std::isfinite(v) && v >= 0);
                sum += v;
            }
            QVERIFY(std::fabs(sum - (rows.isEmpty() ? 0 : 1)) < 1e-12);
        }
        if (rows.contains("N2")) {
            QCOMPARE(Globals::xgas[4], 0.0);
            QCOMPARE(list(w, "ListBoxPhaseY")->cell(1, 1), QStringLiteral("0"));
        }
        if (rows.isEmpty()) {
            QCOMPARE(text(w, "dataEntry2"), QStringLiteral("0"));
            for (double K : Globals::K_liq_vap)
                QCOMPARE(K, 1.0);
        }
        for (const QString& name : ResultLists)
            QCOMPARE(list(w, name)->rowCount(), 0);
        QVERIFY(text(w, "Answer").isEmpty() && text(w, "ResultText").isEmpty());
    }

    void firstApproachNotMade_data()
    {
        QTest::addColumn<QString>("temperature");
        // The straight-line vapour pressure of C3H8 overflows to Inf and -Inf.
        QTest::newRow("1e308 K") << "1e308";
        QTest::newRow("-1e308 K") << "-1e308";
    }

    // A start pressure that is not a finite number makes no first approach: its fields and
    // lists are emptied, nothing of it is stored, and "calculate" finds no solution.
    void firstApproachNotMade()
    {
        QFETCH(QString, temperature);
        // Water's vapour pressure stays finite at these temperatures: a first approach is made.
        setFluid(pure(Species::H2O));
        typeInputs(w, "100", temperature);
        click(button(w, "CalFirstApproach"));
        QVERIFY(std::isfinite(numberValue(text(w, "dataEntry2"))));
        QCOMPARE(list(w, "ListBoxPhaseX")->rowCount(), 1);
        const StoredFirstApproach stored;

        // A fluid with C3H8, accepted in the composition window, which resets nothing here.
        setFluid(fluid({{Species::H2O, 0.9}, {Species::C3H8, 0.1}}));
        click(button(w, "CalFirstApproach"));
        QVERIFY(everythingEmpty(w));
        QVERIFY(stored.unchanged());
        click(button(w, "calculate"));
        QVERIFY(showsNoResult(w, StartLists + ResultLists));
    }

    void editStartComposition_data()
    {
        editColumns();
        QTest::newRow("X, CO2 by its name") << "ListBoxPhaseX" << 2 << 0 << "0.25" << 2 << 0.25;
        QTest::newRow("X, NaCl negative") << "ListBoxPhaseX" << 0 << 1 << "-0.25" << 0 << -0.25;
        QTest::newRow("Y, nC4H10 above 1") << "ListBoxPhaseY" << 4 << 1 << "1.5" << 14 << 1.5;
        QTest::newRow("Y, not a number") << "ListBoxPhaseY" << 3 << 1 << "abc" << 4 << 0.0;
        QTest::newRow("Y, emptied") << "ListBoxPhaseY" << 1 << 1 << "" << 1 << 0.0;
    }

    // A click anywhere in a row opens its value cell; what is typed is stored at once in that
    // species' entry of the phase, and nothing else changes.
    void editStartComposition()
    {
        QFETCH(QString, listName);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, species);
        QFETCH(double, stored);
        setFluid(fluid({{Species::NaCl, 0.05}, {Species::H2O, 0.6}, {Species::CO2, 0.2}, {Species::N2, 0.05},
                        {Species::nC4H10, 0.1}}),
                 7.5);
        typeInputs(w, "100", "500");
        click(button(w, "CalFirstApproach"));
        ListBox* l = list(w, listName);
        QVERIFY(!(l->item(row, 1)->flags() & Qt::ItemIsEditable));
        const bool phaseX = listName == "ListBoxPhaseX";
        const MoleFractions before = phaseX ? Globals::xgas : Globals::ygas;
        const MoleFractions other = phaseX ? Globals::ygas : Globals::xgas;
        const MoleFractions otherRows = listed(w, phaseX ? "ListBoxPhaseY" : "ListBoxPhaseX");
        const auto K = Globals::K_liq_vap;
        const QString start2 = text(w, "dataEntry2"), start3 = text(w, "dataEntry3");

        QVERIFY(editCell(l, row, column, typed));

        MoleFractions expected = before;
        expected[static_cast<std::size_t>(species)] = stored;
        QCOMPARE(phaseX ? Globals::xgas : Globals::ygas, expected);
        QCOMPARE(phaseX ? Globals::ygas : Globals::xgas, other);
        QCOMPARE(l->cell(row, 1), typed);
        QCOMPARE(listed(w, phaseX ? "ListBoxPhaseY" : "ListBoxPhaseX"), otherRows);
        QCOMPARE(Globals::K_liq_vap, K);
        QCOMPARE(text(w, "dataEntry2"), start2);
        QCOMPARE(text(w, "dataEntry3"), start3);
        QVERIFY(!(l->item(row, 0)->flags() & Qt::ItemIsEditable));
        // The next first approach lists plain rows again.
        click(button(w, "CalFirstApproach"));
        QVERIFY(!(l->item(row, 1)->flags() & Qt::ItemIsEditable));
    }

    // A click alone stores nothing: the shared compositions keep their full precision rather
    // than the 7 digits the cell shows.
    void clickAloneStoresNothing()
    {
        setFluid(fluid({{Species::H2O, 0.7}, {Species::CO2, 0.2}, {Species::CH4, 0.1}}));
        typeInputs(w, "100", "450");
        click(button(w, "CalFirstApproach"));
        const MoleFractions x = Globals::xgas;
        ListBox* l = list(w, "ListBoxPhaseX");
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1, 0)).center());
        QVERIFY(l->indexWidget(l->model()->index(1, 1)));
        QTest::keyClick(l->indexWidget(l->model()->index(1, 1)), Qt::Key_Tab);
        QCOMPARE(Globals::xgas, x);
    }
};

QTEST_MAIN(TestLiquidVapour)
#include "test_liquid_vapour.moc"
