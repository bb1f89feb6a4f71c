#pragma once
// The common ground of the fugacity, chemical-potential and thermodynamics windows: a typed
// pressure and temperature (Kelvin or Celsius), the three roots of the cubic equation of state
// offered as three radio buttons, and the molar volume and density of the chosen root. Each
// window builds these controls at its own design places and adds what it shows for a root.
//
// The roots, the temperature and the pressure travel through the shared state: a root button
// reads Globals::MolarVolumes[k] and the stored temperature and pressure when it is pressed,
// whichever window stored them last.
#include "model/Globals.h"
#include "windows/common/WindowBase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ListBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class RootWindow : public WindowBase {
    Q_OBJECT
public:
    // The controls all three windows have, by their names.
    QLabel* Pressure = nullptr;
    QLabel* Temperature = nullptr;
    QLineEdit* dataEntry = nullptr;   // pressure, MPa
    QLineEdit* dataEntry1 = nullptr;  // temperature, in the unit of Kelvin / Celsius
    QPushButton* calculate = nullptr;
    QLabel* StaticText3 = nullptr;    // unit of the temperature field
    QLabel* StaticText4 = nullptr;    // unit of the pressure field
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* Kelvin = nullptr;
    QRadioButton* Celsius = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* Choice0 = nullptr;  // root 0
    QRadioButton* Choice1 = nullptr;  // root 1
    QRadioButton* Choice2 = nullptr;  // root 2
    QPushButton* Clear = nullptr;
    QLabel* StaticText1 = nullptr;    // footnote of the roots
    QFrame* Line1 = nullptr;
    QLabel* MolarVolume = nullptr;
    QLabel* StaticText7 = nullptr;    // unit of the molar volume
    QLabel* Density = nullptr;
    QLabel* ResultD = nullptr;        // density of the chosen root
    QLabel* Label1 = nullptr;         // unit of the density

    // Handlers shared by the three windows.
    void dataEntry_TextChange() { resultReset(); }
    void dataEntry1_TextChange() { resultReset(); }
    void Kelvin_Action();
    void Celsius_Action();
    void Clear_Action();
    void Choice0_Action() { showRoot(0); }
    void Choice1_Action() { showRoot(1); }
    void Choice2_Action() { showRoot(2); }
    // Stores the typed temperature and pressure and offers the three roots at them.
    void calculate_Action();

protected:
    using WindowBase::WindowBase;

    // Binds the control events to their handlers; called once every control has its design
    // state, so that building the window runs none of them.
    void bindEvents();
    // Writes the unit labels of the molar volume and the density.
    void Event_Activate() override;

    // Empties the root captions, the selection and every result that depends on the inputs.
    virtual void resultReset() = 0;
    // Shows the results of root k, from the shared state as it stands now.
    virtual void showRoot(int k) = 0;

    // The fluid whose roots are offered: the bulk composition unless a window says otherwise.
    virtual MoleFractions rootComposition() const { return Globals::fraction; }

    QList<QRadioButton*> choices() const { return {Choice0, Choice1, Choice2}; }
    // Shows a stored root Vm in `volume` and the density of the bulk fluid at it in ResultD;
    // where Vm is not usable it writes "-" there and in `dashes` instead. Returns usable.
    bool showVolume(double Vm, bool usable, QLabel* volume, const QList<QLabel*>& dashes = {}) const;
    // The root reset: captions emptied, no root selected, the given result labels emptied.
    // The shared roots, temperature and pressure stay for a root button pressed later.
    void emptyRoots(const QList<QLabel*>& results) const;

    // The equation of state describes a fluid only at T > 0 and a molar volume above the
    // co-volume b of the mixture; outside, the model routines return guard values (0, or a
    // fugacity coefficient of 1), which must not be shown as results.
    static bool insideEquationOfState(const MoleFractions& x, double w, double T, double V);
    // The text of a model value, or "-" where the value is a guard value and not a result,
    // or is not a finite number.
    static QString valueText(double value, bool isResult);
    // Appends one row for each species present in x (x_i > 0), in species order: its name
    // in column 0 and the texts of cells(i) in the columns after it.
    static void listSpecies(ListBox* list, const MoleFractions& x, const std::function<QStringList(int)>& cells);
};
