#pragma once
// The scrolled page of the phase-equilibrium windows (homogenization and liquid-vapour): their
// controls sit on a white page taller than the window, which a scroll bar at the right edge
// moves up and down; the result message sits in a rounded frame on it.
#include <QFrame>
#include <QRect>
#include <QScrollBar>
#include <QWidget>

namespace ScrolledPage {

// The white page "Rectangle1", width x height, at the top left of the window's content area.
QWidget* page(QWidget* window, int width, int height);

// The white frame "RoundRectangle1" with a thin black rounded border, at design rect.
QFrame* resultFrame(QWidget* parent, QRect rect);

// The vertical bar "ScrollBar1", 15 wide at x along a content area of windowHeight: one step
// a pixel, a page step of the window, and a range of what of pageHeight does not fit. The page
// follows when the thumb is released, not while it is dragged.
QScrollBar* scrollBar(QWidget* window, int x, int pageHeight, int windowHeight);

// Shows the page from value pixels down.
void scrollTo(QWidget* page, int value);

// Fits the bar to a content area of height: it spans the area less its last 15 pixels and
// scrolls by what of pageHeight does not fit.
void fit(QScrollBar* bar, int height, int pageHeight);

} // namespace ScrolledPage
