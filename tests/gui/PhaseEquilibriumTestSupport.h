#pragma once
// What the tests of the two phase-equilibrium windows (homogenization and liquid-vapour)
// share: bulk fluids by their parts, the controls by name, the species lists read back and
// edited as a user does, the window resized, and the checks written out from the model.
#include "GuiTestSupport.h"

#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace PhaseEquilibrium::Test {

inline const QString NoSolution = QStringLiteral("No solution, adjust First Approach and try again");

inline MoleFractions fluid(std::initializer_list<std::pair<Species, double>> parts)
{
    MoleFractions x{};
    for (auto [species, fraction] : parts)
        x[Globals::index(species)] = fraction;
    return x;
}

inline ListBox* list(QWidget* window, const char* name) { return Gui::control<ListBox>(window, name); }
inline ListBox* list(QWidget* window, const QString& name) { return list(window, name.toLatin1().constData()); }
inline QLineEdit* field(QWidget* window, const char* name) { return Gui::control<QLineEdit>(window, name); }
inline QPushButton* button(QWidget* window, const char* name) { return Gui::control<QPushButton>(window, name); }
inline QRadioButton* radio(QWidget* window, const char* name) { return Gui::control<QRadioButton>(window, name); }

// The species names of a two-column list, in its row order.
inline QStringList names(QWidget* window, const char* name)
{
    QStringList result;
    ListBox* l = list(window, name);
    for (int r = 0; r < l->rowCount(); ++r)
        result << l->cell(r, 0);
    return result;
}

// The values of a two-column list as a composition vector (species without a row: 0).
inline MoleFractions listed(QWidget* window, const char* name)
{
    MoleFractions x{};
    ListBox* l = list(window, name);
    for (int r = 0; r < l->rowCount(); ++r)
        for (std::size_t i = 0; i < Globals::SpeciesCount; ++i)
            if (l->cell(r, 0) == QLatin1String(Globals::SpeciesNames[i].data()))
                x[i] = numberValue(l->cell(r, 1));
    return x;
}

// What a window shows after "No solution": the failure text, no value found and no row in
// any of the lists named (no last estimate).
inline bool showsNoResult(QWidget* window, const QStringList& lists)
{
    if (Gui::text(window, "ResultText") != NoSolution || Gui::text(window, "Answer") != QLatin1String("-"))
        return false;
    return std::all_of(lists.begin(), lists.end(), [&](const QString& name) { return list(window, name)->rowCount() == 0; });
}

// What a first approach leaves in the shared state, taken when built; unchanged() tells
// whether a later first approach stored nothing.
struct StoredFirstApproach {
    double T = Globals::TempKelvin, P = Globals::PresMPa;
    Globals::SpeciesArray K = Globals::K_liq_vap;
    MoleFractions x = Globals::xgas, y = Globals::ygas;
    bool unchanged() const
    {
        return T == Globals::TempKelvin && P == Globals::PresMPa && K == Globals::K_liq_vap && x == Globals::xgas
            && y == Globals::ygas;
    }
};

// Clicks a cell of a first-approach list, types into the value cell that the click opens and
// leaves the cell with Tab (an empty text deletes what the cell held). False when no editor
// opened.
inline bool editCell(ListBox* l, int row, int column, const QString& text)
{
    l->scrollToItem(l->item(row, column));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row, column)).center());
    auto* editor = qobject_cast<QLineEdit*>(l->indexWidget(l->model()->index(row, 1)));
    if (!editor)
        return false;
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// The columns of a test that edits a start composition: the list, the row and column clicked,
// the text typed, and the species index and the fraction it should store.
inline void editColumns()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("species");
    QTest::addColumn<double>("stored");
}

// The height of the window's content area (below the menu bar).
inline int contentHeight(QMainWindow* w) { return w->centralWidget()->height(); }

// Resizes the window so that its content area is height tall, and waits until the content
// area is as tall as the window allows: between 400 and tallest.
inline void resizeContent(QMainWindow* w, int height, int tallest)
{
    w->resize(w->width(), height + w->height() - contentHeight(w));
    QTRY_COMPARE(contentHeight(w), std::clamp(height, 400, tallest));
}

// Wilson's estimate of the distribution coefficient, written out from its definition with
// the species constants (Tc K, Pc MPa, acentric factor).
inline double wilson(double Tc, double Pc, double omega, double T, double P)
{
    return Pc / P * std::exp(5.373 * (1 + omega) * (1 - Tc / T));
}

// Smallest and largest real molar volume of x at salinity w and (T, P), from the cubic's roots.
inline std::pair<double, double> liquidAndVapourRoots(const MoleFractions& x, double w, double T, double P)
{
    const CubicRoots roots = Globals::Volume(x, w, T, P);
    double smallest = INFINITY, largest = -INFINITY;
    for (int k = 0; k < 3; ++k)
        if (roots[1][k] == 0) {
            smallest = std::min(smallest, roots[0][k]);
            largest = std::max(largest, roots[0][k]);
        }
    return {smallest, largest};
}

} // namespace PhaseEquilibrium::Test
