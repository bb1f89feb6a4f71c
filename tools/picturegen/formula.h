// A small formula typesetter for the picture generator: it lays out a
// LaTeX-like markup with QPainter (sub- and superscripts, fractions, sums
// with limits, stretched delimiters, matrices, stacked lines, chemical
// formulas) in Liberation Sans, the metric twin of Arial.
//
// Markup (math mode: letters italic, digits and operators upright, blanks ignored):
//   x_i  x_{ij}  x^2  x^{2.5}       sub- and superscripts of the preceding atom
//   \frac{num}{den}                 fraction (numerator over denominator)
//   \sum_{i}                        summation sign (drawn), limits below (and above with ^)
//   \left( ... \right)_V            stretched delimiters: ( ) [ ] | . \{ \}
//   \matrix{a & b \\ c & d}         matrix, centred columns
//   \lines{first \\ second}         lines stacked, left-aligned
//   \rm{..} \it{..} \bf{..}         upright, italic, bold group
//   \text{words}                    upright text, blanks kept
//   \ce{C4H10}                      chemical formula (upright, digits as subscripts)
//   \scale{0.8}{..}                 group at a fraction of the current size
//   \partial \mu \Delta \det \to (drawn arrow) \ne \approx \ldots \cdot \times \prime
//   \, \; \quad \qquad \!           spaces
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

class QPainter;

namespace formula {

struct Box;

// A laid-out formula. Width, ascent (above the baseline) and descent (below) in pixels.
class Layout {
public:
    Layout(const QString& markup, int pixelSize);
    ~Layout();
    Layout(Layout&&) noexcept;
    Layout& operator=(Layout&&) noexcept;

    double width() const;
    double ascent() const;
    double descent() const;
    double height() const { return ascent() + descent(); }
    // Draws with the left end of the baseline at origin.
    void draw(QPainter& painter, QPointF origin) const;

private:
    std::unique_ptr<Box> box_;
};

// Font of the pictures: Liberation Sans (Arial's metrics), at a pixel size.
QFont pictureFont(int pixelSize, bool italic = false, bool bold = false);

} // namespace formula
