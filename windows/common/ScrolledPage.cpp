/*
 * Builds a window's white page, its rounded result frame and its vertical scroll bar, and shows
 * the page from a scroll value. scrollTo moves the page up by the given value. fit resets the
 * bar's length and maximum for a new content height, keeping the maximum at pageHeight minus the
 * visible height.
 */
#include "windows/common/ScrolledPage.h"

#include "windows/common/Controls.h"

#include <QPalette>

namespace ScrolledPage {

QWidget* page(QWidget* window, int width, int height)
{
    auto* page = new QWidget(window);
    page->setObjectName(QStringLiteral("Rectangle1"));
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    page->setGeometry(0, 0, width, height);
    return page;
}

QFrame* resultFrame(QWidget* parent, QRect rect)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("RoundRectangle1"));
    frame->setStyleSheet(
        QStringLiteral("#RoundRectangle1 { background: white; border: 1px solid black; border-radius: 8px; }"));
    Controls::place(frame, rect);
    return frame;
}

QScrollBar* scrollBar(QWidget* window, int x, int pageHeight, int windowHeight)
{
    auto* bar = new QScrollBar(Qt::Vertical, window);
    bar->setObjectName(QStringLiteral("ScrollBar1"));
    bar->setGeometry(x, 0, 15, windowHeight - 15);
    // Example: a 900-high page in a 600-high window gives the range 0..300; a value of 300 then
    // shows the page's last 600 pixels.
    bar->setRange(0, pageHeight - windowHeight);
    bar->setValue(0);
    bar->setSingleStep(1);
    bar->setPageStep(windowHeight);
    bar->setTracking(false);
    return bar;
}

void scrollTo(QWidget* page, int value)
{
    // A negative y puts the page's row number value at the top of the window; for example, value
    // 120 hides the page's first 120 pixels.
    page->move(0, -value);
    page->update();
}

void fit(QScrollBar* bar, int height, int pageHeight)
{
    bar->resize(bar->width(), height - 15);
    bar->setMaximum(pageHeight - height);
}

} // namespace ScrolledPage
