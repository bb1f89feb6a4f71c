// A reproducible "monkey": for a table of fluids and every procedure, the procedure's window
// is opened through the procedure chooser and driven by a fixed-seed sequence of random user
// actions with hostile and good values (typing into fields, clicking buttons and radio
// buttons, editing list cells, Return, activation), including the windows those actions
// open. After every action: the program is still there, the action returned in bounded time,
// and no result (label, caption, list cell, field text the window wrote) shows "nan" or "inf".
#include "GuiTestSupport.h"

#include "app/Composition.h"
#include "app/Start3Window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>

namespace {

// The values a user might type: hostile ones and typical good ones.
const QStringList Values = {
    "", "0", "-0", "-1", "1e-300", "1e300", "-1e308", "nan", "inf", "abc", "12abc", "1,5", ".5",
    "273.15", "-273.15", "1e-14", "10", "500", "25", "100", "0.5", "400", "1", "30", "0.1", "-inf",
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

// Brine of 10 mass% NaCl, the salt folded in as the composition window folds it.
void setBrine()
{
    Globals::IntegerFraction = {};
    Globals::IntegerFraction[Globals::index(Species::H2O)] = Globals::PrecisionFactor;
    Globals::massNaCl = 10;
    const Composition::Folded folded = Composition::foldShared();
    Globals::fraction = folded.x;
    Globals::molNaCl = folded.m;
}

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

// Aborts the process when one action runs far past its bound: a hang is reported as such
// instead of waiting for the test driver's time-out.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] { run(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void arm(qint64 limitMs, QByteArray what)
    {
        std::lock_guard lock(m_mutex);
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        m_what = std::move(what);
        m_armed = true;
    }
    void disarm()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                std::fprintf(stderr, "monkey: hang in %s\n", m_what.constData());
                std::fflush(stderr);
                std::abort();
            }
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_armed = false;
    std::chrono::steady_clock::time_point m_deadline;
    QByteArray m_what;
    std::thread m_thread;
};

bool isChooserSide(QWidget* w)
{
    const QByteArray name = w->metaObject()->className();
    return name == "Start1Window" || name == "Start2Window" || name == "Start3Window" || name == "BulkComp";
}

// The procedure windows the user can act on now: every open window but the start,
// composition and chooser windows.
QList<WindowBase*> openWindows()
{
    QList<WindowBase*> result;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WindowBase*>(widget))
            if (window->isVisible() && !window->isClosed() && !isChooserSide(window))
                result << window;
    return result;
}

template <class T>
QList<T*> usable(QWidget* window)
{
    QList<T*> result;
    for (T* child : window->findChildren<T*>())
        if (child->isVisibleTo(window) && child->isEnabled())
            result << child;
    return result;
}

// "nan", "NaN", "inf", "-Inf", "infinity" as words ("information" is not one).
const QRegularExpression NotANumber(QStringLiteral("(?<![A-Za-z])(nan|inf)(inity)?(?![A-Za-z])"),
                                    QRegularExpression::CaseInsensitiveOption);

// What the user typed last into a list cell or a field.
using CellKey = std::tuple<const ListBox*, int, int>;
struct Typed {
    std::map<CellKey, QString> cells;
    std::map<const QLineEdit*, QString> fields;
};

// The first result text of the window that shows a failure as a number, or an empty string.
// What the user typed is no result: it stays in its field or list cell as typed. A text the
// window wrote (into any label, caption, field or cell) is.
QString shownFailure(WindowBase* window, const Typed& typed)
{
    const QString title = window->windowTitle() + QLatin1String(": ");
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && label->text().contains(NotANumber))
            return title + QLatin1String("label ") + label->objectName() + QLatin1String(" = ") + label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && button->text().contains(NotANumber))
            return title + QLatin1String("caption ") + button->objectName() + QLatin1String(" = ") + button->text();
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisibleTo(window) && field->text().contains(NotANumber)) {
            const auto entry = typed.fields.find(field);
            if (entry != typed.fields.end() && entry->second == field->text())
                continue;  // the user's own text
            if (qobject_cast<ListBox*>(field->parentWidget() ? field->parentWidget()->parentWidget() : nullptr))
                continue;  // a list cell's editor: what the user types
            return title + QLatin1String("field ") + field->objectName() + QLatin1String(" = ") + field->text();
        }
    for (ListBox* list : window->findChildren<ListBox*>()) {
        if (!list->isVisibleTo(window))
            continue;
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c) {
                if (list->indexWidget(list->model()->index(r, c)))
                    continue;  // an open editor: what the user types
                const auto entry = typed.cells.find(CellKey{list, r, c});
                if (entry != typed.cells.end() && entry->second == list->cell(r, c))
                    continue;  // the user's own text
                if (list->cell(r, c).contains(NotANumber))
                    return title + QStringLiteral("list %1 row %2 column %3 = ").arg(list->objectName()).arg(r).arg(c) + list->cell(r, c);
            }
    }
    return {};
}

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
            Gui::type(field, value);
            m_typed.fields[field] = value;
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
        editor->selectAll();
        if (value.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, value);
        m_typed.cells[CellKey{list, row, edited}] = value;
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QStringLiteral("edit %1 to \"%2\"").arg(what, value);
    }

    std::mt19937 m_random;
    bool m_exportAllowed;
    Typed m_typed;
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

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

    // Drives the open windows through `steps` random actions. A fault does not stop the
    // sequence, so one run reports up to five of them, each with its seed, step and action.
    void drive(std::uint32_t seed, int steps, bool exportAllowed)
    {
        const qint64 bound = Gui::SecondInThisBuild * 3;
        Watchdog watchdog;
        Monkey monkey(seed, exportAllowed);
        QStringList faults;
        for (int step = 0; step < steps; ++step) {
            QElapsedTimer clock;
            clock.start();
            watchdog.arm(bound * 20, QStringLiteral("seed %1 step %2").arg(seed).arg(step).toUtf8());
            const QString action = monkey.act();
            watchdog.disarm();
            const qint64 took = clock.elapsed();
            if (Trace)
                qInfo("%d %s", step, qPrintable(action));
            const QString context = QStringLiteral("seed %1 step %2 [%3]: ").arg(seed).arg(step).arg(action);
            if (took > bound)
                faults << context + QStringLiteral("took %1 ms").arg(took);
            for (WindowBase* window : openWindows()) {
                const QString failure = shownFailure(window, monkey.typed());
                if (!failure.isEmpty())
                    faults << context + QStringLiteral("shows ") + failure;
            }
            if (faults.size() >= 5)
                break;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private slots:
    void init()
    {
        Gui::closeAll();
        Globals::initialise();
    }

    void cleanup() { Gui::closeAll(); }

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
        struct Back {
            QString home = QDir::currentPath();
            ~Back() { QDir::setCurrent(home); }
        } back;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir::setCurrent(folder.path()));
        for (int fluid : {0, 3}) {
            Fluids[fluid].set();
            QVERIFY(openProcedure("Pressures"));
            drive(SeedOffset + std::uint32_t(77 + fluid), Steps * 2, true);
            Gui::closeAll();
        }
        // What was exported landed in the temporary directory.
        QVERIFY(!QDir(folder.path()).entryList({"*.txt"}, QDir::Files).isEmpty());
    }

private:
    // Fixed by default, so a run is reproducible; TAVRIN_MONKEY_STEPS and TAVRIN_MONKEY_SEED
    // let a longer or different sequence be explored by hand, TAVRIN_MONKEY_TRACE lists the
    // actions.
    static inline const int Steps = qEnvironmentVariableIntValue("TAVRIN_MONKEY_STEPS") > 0
        ? qEnvironmentVariableIntValue("TAVRIN_MONKEY_STEPS") : 300;
    static inline const bool Trace = qEnvironmentVariableIsSet("TAVRIN_MONKEY_TRACE");
    static inline const std::uint32_t SeedOffset = std::uint32_t(qEnvironmentVariableIntValue("TAVRIN_MONKEY_SEED"));
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
