// The picture accessors: one per
// picture, named after it. Each loads ":/pictures/<file name>" from the
// application's resources when it is first asked, keeps the picture for the
// rest of the run and hands out that same (implicitly shared) QPixmap. A load
// that gives no picture keeps nothing and is tried again at the next call.
#pragma once

#include <QPixmap>
#include <QString>

namespace PictureResources {

// The cache rule shared by all accessors: when `slot` holds no picture, load
// `path` into it if the load gives one; return what the slot holds.
QPixmap cachedPicture(QPixmap& slot, const QString& path);

QPixmap Logo10();    // "Logo10.jpg"     354 x 74, Start1Window
QPixmap pressure();  // "pressure.JPG"   201 x 45
QPixmap amix();      // "amix.JPG"       176 x 53
QPixmap bmix();      // "bmix.JPG"       130 x 50
QPixmap gases1();    // "gases1.JPG"     252 x 23
QPixmap gases2();    // "gases2.JPG"     317 x 23
QPixmap gases3();    // "gases3.JPG"     272 x 22

QPixmap NaCl_52();   // "NaCl_52.tif"    species labels, Start2Window and BulkComp
QPixmap H2O_42();    // "H2O_42.tif"
QPixmap CO2_42();    // "CO2_42.tif"
QPixmap CH4_42();    // "CH4_42.tif"
QPixmap N2_27();     // "N2_27.tif"
QPixmap H2S_39();    // "H2S_39.tif"
QPixmap NH3_41();    // "NH3_41.tif"
QPixmap H2_27();     // "H2_27.tif"
QPixmap O2_29();     // "O2_29.tif"
QPixmap CO_35();     // "CO_35.tif"
QPixmap Ar_31();     // "Ar_31.jpg" (the only JPEG species label)
QPixmap C2H6_48();   // "C2H6_48.tif"
QPixmap C3H8_48();   // "C3H8_48.tif"
QPixmap iC4H10_66(); // "iC4H10_66.tif"
QPixmap nC4H10_72(); // "nC4H10_72.tif"

QPixmap Vex1();      // "Vex1.JPG"       ExcessWindow
QPixmap Vex2();      // "Vex2.JPG"
QPixmap chempot();   // "chempot.JPG"    ChemPotWindow
QPixmap energy();    // "energy.JPG"     ThermodynamicsWindow
QPixmap enthalpy();  // "enthalpy.JPG"
QPixmap entropy();   // "entropy.JPG"
QPixmap helmholtz(); // "helmholtz.JPG"
QPixmap gibbs();     // "gibbs.JPG"
QPixmap Liquid();    // "Liquid.jpg"     BubbleDewPoint
QPixmap Vapour();    // "Vapour.jpg"

QPixmap spin1();     // "spin1.JPG"      SpinodalWindow
QPixmap spin2();     // "spin2.JPG"
QPixmap spin3();     // "spin3.JPG"
QPixmap spin4();     // "spin4.JPG"
QPixmap crit1();     // "crit1.JPG"      CriticalPointWindow
QPixmap crit2();     // "crit2.JPG"
QPixmap crit3();     // "crit3.JPG"
QPixmap crit4();     // "crit4.JPG"
QPixmap pseudo1();   // "pseudo1.JPG"    Explain
QPixmap pseudo2();   // "pseudo2.JPG"
QPixmap pseudo3();   // "pseudo3.JPG"
QPixmap pseudo4();   // "pseudo4.JPG"
QPixmap pseudo5();   // "pseudo5.JPG"
QPixmap pseudo6();   // "pseudo6.JPG"
QPixmap pseudo7();   // "pseudo7.JPG"

} // namespace PictureResources
