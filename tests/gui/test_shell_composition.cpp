// The integer composition of the composition window, without windows: typed fractions read
// as exact decimals, the exact running sum and the fold-in of the salt; and the number text
// rule that every field and label of the program follows.
#include "app/Composition.h"
#include "windows/common/NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>

using Composition::IntegerComposition;
using Composition::InvalidEntry;

namespace {

constexpr std::int64_t One = 1000000000000;  // one mole in units of 1e-12
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
// Molar masses of NaCl and H2O, g/mol.
constexpr double MNaCl = 58.442468;
constexpr double MH2O = 18.01528;

IntegerComposition entries(std::initializer_list<std::pair<Species, std::int64_t>> list)
{
    IntegerComposition n{};
    for (const auto& [s, units] : list)
        n[Globals::index(s)] = units;
    return n;
}

}  // namespace

class CompositionTest : public QObject {
    Q_OBJECT
private slots:
    void readFraction_data();
    void readFraction();
    void fourDecimalPairsAddUpToOne();
    void sumText_data();
    void sumText();
    void addsUpToOne();
    void foldInPureWater();
    void foldInReproducesSalinity();
    void soundFold();
    // The one number-to-text and text-to-number rule that every field and label follows.
    void numberToText_data();
    void numberToText();
    void textToNumber_data();
    void textToNumber();
};

void CompositionTest::readFraction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::int64_t>("units");

    // Exact decimals, where the double product 0.2683 * 1e12 falls one unit short.
    QTest::newRow("0.2683") << "0.2683" << std::int64_t(268300000000);
    QTest::newRow("0.7317") << "0.7317" << std::int64_t(731700000000);
    QTest::newRow("1") << "1" << One;
    QTest::newRow("0.25") << "0.25" << std::int64_t(250000000000);
    QTest::newRow("-0.1") << "-0.1" << std::int64_t(-100000000000);
    QTest::newRow("third") << "0.333333333333" << std::int64_t(333333333333);
    QTest::newRow("smallest") << "0.000000000001" << std::int64_t(1);
    // Digits past the twelfth decimal are dropped toward zero.
    QTest::newRow("13th decimal") << "0.3333333333339" << std::int64_t(333333333333);
    QTest::newRow("-13th decimal") << "-0.3333333333339" << std::int64_t(-333333333333);
    QTest::newRow("below resolution") << "0.0000000000009" << std::int64_t(0);
    QTest::newRow("long tail") << "0.12345678901299999999999999" << std::int64_t(123456789012);
    // Read as every field is read: trimmed, longest leading number, else 0.
    QTest::newRow("empty") << "" << std::int64_t(0);
    QTest::newRow("blanks") << "   " << std::int64_t(0);
    QTest::newRow("letters") << "abc" << std::int64_t(0);
    QTest::newRow("trimmed") << "  0.5  " << std::int64_t(500000000000);
    QTest::newRow("plus") << "+0.5" << std::int64_t(500000000000);
    QTest::newRow("leading point") << ".5" << std::int64_t(500000000000);
    QTest::newRow("-leading point") << "-.5" << std::int64_t(-500000000000);
    QTest::newRow("trailing point") << "2." << 2 * One;
    QTest::newRow("point alone") << "." << std::int64_t(0);
    QTest::newRow("zeros") << "000.2500" << std::int64_t(250000000000);
    QTest::newRow("-0") << "-0" << std::int64_t(0);
    QTest::newRow("12abc") << "12abc" << 12 * One;
    QTest::newRow("comma") << "1,5" << One;
    QTest::newRow("two points") << "1.5.3" << std::int64_t(1500000000000);
    QTest::newRow("word starting inf") << "information" << std::int64_t(0);
    QTest::newRow("exponent") << "5e-1" << std::int64_t(500000000000);
    QTest::newRow("Exponent") << "2.5E-3" << std::int64_t(2500000000);
    QTest::newRow("-1e3") << "-1e3" << -1000 * One;
    QTest::newRow("0.5e1") << "0.5e1" << 5 * One;
    QTest::newRow("e without digits") << "1e" << One;
    QTest::newRow("e sign without digits") << "1e+" << One;
    QTest::newRow("e alone") << "e5" << std::int64_t(0);
    QTest::newRow("1e-12") << "1e-12" << std::int64_t(1);
    QTest::newRow("1e-13") << "1e-13" << std::int64_t(0);
    QTest::newRow("1e-400") << "1e-400" << std::int64_t(0);
    QTest::newRow("huge negative exponent") << "7e-99999999999999999999" << std::int64_t(0);
    // The 64-bit range: 9223372.036854775807 is the largest entry.
    QTest::newRow("9e6") << "9000000" << std::int64_t(9000000) * One;
    QTest::newRow("largest") << "9223372.036854775807" << Max;
    QTest::newRow("-largest") << "-9223372.036854775807" << -Max;
    QTest::newRow("largest + tail") << "9223372.0368547758079" << Max;
    QTest::newRow("too large") << "9223372.036854775808" << InvalidEntry;
    QTest::newRow("-too large") << "-9223372.036854775808" << InvalidEntry;
    QTest::newRow("1e7") << "1e7" << InvalidEntry;
    QTest::newRow("9999999") << "9999999" << InvalidEntry;
    QTest::newRow("1e400") << "1e400" << InvalidEntry;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << InvalidEntry;
    QTest::newRow("huge exponent of 0") << "0e99999999999999999999" << std::int64_t(0);
    QTest::newRow("inf") << "inf" << InvalidEntry;
    QTest::newRow("-Infinity") << "-Infinity" << InvalidEntry;
    QTest::newRow("NaN") << "NaN" << InvalidEntry;
}

void CompositionTest::readFraction()
{
    QFETCH(QString, text);
    QFETCH(std::int64_t, units);
    QCOMPARE(Composition::readFraction(text), units);
}

// Every pair of four-decimal fractions that adds up to 1 is accepted; reading through the
// double product refused 454 of these 9,999 pairs.
void CompositionTest::fourDecimalPairsAddUpToOne()
{
    int refusedThroughDouble = 0;
    for (int k = 1; k <= 9999; ++k) {
        const QString a = QStringLiteral("0.%1").arg(k, 4, 10, QLatin1Char('0'));
        const QString b = QStringLiteral("0.%1").arg(10000 - k, 4, 10, QLatin1Char('0'));
        const IntegerComposition n = entries({{Species::H2O, Composition::readFraction(a)}, {Species::CO2, Composition::readFraction(b)}});
        QVERIFY2(Composition::addsUpToOne(n), qPrintable(a + " + " + b));
        QCOMPARE(Composition::sumText(n), QStringLiteral("1"));
        const auto viaDouble = [](const QString& t) { return static_cast<std::int64_t>(numberValue(t) * 1e12); };
        refusedThroughDouble += viaDouble(a) + viaDouble(b) != One;
    }
    QCOMPARE(refusedThroughDouble, 454);
}

void CompositionTest::sumText_data()
{
    QTest::addColumn<IntegerComposition>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << IntegerComposition{} << "0";
    QTest::newRow("one") << entries({{Species::H2O, One}}) << "1";
    QTest::newRow("just below one") << entries({{Species::H2O, 268299999999}, {Species::CO2, 731700000000}}) << "0.999999999999";
    QTest::newRow("just above one") << entries({{Species::H2O, One}, {Species::Ar, 1}}) << "1.000000000001";
    QTest::newRow("NaCl entry counts") << entries({{Species::NaCl, 1}}) << "0.000000000001";
    QTest::newRow("negative") << entries({{Species::CO2, -500000000000}}) << "-0.5";
    QTest::newRow("-1.25") << entries({{Species::CO2, -2 * One}, {Species::CH4, 750000000000}}) << "-1.25";
    QTest::newRow("past 64 bits") << entries({{Species::H2O, 9000000 * One}, {Species::CO2, 9000000 * One}}) << "18000000";
    IntegerComposition all;
    all.fill(Max);
    QTest::newRow("fifteen largest") << all << "138350580.552821637105";  // 15 x (2^63 - 1) units
    all.fill(-Max);
    QTest::newRow("fifteen -largest") << all << "-138350580.552821637105";
    QTest::newRow("unusable entry") << entries({{Species::H2O, One}, {Species::CO2, InvalidEntry}}) << "-";
}

void CompositionTest::sumText()
{
    QFETCH(IntegerComposition, n);
    QFETCH(QString, text);
    QCOMPARE(Composition::sumText(n), text);
}

void CompositionTest::addsUpToOne()
{
    QVERIFY(Composition::addsUpToOne(entries({{Species::H2O, One}})));
    QVERIFY(Composition::addsUpToOne(entries({{Species::H2O, 1100000000000}, {Species::CO2, -100000000000}})));
    QVERIFY(!Composition::addsUpToOne(entries({{Species::H2O, One - 1}})));
    QVERIFY(!Composition::addsUpToOne(IntegerComposition{}));
    // The NaCl entry is part of the sum.
    QVERIFY(!Composition::addsUpToOne(entries({{Species::NaCl, 1}, {Species::H2O, One}})));
    // 2^64 + 10^12 units wrap to exactly one mole in 64 bits; the sum must not.
    QVERIFY(!Composition::addsUpToOne(entries({{Species::H2O, Max}, {Species::CO2, Max}, {Species::CH4, 2}, {Species::N2, One}})));
    // An unusable entry refuses the composition whatever the others add up to.
    QVERIFY(!Composition::addsUpToOne(entries({{Species::H2O, One}, {Species::CO2, InvalidEntry}})));
}

void CompositionTest::foldInPureWater()
{
    const Composition::Folded f = Composition::FoldInNaCl(entries({{Species::H2O, One}}), One, 10, MNaCl, MH2O);
    // 10 g NaCl per 90 g water: one mole of water (M_H2O grams) holds M_H2O * 10/90 grams,
    // that is M_H2O * 10/90/M_NaCl moles, of NaCl.
    const double m = MH2O * 10 / 90 / MNaCl;
    QCOMPARE(f.m, m);
    QCOMPARE(f.m, 0.03425074002312459);
    QCOMPARE(f.x[0], m / (1 + m));
    QCOMPARE(f.x[0], 0.033116476206107213);
    QCOMPARE(f.x[1], 1 / (1 + m));
    for (std::size_t k = 2; k < 15; ++k)
        QCOMPARE(f.x[k], 0.0);
}

// The bulk composition adds up to 1 and gives back the salinity: 100 g NaCl / (g NaCl + g H2O) = w.
void CompositionTest::foldInReproducesSalinity()
{
    const IntegerComposition n = entries({{Species::NaCl, 123}, {Species::H2O, 700000000000}, {Species::CO2, 200000000000}, {Species::nC4H10, 100000000000}});
    for (double w : {0.0, 0.5, 5.0, 10.0, 26.4, 50.0, 99.0}) {
        const Composition::Folded f = Composition::FoldInNaCl(n, One, w, MNaCl, MH2O);
        double sum = 0;
        for (double x : f.x)
            sum += x;
        QVERIFY2(std::abs(sum - 1) < 1e-15, qPrintable(QString::number(w)));
        QVERIFY(std::abs(100 * MNaCl * f.x[0] / (MNaCl * f.x[0] + MH2O * f.x[1]) - w) < 1e-12 * std::max(w, 1.0));
        // The salt-free fractions keep their ratios.
        QVERIFY(std::abs(f.x[2] / f.x[1] - 2.0 / 7.0) < 1e-15);
    }
    // Negative water at w = 0 brings no salt, and no "-0".
    const Composition::Folded f = Composition::FoldInNaCl(entries({{Species::H2O, -100000000000}, {Species::CO2, 1100000000000}}), One, 0, MNaCl, MH2O);
    QCOMPARE(f.m, 0.0);
    QVERIFY(!std::signbit(f.m) && !std::signbit(f.x[0]));
}

void CompositionTest::soundFold()
{
    const auto sound = [](const IntegerComposition& n, double w) {
        return Composition::soundFold(n, w, Composition::FoldInNaCl(n, One, w, MNaCl, MH2O));
    };
    const IntegerComposition water = entries({{Species::H2O, One}});
    QVERIFY(sound(water, 0));
    QVERIFY(sound(water, 99.999));
    QVERIFY(!sound(water, 100));  // no water left to hold the salt
    QVERIFY(!sound(water, 150));
    QVERIFY(!sound(water, -1));
    QVERIFY(!sound(water, std::numeric_limits<double>::quiet_NaN()));
    // Salt without water: no salt at all, which can be shown.
    QVERIFY(sound(entries({{Species::CO2, One}}), 5));
    // Negative water would carry negative salt.
    QVERIFY(!sound(entries({{Species::H2O, -100000000000}, {Species::CO2, 1100000000000}}), 5));
    QVERIFY(!sound(entries({{Species::H2O, One}, {Species::CO2, InvalidEntry}}), 0));
}

void CompositionTest::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // General format, 7 significant digits, no trailing zeros, always a point.
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("18.068327") << 18.068327 << "18.06833";
    QTest::newRow("20/21") << 20.0 / 21.0 << "0.952381";
    QTest::newRow("-0.5") << -0.5 << "-0.5";
    QTest::newRow("1234567") << 1234567.0 << "1234567";
    QTest::newRow("12345678") << 12345678.0 << "1.234568e+07";
    QTest::newRow("1.2345678e10") << 1.2345678e10 << "1.234568e+10";
    QTest::newRow("1e-5") << 1e-5 << "1e-05";
    QTest::newRow("0.0001") << 1e-4 << "0.0001";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    QTest::newRow("Inf") << std::numeric_limits<double>::infinity() << "Inf";
    QTest::newRow("-Inf") << -std::numeric_limits<double>::infinity() << "-Inf";
}

void CompositionTest::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
    // Counts are written as integers, never in exponent form.
    QCOMPARE(numberText(std::int64_t(123456789012)), QStringLiteral("123456789012"));
    QCOMPARE(numberText(-7), QStringLiteral("-7"));
}

void CompositionTest::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("12abc") << "12abc" << 12.0;
    QTest::newRow("comma") << "1,5" << 1.0;
    QTest::newRow(".5") << ".5" << 0.5;
    QTest::newRow("-1e3") << "-1e3" << -1000.0;
    QTest::newRow("blanks") << "  2.5 " << 2.5;
    QTest::newRow("plus") << "+3" << 3.0;
    QTest::newRow("1e without digits") << "1e" << 1.0;
    QTest::newRow("2.5E-1x") << "2.5E-1x" << 0.25;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("inf") << "inf" << 0.0;
    QTest::newRow("-Infinity") << "-Infinity" << 0.0;
    QTest::newRow("nan") << "nan" << 0.0;
    QTest::newRow("overflow") << "1e400" << 0.0;
    QTest::newRow("hex") << "0x10" << 0.0;
}

void CompositionTest::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numberValue(text), value);
}

QTEST_APPLESS_MAIN(CompositionTest)
#include "test_shell_composition.moc"
