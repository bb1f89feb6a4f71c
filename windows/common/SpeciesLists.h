#pragma once
// The list boxes of the phase-equilibrium windows (homogenization and liquid-vapour): two-column
// lists of one value per species of the bulk fluid (name, value) and one-row lists of a single
// value, and the hand editing of a phase composition in a species list.
#include "model/Globals.h"
#include "windows/common/ListBox.h"

#include <QRect>
#include <QString>

namespace SpeciesLists {

// How the cells of a list are ruled: the full grid of the table, or the lighter look of the
// homogenization window (a rule between the columns of a species list, none in a value list).
enum class Grid { Cells, Light };

// Species name and value, 40 % and 60 % of the width, italic, a vertical scroll bar only
// while the rows do not fit, no header row.
ListBox* speciesList(QWidget* parent, const char* name, QRect rect, Grid grid = Grid::Cells);
// One value, one row high, no scroll bars, no header row.
ListBox* valueList(QWidget* parent, const char* name, QRect rect, Grid grid = Grid::Cells);

// Replaces the rows of a one-value list by one row holding text.
void showValue(ListBox* list, const QString& text);
// showValue of a computed number: "-" where it is not a finite number.
void showResult(ListBox* list, double value);
// One row per species of the bulk fluid Globals::fraction (a fraction of 0 or not a number
// gets none), in species order: name, value. Written without the list's change signal, so
// that only the user's edits reach a change handler.
void showSpecies(ListBox* list, const Globals::SpeciesArray& values);
// showSpecies for computed values: a value that is not a finite number (an iteration that
// ran out of the equation of state's range) is no result and shows "-".
void showResults(ListBox* list, const Globals::SpeciesArray& values);

// Makes the value cell of a clicked row editable and opens its editor, whichever cell of the
// row was clicked.
void openValueCell(ListBox* list, int row);
// Stores the number typed in the value cell of a row in the entry of the row's species.
void storeFraction(const ListBox* list, int row, MoleFractions& phase);

// The density of x at V, or "-" where V is not a positive molar volume.
QString densityOf(const MoleFractions& x, double V);

} // namespace SpeciesLists
