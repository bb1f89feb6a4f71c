// A reproducible "monkey", in two parts. The sweep reaches every field of every window (the
// start, composition, chooser and bulk-composition windows and every procedure window with
// the windows it opens) with a table of hostile texts, each followed by every button, on a
// few fluids. The random part opens each procedure's window through the procedure chooser
// and drives it by a fixed-seed sequence of random user actions with hostile and good values
// (typing into fields, clicking buttons and radio buttons, editing list cells, Return,
// activation), including the windows those actions open. After every action: the program is
// still there, the action returned in bounded time, and no result (label, caption, list cell,
// field text the window wrote) shows NaN, Inf or a guard value (1e+30, 1e-30, 1e+300).
#include "test_monkey_support.h"

#include "app/Composition.h"
#include "app/Start1Window.h"
#include "app/Start3Window.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <random>
#include <set>

using namespace MonkeyTest;

namespace {

// The values a user might type at random: hostile ones and typical good ones.
const QStringList Values = {
    "", "0", "-0", "-1", "1e-300", "1e300", "-1e308", "nan", "inf", "abc", "12abc", "1,5", ".5",
    "273.15", "-273.15", "1e-14", "10", "500", "25", "100", "0.5", "400", "1", "30", "0.1", "-inf",
    "-", "1e999", "0x10", "\uFF11\uFF10", " 25 ",
};

// The texts the sweep puts into every field: signs and exponents without digits, numbers past
// the range of a double or below its smallest, other bases, digits of other scripts, grouped
// or padded numbers, spelled infinities, and 10,000 characters of digits.
const QStringList HostileTexts = {
    "-", "+", ".", "e", "-.e", "1e999", "-1e999", "1e-999", "4.9e-324", "1.7976931348623157e308",
    "-1.7976931348623157e308",
    "0x10", "\uFF11\uFF12\uFF13", "\uFF10.\uFF15", "\u0663", "1e5e5", "--1", "1 000", "1/3", "\u00BD",
    "   25   ", "\t573.15\t", "NaN", "-Inf", "infinity", "\u221E", QString(10000, QLatin1Char('9')),
    QStringLiteral("0.") + QString(9998, QLatin1Char('1')),
};

// The procedures of the chooser, by the object names of their radio buttons.
const char* const Procedures[] = {
    "MolarVolumes", "Pressures", "Temperatures", "Fugacities", "Homogenisation",
    "LiquidVapour", "ChemicalPotentials", "Spinodal", "CriticalPoint", "InternalEnergy",
    "Enthalpy", "Entropy", "HelmholtzEnergy", "GibbsEnergy",
};

struct Fluid {
    const char* name;
    void (*set)();
};

MoleFractions parts(std::initializer_list<std::pair<Species, double>> list)
{
    MoleFractions x{};
    for (auto [species, fraction] : list)
        x[Globals::index(species)] = fraction;
    return x;
}

// What the composition window's "next" leaves for typed fractions and a salinity (mass%
// NaCl): the salt folded in as the window folds it.
void accept(std::initializer_list<std::pair<Species, double>> typed, double salinity)
{
    Globals::IntegerFraction = {};
    for (auto [species, fraction] : typed)
        Globals::IntegerFraction[Globals::index(species)] = std::llround(fraction * double(Globals::PrecisionFactor));
    Globals::massNaCl = salinity;
    const Composition::Folded folded = Composition::foldShared();
    Globals::fraction = folded.x;
    Globals::molNaCl = folded.m;
}

// Brine of 10 mass% NaCl.
void setBrine() { accept({{Species::H2O, 1}}, 10); }

const Fluid Fluids[] = {
    {"water", [] { Gui::setFluid(Gui::pure(Species::H2O)); }},
    {"brine", setBrine},
    {"H2O-CO2", [] { Gui::setFluid(parts({{Species::H2O, 0.99}, {Species::CO2, 0.01}})); }},
    {"six gases", [] {
         Gui::setFluid(parts({{Species::H2O, 0.5}, {Species::CO2, 0.2}, {Species::CH4, 0.1},
                              {Species::N2, 0.1}, {Species::H2S, 0.05}, {Species::C2H6, 0.05}}));
     }},
    {"H2", [] { Gui::setFluid(Gui::pure(Species::H2)); }},
    {"all zero", [] { Gui::setFluid(MoleFractions{}); }},
};

// The fluids of the sweep: every species at once (the salt folded into a brine of 5 mass%
// with all fourteen molecular species), and compositions that add up to 1 through a negative
// fraction, which the composition window accepts.
const Fluid SweepFluids[] = {
    {"fifteen species", [] {
         accept({{Species::H2O, 0.35}, {Species::CO2, 0.05}, {Species::CH4, 0.05}, {Species::N2, 0.05},
                 {Species::H2S, 0.05}, {Species::NH3, 0.05}, {Species::H2, 0.05}, {Species::O2, 0.05},
                 {Species::CO, 0.05}, {Species::Ar, 0.05}, {Species::C2H6, 0.05}, {Species::C3H8, 0.05},
                 {Species::iC4H10, 0.05}, {Species::nC4H10, 0.05}},
                5);
     }},
    {"negative CO2", [] { accept({{Species::H2O, 1.2}, {Species::CO2, -0.2}}, 3); }},
    {"negative water", [] { accept({{Species::H2O, -0.25}, {Species::CO2, 0.75}, {Species::CH4, 0.5}}, 0); }},
};

class Monkey {
public:
    Monkey(std::uint32_t seed, bool exportAllowed)
        : m_random(seed)
        , m_exportAllowed(exportAllowed)
    {
    }

    const Typed& typed() const { return m_typed; }

    // One random action on one of the open windows; a description of it.
    QString act()
    {
        const QList<WindowBase*> windows = openWindows();
        if (windows.isEmpty())
            return QStringLiteral("nothing open");
        WindowBase* window = windows[pick(windows.size())];
        const QString where = window->windowTitle() + QLatin1String(": ");
        switch (pick(10)) {
        case 0: case 1: case 2: case 3: {
            const QList<QLineEdit*> fields = usable<QLineEdit>(window);
            QList<QLineEdit*> typable;
            for (QLineEdit* f : fields)
                if (!f->isReadOnly())
                    typable << f;
            if (typable.isEmpty())
                break;
            QLineEdit* field = typable[pick(typable.size())];
            const QString value = Values[pick(Values.size())];
            enter(field, value);
            m_typed.field(field, value);
            return where + QStringLiteral("type \"%1\" into %2").arg(value, field->objectName());
        }
        case 4: case 5: {
            QList<QPushButton*> buttons;
            for (QPushButton* b : usable<QPushButton>(window))
                if (m_exportAllowed || b->objectName() != QLatin1String("Export"))
                    buttons << b;
            if (buttons.isEmpty())
                break;
            QPushButton* button = buttons[pick(buttons.size())];
            const QString name = button->objectName();
            Gui::click(button);
            return where + QStringLiteral("click ") + name;
        }
        case 6: {
            const QList<QRadioButton*> radios = usable<QRadioButton>(window);
            if (radios.isEmpty())
                break;
            QRadioButton* radio = radios[pick(radios.size())];
            const QString name = radio->objectName();
            Gui::clickIndicator(radio);
            return where + QStringLiteral("click radio ") + name;
        }
        case 7: {
            const QList<ListBox*> lists = usable<ListBox>(window);
            if (lists.isEmpty())
                break;
            ListBox* list = lists[pick(lists.size())];
            if (list->rowCount() == 0 || list->columnCount() == 0)
                break;
            const int row = pick(list->rowCount());
            const int column = pick(list->columnCount());
            const QString value = Values[pick(Values.size())];
            return where + editCell(list, row, column, value);
        }
        case 8:
            Gui::pressReturn(window);
            return where + QStringLiteral("Return");
        default:
            break;
        }
        Gui::activate(window);
        return where + QStringLiteral("activate");
    }

private:
    int pick(qsizetype n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(m_random); }

    // Clicks a cell and, when an editor opens (the first-approach lists open one on a click,
    // editable cells on a double-click), types the value and leaves the cell with Tab.
    QString editCell(ListBox* list, int row, int column, const QString& value)
    {
        QTableWidgetItem* item = list->item(row, column);
        const QString what = QStringLiteral("cell %1 %2,%3").arg(list->objectName()).arg(row).arg(column);
        if (!item)
            return what + QStringLiteral(" (empty)");
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QLineEdit* editor = nullptr;
        int edited = column;
        for (int c = 0; c < list->columnCount() && !editor; ++c)
            if ((editor = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(row, c)))))
                edited = c;
        if (!editor && (item->flags() & Qt::ItemIsEditable)) {
            list->editItem(item);
            editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (editor && !list->isAncestorOf(editor))
                editor = nullptr;
        }
        if (!editor)
            return QStringLiteral("click ") + what;
        enter(editor, value);
        m_typed.cell(CellKey{list, row, edited}, value);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QStringLiteral("edit %1 to \"%2\"").arg(what, value);
    }

    std::mt19937 m_random;
    bool m_exportAllowed;
    Typed m_typed;
};

// A temporary folder as the current directory for the life of the object, for the files
// that "export" writes.
class TemporaryCurrentFolder {
public:
    TemporaryCurrentFolder() { m_entered = m_folder.isValid() && QDir::setCurrent(m_folder.path()); }
    ~TemporaryCurrentFolder() { QDir::setCurrent(m_home); }
    bool entered() const { return m_entered; }

private:
    QString m_home = QDir::currentPath();
    QTemporaryDir m_folder;
    bool m_entered = false;
};

// Opens the procedure through the chooser as the user does: its radio button, then "next".
bool openProcedure(const char* radioName)
{
    Start3Window* chooser = Gui::open<Start3Window>();
    auto* radio = Gui::control<QRadioButton>(chooser, radioName);
    auto* next = Gui::control<QPushButton>(chooser, "PushButton1");
    if (!radio || !next)
        return false;
    Gui::clickIndicator(radio);
    Gui::click(next);
    return !openWindows().isEmpty();
}

// Sound values for the fields of each window ("class.field"), so that a hostile text in one
// field meets sound ones in the others; a field not listed is left empty.
const std::map<QString, QString> SoundValues = {
    {"Start2Window.NaClnumber", "5"}, {"Start2Window.H2Onumber", "0.9"}, {"Start2Window.CO2number", "0.1"},
    {"VolumeWindow.dataEntry", "10"}, {"VolumeWindow.dataEntry1", "573.15"},
    {"PressureWindow.dataEntry", "30"}, {"PressureWindow.dataEntry1", "573.15"},
    {"Isochore.minimum", "0"}, {"Isochore.maximum", "100"}, {"Isochore.interval", "10"},
    {"TemperatureWindow.dataEntry", "30"}, {"TemperatureWindow.dataEntry1", "100"},
    {"FugacityWindow.dataEntry", "10"}, {"FugacityWindow.dataEntry1", "573.15"},
    {"ChemPotWindow.dataEntry", "10"}, {"ChemPotWindow.dataEntry1", "573.15"},
    {"ThermodynamicsWindow.dataEntry", "10"}, {"ThermodynamicsWindow.dataEntry1", "573.15"},
    {"BubbleDewPoint.dataEntryTh", "573.15"}, {"BubbleDewPoint.dataEntryPh", "10"}, {"BubbleDewPoint.dataEntry2", "10"},
    {"LiquidVapourEq.dataEntry", "100"}, {"LiquidVapourEq.dataEntry1", "573.15"},
    {"LiquidVapourEq.dataEntry2", "10"}, {"LiquidVapourEq.dataEntry3", "0.5"},
    {"SpinodalWindow.dataEntry", "50"},
    {"CriticalPointWindow.dataEntry1", "40"}, {"CriticalPointWindow.dataEntry2", "60"},
};

QString soundValue(const WindowBase* window, const QLineEdit* field)
{
    const auto entry = SoundValues.find(QLatin1String(window->metaObject()->className()) + QLatin1Char('.') + field->objectName());
    return entry == SoundValues.end() ? QString() : entry->second;
}

// The fields a user can type into (list cell editors aside).
QList<QLineEdit*> typableFields(WindowBase* window)
{
    QList<QLineEdit*> result;
    for (QLineEdit* field : usable<QLineEdit>(window))
        if (!field->isReadOnly() && !qobject_cast<ListBox*>(field->parentWidget() ? field->parentWidget()->parentWidget() : nullptr))
            result << field;
    return result;
}

// The push and radio buttons in design order, "clear" last, so that it empties what the
// others computed.
QList<QAbstractButton*> buttonsOf(WindowBase* window)
{
    QList<QAbstractButton*> result, clear;
    for (QAbstractButton* button : usable<QAbstractButton>(window))
        (button->objectName() == QLatin1String("Clear") ? clear : result) << button;
    return result + clear;
}

QString describe(const QString& text)
{
    return text.size() > 24 ? QStringLiteral("<%1 characters>").arg(text.size()) : QLatin1Char('"') + text + QLatin1Char('"');
}

// Every field of a window with every hostile text, the other fields holding sound values,
// each text followed by every button of the window; then, in turn, each window on the same
// side (the fluid definition, or the procedures) that those buttons opened.
class Sweep {
public:
    Sweep()
        : m_judge(m_typed)
    {
    }

    void run(WindowBase* first)
    {
        std::set<QByteArray> done;
        QList<WindowBase*> next = {first};
        while (!next.isEmpty() && !m_judge.full()) {
            WindowBase* window = next.takeFirst();
            done.insert(window->metaObject()->className());
            sweep(window);
            for (WindowBase* other : shownWindows())
                if (isChooserSide(other) == isChooserSide(first) && !done.count(other->metaObject()->className())
                    && !next.contains(other))
                    next << other;
        }
    }

    const Judge& judge() const { return m_judge; }

private:
    void sweep(WindowBase* window)
    {
        const QList<QLineEdit*> fields = typableFields(window);
        const QList<QAbstractButton*> buttons = buttonsOf(window);
        const QString title = window->windowTitle() + QLatin1String(": ");
        // A window without fields still has its buttons pressed once.
        const QList<QLineEdit*> hostile = fields.isEmpty() ? QList<QLineEdit*>{nullptr} : fields;
        for (QLineEdit* field : hostile) {
            // A procedure window reads every field as a number: texts that read as the same
            // number are typed, but the buttons are pressed once for that number. The
            // composition window reads its fractions digit by digit and sees every text.
            std::set<double> pressed;
            for (const QString& text : field ? HostileTexts : QStringList{QString()}) {
                const QString where = field ? title + field->objectName() + QLatin1String(" = ") + describe(text) : title;
                m_judge.run(where, [&] {
                    fill(window, fields, field, text);
                    return QStringLiteral("typed");
                });
                if (!isChooserSide(window) && !pressed.insert(numberValue(text)).second)
                    continue;
                for (QAbstractButton* button : buttons)
                    m_judge.run(where, [&] { return press(window, button); });
                if (m_judge.full())
                    return;
            }
        }
    }

    // The hostile text in its field, sound values in the others (pasted only where they differ).
    void fill(WindowBase* window, const QList<QLineEdit*>& fields, QLineEdit* hostile, const QString& text)
    {
        for (QLineEdit* field : fields) {
            const QString wanted = field == hostile ? text : soundValue(window, field);
            if (field->text() != wanted)
                paste(field, wanted);
            if (field->text() != wanted)  // the sweep would not test what it says
                m_judge.fault(field->objectName() + QLatin1String(" did not take ") + describe(wanted));
            m_typed.field(field, wanted);
        }
    }

    static QString press(WindowBase* window, QAbstractButton* button)
    {
        if (!button->isVisibleTo(window) || !button->isEnabled())
            return button->objectName() + QLatin1String(" not shown");
        if (auto* radio = qobject_cast<QRadioButton*>(button))
            Gui::clickIndicator(radio);
        else
            Gui::click(button);
        return QLatin1String("click ") + button->objectName();
    }

    Typed m_typed;
    Judge m_judge;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

    // Drives the open windows through `steps` random actions. A fault does not stop the
    // sequence, so one run reports up to five of them, each with its seed, step and action.
    void drive(std::uint32_t seed, int steps, bool exportAllowed)
    {
        Monkey monkey(seed, exportAllowed);
        Judge judge(monkey.typed());
        for (int step = 0; step < steps && !judge.full(); ++step)
            judge.run(QStringLiteral("seed %1 step %2").arg(seed).arg(step), [&] { return monkey.act(); });
        QVERIFY2(judge.faults().isEmpty(), qPrintable(judge.faults()));
    }

private slots:
    // The check itself: NaN, Inf and guard values as the number text writes them, in any
    // text; not other numbers, words that merely contain the letters, or what the user typed.
    void checkSeesFailures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failure");
        for (const char* text : {"NaN", "-Inf", "Inf", "nan", "infinity", "1e+30", "-1e+30", "1e-30", "1e+300",
                                 "-1e+300", "x = 1e+30 MPa", "2, 1e-30"})
            QTest::newRow(text) << QString::fromLatin1(text) << true;
        for (const char* text : {"information", "Infinite dilution", "1e+301", "21e+30", "1.5e+30", "1e+3",
                                 "1e-300", "-", "0", "1e+299", "typed 1e+100"})
            QTest::newRow(text) << QString::fromLatin1(text) << false;
    }

    void checkSeesFailures()
    {
        QFETCH(QString, text);
        QFETCH(bool, failure);
        Typed typed;
        typed.field(nullptr, QStringLiteral("1e100"));
        QCOMPARE(failureText(text, typed), failure);
        typed.field(nullptr, QStringLiteral("-1e300"));  // shown back, 1e+300 is no failure
        QCOMPARE(failureText(QStringLiteral("1e+300"), typed), false);
    }

    void init()
    {
        Gui::closeAll();
        Globals::initialise();
    }

    void cleanup() { Gui::closeAll(); }

    // The fluid definition: the start window, the composition window with every hostile text
    // in each of its fields, the bulk composition and the procedure chooser it opens.
    void sweepFluidDefinition()
    {
        Sweep sweep;
        Start1Window* start = Start1Window::instance();
        showWindow(start);
        sweep.run(start);
        QVERIFY2(sweep.judge().faults().isEmpty(), qPrintable(sweep.judge().faults()));
    }

    void sweepProcedures_data()
    {
        QTest::addColumn<int>("fluid");
        QTest::addColumn<int>("procedure");
        for (int f = 0; f < int(std::size(SweepFluids)); ++f)
            for (int p = 0; p < int(std::size(Procedures)); ++p)
                QTest::addRow("%s %s", SweepFluids[f].name, Procedures[p]) << f << p;
    }

    // Every procedure window and the windows its buttons open, with every hostile text in each
    // field; "export" writes into a temporary current directory.
    void sweepProcedures()
    {
        QFETCH(int, fluid);
        QFETCH(int, procedure);
        TemporaryCurrentFolder folder;
        QVERIFY(folder.entered());
        SweepFluids[fluid].set();
        QVERIFY(openProcedure(Procedures[procedure]));
        Sweep sweep;
        sweep.run(openWindows().constFirst());
        QVERIFY2(sweep.judge().faults().isEmpty(), qPrintable(sweep.judge().faults()));
    }

    void procedures_data()
    {
        QTest::addColumn<int>("fluid");
        QTest::addColumn<int>("procedure");
        for (int f = 0; f < int(std::size(Fluids)); ++f)
            for (int p = 0; p < int(std::size(Procedures)); ++p)
                QTest::addRow("%s %s", Fluids[f].name, Procedures[p]) << f << p;
    }

    // Every procedure window and the windows it opens, for every fluid.
    void procedures()
    {
        QFETCH(int, fluid);
        QFETCH(int, procedure);
        Fluids[fluid].set();
        QVERIFY(openProcedure(Procedures[procedure]));
        drive(SeedOffset + std::uint32_t(1000 + 100 * fluid + procedure), Steps, false);
    }

    // The isochore's "export" among the actions, written into a temporary current directory.
    void isochoreExport()
    {
        TemporaryCurrentFolder folder;
        QVERIFY(folder.entered());
        for (int fluid : {0, 3}) {
            Fluids[fluid].set();
            QVERIFY(openProcedure("Pressures"));
            drive(SeedOffset + std::uint32_t(77 + fluid), Steps * 2, true);
            Gui::closeAll();
        }
        // What was exported landed in the temporary directory.
        QVERIFY(!QDir::current().entryList({"*.txt"}, QDir::Files).isEmpty());
    }

private:
    // Fixed by default, so a run is reproducible; TAVRIN_MONKEY_STEPS and TAVRIN_MONKEY_SEED
    // let a longer or different sequence be explored by hand.
    static inline const int Steps = qEnvironmentVariableIntValue("TAVRIN_MONKEY_STEPS") > 0
        ? qEnvironmentVariableIntValue("TAVRIN_MONKEY_STEPS") : 300;
    static inline const std::uint32_t SeedOffset = std::uint32_t(qEnvironmentVariableIntValue("TAVRIN_MONKEY_SEED"));
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
