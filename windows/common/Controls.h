#pragma once
// Builders for the controls of the windows. Each control gets its object name, its design
// font (Arial, size in pixels, 14 unless given), its design rectangle in content coordinates
// (also when its parent is a group box), and nothing else.
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Controls {

struct Style {
    int size = 14;
    bool italic = false;
    bool bold = false;
};
inline Style pt(int size) { return Style{size, false, false}; }
inline Style italic(int size = 14) { return Style{size, true, false}; }
inline Style bold(int size = 14) { return Style{size, false, true}; }

QFont font(Style style);

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect rect, Style style = {});
// A label whose text breaks into lines within its width.
QLabel* wrappedLabel(QWidget* parent, const char* name, const QString& text, QRect rect, Style style = {});
QLineEdit* field(QWidget* parent, const char* name, QRect rect, Style style = {});
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect rect, Style style = {});
QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, QRect rect, Style style = {});
QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, QRect rect, Style style = {});
// A black rule from one point to another (horizontal or vertical), of the given thickness.
QFrame* line(QWidget* parent, const char* name, QPoint from, QPoint to, int thickness = 1);
// A canvas shows its picture as backdrop; a null picture leaves it blank.
QLabel* canvas(QWidget* parent, const char* name, QRect rect, const QPixmap& picture);

// Places a child at its design rectangle, given in the coordinates of the window's content,
// whatever group box it sits in.
void place(QWidget* control, QRect designRect);

}  // namespace Controls
