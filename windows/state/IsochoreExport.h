#pragma once
// The isochore as a text file: five header lines, then "temperature (°C), pressure (MPa)"
// per temperature step, in Windows-1252, written whole or not at all.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace IsochoreExport {

// More rows than this are refused, in the table as in the file.
inline constexpr int MaxRows = 100000;

// A step that bounds the work of an isochore whose running temperature starts at `from`
// and is advanced by `step` while it does not exceed `to` (K): positive, large enough to
// change the running temperature even at the top of the range, and giving at most MaxRows
// rows as the loop accumulates them. A value that is not a number fails.
bool usableStep(double from, double to, double step);

// What an export refuses before any file is touched; each flag names the field to mark.
struct Refusal {
    bool minimum = false;      // the start lies below absolute zero
    bool interval = false;     // the step fails usableStep
    bool molarVolume = false;  // the molar volume is not a finite number
    bool any() const { return minimum || interval || molarVolume; }
};
// tmin, tmax in °C, step in K, V in cm3/mol.
Refusal check(double tmin, double tmax, double step, double V);

// "<number text of V>.txt", a bare name resolved in the current directory.
QString fileName(double V);

// The lines of the file: the header, then one line per temperature from tmin by step up to
// tmax (°C), each pressure of the current fluid at the molar volume V.
QStringList lines(double tmin, double tmax, double step, double V);

// The text in Windows-1252; false when a character has no Windows-1252 form.
bool toWindows1252(const QString& text, QByteArray& bytes);

// How a piece of the file reaches the disk: returns the number of bytes taken, which on a
// full disk can be fewer than given without any error being set, or -1. Tests put a writer
// in its place that comes up short.
using Writer = qint64 (*)(QIODevice& file, const char* data, qint64 size);
qint64 deviceWrite(QIODevice& file, const char* data, qint64 size);
extern Writer writeBytes;

// Writes the lines, each ended by "\n", in Windows-1252 into the named file, replacing it
// whole, or leaves any earlier file of that name untouched. Returns why it could not, or an
// empty text when the file is written. A name that is a link or a folder is refused.
QString writeLines(const QString& name, const QStringList& lines);

// The whole export after check() passed: "<V>.txt" in the current directory; returns the
// reason of a failure, or an empty text.
QString write(double tmin, double tmax, double step, double V);

}  // namespace IsochoreExport
