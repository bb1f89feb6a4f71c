/*
 * Builds the two-column species lists and the one-row value lists, fills them from per-species
 * arrays, and carries a typed value back into a phase composition. Rows are keyed by species name:
 * storeFraction finds the species again by comparing a row's first cell with nameOf for each
 * index, so listing and storing depend on the same name text. Only species with a non-zero,
 * non-NaN bulk fraction get a row, so row numbers do not match species indices.
 */
#include "windows/common/SpeciesLists.h"

#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"
#include "windows/common/RootCaption.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <cmath>

namespace SpeciesLists {

namespace {

QString nameOf(std::size_t species)
{
    const std::string_view name = Globals::SpeciesNames[species];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void listSpecies(ListBox* list, const Globals::SpeciesArray& values, bool resultsOnly)
{
    // Blocks the list's signals while the rows are removed and refilled, so no handler sees these
    // changes made by the code.
    const QSignalBlocker quiet(list);
    list->removeAllRows();
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        const double z = Globals::fraction[i];
        // The test !(z < 0 || z > 0) is true for 0, -0 and NaN, so a species that is absent, or
        // whose fraction is NaN, gets no row.
        if (!(z < 0 || z > 0))
            continue;
        const int row = list->addRow(nameOf(i));
        // showSpecies prints every value as given; showResults prints "-" for a non-finite value,
        // such as NaN or infinity.
        const bool shown = !resultsOnly || std::isfinite(values[i]);
        list->setCell(row, 1, shown ? numberText(values[i]) : QStringLiteral("-"));
    }
}

} // namespace

ListBox* speciesList(QWidget* parent, const char* name, QRect rect, Grid grid)
{
    auto* list = new ListBox(parent, name, rect, {40, 60}, Controls::font(Controls::italic()));
    list->horizontalHeader()->hide();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (grid == Grid::Light)
        list->setVerticalGridLines();
    return list;
}

ListBox* valueList(QWidget* parent, const char* name, QRect rect, Grid grid)
{
    auto* list = new ListBox(parent, name, rect, {100}, Controls::font({}));
    list->horizontalHeader()->hide();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (grid == Grid::Light)
        list->setShowGrid(false);
    return list;
}

void showValue(ListBox* list, const QString& text)
{
    // After this call the list holds exactly one row; any earlier rows are dropped.
    list->removeAllRows();
    list->addRow(text);
}

void showResult(ListBox* list, double value)
{
    showValue(list, std::isfinite(value) ? numberText(value) : QStringLiteral("-"));
}

void showSpecies(ListBox* list, const Globals::SpeciesArray& values)
{
    listSpecies(list, values, false);
}

void showResults(ListBox* list, const Globals::SpeciesArray& values)
{
    listSpecies(list, values, true);
}

void openValueCell(ListBox* list, int row)
{
    QTableWidgetItem* value = list->item(row, 1);
    if (!value)
        return;
    {
        // A change of flags reports the cell as changed; that is no edit, and storing the
        // shown text would cut the phase's fraction to the 7 digits on screen.
        const QSignalBlocker quiet(list);
        value->setFlags(value->flags() | Qt::ItemIsEditable);
    }
    list->editItem(value);
}

void storeFraction(const ListBox* list, int row, MoleFractions& phase)
{
    const QString name = list->cell(row, 0);
    // Searches all species by name, and the first match is used. A name that matches none leaves
    // phase unchanged.
    for (std::size_t i = 0; i < Globals::SpeciesCount; ++i) {
        if (name == nameOf(i)) {
            phase[i] = numberValue(list->cell(row, 1));
            return;
        }
    }
}

QString densityOf(const MoleFractions& x, double V)
{
    // Rejects zero, negative and NaN volumes before densityText is called. densityText itself
    // rejects only 0 and non-finite values, so V = -5 gives "-" here but would reach
    // Globals::Density there.
    return V > 0 ? densityText(x, V) : QStringLiteral("-");
}

} // namespace SpeciesLists
