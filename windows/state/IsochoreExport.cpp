#include "windows/state/IsochoreExport.h"

#include "windows/common/NumberText.h"
#include "windows/common/Units.h"
#include "windows/state/PressureText.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <iconv.h>

namespace IsochoreExport {

bool usableStep(double from, double to, double step)
{
    if (!(step > 0) || std::isnan(from) || std::isnan(to))
        return false;
    // Doubles are spaced widest at the top of the range: a step that moves the temperature
    // there moves it everywhere below.
    const double top = std::max(std::fabs(from + step), std::fabs(to));
    if (!(top + step > top))
        return false;
    // Rounding can make each addition advance by less or more than the step, so the rows are
    // counted as the loop makes them (additions only, no pressures), up to one past the bound.
    int rows = 0;
    for (double T = from; T += step, to >= T;)
        if (++rows > MaxRows)
            return false;
    return true;
}

Refusal check(double tmin, double tmax, double step, double V)
{
    Refusal refusal;
    refusal.minimum = !(tmin + Units::CelsiusOffset >= 0);
    refusal.interval = !usableStep((tmin - step) + Units::CelsiusOffset, Units::CelsiusOffset + tmax, step);
    refusal.molarVolume = !std::isfinite(V);
    return refusal;
}

QString fileName(double V)
{
    return numberText(V) + QStringLiteral(".txt");
}

QStringList lines(double tmin, double tmax, double step, double V)
{
    QStringList out = {
        QStringLiteral("Bowers-Helgeson equation of state"),
        QStringLiteral("reference: Bowers & Helgeson (1983)"),
        QStringLiteral("reference: Drummel (1999)"),
        QStringLiteral("Temperature, Pressure"),
        QStringLiteral("(Celsius), (MPa)"),
    };
    // The running temperature is accumulated in kelvin from one step below the minimum.
    const double Tend = Units::CelsiusOffset + tmax;
    for (double T = (tmin - step) + Units::CelsiusOffset; T += step, Tend >= T;)
        out << numberText(T - Units::CelsiusOffset) + QStringLiteral(", ") + pressureText(T, V);
    return out;
}

bool toWindows1252(const QString& text, QByteArray& bytes)
{
    iconv_t converter = iconv_open("WINDOWS-1252", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    QByteArray utf8 = text.toUtf8();
    // Every character takes one byte in Windows-1252 and at least one in UTF-8.
    bytes.resize(utf8.size());
    char* in = utf8.data();
    char* out = bytes.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    std::size_t outLeft = static_cast<std::size_t>(bytes.size());
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    bytes.resize(bytes.size() - static_cast<qsizetype>(outLeft));
    return converted && inLeft == 0;
}

qint64 deviceWrite(QIODevice& file, const char* data, qint64 size)
{
    return file.write(data, size);
}

Writer writeBytes = deviceWrite;

QString writeLines(const QString& name, const QStringList& lines)
{
    const QFileInfo info(name);
    if (info.isSymLink())
        return name + QStringLiteral(" is a link");
    if (info.isDir())
        return name + QStringLiteral(" is a folder");
    QByteArray bytes;
    if (!toWindows1252(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'), bytes))
        return QStringLiteral("text without a Windows-1252 form");
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write sets no error, and commit() would then put a truncated file in place of
    // the old one: the rest is written again until all is taken or nothing more is, and a
    // file not taken whole is dropped, so the old one stays as it was.
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 written = writeBytes(file, data, left);
        if (written <= 0) {
            const QString reason = file.error() == QFileDevice::NoError ? QStringLiteral("the file could not be written whole")
                                                                        : file.errorString();
            file.cancelWriting();
            return reason;
        }
        data += written;
        left -= written;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString write(double tmin, double tmax, double step, double V)
{
    return writeLines(fileName(V), lines(tmin, tmax, step, V));
}

}  // namespace IsochoreExport
