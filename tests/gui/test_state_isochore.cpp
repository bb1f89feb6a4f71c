// The isochore window driven as a user drives it: the table against the equation of state
// worked out by hand, the checks that bound the work, the refresh on activation and edits,
// and the exported file byte for byte, written in a temporary current directory, whole or
// not at all when the disk takes less than it is given.
#include "test_state_support.h"

#include "windows/state/Isochore.h"
#include "windows/state/IsochoreExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

using namespace State;

namespace {

constexpr double M_H2O = 18.01528;

void fill(Isochore* window, const QString& tmin, const QString& tmax, const QString& step)
{
    Gui::type(window->minimum, tmin);
    Gui::type(window->maximum, tmax);
    Gui::type(window->interval, step);
}

void calculate(Isochore* window, const QString& tmin, const QString& tmax, const QString& step)
{
    fill(window, tmin, tmax, step);
    Gui::click(window->calculate);
}

QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writers that stand in for the disk: each takes at most `piece` bytes per call, and after
// `budget` bytes in all takes nothing more (0) or fails (-1).
struct FakeDisk {
    static inline qint64 piece = 0;
    static inline qint64 budget = 0;
    static inline qint64 whenFull = 0;
    static qint64 write(QIODevice& file, const char* data, qint64 size)
    {
        const qint64 n = std::min({size, piece, budget});
        if (n <= 0)
            return whenFull;
        budget -= n;
        return IsochoreExport::deviceWrite(file, data, n);
    }
};

// Puts a writer in place of the real one for the life of the object.
struct WriterSwap {
    explicit WriterSwap(IsochoreExport::Writer writer) { IsochoreExport::writeBytes = writer; }
    ~WriterSwap() { IsochoreExport::writeBytes = IsochoreExport::deviceWrite; }
};

// A file system of 12 KiB mounted on a folder for the life of the object; mounted() is false
// where mounting is not permitted.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder)
        : path(folder)
    {
        QDir().mkpath(folder);
        ok = geteuid() == 0
             && QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                           QStringLiteral("size=12k"), QStringLiteral("tmpfs"), folder})
                    == 0;
    }
    ~SmallDisk()
    {
        if (ok) {
            QDir::setCurrent(QDir::tempPath());
            QProcess::execute(QStringLiteral("umount"), {path});
        }
    }
    bool mounted() const { return ok; }

private:
    QString path;
    bool ok = false;
};

QStringList entries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

const QByteArray Header = "Bowers-Helgeson equation of state\n"
                          "reference: Bowers & Helgeson (1983)\n"
                          "reference: Drummel (1999)\n"
                          "Temperature, Pressure\n"
                          "(Celsius), (MPa)\n";

}  // namespace

class TestIsochore : public QObject {
    Q_OBJECT
    QTemporaryDir* folder = nullptr;
    QString home;

private slots:
    void init()
    {
        Globals::initialise();
        Gui::setFluid(Gui::pure(Species::H2O));  // co-volume 14.6 cm3/mol
        home = QDir::currentPath();
        folder = new QTemporaryDir();
        QVERIFY(folder->isValid());
        QDir::setCurrent(folder->path());
    }

    void cleanup()
    {
        closeAll();
        QDir::setCurrent(home);
        delete folder;
    }

    void activationShowsTheStoredMolarVolume()
    {
        Isochore design;
        QCOMPARE(design.windowTitle(), QStringLiteral("Isochore"));
        QCOMPARE(design.content()->size(), QSize(305, 440));
        QCOMPARE(design.minimumSize(), design.maximumSize());
        QCOMPARE(Gui::text(&design, "StaticText7"), QStringLiteral("cm3/mol"));
        QCOMPARE(Gui::text(&design, "StaticText4"), QStringLiteral("\u02DAC"));

        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        QCOMPARE(Gui::text(window, "ResultV"), QStringLiteral("30"));
        QVERIFY(near(Gui::number(window, "ResultV1"), M_H2O / 30, 1e-6));
        QCOMPARE(Gui::text(window, "StaticText7"), QStringLiteral("cm\u00B3/mol"));
        QCOMPARE(Gui::text(window, "StaticText9"), QStringLiteral("g/cm\u00B3"));
        QCOMPARE(window->ListBox1->horizontalHeaderItem(0)->text(), QStringLiteral("Temperature (\u02DAC)"));
        QCOMPARE(window->ListBox1->horizontalHeaderItem(1)->text(), QStringLiteral("Pressure (MPa)"));

        // Coming back after another window stored a molar volume: new values, no old rows.
        calculate(window, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"));
        QCOMPARE(window->ListBox1->rowCount(), 11);
        Globals::MolarVolumes[0] = 0;
        Gui::activate(window);
        QCOMPARE(window->ListBox1->rowCount(), 0);
        QCOMPARE(Gui::text(window, "ResultV"), QStringLiteral("0"));
        QCOMPARE(Gui::text(window, "ResultV1"), QStringLiteral("-"));
        QCOMPARE(window->minimum->text(), QStringLiteral("0"));
        QCOMPARE(window->interval->text(), QStringLiteral("10"));
    }

    void table_data()
    {
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<QString>("tmax");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("last");
        QTest::newRow("0 to 100 by 10") << "0" << "100" << "10" << 11 << 0.0 << 100.0;
        QTest::newRow("25 to 125 by 10") << "25" << "125" << "10" << 11 << 25.0 << 125.0;
        QTest::newRow("0 to 1 by 0.1: no row for 1") << "0" << "1" << "0.1" << 10 << 0.0 << 0.9;
        QTest::newRow("from absolute zero") << "-273.15" << "-200" << "10" << 8 << -273.15 << -203.15;
        QTest::newRow("one row") << "20" << "25" << "10" << 1 << 20.0 << 20.0;
    }

    void table()
    {
        QFETCH(QString, tmin);
        QFETCH(QString, tmax);
        QFETCH(QString, step);
        QFETCH(int, rows);
        QFETCH(double, first);
        QFETCH(double, last);
        const double V = 30;
        Globals::MolarVolumes[0] = V;
        auto* window = open<Isochore>();
        calculate(window, tmin, tmax, step);
        ListBox* list = window->ListBox1;
        QCOMPARE(list->rowCount(), rows);
        QVERIFY(std::fabs(numberValue(list->cell(0, 0)) - first) < 1e-9);
        QVERIFY(std::fabs(numberValue(list->cell(rows - 1, 0)) - last) < 1e-9);
        for (int row = 0; row < rows; ++row) {
            const double T = numberValue(list->cell(row, 0)) + 273.15;
            if (T < 1e-6) {
                QCOMPARE(list->cell(row, 1), QStringLiteral("-"));  // 0 K lies outside the equation
                continue;
            }
            if (row > 0)
                QVERIFY(std::fabs(T - 273.15 - numberValue(list->cell(row - 1, 0)) - numberValue(step)) < 1e-9);
            QVERIFY2(near(numberValue(list->cell(row, 1)), eosPressure(Globals::fraction, 0, T, V), 1e-5),
                     qPrintable(list->cell(row, 1)));
        }
        // A second calculation replaces the rows.
        calculate(window, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("10"));
        QCOMPARE(list->rowCount(), 3);
    }

    void molarVolumeAtOrBelowTheCoVolume()
    {
        auto* window = open<Isochore>();  // nothing stored: V = 0
        calculate(window, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("10"));
        QCOMPARE(window->ListBox1->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(window->ListBox1->cell(row, 1), QStringLiteral("-"));
    }

    // Every check runs; each offending field shows "put number" and nothing is computed.
    void checks_data()
    {
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<QString>("tmax");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("minimumAfter");
        QTest::addColumn<QString>("maximumAfter");
        QTest::addColumn<QString>("intervalAfter");
        const QString bad = QStringLiteral("put number");
        QTest::newRow("minimum equal to maximum") << "50" << "50" << "10" << "50" << bad << "10";
        QTest::newRow("minimum above maximum") << "60" << "50" << "10" << "60" << bad << "10";
        QTest::newRow("below absolute zero") << "-300" << "100" << "10" << bad << "100" << "10";
        QTest::newRow("step 0") << "0" << "100" << "0" << "0" << "100" << bad;
        QTest::newRow("negative step") << "0" << "100" << "-1" << "0" << "100" << bad;
        QTest::newRow("empty step") << "0" << "100" << "" << "0" << "100" << bad;
        QTest::newRow("text as step") << "0" << "100" << "abc" << "0" << "100" << bad;
        QTest::newRow("all empty") << "" << "" << "" << "" << bad << bad;
        QTest::newRow("all three wrong") << "-300" << "-400" << "-1" << bad << bad << bad;
        QTest::newRow("step that does not advance") << "0" << "1e-13" << "1e-14" << "0" << "1e-13" << bad;
        QTest::newRow("more than 100000 rows") << "0" << "1000000" << "1" << "0" << "1000000" << bad;
        // 8e-14 K rounds to one spacing of the doubles near 273 K (5.7e-14): about 139000 rows.
        QTest::newRow("more rows than the range over the step") << "0" << "7.9e-9" << "8e-14" << "0" << "7.9e-9" << bad;
    }

    void checks()
    {
        QFETCH(QString, tmin);
        QFETCH(QString, tmax);
        QFETCH(QString, step);
        QFETCH(QString, minimumAfter);
        QFETCH(QString, maximumAfter);
        QFETCH(QString, intervalAfter);
        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        calculate(window, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("10"));
        QCOMPARE(window->ListBox1->rowCount(), 2);
        calculate(window, tmin, tmax, step);
        QCOMPARE(window->minimum->text(), minimumAfter);
        QCOMPARE(window->maximum->text(), maximumAfter);
        QCOMPARE(window->interval->text(), intervalAfter);
        QCOMPARE(window->ListBox1->rowCount(), 0);
    }

    // The running temperature starts one step below the minimum; the rows are those of the
    // accumulation, which rounding can make more or fewer than the range over the step.
    void rowBound()
    {
        using IsochoreExport::usableStep;
        QVERIFY(usableStep(-1, 99999, 1));    // 0 .. 99999: 100000 rows
        QVERIFY(!usableStep(-1, 100000, 1));  // 0 .. 100000: 100001 rows
        // 0 to 10000 °C by 0.1: the range is 100000 steps, but the accumulated temperature
        // passes 10000 °C after its 100000th row; 0 to 1000 °C by 0.01 does not, 100001 rows.
        QVERIFY(usableStep(273.15 - 0.1, 10273.15, 0.1));
        QVERIFY(!usableStep(273.15 - 0.01, 1273.15, 0.01));
        // Near 273 K doubles lie 2^-44 K apart: a step of 1.4 spacings rounds to one spacing
        // at every addition, so 99999 steps of range give about 140000 rows.
        const double spacing = std::ldexp(1.0, -44);
        QCOMPARE(273.15 + 1.4 * spacing, 273.15 + spacing);
        QVERIFY(!usableStep(273.15 - 1.4 * spacing, 273.15 + 99999 * 1.4 * spacing, 1.4 * spacing));
        QVERIFY(usableStep(273.15 - 1.4 * spacing, 273.15 + 1000 * spacing, 1.4 * spacing));
        // Steps that do not move the temperature at the top of the range.
        QVERIFY(!usableStep(273.15 - 1e-14, 273.1500000000001, 1e-14));
        QVERIFY(!usableStep(0, 1e308, 1e-300));
        QVERIFY(!usableStep(0, 100, std::nan("")));
        QVERIFY(!usableStep(std::nan(""), 100, 1));
        QVERIFY(!usableStep(0, std::nan(""), 1));
    }

    // A field left at "put number" reads 0 at the next calculation.
    void putNumberReadsZero()
    {
        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        calculate(window, QStringLiteral("-300"), QStringLiteral("20"), QStringLiteral("10"));
        QCOMPARE(window->minimum->text(), QStringLiteral("put number"));
        Gui::click(window->calculate);
        QCOMPARE(window->ListBox1->rowCount(), 3);
        QCOMPARE(window->ListBox1->cell(0, 0), QStringLiteral("0"));
    }

    void returnKeyCalculates()
    {
        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        fill(window, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"));
        QTest::keyClick(window->interval, Qt::Key_Return);  // in the field just typed into
        QCOMPARE(window->ListBox1->rowCount(), 11);
    }

    void editsEmptyTheTable()
    {
        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        for (QLineEdit* field : {window->minimum, window->maximum, window->interval}) {
            calculate(window, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"));
            QCOMPARE(window->ListBox1->rowCount(), 11);
            QTest::keyClicks(field, QStringLiteral("0"));
            QCOMPARE(window->ListBox1->rowCount(), 0);
            QCOMPARE(Gui::text(window, "ResultV"), QStringLiteral("30"));
        }
    }

    // The file holds the five header lines and one line per step, in Windows-1252, whether
    // or not the table was calculated; it lies in the current directory.
    void exportBytes()
    {
        const double V = 30;
        Globals::MolarVolumes[0] = V;
        auto* window = open<Isochore>();
        fill(window, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"));
        Gui::click(window->Export);

        QByteArray expected = Header;
        for (int k = 0; k <= 10; ++k)
            expected += QByteArray::number(10 * k) + ", "
                        + numberText(eosPressure(Globals::fraction, 0, 273.15 + 10 * k, V)).toLatin1() + "\n";
        QCOMPARE(fileBytes(QDir::current().filePath(QStringLiteral("30.txt"))), expected);
        QCOMPARE(window->ListBox1->rowCount(), 0);  // the export leaves the window as it is
        QCOMPARE(window->interval->text(), QStringLiteral("10"));

        // A second export replaces the file whole.
        calculate(window, QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("10"));
        Gui::click(window->Export);
        QCOMPARE(window->ListBox1->rowCount(), 2);
        const QByteArray shorter = fileBytes(QStringLiteral("30.txt"));
        QCOMPARE(shorter, expected.left(shorter.size()));
        QCOMPARE(shorter.count('\n'), 5 + 2);
    }

    void exportOfAnEmptyRange()
    {
        Globals::MolarVolumes[0] = 25.5;
        auto* window = open<Isochore>();
        fill(window, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("10"));
        Gui::click(window->Export);
        QCOMPARE(fileBytes(QStringLiteral("25.5.txt")), Header);
    }

    void exportAtMolarVolumeZero()
    {
        auto* window = open<Isochore>();
        fill(window, QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("10"));
        Gui::click(window->Export);
        QCOMPARE(fileBytes(QStringLiteral("0.txt")), Header + "0, -\n10, -\n20, -\n");
    }

    // Refused exports mark the offending field and create no file.
    void exportRefusals_data()
    {
        QTest::addColumn<double>("V");
        QTest::addColumn<QString>("tmin");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("field");
        QTest::newRow("step 0") << 30.0 << "0" << "0" << "interval";
        QTest::newRow("step that does not advance") << 30.0 << "0" << "1e-14" << "interval";
        QTest::newRow("too many lines") << 30.0 << "0" << "0.0001" << "interval";
        QTest::newRow("start below absolute zero") << 30.0 << "-300" << "10" << "minimum";
        QTest::newRow("molar volume not a number") << std::nan("") << "0" << "10" << "ResultV";
        QTest::newRow("infinite molar volume") << HUGE_VAL << "0" << "10" << "ResultV";
    }

    void exportRefusals()
    {
        QFETCH(double, V);
        QFETCH(QString, tmin);
        QFETCH(QString, step);
        QFETCH(QString, field);
        Globals::MolarVolumes[0] = V;
        auto* window = open<Isochore>();
        fill(window, tmin, QStringLiteral("100"), step);
        Gui::click(window->Export);
        QCOMPARE(Gui::text(window, qPrintable(field)), QStringLiteral("put number"));
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A name taken by a folder or a link is not written through; the table says why.
    void exportFailures_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("folder") << false;
        QTest::newRow("link") << true;
    }

    void exportFailures()
    {
        QFETCH(bool, link);
        if (link) {
            QFile target(QStringLiteral("elsewhere.txt"));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("keep");
            target.close();
            QVERIFY(QFile::link(QStringLiteral("elsewhere.txt"), QStringLiteral("30.txt")));
        } else {
            QVERIFY(QDir::current().mkdir(QStringLiteral("30.txt")));
        }
        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        calculate(window, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"));
        Gui::click(window->Export);
        QCOMPARE(window->ListBox1->rowCount(), 1);
        QCOMPARE(window->ListBox1->cell(0, 0), QStringLiteral("export failed"));
        QVERIFY(!window->ListBox1->cell(0, 1).isEmpty());
        if (link) {
            QVERIFY(QFileInfo(QStringLiteral("30.txt")).isSymLink());
            QCOMPARE(fileBytes(QStringLiteral("elsewhere.txt")), QByteArray("keep"));
        }
    }

    // Every write's count is checked: a disk that takes the file in small pieces still gets
    // all of it; one that stops taking bytes, with or without an error, gets none of it, the
    // earlier file stays as it was and the table shows why. The last row is a real full disk
    // of 12 KiB (where the tests may mount one), which cannot hold the 5001 lines.
    void exportShortWrites_data()
    {
        QTest::addColumn<qint64>("piece");  // 0: the real writer on the small disk
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<qint64>("whenFull");
        QTest::addColumn<QString>("reason");  // empty when the file is written
        const QString notWhole = QStringLiteral("the file could not be written whole");
        QTest::newRow("small pieces") << qint64(7) << (qint64(1) << 40) << qint64(-1) << QString();
        QTest::newRow("full, no error") << qint64(4096) << qint64(12288) << qint64(0) << notWhole;
        QTest::newRow("full, error") << qint64(4096) << qint64(8192) << qint64(-1) << notWhole;
        QTest::newRow("nothing taken") << qint64(4096) << qint64(0) << qint64(0) << notWhole;
        QTest::newRow("small disk") << qint64(0) << qint64(0) << qint64(0) << QString::fromLocal8Bit(std::strerror(ENOSPC));
    }

    void exportShortWrites()
    {
        QFETCH(qint64, piece);
        QFETCH(qint64, budget);
        QFETCH(qint64, whenFull);
        QFETCH(QString, reason);
        std::optional<SmallDisk> disk;
        if (piece == 0) {
            disk.emplace(QDir::current().filePath(QStringLiteral("small")));
            if (!disk->mounted())
                QSKIP("mounting a small file system is not permitted here");
            QDir::setCurrent(QStringLiteral("small"));
        }
        Globals::MolarVolumes[0] = 30;
        auto* window = open<Isochore>();
        fill(window, QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("10"));
        Gui::click(window->Export);
        const QByteArray earlier = fileBytes(QStringLiteral("30.txt"));
        QCOMPARE(earlier.count('\n'), 5 + 11);

        fill(window, QStringLiteral("0"), QStringLiteral("5000"), QStringLiteral("1"));
        FakeDisk::piece = piece;
        FakeDisk::budget = budget;
        FakeDisk::whenFull = whenFull;
        {
            WriterSwap swap(piece == 0 ? IsochoreExport::deviceWrite : FakeDisk::write);
            Gui::click(window->Export);
        }
        QCOMPARE(entries(), QStringList{QStringLiteral("30.txt")});
        const QByteArray now = fileBytes(QStringLiteral("30.txt"));
        if (reason.isEmpty()) {
            QCOMPARE(now.count('\n'), 5 + 5001);
            QVERIFY(now.endsWith("\n5000, " + numberText(eosPressure(Globals::fraction, 0, 5273.15, 30)).toLatin1() + "\n"));
            QCOMPARE(window->ListBox1->rowCount(), 0);
        } else {
            QCOMPARE(now, earlier);
            QCOMPARE(window->ListBox1->rowCount(), 1);
            QCOMPARE(window->ListBox1->cell(0, 0), QStringLiteral("export failed"));
            QCOMPARE(window->ListBox1->cell(0, 1), reason);
        }
    }

    void windows1252()
    {
        QByteArray bytes;
        QVERIFY(IsochoreExport::toWindows1252(QStringLiteral("a\u00B0\u20AC\u00E9, 1\n"), bytes));
        QCOMPARE(bytes, QByteArray("a\xB0\x80\xE9, 1\n"));
        QVERIFY(!IsochoreExport::toWindows1252(QStringLiteral("\u02DAC"), bytes));
    }
};

QTEST_MAIN(TestIsochore)
#include "test_state_isochore.moc"
