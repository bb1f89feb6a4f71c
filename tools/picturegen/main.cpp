// picturegen: renders the 47 picture resources of Tavrin B from their formula text and writes them, at exactly the size of
// the canvas that shows each, in the format that its file extension names.
//
//   picturegen <output directory> [--sheet <file.png>] [--preview <directory>]
//
// The output goes to resources/pictures/ and is committed; the top-level
// CMakeLists.txt compiles that folder into the Qt resources (:/pictures/...).
// --sheet also writes a contact sheet of all pictures (enlarged) for review,
// --preview each picture as a PNG enlarged three times, pixel for pixel.

#include "formula.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using formula::Layout;
using formula::pictureFont;

enum class Align { Left, Center };

struct Picture {
    const char* name;   // accessor name
    const char* file;   // exact file name (extension names the format)
    int width, height;  // canvas size
    const char* markup; // formula text; nullptr for the drawn pictures
    int maxPx;          // largest font size tried
    const char* group;  // pictures of one group share one font size ("" for none)
    Align align = Align::Left;
    bool sharedBaseline = false; // a text group: one baseline for the whole group
    void (*draw)(QPainter&, QSize) = nullptr;
};

void drawLogo(QPainter&, QSize);
void drawLiquid(QPainter&, QSize);
void drawVapour(QPainter&, QSize);

// Spinodal matrix in the notation of the spinodal window: A the Helmholtz
// energy, V the volume, b and c the mole numbers of components b and c.
// Critical point: the same matrix M in general notation (V and the mole numbers
// n_i of the present species after the first; as in the stability matrix, a subscript i
// stands for the derivative with respect to n_i); M' is M with its last row
// replaced by the gradient of det M.
const std::vector<Picture>& pictures()
{
    static const std::vector<Picture> list = {
        {"Logo10", "Logo10.jpg", 354, 74, nullptr, 0, "", Align::Left, false, drawLogo},

        // Start window: the equation of state, the mixing rules and the species.
        {"pressure", "pressure.JPG", 201, 45, R"(P = \frac{RT}{V - b} - \frac{a}{T^{0.5} V (V + b)})", 16, "start"},
        {"amix", "amix.JPG", 176, 53, R"(a = \sum_{i} \sum_{j} x_i \, x_j \, a_{ij})", 16, "start"},
        {"bmix", "bmix.JPG", 130, 50, R"(b = \sum_{i} x_i \, b_i)", 16, "start"},
        {"gases1", "gases1.JPG", 252, 23, R"(\ce{H2O},\; \ce{NaCl},\; \ce{CO2},\; \ce{CH4},\; \ce{N2},)", 16, "gases", Align::Left, true},
        {"gases2", "gases2.JPG", 317, 23, R"(\ce{H2S},\; \ce{NH3},\; \ce{H2},\; \ce{O2},\; \ce{CO},\; \ce{Ar},)", 16, "gases", Align::Left, true},
        {"gases3", "gases3.JPG", 272, 22, R"(\ce{C2H6},\; \ce{C3H8},\; \ce{i-C4H10},\; \ce{n-C4H10})", 16, "gases", Align::Left, true},

        // Species labels of the composition and bulk-composition windows.
        {"NaCl_52", "NaCl_52.tif", 52, 25, R"(\ce{NaCl})", 16, "species", Align::Left, true},
        {"H2O_42", "H2O_42.tif", 42, 25, R"(\ce{H2O})", 16, "species", Align::Left, true},
        {"CO2_42", "CO2_42.tif", 42, 25, R"(\ce{CO2})", 16, "species", Align::Left, true},
        {"CH4_42", "CH4_42.tif", 42, 25, R"(\ce{CH4})", 16, "species", Align::Left, true},
        {"N2_27", "N2_27.tif", 27, 25, R"(\ce{N2})", 16, "species", Align::Left, true},
        {"H2S_39", "H2S_39.tif", 39, 25, R"(\ce{H2S})", 16, "species", Align::Left, true},
        {"NH3_41", "NH3_41.tif", 41, 25, R"(\ce{NH3})", 16, "species", Align::Left, true},
        {"H2_27", "H2_27.tif", 27, 25, R"(\ce{H2})", 16, "species", Align::Left, true},
        {"O2_29", "O2_29.tif", 29, 25, R"(\ce{O2})", 16, "species", Align::Left, true},
        {"CO_35", "CO_35.tif", 35, 25, R"(\ce{CO})", 16, "species", Align::Left, true},
        {"Ar_31", "Ar_31.jpg", 31, 25, R"(\ce{Ar})", 16, "species", Align::Left, true},
        {"C2H6_48", "C2H6_48.tif", 48, 25, R"(\ce{C2H6})", 16, "species", Align::Left, true},
        {"C3H8_48", "C3H8_48.tif", 48, 25, R"(\ce{C3H8})", 16, "species", Align::Left, true},
        {"iC4H10_66", "iC4H10_66.tif", 66, 25, R"(\ce{i-C4H10})", 16, "species", Align::Left, true},
        {"nC4H10_72", "nC4H10_72.tif", 72, 25, R"(\ce{n-C4H10})", 16, "species", Align::Left, true},

        // Excess molar volume.
        {"Vex1", "Vex1.JPG", 212, 50, R"(V_{\rm{ex}} = V_{\rm{mix}} - V_{\rm{id}})", 18, "excess"},
        {"Vex2", "Vex2.JPG", 282, 47, R"(V_{\rm{id}} = \sum_{i} x_i \, V_i(P, T))", 18, "excess"},

        // Chemical potential.
        {"chempot", "chempot.JPG", 122, 54, R"(\mu_i = \left( \frac{\partial A}{\partial n_i} \right)_{T, V, n_j})", 16, ""},

        // Thermodynamic functions from the Helmholtz energy.
        {"energy", "energy.JPG", 181, 46, R"(U = A - T \left( \frac{\partial A}{\partial T} \right)_V)", 16, "thermo"},
        {"enthalpy", "enthalpy.JPG", 102, 21, R"(H = U + PV)", 16, "thermo"},
        {"entropy", "entropy.JPG", 120, 44, R"(S = - \left( \frac{\partial A}{\partial T} \right)_V)", 16, "thermo"},
        {"helmholtz", "helmholtz.JPG", 102, 46, R"(A = U - TS)", 16, "thermo"},
        {"gibbs", "gibbs.JPG", 148, 21, R"(G = A + PV)", 16, "thermo"},

        // Bubble point and dew point.
        {"Liquid", "Liquid.jpg", 118, 43, nullptr, 0, "", Align::Left, false, drawLiquid},
        {"Vapour", "Vapour.jpg", 118, 43, nullptr, 0, "", Align::Left, false, drawVapour},

        // Spinodal: det M = 0 for the matrix of second derivatives of A in V, b, c.
        {"spin1", "spin1.JPG", 210, 57,
         R"(\left| \matrix{A_{VV} & A_{Vb} & A_{Vc} \\ A_{bV} & A_{bb} & A_{bc} \\ A_{cV} & A_{cb} & A_{cc}} \right| = 0)",
         14, ""},
        {"spin2", "spin2.JPG", 134, 24, R"(A_{VV} = \partial^2 A / \partial V^2)", 15, "spinrows"},
        {"spin4", "spin4.JPG", 133, 21, R"(A_{Vb} = \partial^2 A / \partial V \, \partial b)", 15, "spinrows"},
        {"spin3", "spin3.JPG", 126, 23, R"(A_{bc} = \partial^2 A / \partial b \, \partial c)", 15, "spinrows"},

        // Critical point: det M = 0 and det M' = 0, and the derivatives they use.
        {"crit1", "crit1.JPG", 221, 80,
         R"(\matrix[ll]{\det M = 0 & M = \left[ \matrix{A_{VV} & A_{Vj} \\ A_{iV} & A_{ij}} \right] \\
                        \det M' = 0 & \scale{0.8}{\lines{M' \text{: last row of } M \\ \text{replaced by } \partial (\det M) / \partial (V, n_j)}}})",
         15, ""},
        {"crit2", "crit2.JPG", 345, 21,
         R"(A_{VV} = \partial^2 A / \partial V^2 , \quad A_{Vi} = \partial^2 A / \partial V \, \partial n_i , \quad A_{ij} = \partial^2 A / \partial n_i \, \partial n_j)",
         15, "critrows"},
        {"crit3", "crit3.JPG", 350, 24,
         R"(A_{VVV} = \partial^3 A / \partial V^3 , \quad A_{VVi} = \partial^3 A / \partial V^2 \, \partial n_i)",
         15, "critrows"},
        {"crit4", "crit4.JPG", 341, 23,
         R"(A_{Vij} = \partial^3 A / \partial V \, \partial n_i \, \partial n_j , \quad A_{ijk} = \partial^3 A / \partial n_i \, \partial n_j \, \partial n_k)",
         15, "critrows"},

        // Pseudo-critical conditions of a Redlich-Kwong fluid, k = 2^(1/3) - 1.
        {"pseudo1", "pseudo1.JPG", 286, 48,
         R"(\left( \frac{\partial P}{\partial V} \right)_T = - \frac{RT}{(V - b)^2} + \frac{a (2V + b)}{T^{0.5} V^2 (V + b)^2} = 0)",
         16, "pseudo"},
        {"pseudo2", "pseudo2.JPG", 355, 51,
         R"(\left( \frac{\partial^2 P}{\partial V^2} \right)_T = \frac{2RT}{(V - b)^3} - \frac{2a (3V^2 + 3bV + b^2)}{T^{0.5} V^3 (V + b)^3} = 0)",
         16, "pseudo"},
        {"pseudo3", "pseudo3.JPG", 120, 49, R"(\lines{V_c = b / k \\ k = 2^{1/3} - 1})", 16, "pseudo"},
        {"pseudo4", "pseudo4.JPG", 231, 46, R"(T_c = \left( \frac{3 k^2 a}{R b} \right)^{2/3})", 16, "pseudo"},
        {"pseudo5", "pseudo5.JPG", 253, 53, R"(P_c = \frac{k R T_c}{3 b} = \frac{R T_c}{3 V_c})", 16, "pseudo"},
        {"pseudo6", "pseudo6.JPG", 349, 53, R"(a = \frac{R^2 T_c^{2.5}}{9 k P_c} \approx 0.42748 \, \frac{R^2 T_c^{2.5}}{P_c})", 16, "pseudo"},
        {"pseudo7", "pseudo7.JPG", 274, 51, R"(b = \frac{k R T_c}{3 P_c} \approx 0.08664 \, \frac{R T_c}{P_c})", 16, "pseudo"},
    };
    return list;
}

constexpr int kMarginX = 3;
constexpr int kMarginY = 1;
constexpr int kMinPx = 8;

bool fits(const Layout& l, const Picture& p)
{
    return l.width() <= p.width - 2 * kMarginX && l.height() <= p.height - 2 * kMarginY;
}

// Largest font size, at most maxPx, at which the formula fits its canvas.
int fittingSize(const Picture& p)
{
    for (int px = p.maxPx; px >= kMinPx; --px)
        if (fits(Layout(QString::fromUtf8(p.markup), px), p))
            return px;
    throw std::runtime_error(std::string("does not fit its canvas: ") + p.name);
}

QImage blank(QSize s)
{
    QImage img(s, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage renderFormula(const Picture& p, int px, double groupAscent, double groupDescent)
{
    QImage img = blank(QSize(p.width, p.height));
    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const Layout l(QString::fromUtf8(p.markup), px);
    const double asc = p.sharedBaseline ? groupAscent : l.ascent();
    const double desc = p.sharedBaseline ? groupDescent : l.descent();
    const double x = p.align == Align::Left ? kMarginX : std::round((p.width - l.width()) / 2);
    const double y = std::round((p.height - (asc + desc)) / 2 + asc);
    l.draw(painter, QPointF(x, y));
    return img;
}

// Nothing may be clipped: the outermost ring of pixels must stay white.
bool borderIsBlank(const QImage& img)
{
    auto blankAt = [&](int x, int y) { return qGray(img.pixel(x, y)) >= 250; };
    for (int x = 0; x < img.width(); ++x)
        if (!blankAt(x, 0) || !blankAt(x, img.height() - 1))
            return false;
    for (int y = 0; y < img.height(); ++y)
        if (!blankAt(0, y) || !blankAt(img.width() - 1, y))
            return false;
    return true;
}

// ---- The drawn pictures -------------------------------------------------------

const QColor kInk(0x1b, 0x1b, 0x1b);
const QColor kAccent(0x1f, 0x5f, 0x7a);   // deep teal
const QColor kLiquid(0xb9, 0xd4, 0xe8);   // pale blue
const QColor kOutline(0x40, 0x40, 0x40);

void drawText(QPainter& p, const QString& t, QPointF at, int px, bool bold = false, QColor c = Qt::black)
{
    p.save();
    p.setPen(c);
    p.setFont(pictureFont(px, false, bold));
    p.drawText(at, t);
    p.restore();
}

// An invented wordmark: a phase envelope with its critical point in a rounded square.
void drawLogo(QPainter& p, QSize s)
{
    const QRectF mark(8, (s.height() - 58) / 2.0, 58, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(mark, 11, 11);

    // The envelope: a dome from lower left to lower right, its top the critical point.
    const double l = mark.left() + 10, r = mark.right() - 10, b = mark.bottom() - 12, t = mark.top() + 14;
    const double cx = (l + r) / 2 + 3;
    QPainterPath dome;
    dome.moveTo(l, b);
    dome.cubicTo(l + 2, t + 8, cx - 12, t, cx, t);
    dome.cubicTo(cx + 10, t, r - 1, t + 10, r, b);
    QPen pen(Qt::white, 3.2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(dome);
    // A tie line inside the envelope and the critical point on top.
    QPen tie(QColor(255, 255, 255, 200), 1.6);
    tie.setCapStyle(Qt::RoundCap);
    p.setPen(tie);
    p.drawLine(QPointF(l + 6, b - 9), QPointF(r - 5, b - 9));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cx, t), 4.2, 4.2);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(cx, t), 1.7, 1.7);

    // The wordmark and a line under it.
    const double x = mark.right() + 14;
    QFont big = pictureFont(40, false, true);
    QFontMetricsF fm(big);
    drawText(p, QStringLiteral("Tavrin"), QPointF(x, 44), 40, true, kInk);
    const double bx = x + fm.horizontalAdvance(QStringLiteral("Tavrin "));
    drawText(p, QStringLiteral("B"), QPointF(bx, 44), 40, true, kAccent);
    drawText(p, QStringLiteral("fluid properties of H\u2082O\u2013NaCl\u2013gas mixtures"), QPointF(x + 1, 63), 12, false,
             QColor(0x55, 0x55, 0x55));
}

// A closed cell (fluid inclusion) beside two lines of text.
void drawCell(QPainter& p, bool bubblePoint)
{
    const QRectF cell(4.5, 4.5, 33, 34);
    QPainterPath outline;
    outline.addRoundedRect(cell, 7, 7);
    if (bubblePoint) {
        // Liquid fills the cell; a small vapour bubble is about to vanish.
        p.fillPath(outline, kLiquid);
        p.setPen(QPen(kOutline, 1.0));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(cell.center().x() + 3, cell.top() + 12), 4.0, 4.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kOutline, 0.8, Qt::DotLine));
        p.drawEllipse(QPointF(cell.center().x() + 3, cell.top() + 12), 7.5, 7.5);
    } else {
        // Vapour fills the cell; a small liquid droplet is about to vanish.
        p.fillPath(outline, Qt::white);
        QPainterPath drop;
        drop.addEllipse(QPointF(cell.center().x() - 2, cell.bottom() - 8), 4.0, 4.0);
        p.fillPath(drop, kLiquid);
        p.setPen(QPen(kOutline, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(drop);
        p.setPen(QPen(kOutline, 0.8, Qt::DotLine));
        p.drawEllipse(QPointF(cell.center().x() - 2, cell.bottom() - 8), 7.5, 7.5);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 1.5));
    p.drawPath(outline);
}

void drawPhasePicture(QPainter& p, QSize, bool bubblePoint)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawCell(p, bubblePoint);
    drawText(p, bubblePoint ? QStringLiteral("bubble point") : QStringLiteral("dew point"), QPointF(44, 17), 11);
    const Layout l(bubblePoint ? QStringLiteral(R"(\rm{L + V \to L})") : QStringLiteral(R"(\rm{L + V \to V})"), 14);
    l.draw(p, QPointF(44, 35));
}

void drawLiquid(QPainter& p, QSize s) { drawPhasePicture(p, s, true); }
void drawVapour(QPainter& p, QSize s) { drawPhasePicture(p, s, false); }

// ---- Writing ---------------------------------------------------------------------

QByteArray formatOf(const QString& file)
{
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == "jpg")
        return "jpeg";
    if (ext == "tif")
        return "tiff";
    throw std::runtime_error("unknown extension: " + file.toStdString());
}

void writePicture(const QImage& img, const QString& path)
{
    const QByteArray format = formatOf(path);
    QImageWriter writer(path, format);
    if (format == "jpeg") {
        writer.setQuality(95);
        writer.setOptimizedWrite(true);
    } else {
        writer.setCompression(1); // LZW
    }
    const QImage out = img.convertToFormat(QImage::Format_RGB888);
    if (!writer.write(out))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());

    // Read it back: the content must be of the format the extension names, at the canvas size.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray content = reader.format();
    const QImage back = reader.read();
    if (back.isNull() || back.size() != img.size() || content != format)
        throw std::runtime_error("read-back check failed for " + path.toStdString() + " format " + content.toStdString() + " size " + std::to_string(back.width()) + "x" + std::to_string(back.height()));
}

QImage contactSheet(const std::vector<std::pair<const Picture*, QImage>>& images)
{
    const int scale = 2, columns = 3, cellW = 370 * scale / 2 * 2, pad = 10, label = 16;
    std::vector<int> rowHeights;
    for (size_t i = 0; i < images.size(); i += columns) {
        int h = 0;
        for (size_t j = i; j < std::min(images.size(), i + columns); ++j)
            h = std::max(h, images[j].second.height() * scale);
        rowHeights.push_back(h + label + pad);
    }
    int total = pad;
    for (int h : rowHeights)
        total += h;
    QImage sheet(columns * (cellW + pad) + pad, total, QImage::Format_RGB32);
    sheet.fill(QColor(0xd8, 0xd8, 0xd8));
    QPainter p(&sheet);
    int y = pad;
    for (size_t i = 0; i < images.size(); ++i) {
        const int col = int(i % columns);
        if (i > 0 && col == 0)
            y += rowHeights[i / columns - 1];
        const int x = pad + col * (cellW + pad);
        const QImage& img = images[i].second;
        drawText(p, QStringLiteral("%1  (%2 x %3)").arg(QString::fromLatin1(images[i].first->file)).arg(img.width()).arg(img.height()),
                 QPointF(x, y + 12), 12, false, QColor(0x80, 0, 0));
        p.drawImage(QRect(x, y + label, img.width() * scale, img.height() * scale), img);
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QString outDir, sheetPath, previewDir;
    bool usage = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--sheet" && i + 1 < args.size())
            sheetPath = args[++i];
        else if (args[i] == "--preview" && i + 1 < args.size())
            previewDir = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith("--"))
            outDir = args[i];
        else
            usage = true;
    }
    if (usage || outDir.isEmpty()) {
        std::fprintf(stderr, "usage: picturegen <output directory> [--sheet <file.png>] [--preview <directory>]\n");
        return 2;
    }
    const QString family = QFontInfo(pictureFont(16)).family();
    if (family != QLatin1String("Liberation Sans") && family != QLatin1String("Arial"))
        std::fprintf(stderr, "warning: the pictures are drawn in %s, not Liberation Sans (install fonts-liberation2)\n",
                     qPrintable(family));

    try {
        if (!QDir().mkpath(outDir))
            throw std::runtime_error("cannot create " + outDir.toStdString());
        const auto& list = pictures();

        // One font size per group: the largest at which every member fits.
        std::map<std::string, int> groupPx;
        std::map<std::string, std::pair<double, double>> groupExtent; // ascent, descent
        std::map<const Picture*, int> sizeOf;
        for (const Picture& p : list) {
            if (!p.markup)
                continue;
            const int px = fittingSize(p);
            if (qEnvironmentVariableIsSet("PICTUREGEN_DEBUG")) {
                const Layout l(QString::fromUtf8(p.markup), px);
                std::printf("fit %-10s %2d px  %.1f x %.1f (asc %.1f desc %.1f)\n", p.name, px, l.width(), l.height(), l.ascent(), l.descent());
            }
            sizeOf[&p] = px;
            if (*p.group) {
                auto it = groupPx.find(p.group);
                groupPx[p.group] = it == groupPx.end() ? px : std::min(it->second, px);
            }
        }
        for (const Picture& p : list) {
            if (!p.markup || !*p.group)
                continue;
            sizeOf[&p] = groupPx[p.group];
            const Layout l(QString::fromUtf8(p.markup), sizeOf[&p]);
            auto& e = groupExtent[p.group];
            e.first = std::max(e.first, l.ascent());
            e.second = std::max(e.second, l.descent());
        }

        std::vector<std::pair<const Picture*, QImage>> images;
        for (const Picture& p : list) {
            QImage img;
            if (p.markup) {
                const auto e = *p.group ? groupExtent[p.group] : std::pair<double, double>(0, 0);
                img = renderFormula(p, sizeOf[&p], e.first, e.second);
                if (p.sharedBaseline && e.first + e.second > p.height - 2 * kMarginY)
                    throw std::runtime_error(std::string("group extent exceeds canvas: ") + p.name);
            } else {
                img = blank(QSize(p.width, p.height));
                QPainter painter(&img);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                p.draw(painter, img.size());
            }
            if (!borderIsBlank(img))
                throw std::runtime_error(std::string("ink touches the edge of the canvas: ") + p.name);
            const QString path = QDir(outDir).filePath(QString::fromLatin1(p.file));
            writePicture(img, path);
            std::printf("%-10s %-15s %3d x %2d  %s\n", p.name, p.file, p.width, p.height,
                        p.markup ? qPrintable(QStringLiteral("%1 px").arg(sizeOf[&p])) : "drawn");
            if (!previewDir.isEmpty()) {
                QDir().mkpath(previewDir);
                const QImage big = QImage(path).scaled(img.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                big.save(QDir(previewDir).filePath(QString::fromLatin1(p.name) + ".png"), "png");
            }
            images.emplace_back(&p, img);
        }
        if (!sheetPath.isEmpty() && !contactSheet(images).save(sheetPath, "png"))
            throw std::runtime_error("cannot write " + sheetPath.toStdString());
        std::printf("%zu pictures written to %s\n", images.size(), qPrintable(outDir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
