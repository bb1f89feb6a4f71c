/*
 * Builds each control the same way: make creates the widget under its parent, names it, gives it
 * the design font and moves it with place, and the typed builders then add their text, caption or
 * title. place turns a design rectangle in content coordinates into one relative to the control's
 * real parent by subtracting the positions of its parents up to the widget named "content".
 * Because place reads the parents' current positions, a group box must already stand at its place
 * before its children are placed.
 */
#include "windows/common/Controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace Controls {

QFont font(Style style)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(style.size);
    f.setItalic(style.italic);
    f.setBold(style.bold);
    return f;
}

void place(QWidget* control, QRect designRect)
{
    // Design positions are relative to the content area; a control inside a group box
    // is moved by the group box's own offset.
    QPoint offset(0, 0);
    // The walk stops before the widget named "content" and does not add its position, so a control
    // placed straight in it gets offset 0. For example, a group box at (20, 40) and a field
    // designed at (30, 70) inside it gets the geometry (10, 30) within the box.
    for (QWidget* p = control->parentWidget(); p && p->objectName() != QLatin1String("content"); p = p->parentWidget()) {
        // Stops at a top-level widget too, since adding the window's own position would shift the
        // control by the window's place on screen.
        if (p->isWindow())
            break;
        offset += p->pos();
    }
    control->setGeometry(designRect.translated(-offset));
}

namespace {

template <class W>
W* make(QWidget* parent, const char* name, QRect rect, Style style)
{
    // The parent takes ownership of the new widget through Qt's object tree.
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setFont(font(style));
    place(w, rect);
    return w;
}

}  // namespace

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect rect, Style style)
{
    auto* l = make<QLabel>(parent, name, rect, style);
    l->setText(text);
    // Plain text, so text holding markup characters is shown as typed and not rendered as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QLabel* wrappedLabel(QWidget* parent, const char* name, const QString& text, QRect rect, Style style)
{
    QLabel* l = label(parent, name, text, rect, style);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QLineEdit* field(QWidget* parent, const char* name, QRect rect, Style style)
{
    return make<QLineEdit>(parent, name, rect, style);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect rect, Style style)
{
    auto* b = make<QPushButton>(parent, name, rect, style);
    b->setText(caption);
    // Not auto-default, so Return pressed in a field of a dialog does not press this button.
    b->setAutoDefault(false);
    return b;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, QRect rect, Style style)
{
    auto* r = make<QRadioButton>(parent, name, rect, style);
    r->setText(caption);
    return r;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, QRect rect, Style style)
{
    auto* g = make<QGroupBox>(parent, name, rect, style);
    g->setTitle(title);
    return g;
}

QFrame* line(QWidget* parent, const char* name, QPoint from, QPoint to, int thickness)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::NoFrame);
    // Auto-fill paints the whole frame in its palette's Window colour, which is set to black
    // below, so the rectangle itself is the rule.
    f->setAutoFillBackground(true);
    QPalette palette = f->palette();
    palette.setColor(QPalette::Window, Qt::black);
    f->setPalette(palette);
    // Equal y coordinates make a horizontal rule, and any other pair is drawn as vertical from
    // from.x(). For example, (10, 50) to (200, 50) gives the rectangle (10, 50, 190, thickness).
    const bool horizontal = from.y() == to.y();
    const QRect rect = horizontal
        ? QRect(std::min(from.x(), to.x()), from.y(), std::abs(to.x() - from.x()), thickness)
        : QRect(from.x(), std::min(from.y(), to.y()), thickness, std::abs(to.y() - from.y()));
    place(f, rect);
    return f;
}

QLabel* canvas(QWidget* parent, const char* name, QRect rect, const QPixmap& picture)
{
    auto* c = new QLabel(parent);
    c->setObjectName(QLatin1String(name));
    c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c->setFocusPolicy(Qt::NoFocus);
    if (!picture.isNull())
        c->setPixmap(picture);
    place(c, rect);
    return c;
}

}  // namespace Controls
