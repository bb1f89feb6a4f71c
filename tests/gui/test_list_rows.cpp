// Lists whose rows a user can read, in the real windows: each row a line of its font tall plus
// a small margin, so that an 80 px species list shows three whole rows, a one-row list of
// 25 px its value unclipped and a taller list as many whole rows as fit; and the literature
// reference of the chemical-potential window readable beside its picture.
#include "PhaseEquilibriumTestSupport.h"

#include "windows/homogenization/BubbleDewPoint.h"
#include "windows/liquid_vapour/LiquidVapourEq.h"
#include "windows/properties/ChemPotWindow.h"
#include "windows/properties/FugacityWindow.h"
#include "windows/state/Isochore.h"

#include <QFontMetrics>
#include <QLabel>

using namespace Gui;
using namespace PhaseEquilibrium::Test;

namespace {

// Why the rows of a list cannot be read whole, or an empty text: every row must be as tall as
// a line of the list's font plus a margin, at least one row must fit the visible area, and
// `wholeRows` (when not 0) whole rows must fit it.
QString unreadable(ListBox* l, int wholeRows = 0)
{
    if (l->rowCount() == 0)
        return l->objectName() + QStringLiteral(": no rows");
    const int line = QFontMetrics(l->font()).height();
    const int visible = l->viewport()->height();
    for (int r = 0; r < l->rowCount(); ++r) {
        const int h = l->rowHeight(r);
        if (h < line + 2 || h > visible || (wholeRows && visible / h != wholeRows))
            return QStringLiteral("%1 row %2: %3 px high for a %4 px line in %5 px")
                .arg(l->objectName())
                .arg(r)
                .arg(h)
                .arg(line)
                .arg(visible);
    }
    return {};
}

const MoleFractions FourSpecies = fluid({{Species::H2O, 0.85}, {Species::CO2, 0.05}, {Species::CH4, 0.05}, {Species::N2, 0.05}});

const QStringList ValueLists = {"ListBoxVmX", "ListBoxVmY", "ListBoxDX", "ListBoxDY"};
const QStringList SpeciesResults = {"ListBoxPhaseX1", "ListBoxPhaseY1", "ListBoxPhaseX2", "ListBoxPhaseY2"};

}  // namespace

class TestListRows : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Globals::initialise();
        Globals::MolecularMasses();
    }
    void cleanup() { closeAll(); }

    // The first approach of four species fills the 80 px lists past their height: three whole
    // rows show and the fourth is reached by scrolling. A solved state fills the 25 px value
    // lists and the species results.
    void phaseEquilibriumLists_data()
    {
        QTest::addColumn<bool>("homogenization");
        QTest::newRow("liquid-vapour") << false;
        QTest::newRow("homogenization") << true;
    }

    void phaseEquilibriumLists()
    {
        QFETCH(bool, homogenization);
        QWidget* w = homogenization ? static_cast<QWidget*>(BubbleDewPoint::instance()) : LiquidVapourEq::instance();
        activate(w);
        const char* firstApproach = homogenization ? "FirstApproach" : "CalFirstApproach";
        setFluid(FourSpecies);
        if (homogenization) {
            type(field(w, "dataEntryTh"), "573.15");
            click(control<QAbstractButton>(w, "Liquid1"));
        } else {
            type(field(w, "dataEntry"), "100");
            type(field(w, "dataEntry1"), "573.15");
        }
        click(button(w, firstApproach));
        for (const char* name : {"ListBoxPhaseX", "ListBoxPhaseY"}) {
            QCOMPARE(list(w, name)->rowCount(), 4);
            QVERIFY2(unreadable(list(w, name), 3).isEmpty(), qPrintable(unreadable(list(w, name), 3)));
        }

        // Solved: pure water (homogenization), water with CO2 (liquid-vapour).
        setFluid(homogenization ? pure(Species::H2O) : fluid({{Species::H2O, 0.9}, {Species::CO2, 0.1}}));
        click(button(w, firstApproach));
        click(button(w, "calculate"));
        QVERIFY2(text(w, "ResultText").startsWith("Solution after "), qPrintable(text(w, "ResultText")));
        QStringList filled = ValueLists + SpeciesResults;
        if (!homogenization)
            filled << "ListBoxFracX" << "ListBoxFracY";
        for (const QString& name : filled)
            QVERIFY2(unreadable(list(w, name)).isEmpty(), qPrintable(unreadable(list(w, name))));
    }

    // The columns of every list fill its width: no strip of background with a grid line inside
    // the right edge.
    void columnsFillTheList()
    {
        const QList<QWidget*> windows = {BubbleDewPoint::instance(), LiquidVapourEq::instance(), ChemPotWindow::instance(),
                                         FugacityWindow::instance(), Isochore::instance()};
        int lists = 0;
        for (QWidget* w : windows) {
            activate(w);
            for (ListBox* l : w->findChildren<ListBox*>()) {
                int sum = 0;
                for (int c = 0; c < l->columnCount(); ++c)
                    sum += l->columnWidth(c);
                QVERIFY2(sum == l->viewport()->width(),
                         qPrintable(QStringLiteral("%1: columns %2 px in %3 px").arg(l->objectName()).arg(sum).arg(l->viewport()->width())));
                ++lists;
            }
        }
        QVERIFY(lists > 20);
    }

    // The lists with a header row: the isochore table (12 px), the chemical potentials and the
    // fugacities.
    void listsWithHeadings()
    {
        setFluid(FourSpecies);
        Globals::MolarVolumes[0] = 30;
        Isochore* isochore = Isochore::instance();
        activate(isochore);
        type(isochore->minimum, "0");
        type(isochore->maximum, "100");
        type(isochore->interval, "10");
        click(isochore->calculate);
        QVERIFY2(unreadable(isochore->ListBox1).isEmpty(), qPrintable(unreadable(isochore->ListBox1)));

        for (QWidget* w : {static_cast<QWidget*>(ChemPotWindow::instance()), static_cast<QWidget*>(FugacityWindow::instance())}) {
            activate(w);
            type(field(w, "dataEntry"), "10");
            type(field(w, "dataEntry1"), "573.15");
            click(button(w, "calculate"));
            clickIndicator(radio(w, "Choice0"));
            QVERIFY2(unreadable(list(w, "ListBox1")).isEmpty(), qPrintable(unreadable(list(w, "ListBox1"))));
        }
    }

    // "see Prausnitz et al. (1986)" stands beside the formula picture: the whole text fits the
    // label and no part of it lies under the picture.
    void chemicalPotentialReferenceReadable()
    {
        ChemPotWindow* w = ChemPotWindow::instance();
        activate(w);
        auto* reference = control<QLabel>(w, "StaticText12");
        QCOMPARE(reference->text(), QStringLiteral("see Prausnitz et al. (1986)"));
        const QRect textRect = reference->fontMetrics().boundingRect(reference->contentsRect(), int(reference->alignment()),
                                                                     reference->text());
        QVERIFY(reference->contentsRect().contains(textRect));
        QWidget* parent = reference->parentWidget();
        for (int x = textRect.left(); x <= textRect.right(); ++x)
            for (int y = textRect.top(); y <= textRect.bottom(); ++y) {
                const QPoint p = reference->mapTo(parent, QPoint(x, y));
                QVERIFY2(parent->childAt(p) == reference,
                         qPrintable(QStringLiteral("(%1, %2) covered by %3").arg(x).arg(y).arg(parent->childAt(p)->objectName())));
            }
    }
};

QTEST_MAIN(TestListRows)
#include "test_list_rows.moc"
