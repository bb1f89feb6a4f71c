#include "app/Start2Window.h"

#include "app/BulkComp.h"
#include "app/Composition.h"
#include "app/SpeciesPictures.h"
#include "app/Start3Window.h"
#include "windows/common/Controls.h"
#include "windows/common/NumberText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Controls;

namespace {

// Where the row of species i stands: the salinity row under its explanation, then H2O to O2
// in the left column and CO to nC4H10 in the right one, 35 apart.
QPoint rowCanvas(std::size_t i)
{
    if (i == 0)
        return {30, 100};
    if (i <= 8)
        return {30, 205 + 35 * static_cast<int>(i - 1)};
    return {260, 205 + 35 * static_cast<int>(i - 9)};
}

QPoint rowField(std::size_t i)
{
    return rowCanvas(i) + QPoint(i <= 8 ? 65 : 85, 0);
}

QByteArray fieldName(std::size_t i)
{
    return QByteArray(Globals::speciesName(static_cast<std::int64_t>(i)).data()) + "number";
}

}  // namespace

Start2Window::Start2Window()
    : WindowBase(QStringLiteral("Fluid"), 500, 535)
{
    QWidget* c = content();
    const auto makeField = [&](std::size_t i) {
        m_number[i] = field(c, fieldName(i).constData(), QRect(rowField(i), QSize(130, 25)), pt(16));
    };
    const auto makeCanvas = [&](std::size_t i) {
        const SpeciesPicture& p = speciesPictures()[i];
        canvas(c, p.canvas, QRect(rowCanvas(i), QSize(p.width, 25)), p.picture());
    };

    label(c, "StaticText1", QStringLiteral("Fluid Composition"), {20, 20, 165, 25}, pt(18));
    label(c, "StaticText2", QStringLiteral("amount-of-substance fraction (\"mole\" fraction)"), {95, 175, 260, 20}, pt(12));
    for (std::size_t i : {0, 1, 2, 3, 4, 11, 5, 6, 7, 8, 9})
        makeField(i);
    label(c, "StaticText3", QStringLiteral("sum:"), {260, 450, 42, 22}, pt(18));
    QPushButton* continue2 = button(c, "continue2", QStringLiteral("next"), {400, 490, 75, 25}, pt(14));
    line(c, "Line1", {260, 440}, {475, 440});
    QPushButton* clear = button(c, "Clear", QStringLiteral("clear"), {430, 20, 50, 25}, italic(12));
    for (std::size_t i : {14, 13, 12, 10})
        makeField(i);
    // Canvas1 to Canvas14 in their numbering: species 1, 2, 4, 5, 6, 7, 8, 9, 10, 3, 11, 12, 13, 14.
    for (std::size_t i : {1, 2, 4, 5, 6, 7, 8, 9, 10, 3, 11, 12, 13, 14})
        makeCanvas(i);
    wrappedLabel(c, "StaticText4", QStringLiteral("Salinity is given in mass% NaCl relative to the mass of water:"), {20, 70, 490, 25}, pt(14));
    makeCanvas(0);
    label(c, "StaticText5", QStringLiteral("rel. mass%"), {240, 100, 90, 22}, pt(14));
    wrappedLabel(c, "StaticText6", QStringLiteral("Relative composition of other components (without NaCl):"), {30, 145, 490, 25}, pt(14));
    QPushButton* bulk = button(c, "PushButton1", QStringLiteral("bulk composition"), {30, 490, 130, 25}, pt(14));
    line(c, "Line2", {30, 135}, {480, 135});
    // 20 wider than laid out, so that a sum with twelve decimals shows in full.
    m_Sum = label(c, "Sum", QStringLiteral("0"), {345, 450, 150, 25}, pt(18));

    // Focus follows the order in which the controls were first laid out, not the screen.
    const QList<QWidget*> focusOrder = {
        m_number[0], m_number[1], m_number[2], m_number[3], m_number[4], m_number[11],
        m_number[5], m_number[6], m_number[7], m_number[8], m_number[9], continue2, clear,
        m_number[14], m_number[13], m_number[12], m_number[10], bulk};
    for (qsizetype k = 1; k < focusOrder.size(); ++k)
        setTabOrder(focusOrder[k - 1], focusOrder[k]);
    setDefaultButton(continue2);

    connect(m_number[0], &QLineEdit::textChanged, this, &Start2Window::NaClnumber_TextChange);
    for (std::size_t i = 1; i < 15; ++i)
        connect(m_number[i], &QLineEdit::textChanged, this, [this, i] { number_TextChange(i); });
    connect(continue2, &QPushButton::clicked, this, &Start2Window::continue2_Action);
    connect(clear, &QPushButton::clicked, this, &Start2Window::Clear_Action);
    connect(bulk, &QPushButton::clicked, this, &Start2Window::PushButton1_Action);
}

void Start2Window::showSum()
{
    m_Sum->setText(Composition::sumText(Globals::IntegerFraction));
}

// A new salinity holds at once for every calculation; the salt itself is folded in again by
// "next", so until then the bulk composition carries no NaCl.
void Start2Window::NaClnumber_TextChange()
{
    Globals::IntegerFraction[0] = 0;
    Globals::fraction[0] = 0;
    Globals::massNaCl = numberValue(m_number[0]->text());
}

void Start2Window::number_TextChange(std::size_t species)
{
    Globals::IntegerFraction[species] = Composition::readFraction(m_number[species]->text());
    showSum();
}

// Accepts the composition only when the typed fractions add up to exactly 1; nothing is
// written unless the composition is accepted.
void Start2Window::continue2_Action()
{
    if (!Composition::addsUpToOne(Globals::IntegerFraction)) {
        m_Sum->setText(QStringLiteral("adjust fractions"));
        return;
    }
    if (!Composition::salinityInRange(Globals::massNaCl)) {
        m_Sum->setText(QStringLiteral("adjust salinity"));
        return;
    }
    const Composition::Folded folded = Composition::foldShared();
    if (Globals::massNaCl > 0 && folded.x[1] <= 0) {
        m_Sum->setText(QStringLiteral("include H2O"));
        return;
    }
    Globals::fraction = folded.x;
    Globals::molNaCl = folded.m;
    showWindow(Start3Window::instance());
}

void Start2Window::Clear_Action()
{
    Globals::fraction.fill(0);
    for (QLineEdit* field : m_number)
        field->clear();
    // A field that was empty already raises no change, so its entry is cleared here as well.
    Globals::IntegerFraction.fill(0);
    Globals::massNaCl = 0;
    showSum();
}

// Opens the bulk composition only for a composition whose fold-in can be shown.
void Start2Window::PushButton1_Action()
{
    if (!Composition::addsUpToOne(Globals::IntegerFraction)) {
        m_Sum->setText(QStringLiteral("adjust fractions!"));
        return;
    }
    const Composition::Folded folded = Composition::foldShared();
    if (!Composition::soundFold(Globals::IntegerFraction, Globals::massNaCl, folded)) {
        m_Sum->setText(QStringLiteral("adjust salinity!"));
        return;
    }
    showWindow(BulkComp::instance());
}
