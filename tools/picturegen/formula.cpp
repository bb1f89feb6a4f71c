/*
 * Lays out and paints a small TeX-like formula markup with Qt. Parser reads the markup recursively
 * into a tree of boxes, each of which measures its width, ascent and descent in its constructor
 * from font metrics at its pixel size, then draws itself from the left end of its baseline.
 * makeHBox places atoms in a row, with spacing chosen from the kinds of neighbouring atoms; the
 * script, fraction, delimiter, sum, arrow and grid boxes place their children around the base and
 * the math axis. Layout parses once at construction and keeps the root box, which its size queries
 * and draw read. Malformed markup throws std::runtime_error.
 */
#include "formula.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace formula {

// Builds the font for every glyph and measurement here, so metrics and painting always agree; Qt
// tries the families in order, and the pixel size is clamped to at least 1 so a zero or negative
// size never reaches it.
QFont pictureFont(int pixelSize, bool italic, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(std::max(1, pixelSize));
    f.setItalic(italic);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

namespace {

// Atom classes that decide the automatic space between neighbours in a row; Space marks explicit
// spacing and suppresses automatic space on both sides, and makeHBox may demote Bin to Ord.
enum class Kind { Ord, Op, Bin, Rel, Open, Close, Punct, Inner, Space };

// Height of the math axis (the centre of the minus sign) above the baseline.
double axisHeight(int px)
{
    QFontMetricsF fm(pictureFont(px));
    const QRectF r = fm.tightBoundingRect(QString(QChar(0x2212)));
    // Qt's y grows downward, so the minus sign's ink has negative top and bottom; negating their
    // mean gives a positive height, e.g. top −7 and bottom −5 give an axis 6 px up. Fractions,
    // delimiters, sums, arrows and grids centre on it.
    return -(r.top() + r.bottom()) / 2;
}

// Fraction bar thickness: a sixteenth of the size rounded to whole pixels, at least 1; e.g. 24 px
// gives 2, 20 px gives round(1.25) = 1.
double ruleThickness(int px) { return std::max(1.0, std::round(px / 16.0)); }

// Size one script level down: the first level shrinks to 72 %, deeper ones to 84 %, never below 7
// px; e.g. 24 → 17 → 14 → 12.
int scriptSize(int px, int level) { return std::max(7, int(std::lround(px * (level == 0 ? 0.72 : 0.84)))); }

} // namespace

// Base of the layout tree: w is the advance width, asc and desc the extents above and below the
// baseline, both positive; every derived box sets them in its constructor so its parent can place
// it before anything is drawn.
struct Box {
    double w = 0, asc = 0, desc = 0;
    double ic = 0;             // italic correction: how far the ink leans out right of the advance
    Kind kind = Kind::Ord;
    bool compound = false;     // several glyphs: scripts go to its corners
    // Set only for italic TextBox; makeHBox and ScriptBox add ic only after such a box.
    bool italicText = false;
    virtual ~Box() = default;
    virtual void draw(QPainter& p, double x, double y) const = 0; // (x, y): left end of the baseline
};

namespace {

using BoxPtr = std::unique_ptr<Box>;

struct TextBox : Box {
    QString text;
    int px;
    bool italic, bold;
    double dy = 0;   // drawn this far below the nominal baseline
    double lpad = 0; // blank before the glyphs

    // Metrics come from the tight ink rectangle, clamped so text with no ink below the baseline
    // has desc 0; ic is the ink lying past the advance and is kept only for italic text.
    TextBox(QString t, int size, bool it, bool bd, Kind k) : text(std::move(t)), px(size), italic(it), bold(bd)
    {
        QFontMetricsF fm(pictureFont(px, italic, bold));
        w = fm.horizontalAdvance(text);
        const QRectF r = fm.tightBoundingRect(text);
        asc = std::max(0.0, -r.top());
        desc = std::max(0.0, r.bottom());
        if (italic)
            ic = std::max(0.0, r.right() - w);
        italicText = italic;
        kind = k;
    }
    // Adds each on both sides, lpad on the left and the rest through the wider advance, and drops
    // the italic correction since the padding already separates the ink from what follows.
    void pad(double each)
    {
        lpad += each;
        w += 2 * each;
        ic = 0;
    }
    void shiftDown(double d)
    {
        dy += d;
        asc -= d;
        desc += d;
    }
    void draw(QPainter& p, double x, double y) const override
    {
        p.setFont(pictureFont(px, italic, bold));
        p.drawText(QPointF(x + lpad, y + dy), text);
    }
};

// A fixed blank with no height, negative for \!; its Space kind makes atomSpace add nothing on
// either side, so the requested width is exact.
struct SpaceBox : Box {
    explicit SpaceBox(double width)
    {
        w = width;
        kind = Kind::Space;
    }
    void draw(QPainter&, double, double) const override {}
};

// A row of children; xs[i] is the left offset of items[i] from the row's start, filled by makeHBox
// in the same order.
struct HBox : Box {
    std::vector<BoxPtr> items;
    std::vector<double> xs;
    void draw(QPainter& p, double x, double y) const override
    {
        for (size_t i = 0; i < items.size(); ++i)
            items[i]->draw(p, x + xs[i], y);
    }
};

// Automatic space between adjacent atoms of effective kinds a then b, as a fraction of an em (the
// pixel size) times px. At the top level relations get the thick space, binaries medium,
// punctuation, operators and inner boxes thin; in scripts relations and punctuation take 0.12 em,
// binaries 0.1 em, inner boxes none, and operators keep the thin space. E.g. at 24 px, a = b gives
// 5.5/18 × 24 ≈ 7.3 px on each side.
double atomSpace(Kind a, Kind b, int px, int level)
{
    if (a == Kind::Space || b == Kind::Space)
        return 0;
    const double thin = 3.0 / 18, med = 4.5 / 18, thick = 5.5 / 18;
    double em = 0;
    // The branches are ordered: a relation on either side decides first, then a binary operator,
    // then punctuation on the left, so a Punct followed by a Rel takes the relation rule and gets
    // no space.
    if (a == Kind::Rel || b == Kind::Rel) {
        // No space after an opening or punctuation, before a closing, or between two relations, so
        // "(=" and "==" stay tight.
        if (a == Kind::Open || b == Kind::Close || a == Kind::Punct || (a == Kind::Rel && b == Kind::Rel))
            em = 0;
        else
            em = level == 0 ? thick : 0.12;
    } else if (a == Kind::Bin || b == Kind::Bin) {
        em = level == 0 ? med : 0.1;
    } else if (a == Kind::Punct) {
        em = level == 0 ? thin : 0.12;
    } else if (a == Kind::Op && (b == Kind::Ord || b == Kind::Op || b == Kind::Open || b == Kind::Inner)) {
        em = thin;
    } else if (b == Kind::Op && (a == Kind::Ord || a == Kind::Close || a == Kind::Inner)) {
        em = thin;
    } else if ((a == Kind::Inner && b != Kind::Punct && b != Kind::Close)
               || (b == Kind::Inner && a != Kind::Open)) {
        em = level == 0 ? thin : 0;
    }
    return em * px;
}

// Lays out and takes ownership of the atoms: one pass fixes each atom's effective kind, a second
// places them with italic corrections and atomSpace gaps; the row's ascent and descent are the
// maxima of its atoms'.
BoxPtr makeHBox(std::vector<BoxPtr> atoms, int px, int level)
{
    auto h = std::make_unique<HBox>();
    const size_t n = atoms.size();
    // Effective kinds: a binary operator with nothing to combine on one side is an ordinary atom.
    std::vector<Kind> kinds(n);
    // Starting from Open makes a leading binary operator unary, so in "-x" the minus becomes Ord
    // and gets no medium space; prev follows only the effective kinds of non-space atoms.
    Kind prev = Kind::Open; // start of list acts like an opening
    for (size_t i = 0; i < n; ++i) {
        Kind k = atoms[i]->kind;
        if (k == Kind::Space) {
            kinds[i] = k;
            continue;
        }
        if (k == Kind::Bin) {
            // The raw kind of the next non-space atom; with none, Close stands for the end of the
            // list, so a trailing "+" also becomes Ord.
            Kind next = Kind::Close;
            for (size_t j = i + 1; j < n; ++j)
                if (atoms[j]->kind != Kind::Space) {
                    next = atoms[j]->kind;
                    break;
                }
            // E.g. in "a = -b" the minus follows a Rel and becomes Ord, while in "a - b" it sits
            // between Ords and keeps its medium spaces.
            if (prev == Kind::Bin || prev == Kind::Op || prev == Kind::Rel || prev == Kind::Open
                || prev == Kind::Punct || next == Kind::Rel || next == Kind::Close || next == Kind::Punct)
                k = Kind::Ord;
        }
        kinds[i] = k;
        prev = k;
    }
    double x = 0;
    Kind last = Kind::Space;
    const Box* lastBox = nullptr;
    for (size_t i = 0; i < n; ++i) {
        // Gaps go only between atoms, none before the first. An italic letter's correction is
        // added before an upright neighbour so its lean does not run into it; two italic letters
        // stay unspaced.
        if (lastBox) {
            if (lastBox->italicText && !atoms[i]->italicText)
                x += lastBox->ic;
            // Both kinds are effective ones, so a demoted minus gets the Ord spacing rule.
            x += atomSpace(last, kinds[i], px, level);
        }
        h->xs.push_back(x);
        x += atoms[i]->w;
        h->asc = std::max(h->asc, atoms[i]->asc);
        h->desc = std::max(h->desc, atoms[i]->desc);
        last = kinds[i];
        lastBox = atoms[i].get();
    }
    // A trailing italic letter keeps its lean inside the row's width.
    if (lastBox && lastBox->italicText)
        x += lastBox->ic;
    h->w = x;
    // A single-atom row takes over that atom's kind and compound flag, so a braced "{=}" still
    // spaces as a relation; a lone Bin is Ord since it has no operands. An empty row keeps Ord and
    // compound false, while longer rows are compound, so scripts on "{ab}" go to its corners.
    if (n == 1) {
        h->kind = kinds[0] == Kind::Bin ? Kind::Ord : kinds[0];
        h->compound = atoms[0]->compound;
    } else {
        h->compound = n > 1;
    }
    h->items = std::move(atoms);
    return h;
}

// Attaches a subscript, a superscript or both (either may be null) to a base. With limits they are
// centred below and above the base; otherwise they sit to its right, shifted by rules on the
// base's size and kept a minimum distance apart. The box keeps the base's kind for spacing and is
// itself compound.
struct ScriptBox : Box {
    BoxPtr base, sub, sup;
    // The x offsets are from the box's left, so supY comes out negative and subY positive.
    double subX = 0, subY = 0, supX = 0, supY = 0; // supY, subY: baseline offsets (down positive)

    ScriptBox(BoxPtr b, BoxPtr sb, BoxPtr sp, int px, bool limits) : base(std::move(b)), sub(std::move(sb)), sup(std::move(sp))
    {
        kind = base->kind;
        compound = true;
        // The x-height is taken as 0.52 em; the shift rules below scale with it.
        const double xh = 0.52 * px;
        // Limits: the widest of base and scripts sets the width, each part is centred in it, and
        // 0.12 em separates their ink, e.g. 2.88 px at 24 px.
        if (limits) {
            const double gap = 0.12 * px;
            w = base->w;
            if (sub)
                w = std::max(w, sub->w);
            if (sup)
                w = std::max(w, sup->w);
            baseX = (w - base->w) / 2;
            asc = base->asc;
            desc = base->desc;
            if (sub) {
                subX = (w - sub->w) / 2;
                subY = base->desc + gap + sub->asc;
                desc = subY + sub->desc;
            }
            if (sup) {
                supX = (w - sup->w) / 2;
                supY = -(base->asc + gap + sup->desc);
                asc = -supY + sup->asc;
            }
            return;
        }
        // Baseline shifts up for the superscript and down for the subscript.
        double supShift = 0, subShift = 0;
        if (sup) {
            // A superscript rises at least 0.42 em, or far enough that its lowest ink clears a
            // quarter x-height; over a compound base it also rises to the base's top less 0.4 of
            // its own ascent, reaching the corner. A single letter is not compound, so "x^2" keeps
            // the fixed shift.
            supShift = std::max(0.42 * px, sup->desc + 0.25 * xh);
            if (base->compound)
                supShift = std::max(supShift, base->asc - 0.4 * sup->asc);
        }
        if (sub) {
            // A subscript drops at least 0.2 em, or until its top is 0.8 x-height above the
            // baseline; under a compound base it also drops to the base's bottom less 0.3 of its
            // own ascent.
            subShift = std::max(0.2 * px, sub->asc - 0.8 * xh);
            if (base->compound)
                subShift = std::max(subShift, base->desc - 0.3 * sub->asc);
        }
        // E.g. at 20 px a superscript with descent 0 rises 8.4 and a subscript of ascent 10 drops
        // 4; the clearance 8.4 − (10 − 4) = 2.4 is under 0.15 × 20 = 3, so the subscript drops a
        // further 0.6 to 4.6.
        if (sub && sup) {
            const double clearance = (supShift - sup->desc) - (sub->asc - subShift);
            if (clearance < 0.15 * px)
                subShift += 0.15 * px - clearance;
        }
        // Only the superscript moves past the italic correction; the subscript tucks under the
        // leaning letter at 0.02 em.
        const double ic = base->italicText ? base->ic : 0;
        w = base->w;
        asc = base->asc;
        desc = base->desc;
        if (sup) {
            supX = base->w + ic + 0.04 * px;
            supY = -supShift;
            w = std::max(w, supX + sup->w);
            asc = std::max(asc, supShift + sup->asc);
            // A script can reach beyond the base on the far side too, e.g. a superscript whose
            // descent exceeds its shift, so both extents are widened.
            desc = std::max(desc, sup->desc - supShift);
        }
        if (sub) {
            subX = base->w + 0.02 * px;
            subY = subShift;
            w = std::max(w, subX + sub->w);
            desc = std::max(desc, subShift + sub->desc);
            asc = std::max(asc, sub->asc - subShift);
        }
        // A small trailing space keeps the next atom off the scripts.
        w += 0.04 * px;
    }
    void draw(QPainter& p, double x, double y) const override
    {
        base->draw(p, x + baseX, y);
        if (sub)
            sub->draw(p, x + subX, y + subY);
        if (sup)
            sup->draw(p, x + supX, y + supY);
    }
    // Left offset of the base, nonzero only with limits when a script is wider than the base.
    double baseX = 0;
};

// A built-up fraction with its bar centred on the math axis. u and d are the baseline shifts of
// numerator (up) and denominator (down), chosen so each part's ink stays gap from the bar; e.g. at
// 20 px with axis 6, t = 1 and a numerator of descent 0, u = 6 + 0.5 + 2.4 = 8.9.
struct FracBox : Box {
    BoxPtr num, den;
    double u = 0, d = 0, axis = 0, t = 1;
    FracBox(BoxPtr n, BoxPtr dn, int px) : num(std::move(n)), den(std::move(dn))
    {
        // The Inner kind gives the fraction thin space against ordinary neighbours at the top
        // level.
        kind = Kind::Inner;
        compound = true;
        axis = axisHeight(px);
        t = ruleThickness(px);
        const double gap = std::max(1.5, 0.12 * px);
        u = axis + t / 2 + gap + num->desc;
        d = den->asc + t / 2 + gap - axis;
        // The bar overhangs the wider part by 0.1 em on each side.
        const double pad = 0.1 * px;
        w = std::max(num->w, den->w) + 2 * pad;
        asc = u + num->asc;
        desc = d + den->desc;
    }
    void draw(QPainter& p, double x, double y) const override
    {
        num->draw(p, x + (w - num->w) / 2, y - u);
        den->draw(p, x + (w - den->w) / 2, y + d);
        // The bar's top is rounded to a whole pixel so a thin bar is not smeared over two pixel
        // rows.
        const double top = std::round(y - axis - t / 2);
        p.fillRect(QRectF(x, top, w, t), Qt::black);
    }
};

// Content between two drawn delimiters that grow with it. They are symmetric about the math axis,
// with half enough to cover the content's extent from the axis plus 0.1 em, and never shorter than
// the font's own parenthesis.
struct DelimBox : Box {
    QChar left, right;
    BoxPtr content;
    int px;
    double axis = 0, half = 0, lw = 0, rw = 0, gapIn = 0;

    // Horizontal room for a delimiter of total height h; parentheses and braces widen as they
    // grow. Any other character, such as "." after \left, takes no room and draws nothing.
    static double delimWidth(QChar c, int px, double h)
    {
        switch (c.unicode()) {
        case '(': case ')': return 0.3 * px + 0.04 * h;
        case '[': case ']': return 0.3 * px;
        case '|': return 0.3 * px;
        case '{': case '}': return 0.4 * px + 0.03 * h;
        default: return 0;
        }
    }
    DelimBox(QChar l, BoxPtr c, QChar r, int size) : left(l), right(r), content(std::move(c)), px(size)
    {
        kind = Kind::Inner;
        compound = true;
        axis = axisHeight(px);
        QFontMetricsF fm(pictureFont(px));
        const QRectF pr = fm.tightBoundingRect(QStringLiteral("("));
        half = std::max({content->asc - axis + 0.1 * px, content->desc + axis + 0.1 * px, (pr.bottom() - pr.top()) / 2});
        lw = delimWidth(left, px, 2 * half);
        rw = delimWidth(right, px, 2 * half);
        gapIn = 0.04 * px;
        w = lw + gapIn + content->w + gapIn + rw;
        // The italic correction counts only when the content itself is italic text.
        if (content->italicText)
            w += content->ic;
        asc = axis + half;
        desc = half - axis;
    }
    // Paints one delimiter in the column from x to x + dw, top to bottom, as filled shapes or a
    // stroked path in black, and restores the painter's state afterwards.
    void drawDelim(QPainter& p, QChar c, double x, double dw, double top, double bottom) const
    {
        const double stroke = std::max(1.0, std::round(px * 0.075));
        const double mid = (top + bottom) / 2, h = bottom - top;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        switch (c.unicode()) {
        case '(':
        case ')': {
            const bool isLeft = c == '(';
            const double thick = std::max(1.1, px * 0.085);
            const double endT = thick * 0.45;
            // Outer curve reaches the far side at mid-height; the inner one is thick further in.
            const double xEnd = isLeft ? x + dw * 0.85 : x + dw * 0.15;
            const double xFar = isLeft ? x + dw * 0.12 : x + dw * 0.88;
            const double sgn = isLeft ? 1 : -1;
            QPainterPath path;
            path.moveTo(xEnd, top);
            // A quadratic from xEnd back to xEnd with control 2·xFar − xEnd has its midpoint at
            // (xEnd + 2·control + xEnd)/4 = xFar; the inner curve does the same with ends moved in
            // by endT and the middle by thick, so the crescent is thick at mid-height and thin at
            // its ends.
            path.quadTo(QPointF(2 * xFar - xEnd, mid), QPointF(xEnd, bottom));
            path.lineTo(xEnd + sgn * endT, bottom);
            path.quadTo(QPointF(2 * (xFar + sgn * thick) - (xEnd + sgn * endT), mid), QPointF(xEnd + sgn * endT, top));
            path.closeSubpath();
            p.drawPath(path);
            break;
        }
        case '[':
        case ']': {
            const bool isLeft = c == '[';
            // The vertical stroke sits on a whole pixel, left for "[" and right for "]", with top
            // and bottom serifs running toward the content.
            const double xv = isLeft ? std::round(x + dw * 0.3) : std::round(x + dw * 0.7) - stroke;
            const double xh0 = isLeft ? xv : x + dw * 0.2;
            const double xh1 = isLeft ? x + dw * 0.8 : xv + stroke;
            p.fillRect(QRectF(xv, top, stroke, h), Qt::black);
            p.fillRect(QRectF(xh0, top, xh1 - xh0, stroke), Qt::black);
            p.fillRect(QRectF(xh0, bottom - stroke, xh1 - xh0, stroke), Qt::black);
            break;
        }
        case '|': {
            const double xv = std::round(x + dw / 2 - stroke / 2);
            p.fillRect(QRectF(xv, top, stroke, h), Qt::black);
            break;
        }
        case '{':
        case '}': {
            const bool isLeft = c == '{';
            const double s = isLeft ? 1 : -1;
            const double xo = isLeft ? x + dw * 0.9 : x + dw * 0.1; // the two ends
            const double xm = x + dw * 0.5;                          // the long strokes
            const double xt = isLeft ? x + dw * 0.1 : x + dw * 0.9; // the tip
            // Corner radius: at most 0.12 of the height and never wider than 0.8 of the column.
            const double r = std::min(h * 0.12, dw * 0.8);
            QPainterPath path;
            path.moveTo(xo, top);
            // Each cubic with both control points at the corner turns the stroke sharply, from the
            // end into the long stroke, out to the tip at mid-height and back; the flat cap keeps
            // the ends from running past top and bottom.
            path.cubicTo(xm, top, xm, top, xm, top + r);
            path.lineTo(xm, mid - r);
            path.cubicTo(xm, mid, xm, mid, xt, mid);
            path.cubicTo(xm, mid, xm, mid, xm, mid + r);
            path.lineTo(xm, bottom - r);
            path.cubicTo(xm, bottom, xm, bottom, xo, bottom);
            (void)s;
            QPen pen(Qt::black, stroke * 0.9);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            break;
        }
        default:
            break;
        }
        p.restore();
    }
    void draw(QPainter& p, double x, double y) const override
    {
        // The delimiters span the whole box, not just the content's ink.
        const double top = y - asc, bottom = y + desc;
        drawDelim(p, left, x, lw, top, bottom);
        content->draw(p, x + lw + gapIn, y);
        drawDelim(p, right, x + w - rw, rw, top, bottom);
    }
};

// The summation sign, drawn as a filled outline so its strokes match the text.
struct SumBox : Box {
    double h, sw, side, top = 0;
    explicit SumBox(int px)
    {
        kind = Kind::Op;
        compound = true;
        // Height 1.3 em rounded to whole pixels and centred on the axis, e.g. 26 px at 20 px, 13
        // on each side.
        h = std::round(1.3 * px);
        sw = 0.82 * h;
        side = 0.06 * px;
        w = sw + 2 * side;
        const double axis = axisHeight(px);
        asc = h / 2 + axis;
        desc = h / 2 - axis;
    }
    void draw(QPainter& p, double x, double y) const override
    {
        const double x0 = x + side, x1 = x0 + sw, y0 = y - asc, y1 = y + desc;
        const double tb = std::max(1.1, 0.075 * h);  // bars
        const double td = std::max(2.4, 0.2 * h);    // upper diagonal (horizontal width)
        const double tl = std::max(1.5, 0.11 * h);   // lower diagonal (horizontal width)
        const double serif = 0.17 * h;
        // The diagonals meet at (xm, ym), a little right of centre at mid-height. The outline runs
        // along the top bar and its serif, down the inner edges of both diagonals, along the
        // bottom bar and serif, then back up the outer edges through (xm − 0.8·td, ym).
        const double xm = x0 + 0.56 * sw, ym = (y0 + y1) / 2;
        QPolygonF poly;
        poly << QPointF(x0, y0) << QPointF(x1, y0) << QPointF(x1, y0 + serif) << QPointF(x1 - tb, y0 + serif)
             << QPointF(x1 - tb, y0 + tb) << QPointF(x0 + td, y0 + tb) << QPointF(xm, ym)
             << QPointF(x0 + tl, y1 - tb) << QPointF(x1 - tb, y1 - tb) << QPointF(x1 - tb, y1 - serif)
             << QPointF(x1, y1 - serif) << QPointF(x1, y1) << QPointF(x0, y1) << QPointF(xm - td * 0.8, ym);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(poly);
        p.restore();
    }
};

// A right arrow on the math axis (the font's arrow is small and low).
struct ArrowBox : Box {
    double axis, len, side;
    int px;
    explicit ArrowBox(int size) : px(size)
    {
        kind = Kind::Rel;
        axis = axisHeight(px);
        len = 1.0 * px;
        side = 0.05 * px;
        w = len + 2 * side;
        asc = axis + 0.22 * px;
        // The height covers the barbs, 0.22 em around the axis; desc is clamped at 0 when the axis
        // lies higher than that.
        desc = std::max(0.0, 0.22 * px - axis);
    }
    void draw(QPainter& p, double x, double y) const override
    {
        const double t = std::max(1.0, px / 14.0);
        const double ya = y - axis, x0 = x + side, x1 = x0 + len;
        const double head = 0.34 * px, half = 0.2 * px;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The shaft stops 0.6 of the head length short of the point so it ends inside the head,
        // drawn as point, upper barb, notch 0.72 back and lower barb.
        p.drawRect(QRectF(x0, ya - t / 2, len - head * 0.6, t));
        QPolygonF tip;
        tip << QPointF(x1, ya) << QPointF(x1 - head, ya - half) << QPointF(x1 - head * 0.72, ya)
            << QPointF(x1 - head, ya + half);
        p.drawPolygon(tip);
        p.restore();
    }
};

// Rows of cells in columns: each column as wide as its widest cell, columns apart by colGapEm em
// and rows by rowGapEm em, the block centred on the math axis. Rows may hold different numbers of
// cells; the column count is that of the longest row.
struct GridBox : Box {
    std::vector<std::vector<BoxPtr>> rows;
    std::vector<double> colX, colW, rowY; // rowY: baseline offset from the top
    QString align;

    GridBox(std::vector<std::vector<BoxPtr>> r, QString al, int px, double colGapEm, double rowGapEm, bool strut)
        : rows(std::move(r)), align(std::move(al))
    {
        kind = Kind::Inner;
        compound = true;
        size_t cols = 0;
        for (auto& row : rows)
            cols = std::max(cols, row.size());
        colW.assign(cols, 0);
        for (auto& row : rows)
            for (size_t j = 0; j < row.size(); ++j)
                colW[j] = std::max(colW[j], row[j]->w);
        double x = 0;
        for (size_t j = 0; j < cols; ++j) {
            colX.push_back(x);
            x += colW[j] + (j + 1 < cols ? colGapEm * px : 0);
        }
        w = x;
        double y = 0;
        const double rowGap = rowGapEm * px;
        for (size_t i = 0; i < rows.size(); ++i) {
            // With strut every row reaches at least 0.72 em above and 0.12 em below its baseline,
            // so rows of digits and rows of small letters keep the same pitch.
            double a = strut ? 0.72 * px : 0, d = strut ? 0.12 * px : 0;
            for (auto& cell : rows[i]) {
                a = std::max(a, cell->asc);
                d = std::max(d, cell->desc);
            }
            if (i > 0)
                y += rowGap;
            rowY.push_back(y + a);
            y += a + d;
        }
        // E.g. a block 40 px high with axis 6 gets ascent 26 and descent 14.
        const double axis = axisHeight(px);
        asc = y / 2 + axis;
        desc = y / 2 - axis;
    }
    void draw(QPainter& p, double x, double y) const override
    {
        const double top = y - asc;
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t j = 0; j < rows[i].size(); ++j) {
                const Box& cell = *rows[i][j];
                // The column's alignment letter: c centres, r right-aligns, any other letter
                // left-aligns; columns beyond the string centre.
                const QChar a = j < size_t(align.size()) ? align[j] : QChar('c');
                double cx = x + colX[j];
                if (a == 'c')
                    cx += (colW[j] - cell.w) / 2;
                else if (a == 'r')
                    cx += colW[j] - cell.w;
                cell.draw(p, cx, top + rowY[i]);
            }
    }
};

// Parse context, passed by value down the recursion so a change such as \rm or \scale only reaches
// its own argument; level is 0 at the top and rises by one per script.
struct Ctx {
    int px;
    int level;
    bool italic;
    bool bold;
};

// Recursive-descent parser holding a reference to the markup, which must outlive it. parseList
// reads atoms until a terminator; parseAtom and parseCommand build single atoms; scripts,
// arguments and groups recurse with an adjusted Ctx. Errors throw with the position reached.
class Parser {
public:
    explicit Parser(const QString& s) : s_(s) {}

    // A terminator met at the top level, such as a stray "}", "&" or "\\", stops parseList early
    // and is reported here as unexpected text.
    BoxPtr parseAll(Ctx c)
    {
        BoxPtr b = parseList(c);
        skipSpaces();
        if (pos_ < s_.size())
            fail("unexpected text");
        return b;
    }

private:
    const QString& s_;
    qsizetype pos_ = 0;

    [[noreturn]] void fail(const char* what) const
    {
        // The message carries the offset reached and the whole markup.
        throw std::runtime_error(std::string(what) + " at " + std::to_string(pos_) + " in: " + s_.toStdString());
    }
    bool atEnd() const { return pos_ >= s_.size(); }
    QChar peek() const { return atEnd() ? QChar() : s_[pos_]; }
    bool startsWith(const char* t) const { return s_.mid(pos_).startsWith(QLatin1String(t)); }
    void skipSpaces()
    {
        while (!atEnd() && s_[pos_].isSpace())
            ++pos_;
    }
    void expect(QChar c)
    {
        skipSpaces();
        if (peek() != c)
            fail("expected character");
        ++pos_;
    }
    // These end a list for its caller: a group's closing brace, a cell separator, a row break, or
    // "\right" closing a \left, but not "\rightarrow", which shares that prefix.
    bool atTerminator() const
    {
        const QChar c = peek();
        return c == '}' || c == '&' || startsWith("\\\\") || (startsWith("\\right") && !startsWith("\\rightarrow"));
    }
    Ctx scriptCtx(Ctx c) const
    {
        c.px = scriptSize(c.px, c.level);
        c.level += 1;
        return c;
    }
    static BoxPtr text(const QString& t, const Ctx& c, bool italic, Kind k)
    {
        return std::make_unique<TextBox>(t, c.px, italic, c.bold, k);
    }

    // Reads atoms up to the end or a terminator; each may take one subscript and one superscript,
    // in either order. limitsNext_ is read and cleared right after each atom, so a top-level \sum
    // puts its own scripts above and below and the flag never reaches a later atom.
    BoxPtr parseList(Ctx c)
    {
        std::vector<BoxPtr> atoms;
        for (;;) {
            skipSpaces();
            if (atEnd() || atTerminator())
                break;
            BoxPtr atom = parseAtom(c, false);
            const bool limits = limitsNext_;
            limitsNext_ = false;
            if (!atom)
                continue;
            BoxPtr sub, sup;
            for (;;) {
                skipSpaces();
                const QChar ch = peek();
                if (ch == '_' && !sub) {
                    ++pos_;
                    sub = parseArg(scriptCtx(c));
                } else if (ch == '^' && !sup) {
                    ++pos_;
                    sup = parseArg(scriptCtx(c));
                } else {
                    break;
                }
            }
            if (sub || sup) {
                atom = std::make_unique<ScriptBox>(std::move(atom), std::move(sub), std::move(sup), c.px, limits);
            }
            atoms.push_back(std::move(atom));
        }
        return makeHBox(std::move(atoms), c.px, c.level);
    }

    // A command argument: a braced group read as a list, or else one atom with single set so a
    // digit run is cut to one character; e.g. "x^23" raises only "2" and "3" follows as an
    // ordinary atom. limitsNext_ is cleared because a lone \sum argument takes no limits.
    BoxPtr parseArg(Ctx c)
    {
        skipSpaces();
        if (peek() == '{') {
            ++pos_;
            BoxPtr b = parseList(c);
            expect('}');
            return b;
        }
        if (atEnd())
            fail("missing argument");
        BoxPtr b = parseAtom(c, true);
        limitsNext_ = false;
        return b;
    }

    // The text of the next braced group, nested braces included and balanced, taken without
    // parsing; \text, \ce, \hspace and \scale read it. An unclosed group fails.
    QString rawGroup()
    {
        expect('{');
        int depth = 1;
        QString out;
        while (!atEnd()) {
            const QChar ch = s_[pos_++];
            if (ch == '{')
                ++depth;
            else if (ch == '}' && --depth == 0)
                return out;
            out += ch;
        }
        fail("unterminated group");
    }

    // After \left or \right, "\{" and "\}" give braces and any other single character is taken as
    // it stands, so "(", "|" or "." are accepted.
    QChar delimiter()
    {
        skipSpaces();
        if (startsWith("\\{")) {
            pos_ += 2;
            return '{';
        }
        if (startsWith("\\}")) {
            pos_ += 2;
            return '}';
        }
        if (atEnd())
            fail("missing delimiter");
        return s_[pos_++];
    }

    // Sets a chemical formula from plain text: upright letters, each digit run a subscript on the
    // element symbol before it. In "CH4" the run "CH" meets "4" and the cut finds "H", so "C" is
    // flushed and "H" takes 4; in "NaCl2" the cut steps back over "l" to give "Cl" with 2.
    BoxPtr chem(const QString& f, const Ctx& c)
    {
        std::vector<BoxPtr> atoms;
        qsizetype i = 0;
        // An isomer prefix such as "i-" or "n-" is set in italic.
        if (f.size() > 2 && f[0].isLower() && f[1] == '-') {
            atoms.push_back(text(QString(f[0]), c, true, Kind::Ord));
            atoms.push_back(text(QStringLiteral("-"), c, false, Kind::Ord));
            i = 2;
        }
        QString run;
        auto flush = [&] {
            if (!run.isEmpty())
                atoms.push_back(text(run, c, false, Kind::Ord));
            run.clear();
        };
        while (i < f.size()) {
            if (f[i].isDigit()) {
                QString digits;
                while (i < f.size() && f[i].isDigit())
                    digits += f[i++];
                // The subscript belongs to the last element symbol of the run.
                qsizetype cut = run.size() - 1;
                while (cut > 0 && run[cut].isLower())
                    --cut;
                const QString head = run.left(cut), element = run.mid(cut);
                run = head;
                flush();
                BoxPtr base = text(element, c, false, Kind::Ord);
                atoms.push_back(std::make_unique<ScriptBox>(std::move(base), text(digits, scriptCtx(c), false, Kind::Ord),
                                                            nullptr, c.px, false));
            } else {
                run += f[i++];
            }
        }
        flush();
        // Every piece and the row are non-compound, so scripts put on the whole formula use the
        // shifts of a single symbol instead of climbing to its corners.
        for (auto& a : atoms)
            a->compound = false;
        BoxPtr h = makeHBox(std::move(atoms), c.px, 1);
        h->compound = false;
        return h;
    }

    BoxPtr grid(Ctx c, QString align, double colGap, double rowGap, bool strut)
    {
        skipSpaces();
        if (peek() == '[') {
            ++pos_;
            align.clear();
            while (!atEnd() && peek() != ']')
                align += s_[pos_++];
            expect(']');
        }
        expect('{');
        std::vector<std::vector<BoxPtr>> rows(1);
        for (;;) {
            rows.back().push_back(parseList(c));
            skipSpaces();
            if (peek() == '&') {
                ++pos_;
            } else if (startsWith("\\\\")) {
                pos_ += 2;
                rows.emplace_back();
            } else if (peek() == '}') {
                ++pos_;
                break;
            } else {
                fail("bad grid");
            }
        }
        return std::make_unique<GridBox>(std::move(rows), align, c.px, colGap, rowGap, strut);
    }

    BoxPtr parseCommand(Ctx c)
    {
        ++pos_; // backslash
        if (atEnd())
            fail("lone backslash");
        const QChar first = s_[pos_];
        // One-character commands: spaces of 3/18 em, 5/18 em and 0.28 em, a negative thin space
        // pulling neighbours together, and escaped braces as opening and closing atoms.
        if (!first.isLetter()) {
            ++pos_;
            switch (first.unicode()) {
            case ',': return std::make_unique<SpaceBox>(3.0 / 18 * c.px);
            case ';': return std::make_unique<SpaceBox>(5.0 / 18 * c.px);
            case ' ': return std::make_unique<SpaceBox>(0.28 * c.px);
            case '!': return std::make_unique<SpaceBox>(-3.0 / 18 * c.px);
            case '{': return text(QStringLiteral("{"), c, false, Kind::Open);
            case '}': return text(QStringLiteral("}"), c, false, Kind::Close);
            default: fail("unknown symbol command");
            }
        }
        QString name;
        // The name runs over letters only, so "\cdotx" is read as one name, not \cdot followed by
        // x.
        while (!atEnd() && s_[pos_].isLetter())
            name += s_[pos_++];

        struct Sym {
            const char* name;
            char16_t ch;
            bool italic;
            Kind kind;
        };
        // Single-glyph symbols with their slant and spacing kind; \mu is the only italic one, and
        // \cdot and \times are binary.
        static const Sym syms[] = {
            {"partial", u'\u2202', false, Kind::Ord}, {"mu", u'\u03BC', true, Kind::Ord},
            {"Delta", u'\u0394', false, Kind::Ord},
            {"leftarrow", u'\u2190', false, Kind::Rel},
            {"ne", u'\u2260', false, Kind::Rel},      {"approx", u'\u2248', false, Kind::Rel},
            {"ldots", u'\u2026', false, Kind::Ord},   {"cdot", u'\u00B7', false, Kind::Bin},
            {"times", u'\u00D7', false, Kind::Bin},   {"prime", u'\u2032', false, Kind::Ord},
        };
        for (const Sym& s : syms)
            if (name == QLatin1String(s.name))
                return text(QString(QChar(s.ch)), c, s.italic, s.kind);

        if (name == "frac") {
            BoxPtr num = parseArg(c);
            BoxPtr den = parseArg(c);
            return std::make_unique<FracBox>(std::move(num), std::move(den), c.px);
        }
        if (name == "sum") {
            // At the top level \sum takes its scripts as limits; inside scripts they sit beside
            // it.
            limitsNext_ = c.level == 0;
            return std::make_unique<SumBox>(c.px);
        }
        if (name == "to" || name == "rightarrow")
            return std::make_unique<ArrowBox>(c.px);
        if (name == "det")
            return text(QStringLiteral("det"), c, false, Kind::Op);
        if (name == "quad")
            return std::make_unique<SpaceBox>(c.px);
        if (name == "qquad")
            return std::make_unique<SpaceBox>(2.0 * c.px);
        if (name == "hspace")
            return std::make_unique<SpaceBox>(rawGroup().toDouble());
        // The switch reaches only the next argument, since Ctx is a copy: \rm and \it set the
        // letter slant, \bf adds bold.
        if (name == "rm" || name == "it" || name == "bf") {
            Ctx inner = c;
            if (name == "rm")
                inner.italic = false;
            else if (name == "it")
                inner.italic = true;
            else
                inner.bold = true;
            return parseArg(inner);
        }
        if (name == "text")
            return text(rawGroup(), c, false, Kind::Ord);
        if (name == "ce")
            return chem(rawGroup(), c);
        // Scales the argument's size by the factor, at least 7 px, without changing the script
        // level, so spacing follows the current level.
        if (name == "scale") {
            const double f = rawGroup().toDouble();
            Ctx inner = c;
            inner.px = std::max(7, int(std::lround(c.px * f)));
            return parseArg(inner);
        }
        if (name == "left") {
            const QChar l = delimiter();
            // The content list stops at "\right" through atTerminator; the six characters of
            // "\right" are then skipped before the closing delimiter is read.
            BoxPtr content = parseList(c);
            if (!startsWith("\\right"))
                fail("missing \\right");
            pos_ += 6;
            const QChar r = delimiter();
            return std::make_unique<DelimBox>(l, std::move(content), r, c.px);
        }
        // \matrix columns centre unless an alignment is given; \lines columns are left-aligned.
        if (name == "matrix")
            return grid(c, QString(), 0.9, 0.3, true);
        if (name == "lines")
            return grid(c, QStringLiteral("l"), 0.8, 0.4, true);
        fail("unknown command");
    }

    // One atom: a group, a command, a letter in the context's slant, a number, or a character with
    // its spacing kind. Outside single arguments a run of digits and dots becomes one number, e.g.
    // "3.14".
    BoxPtr parseAtom(Ctx c, bool single)
    {
        const QChar ch = peek();
        if (ch == '{') {
            ++pos_;
            BoxPtr b = parseList(c);
            expect('}');
            return b;
        }
        if (ch == '\\')
            return parseCommand(c);
        ++pos_;
        if (ch.isLetter())
            return text(QString(ch), c, c.italic, Kind::Ord);
        if (ch.isDigit() || ch == '.') {
            QString num(ch);
            while (!single && !atEnd() && (peek().isDigit() || peek() == '.'))
                num += s_[pos_++];
            return text(num, c, false, Kind::Ord);
        }
        switch (ch.unicode()) {
        case '+': return text(QStringLiteral("+"), c, false, Kind::Bin);
        // The hyphen is set as the Unicode minus, the same glyph axisHeight measures.
        case '-': return text(QString(QChar(0x2212)), c, false, Kind::Bin);
        case '=': case '<': case '>': return text(QString(ch), c, false, Kind::Rel);
        case ':': return text(QString(ch), c, false, Kind::Punct);
        case ',': case ';': return text(QString(ch), c, false, Kind::Punct);
        case '(': case '[': return text(QString(ch), c, false, Kind::Open);
        case ')': case ']': return text(QString(ch), c, false, Kind::Close);
        case '\'': return text(QString(QChar(0x2032)), c, false, Kind::Ord);
        case '/': {
            // A slash is Ord with a fixed 0.07 em blank on each side instead of binary spacing.
            auto slash = std::make_unique<TextBox>(QStringLiteral("/"), c.px, false, c.bold, Kind::Ord);
            slash->pad(0.07 * c.px);
            return slash;
        }
        default: return text(QString(ch), c, false, Kind::Ord);
        }
    }

    // Set by \sum at level 0 and consumed by parseList for the atom just parsed.
    bool limitsNext_ = false;
};

} // namespace

// Parses at once, with letters italic at level 0; bad markup throws std::runtime_error from the
// parser, so no Layout is made.
Layout::Layout(const QString& markup, int pixelSize)
{
    Parser parser(markup);
    box_ = parser.parseAll(Ctx{pixelSize, 0, true, false});
}
Layout::~Layout() = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(Layout&&) noexcept = default;

// Sizes of the root box in pixels; ascent and descent are measured up and down from the baseline.
double Layout::width() const { return box_->w; }
double Layout::ascent() const { return box_->asc; }
double Layout::descent() const { return box_->desc; }

// Draws with the left end of the baseline at origin; the painter's state is saved and restored
// around it, and text takes the black pen.
void Layout::draw(QPainter& painter, QPointF origin) const
{
    painter.save();
    painter.setPen(Qt::black);
    box_->draw(painter, origin.x(), origin.y());
    painter.restore();
}

} // namespace formula
