#pragma once
// The list boxes of the windows: rows of text cells under a header row, columns sized
// in percent of the list's width.
#include <QStringList>
#include <QTableWidget>

class ListBox : public QTableWidget {
    Q_OBJECT
public:
    // columnPercent: the width of each column in percent of the list's inner width.
    ListBox(QWidget* parent, const char* name, QRect designRect, const QList<int>& columnPercent, QFont font);

    void setHeadings(const QStringList& headings);
    void removeAllRows();
    // Appends a row whose first cell holds `first` and whose other cells are empty; returns its index.
    int addRow(const QString& first = QStringLiteral(" "));
    int lastIndex() const { return rowCount() - 1; }
    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // Grid lines between the columns only, none between the rows.
    void setVerticalGridLines();
    // Cells that the user may edit (double-click or typing); the others are read-only.
    void setEditableColumns(const QList<int>& columns) { m_editable = columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();
    QList<int> m_percent;
    QList<int> m_editable;
};
