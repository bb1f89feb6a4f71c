#include "windows/common/ListBox.h"

#include "windows/common/Controls.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Space around the text of a row, above and below together (px).
constexpr int RowMargin = 6;

// Draws each cell as usual, then a rule along its right edge, except in the last column.
class VerticalRuleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() + 1 >= index.model()->columnCount())
            return;
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};

}  // namespace

ListBox::ListBox(QWidget* parent, const char* name, QRect designRect, const QList<int>& columnPercent, QFont font)
    : QTableWidget(0, static_cast<int>(columnPercent.size()), parent), m_percent(columnPercent)
{
    setObjectName(QLatin1String(name));
    setFont(font);
    Controls::place(this, designRect);
    verticalHeader()->hide();
    // Rows a line of the font tall plus a small margin: the style's default of 30 px would
    // cut the third row of an 80 px list in half and clip the value of a 25 px one-row list.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + RowMargin);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFont(font);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    fitColumns();
}

void ListBox::setHeadings(const QStringList& headings)
{
    setHorizontalHeaderLabels(headings);
}

void ListBox::setVerticalGridLines()
{
    setShowGrid(false);
    setItemDelegate(new VerticalRuleDelegate(this));
}

void ListBox::removeAllRows()
{
    setRowCount(0);
}

int ListBox::addRow(const QString& first)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column)
        setCell(row, column, column == 0 ? first : QString());
    return row;
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* item = this->item(row, column);
    if (!item) {
        item = new QTableWidgetItem();
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_editable.contains(column))
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        setItem(row, column, item);
    }
    item->setText(text);
}

QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem* item = this->item(row, column);
    return item ? item->text() : QString();
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    fitColumns();
}

// Columns in percent of the width, rounded down; the last takes what is left, so that the columns
// fill the list and no strip of background with a grid line shows beside the last one.
void ListBox::fitColumns()
{
    const int width = viewport()->width();
    int used = 0;
    for (int column = 0; column < m_percent.size(); ++column) {
        const bool last = column + 1 == m_percent.size();
        const int columnWidth = last ? std::max(width - used, 0) : width * m_percent[column] / 100;
        setColumnWidth(column, columnWidth);
        used += columnWidth;
    }
}
