#include "app/BulkComp.h"

#include "app/Composition.h"
#include "app/SpeciesPictures.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"

#include <QFrame>
#include <QLabel>

using namespace Controls;

namespace {

// The bordered white box behind each row, in species order.
constexpr std::array<const char*, 15> RectangleNames = {
    "Rectangle7", "Rectangle8", "Rectangle9", "Rectangle10", "Rectangle5", "Rectangle3", "Rectangle4",
    "Rectangle1", "Rectangle2", "Rectangle15", "Rectangle6", "Rectangle14", "Rectangle13", "Rectangle12",
    "Rectangle11"};

QFrame* rectangle(QWidget* parent, const char* name, QRect rect)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameShape(QFrame::Box);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(palette);
    place(box, rect);
    return box;
}

}  // namespace

BulkComp::BulkComp()
    : WindowBase(QStringLiteral("Bulk Composition"), 450, 370)
{
    QWidget* c = content();
    label(c, "StaticText1", QStringLiteral("Fluid Composition"), {20, 20, 165, 25}, pt(18));
    label(c, "StaticText2", QStringLiteral("amount-of-substance fraction (\"mole\" fraction)"), {20, 50, 260, 20}, pt(12));

    // NaCl to H2 down the left column, O2 to nC4H10 down the right one, 35 apart.
    for (std::size_t i = 0; i < 15; ++i) {
        const bool left = i <= 7;
        const int top = 75 + 35 * static_cast<int>(left ? i : i - 8);
        const int x = left ? 20 : 230;
        rectangle(c, RectangleNames[i], {x, top, left ? 190 : 199, 29});
        const SpeciesPicture& p = speciesPictures()[i];
        canvas(c, p.canvas, {x + 2, top + 2, p.width, 25}, p.picture());
        const QByteArray name = "StaticText" + QByteArray(Globals::speciesName(static_cast<std::int64_t>(i)).data());
        m_value[i] = label(c, name.constData(), QStringLiteral("0.0"), {left ? 97 : 317, top + 2, 110, 25}, pt(16));
    }
}

// Folds the salt in again from the shared integer composition and salinity, so the rows show
// what they hold now; the result also becomes the composition of phase X. A composition or
// salinity that cannot be folded in leaves the shared state alone and shows "-".
void BulkComp::Event_Activate()
{
    const Composition::Folded folded = Composition::foldShared();
    if (!Composition::soundFold(Globals::IntegerFraction, Globals::massNaCl, folded)) {
        for (QLabel* value : m_value)
            value->setText(QStringLiteral("-"));
        return;
    }
    Globals::xgas = folded.x;
    Globals::molNaCl = folded.m;
    for (std::size_t i = 0; i < 15; ++i)
        m_value[i]->setText(numberText(Globals::xgas[i]));
}
