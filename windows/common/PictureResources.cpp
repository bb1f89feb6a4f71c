/*
 * Loads each picture from the application's resources the first time its accessor is called and
 * keeps it in that accessor's own function-local static slot for the rest of the run. Every
 * accessor passes its slot and its fixed resource path to cachedPicture, so no two pictures share
 * a slot; the load-or-reuse rule is the only shared code. A failed load leaves the slot null, so a
 * missing resource costs one load attempt per call, and each caller then gets a null QPixmap that
 * it must handle. Function-local statics are created on first call, so the accessors do not depend
 * on the order in which they run.
 */
#include "windows/common/PictureResources.h"

namespace PictureResources {

// Returns the slot's picture once it holds one; only a null slot starts a load, so a successful
// load happens at most once per slot.
QPixmap cachedPicture(QPixmap& slot, const QString& path)
{
    // A null slot means either that no call has asked yet or that every earlier load failed; in
    // both cases the load is tried again.
    if (slot.isNull()) {
        // Loading into a local first keeps the slot null when the load fails, so isNull stays the
        // test for "not loaded yet".
        QPixmap loaded(path);
        if (loaded.isNull())
            return QPixmap(); // keep nothing: the next call tries again
        // QPixmap is implicitly shared, so the slot and the returned value refer to the same image
        // data without copying its pixels.
        slot = loaded;
    }
    // Each caller gets its own handle to the shared data; painting into that handle detaches it
    // and leaves the cached picture unchanged.
    return slot;
}

// The ":/" prefix makes the path refer to a file in the Qt resource system. The path must match
// the resource entry exactly, including the case of the extension (".jpg" here, ".JPG" elsewhere).
QPixmap Logo10() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/Logo10.jpg")); }
QPixmap pressure() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pressure.JPG")); }
QPixmap amix() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/amix.JPG")); }
QPixmap bmix() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/bmix.JPG")); }
QPixmap gases1() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/gases1.JPG")); }
QPixmap gases2() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/gases2.JPG")); }
QPixmap gases3() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/gases3.JPG")); }
// The species labels are TIFF files. They load only where Qt has an image reader for TIFF; without
// one, every call returns a null picture and tries again.
QPixmap NaCl_52() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/NaCl_52.tif")); }
QPixmap H2O_42() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/H2O_42.tif")); }
QPixmap CO2_42() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/CO2_42.tif")); }
QPixmap CH4_42() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/CH4_42.tif")); }
QPixmap N2_27() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/N2_27.tif")); }
QPixmap H2S_39() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/H2S_39.tif")); }
QPixmap NH3_41() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/NH3_41.tif")); }
QPixmap H2_27() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/H2_27.tif")); }
QPixmap O2_29() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/O2_29.tif")); }
QPixmap CO_35() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/CO_35.tif")); }
// Ar_31 is the only species label stored as JPEG, with a lowercase ".jpg" extension.
QPixmap Ar_31() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/Ar_31.jpg")); }
QPixmap C2H6_48() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/C2H6_48.tif")); }
QPixmap C3H8_48() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/C3H8_48.tif")); }
QPixmap iC4H10_66() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/iC4H10_66.tif")); }
QPixmap nC4H10_72() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/nC4H10_72.tif")); }
// The remaining accessors all follow the same pattern: one static slot and one fixed path each,
// grouped by the window that shows them.
QPixmap Vex1() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/Vex1.JPG")); }
QPixmap Vex2() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/Vex2.JPG")); }
QPixmap chempot() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/chempot.JPG")); }
QPixmap energy() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/energy.JPG")); }
QPixmap enthalpy() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/enthalpy.JPG")); }
QPixmap entropy() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/entropy.JPG")); }
QPixmap helmholtz() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/helmholtz.JPG")); }
QPixmap gibbs() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/gibbs.JPG")); }
QPixmap Liquid() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/Liquid.jpg")); }
QPixmap Vapour() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/Vapour.jpg")); }
QPixmap spin1() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/spin1.JPG")); }
QPixmap spin2() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/spin2.JPG")); }
QPixmap spin3() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/spin3.JPG")); }
QPixmap spin4() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/spin4.JPG")); }
QPixmap crit1() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/crit1.JPG")); }
QPixmap crit2() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/crit2.JPG")); }
QPixmap crit3() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/crit3.JPG")); }
QPixmap crit4() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/crit4.JPG")); }
QPixmap pseudo1() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo1.JPG")); }
QPixmap pseudo2() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo2.JPG")); }
QPixmap pseudo3() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo3.JPG")); }
QPixmap pseudo4() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo4.JPG")); }
QPixmap pseudo5() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo5.JPG")); }
QPixmap pseudo6() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo6.JPG")); }
QPixmap pseudo7() { static QPixmap slot; return cachedPicture(slot, QStringLiteral(":/pictures/pseudo7.JPG")); }

} // namespace PictureResources
