#pragma once
// What the tests of the liquid-vapour window share: a fresh window over a fresh shared state,
// bulk fluids by their parts, the controls by name and the lists read back.
#include "GuiTestSupport.h"

#include "windows/liquid_vapour/LiquidVapourEq.h"

#include <QPushButton>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace LiquidVapour::Test {

inline const QString NoSolution = QStringLiteral("No solution, adjust First Approach and try again");
inline const QString Trivial = QStringLiteral("Possible trivial solution, optional: adjust First Approach and try again");
inline const QString FractionText = QStringLiteral("The fractions must have a number between 0 and 1");

// The twelve lists emptied by every reset: the first-approach compositions and the results.
inline const QStringList StartLists = {"ListBoxPhaseX", "ListBoxPhaseY"};
inline const QStringList ResultLists = {"ListBoxFracX", "ListBoxFracY", "ListBoxVmX", "ListBoxVmY",
                                        "ListBoxDX", "ListBoxDY", "ListBoxPhaseX1", "ListBoxPhaseY1",
                                        "ListBoxPhaseX2", "ListBoxPhaseY2"};

inline LiquidVapourEq* openWindow()
{
    Globals::initialise();
    Globals::MolecularMasses();
    LiquidVapourEq* window = LiquidVapourEq::instance();
    Gui::activate(window);
    return window;
}

inline MoleFractions fluid(std::initializer_list<std::pair<Species, double>> parts)
{
    MoleFractions x{};
    for (auto [species, fraction] : parts)
        x[Globals::index(species)] = fraction;
    return x;
}

inline ListBox* list(QWidget* window, const QString& name)
{
    return Gui::control<ListBox>(window, name.toLatin1().constData());
}
inline QLineEdit* field(QWidget* window, const char* name) { return Gui::control<QLineEdit>(window, name); }
inline QPushButton* button(QWidget* window, const char* name) { return Gui::control<QPushButton>(window, name); }
inline QRadioButton* radio(QWidget* window, const char* name) { return Gui::control<QRadioButton>(window, name); }

// The value of a one-row list.
inline double value(QWidget* window, const char* name) { return numberValue(list(window, name)->cell(0, 0)); }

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

// Types the inputs as the user does: bulk molar volume, temperature (in the selected unit).
inline void typeInputs(QWidget* window, const QString& volume, const QString& temperature)
{
    Gui::type(field(window, "dataEntry"), volume);
    Gui::type(field(window, "dataEntry1"), temperature);
}

// "calculate first approach", then "calculate".
inline void solve(QWidget* window)
{
    Gui::click(button(window, "CalFirstApproach"));
    Gui::click(button(window, "calculate"));
}

// Clicks a cell of a first-approach list, types into the value cell that the click opens and
// leaves the cell with Tab. False when no editor opened.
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

inline bool near(double a, double b, double relative) { return std::fabs(a - b) <= relative * std::fabs(b); }

} // namespace LiquidVapour::Test
