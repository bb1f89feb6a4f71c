// The 47 picture resources and their accessors:
// every accessor gives a picture of exactly its canvas size, read from a file
// of the format that its extension names, and a second call gives the same
// shared picture; a load that fails keeps nothing and is tried again.

#include "windows/common/PictureResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Accessor wraps the accessor function pointer so it can travel through a QTest data column; the
// Q_DECLARE_METATYPE below registers it so addColumn and QFETCH accept it. A default-built
// Accessor holds nullptr.
struct Accessor {
    QPixmap (*get)() = nullptr;
};

// One table row: the test row's name, the accessor under test, the resource file name, the
// expected canvas width and height, and the format name QImageReader reports for the file's
// content.
struct Case {
    const char* name;
    QPixmap (*get)();
    const char* file;
    int width, height;
    const char* format; // "jpeg" or "tiff"
};

// The picture table: picture, image file, canvas size; the format is the one the extension names.
const Case kCases[] = {
    {"Logo10", PictureResources::Logo10, "Logo10.jpg", 354, 74, "jpeg"},
    {"pressure", PictureResources::pressure, "pressure.JPG", 201, 45, "jpeg"},
    {"amix", PictureResources::amix, "amix.JPG", 176, 53, "jpeg"},
    {"bmix", PictureResources::bmix, "bmix.JPG", 130, 50, "jpeg"},
    {"gases1", PictureResources::gases1, "gases1.JPG", 252, 23, "jpeg"},
    {"gases2", PictureResources::gases2, "gases2.JPG", 317, 23, "jpeg"},
    {"gases3", PictureResources::gases3, "gases3.JPG", 272, 22, "jpeg"},
    {"NaCl_52", PictureResources::NaCl_52, "NaCl_52.tif", 52, 25, "tiff"},
    {"H2O_42", PictureResources::H2O_42, "H2O_42.tif", 42, 25, "tiff"},
    {"CO2_42", PictureResources::CO2_42, "CO2_42.tif", 42, 25, "tiff"},
    {"CH4_42", PictureResources::CH4_42, "CH4_42.tif", 42, 25, "tiff"},
    {"N2_27", PictureResources::N2_27, "N2_27.tif", 27, 25, "tiff"},
    {"H2S_39", PictureResources::H2S_39, "H2S_39.tif", 39, 25, "tiff"},
    {"NH3_41", PictureResources::NH3_41, "NH3_41.tif", 41, 25, "tiff"},
    {"H2_27", PictureResources::H2_27, "H2_27.tif", 27, 25, "tiff"},
    {"O2_29", PictureResources::O2_29, "O2_29.tif", 29, 25, "tiff"},
    {"CO_35", PictureResources::CO_35, "CO_35.tif", 35, 25, "tiff"},
    {"Ar_31", PictureResources::Ar_31, "Ar_31.jpg", 31, 25, "jpeg"},
    {"C2H6_48", PictureResources::C2H6_48, "C2H6_48.tif", 48, 25, "tiff"},
    {"C3H8_48", PictureResources::C3H8_48, "C3H8_48.tif", 48, 25, "tiff"},
    {"iC4H10_66", PictureResources::iC4H10_66, "iC4H10_66.tif", 66, 25, "tiff"},
    {"nC4H10_72", PictureResources::nC4H10_72, "nC4H10_72.tif", 72, 25, "tiff"},
    {"Vex1", PictureResources::Vex1, "Vex1.JPG", 212, 50, "jpeg"},
    {"Vex2", PictureResources::Vex2, "Vex2.JPG", 282, 47, "jpeg"},
    {"chempot", PictureResources::chempot, "chempot.JPG", 122, 54, "jpeg"},
    {"energy", PictureResources::energy, "energy.JPG", 181, 46, "jpeg"},
    {"enthalpy", PictureResources::enthalpy, "enthalpy.JPG", 102, 21, "jpeg"},
    {"entropy", PictureResources::entropy, "entropy.JPG", 120, 44, "jpeg"},
    {"helmholtz", PictureResources::helmholtz, "helmholtz.JPG", 102, 46, "jpeg"},
    {"gibbs", PictureResources::gibbs, "gibbs.JPG", 148, 21, "jpeg"},
    {"Liquid", PictureResources::Liquid, "Liquid.jpg", 118, 43, "jpeg"},
    {"Vapour", PictureResources::Vapour, "Vapour.jpg", 118, 43, "jpeg"},
    {"spin1", PictureResources::spin1, "spin1.JPG", 210, 57, "jpeg"},
    {"spin2", PictureResources::spin2, "spin2.JPG", 134, 24, "jpeg"},
    {"spin4", PictureResources::spin4, "spin4.JPG", 133, 21, "jpeg"},
    {"spin3", PictureResources::spin3, "spin3.JPG", 126, 23, "jpeg"},
    {"crit1", PictureResources::crit1, "crit1.JPG", 221, 80, "jpeg"},
    {"crit2", PictureResources::crit2, "crit2.JPG", 345, 21, "jpeg"},
    {"crit3", PictureResources::crit3, "crit3.JPG", 350, 24, "jpeg"},
    {"crit4", PictureResources::crit4, "crit4.JPG", 341, 23, "jpeg"},
    {"pseudo1", PictureResources::pseudo1, "pseudo1.JPG", 286, 48, "jpeg"},
    {"pseudo2", PictureResources::pseudo2, "pseudo2.JPG", 355, 51, "jpeg"},
    {"pseudo3", PictureResources::pseudo3, "pseudo3.JPG", 120, 49, "jpeg"},
    {"pseudo4", PictureResources::pseudo4, "pseudo4.JPG", 231, 46, "jpeg"},
    {"pseudo5", PictureResources::pseudo5, "pseudo5.JPG", 253, 53, "jpeg"},
    {"pseudo6", PictureResources::pseudo6, "pseudo6.JPG", 349, 53, "jpeg"},
    {"pseudo7", PictureResources::pseudo7, "pseudo7.JPG", 274, 51, "jpeg"},
};

// Builds the Qt resource path, for example "gibbs.JPG" gives ":/pictures/gibbs.JPG". Letter case
// in the file name matters, as missingResourceGivesNoPicture shows.
QString resourcePath(const QString& file) { return QStringLiteral(":/pictures/") + file; }

} // namespace

// Without this registration, QTest::addColumn<Accessor> and QFETCH(Accessor, ...) would not
// compile.
Q_DECLARE_METATYPE(Accessor)

class TestPictures : public QObject {
    Q_OBJECT

private:
    // Builds the columns shared by picture_data and pictureIsDrawnOnWhite_data, with one row per
    // table entry tagged by its name. tableIsThePartsTable checks that the tags are unique.
    void addCases()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        // Each row turns the Case's C strings into Qt types. The format becomes a QByteArray so it
        // compares directly with QImageReader::format().
        for (const Case& c : kCases)
            QTest::newRow(c.name) << Accessor{c.get} << QString::fromLatin1(c.file) << QSize(c.width, c.height)
                                  << QByteArray(c.format);
    }

private slots:
    // Checks the table on its own: 47 entries, no repeated name or file, and a format that follows
    // the suffix ("tif" gives "tiff", "JPG" or "jpg" gives "jpeg"). The suffix counts 29 + 4 + 14
    // = 47, so no entry has any other suffix.
    void tableIsThePartsTable()
    {
        QCOMPARE(int(std::size(kCases)), 47);
        int upperJpg = 0, lowerJpg = 0, tif = 0;
        QSet<QString> names, files;
        for (const Case& c : kCases) {
            names.insert(QString::fromLatin1(c.name));
            files.insert(QString::fromLatin1(c.file));
            const QString suffix = QFileInfo(QString::fromLatin1(c.file)).suffix();
            // The comparison is a bool, so each line adds 0 or 1 to its count.
            upperJpg += suffix == QLatin1String("JPG");
            lowerJpg += suffix == QLatin1String("jpg");
            tif += suffix == QLatin1String("tif");
            // The format is the one the extension names.
            QCOMPARE(QByteArray(c.format), QByteArray(suffix.toLower() == QLatin1String("tif") ? "tiff" : "jpeg"));
        }
        // The sets compare strings with case intact, so "gibbs.JPG" and "Gibbs.jpg" would count as
        // two different files.
        QCOMPARE(names.size(), 47);
        QCOMPARE(files.size(), 47);
        QCOMPARE(upperJpg, 29);
        QCOMPARE(lowerJpg, 4);
        QCOMPARE(tif, 14);
    }

    // The resources hold exactly the 47 files, under their exact names (letter case included).
    void resourcesHoldExactlyTheFiles()
    {
        QStringList expected;
        for (const Case& c : kCases)
            expected << QString::fromLatin1(c.file);
        // QDir::Files lists only the files directly under ":/pictures". Both lists are sorted so
        // that order does not matter, and any extra, missing or differently cased file fails the
        // comparison.
        QStringList actual = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    void picture_data() { addCases(); }
    void picture()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);

        // The file is of the format its extension names, judged by its content.
        QImageReader reader(resourcePath(file));
        // The reader sniffs the bytes and ignores the suffix, so a JPEG stored under a ".tif" name
        // would report "jpeg" and fail the check.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        // size() reads the dimensions from the file header without decoding the whole image.
        QCOMPARE(reader.size(), size);

        // The accessor is called twice. Equal cacheKey values at 161 show that both QPixmaps share
        // one pixmap data, where a second load would have produced a new key.
        const QPixmap first = accessor.get();
        QVERIFY(!first.isNull());
        QCOMPARE(first.size(), size);

        // A second call hands out the same shared picture.
        const QPixmap second = accessor.get();
        QVERIFY(!second.isNull());
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    // Drawn on white, with something drawn on it.
    void pictureIsDrawnOnWhite_data() { addCases(); }
    void pictureIsDrawnOnWhite()
    {
        QFETCH(Accessor, accessor);
        // The picture is converted to a QImage because pixels can only be read from an image.
        const QImage img = accessor.get().toImage();
        QVERIFY(!img.isNull());
        // On the 0 to 255 gray scale a corner must be at least 245, which allows for JPEG noise
        // around pure white (255).
        for (const QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                                    QPoint(img.width() - 1, img.height() - 1)})
            QVERIFY2(qGray(img.pixel(corner)) >= 245, "corner not white");
        int dark = 0;
        // Counts pixels with gray below 128. More than 10 are required, so a white or nearly empty
        // image fails.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark += qGray(img.pixel(x, y)) < 128;
        QVERIFY2(dark > 10, "picture is blank");
    }

    // A load that gives no picture keeps nothing, the next call tries again, and once a
    // picture is held it is never reloaded, even when the file changes.
    void failedLoadIsTriedAgain()
    {
        // The temporary directory is removed when the test ends. "late.jpg" does not exist yet, so
        // the first loads must fail.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("late.jpg"));
        QPixmap slot;

        // While the file is missing, cachedPicture returns a null pixmap and leaves the slot null.
        // The second call fails again because nothing has been written yet.
        QVERIFY(PictureResources::cachedPicture(slot, path).isNull());
        QVERIFY(slot.isNull());
        QVERIFY(PictureResources::cachedPicture(slot, path).isNull());

        // A 20x10 white JPEG is written to the path, and the same slot now loads it.
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        QVERIFY(img.save(path, "jpeg"));
        const QPixmap loaded = PictureResources::cachedPicture(slot, path);
        QVERIFY(!loaded.isNull());
        QCOMPARE(loaded.size(), QSize(20, 10));

        // The file is replaced by a 30x30 black JPEG. The result keeps the old 20x10 size and
        // cache key, which shows that a slot holding a picture is returned without reading the
        // path again.
        QVERIFY(QFile::remove(path));
        QImage other(30, 30, QImage::Format_RGB32);
        other.fill(Qt::black);
        QVERIFY(other.save(path, "jpeg"));
        const QPixmap again = PictureResources::cachedPicture(slot, path);
        QCOMPARE(again.cacheKey(), loaded.cacheKey());
        QCOMPARE(again.size(), QSize(20, 10));
    }

    // A missing resource name gives no picture (and no error).
    void missingResourceGivesNoPicture()
    {
        QPixmap slot;
        // The lowercase "gibbs.jpg" is not among the resources, so the result is null and the slot
        // stays empty. The same slot then loads "gibbs.JPG".
        QVERIFY(PictureResources::cachedPicture(slot, resourcePath(QStringLiteral("gibbs.jpg"))).isNull());
        QVERIFY(slot.isNull());
        QVERIFY(!PictureResources::cachedPicture(slot, resourcePath(QStringLiteral("gibbs.JPG"))).isNull());
    }
};

// QTEST_MAIN supplies main() and the application object that QPixmap needs. The .moc include
// provides the meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
