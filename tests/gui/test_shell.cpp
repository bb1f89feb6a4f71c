// The program's shell driven as a user drives it: start-up, the menu bar, the start window,
// the composition window, the bulk composition and the procedure chooser. The program is
// started in-process as its main() does: an App, then startUp().
#include "GuiTestSupport.h"

#include "app/App.h"
#include "app/BulkComp.h"
#include "app/Start1Window.h"
#include "app/Start2Window.h"
#include "app/Start3Window.h"
#include "app/Startup.h"
#include "windows/common/MenuBar1.h"
#include "windows/common/WindowBase.h"

#include <QClipboard>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>

using Gui::control;

namespace {

// Molar masses of NaCl and H2O, g/mol.
constexpr double MNaCl = 58.442468, MH2O = 18.01528;

// The program's windows on screen (a closed window may linger until it is deleted).
QList<WindowBase*> shownWindows()
{
    QList<WindowBase*> windows;
    // topLevelWidgets also lists menus and other top-level widgets. qobject_cast returns null for
    // anything that is not a WindowBase, so those are dropped.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<WindowBase*>(widget); window && window->isVisible() && !window->isClosed())
            windows << window;
    return windows;
}

// Narrows shownWindows to one window class. Callers test size() == 1 to find the single instance a
// procedure should have.
template <class W>
QList<W*> shown()
{
    QList<W*> windows;
    for (WindowBase* window : shownWindows())
        if (auto* w = qobject_cast<W*>(window))
            windows << w;
    return windows;
}

QStringList shownTitles()
{
    QStringList titles;
    for (WindowBase* window : shownWindows())
        titles << window->windowTitle();
    // Sorted, so that a before-and-after comparison of titles ignores the order in which top-level
    // widgets are listed.
    titles.sort();
    return titles;
}

void closeWindow(QWidget* window)
{
    window->close();
    // Delivers pending deleteLater events at once. A window deleted on close is then gone before
    // the next step, which the QPointer checks after closeWindow rely on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every window but the start window, as the user does.
void closeAllButStart()
{
    // shownWindows returns a list by value, so closing windows does not disturb this loop. One
    // flush after the loop deletes them all.
    for (WindowBase* window : shownWindows())
        if (!qobject_cast<Start1Window*>(window))
            window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Start1Window* startWindow()
{
    const QList<Start1Window*> windows = shown<Start1Window>();
    // Null unless exactly one start window is shown; init checks this before every test.
    return windows.size() == 1 ? windows.first() : nullptr;
}

// Makes a window the active one, as a click on it does.
bool bringToFront(QWidget* window)
{
    showWindow(window);
    // Shortcuts, arrow keys and the edit commands act on the active window and its focus widget,
    // so the window must really be active. The result is false when activation does not happen
    // within QTest's default wait.
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// The composition window, opened with the start window's "next".
Start2Window* openComposition()
{
    // Needs the start window; the result is null when "next" shows no composition window or more
    // than one.
    Gui::click(control<QPushButton>(startWindow(), "continue1"));
    const QList<Start2Window*> windows = shown<Start2Window>();
    return windows.size() == 1 ? windows.first() : nullptr;
}

void typeIn(QWidget* window, const char* field, const QString& text)
{
    Gui::type(control<QLineEdit>(window, field), text);
}

// Types "Field=text" entries, in their order.
void typeAll(QWidget* window, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u'=');
        // parts.value(1) is empty when the entry ends in "=", so "H2Onumber=" empties that field.
        // Text after a second "=" is dropped.
        typeIn(window, parts[0].toLatin1().constData(), parts.value(1));
    }
}

// A control's design: name, rectangle on the window's content, font size (0: no text font).
struct Design {
    const char* name;
    // In the coordinates of the window's content area, so the menu bar height does not shift it.
    QRect rect;
    int pixelSize = 0;
};

void checkDesign(WindowBase* window, const Design& design)
{
    auto* widget = control<QWidget>(window, design.name);
    QVERIFY2(widget, design.name);
    // Mapping the widget's origin to the content area makes nested controls comparable to the
    // design. On a mismatch the message prints the actual rectangle.
    const QRect onContent(widget->mapTo(window->content(), QPoint(0, 0)), widget->size());
    QVERIFY2(onContent == design.rect, qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(QLatin1String(design.name))
                                                     .arg(onContent.x()).arg(onContent.y()).arg(onContent.width()).arg(onContent.height())));
    // A pixelSize of 0 skips the font check, used for lines, boxes and canvases.
    if (design.pixelSize) {
        QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
        QCOMPARE(widget->font().pixelSize(), design.pixelSize);
    }
}

// A canvas shows its picture, drawn at the canvas's size, and takes no focus.
void checkCanvas(WindowBase* window, const char* name)
{
    auto* canvas = control<QLabel>(window, name);
    QVERIFY2(canvas, name);
    QVERIFY2(!canvas->pixmap().isNull(), name);
    // The pixmap must already have the canvas's size, so the label shows it unscaled.
    QCOMPARE(canvas->pixmap().size(), canvas->size());
    // NoFocus keeps canvases out of the Tab order checked elsewhere.
    QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
}

// The window keeps its design size: content plus menu bar, minimum = maximum, no resizing.
void checkFixedSize(WindowBase* window, QSize design)
{
    QCOMPARE(window->content()->size(), design);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // The window's fixed size is the design content size plus the menu bar above it.
    QCOMPARE(window->minimumSize(), design + QSize(0, window->menuBar()->height()));
    const QSize before = window->size();
    // A resize request 200 pixels larger must be refused.
    window->resize(before + QSize(200, 200));
    QCOMPARE(window->size(), before);
    // Maximizing must not stretch the content; showNormal restores the window for the tests that
    // follow.
    window->showMaximized();
    QCOMPARE(window->content()->size(), design);
    window->showNormal();
}

// Whether a text fits its control in the control's font.
bool fits(QWidget* widget, const QString& text)
{
    const QFontMetrics metrics(widget->font());
    // A radio button needs room for its indicator and spacing as well, so its size hint is
    // compared rather than the text width.
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return radio->sizeHint().width() <= radio->width();
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
        return metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text).height() <= label->height();
    // Anything else must fit on one line within the widget's width.
    return metrics.horizontalAdvance(text) <= widget->width();
}

std::array<QLabel*, 15> bulkValues(BulkComp* bulk)
{
    std::array<QLabel*, 15> values{};
    for (std::size_t i = 0; i < 15; ++i)
        values[i] = control<QLabel>(bulk, ("StaticText" + QByteArray(Globals::speciesName(static_cast<std::int64_t>(i)).data())).constData());
    return values;
}

QStringList bulkTexts(BulkComp* bulk)
{
    QStringList texts;
    for (QLabel* value : bulkValues(bulk))
        texts << value->text();
    return texts;
}

BulkComp* pressBulkComposition(Start2Window* composition)
{
    // "bulk composition" on the composition window. The result is null when the button refused, in
    // which case its message is in Sum.
    Gui::click(control<QPushButton>(composition, "PushButton1"));
    const QList<BulkComp*> windows = shown<BulkComp>();
    return windows.size() == 1 ? windows.first() : nullptr;
}


// The entry fields in species index order, the same order as MoleFractions.
const char* const FieldNames[15] = {"NaClnumber", "H2Onumber", "CO2number", "CH4number", "N2number", "H2Snumber",
                                    "NH3number", "H2number", "O2number", "COnumber", "Arnumber", "C2H6number",
                                    "C3H8number", "iC4H10number", "nC4H10number"};

// Sets every entry to one value. The tests use this as a mark in shared arrays, to see whether a
// step overwrote them.
MoleFractions filled(double value)
{
    MoleFractions x;
    x.fill(value);
    return x;
}

}  // namespace

// QTest runs the private slots in declaration order. initTestCase, init and the _data slots are
// called by QTest in their roles rather than as tests, so quit must stay last.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs first, on the state start-up left.
    void startUp_state();

    void init();

    void menuBar_items();
    void menuBar_editCommands();
    void menuBar_shortcuts();

    void startWindow_design();
    void startWindow_next();

    void composition_design();
    void composition_focusOrderAndKeys();
    void composition_data();
    void composition();
    void composition_foldInPureWater();
    void composition_salinityAndMessages();
    void composition_clearAfterReopen();

    void bulk_design();
    void bulk_opening();
    void bulk_activation();
    void bulk_unusableComposition();

    void chooser_design();
    void chooser_thermo();
    void chooser_opens_data();
    void chooser_opens();
    void chooser_singleInstanceAndReopen();

    void fixedSizes();
    void textsFit();

    // Runs last: it ends the program's event loop.
    void quit();
};

// Installing a null handler restores the default and returns the one QTest had installed. It is
// kept in a static because the filter lambda must be captureless to convert to a QtMessageHandler.
void ShellTest::initTestCase()
{
    // The offscreen platform cannot raise windows; its notice at every show is noise here.
    static const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Every other message still reaches QTest's handler, so warnings and failures are reported
        // as before.
        if (message != QLatin1String("This plugin does not support raise()"))
            testHandler(type, context, message);
    });
}

void ShellTest::startUp_state()
{
    // The application object is the program's own App subclass, built in main before the tests
    // run.
    QVERIFY(qobject_cast<App*>(QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
    // Exactly one window on screen: the start window.
    const QList<WindowBase*> windows = shownWindows();
    QCOMPARE(windows.size(), 1);
    QVERIFY(qobject_cast<Start1Window*>(windows.first()));
    QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Start"));

    QCOMPARE(Globals::thermo, std::int64_t(0));
    // The scale of the integer fractions: 0.25 typed becomes 0.25 x 10^12 = 250000000000, as
    // menuBar_editCommands checks.
    QCOMPARE(Globals::PrecisionFactor, std::int64_t(1000000000000));
    QCOMPARE(Globals::TempKelvin, 0.0);
    QCOMPARE(Globals::PresMPa, 0.0);
    QCOMPARE(Globals::massNaCl, 0.0);
    QCOMPARE(Globals::molNaCl, 0.0);
    QVERIFY(Globals::IntegerFraction == decltype(Globals::IntegerFraction){});
    // Each of these shared arrays holds as many entries as a MoleFractions and must be all zero at
    // start-up.
    for (const auto* array : {&Globals::fraction, &Globals::Tcrit, &Globals::Pcrit, &Globals::Vcrit, &Globals::Ttrip,
                              &Globals::Acentric, &Globals::MM, &Globals::b, &Globals::Fugacity, &Globals::Coefficient,
                              &Globals::K_liq_vap, &Globals::xgas, &Globals::ygas})
        QVERIFY(*array == MoleFractions{});
    QVERIFY(Globals::a == decltype(Globals::a){});
    QVERIFY(Globals::MolarVolumes == decltype(Globals::MolarVolumes){});
}

void ShellTest::init()
{
    // Windows are closed before the shared state is reset, so whatever runs on closing cannot
    // leave values behind for the next test.
    closeAllButStart();
    Globals::initialise();
    QVERIFY(startWindow());
}

void ShellTest::menuBar_items()
{
    MenuBar1* bar = MenuBar1::instance();
    // A second call returns the same bar: one menu bar object serves every window.
    QCOMPARE(MenuBar1::instance(), bar);
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("FileMenu"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
    QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("EditMenu"));
    // The menu titles carry mnemonics but no shortcuts.
    for (QAction* menu : menus)
        QVERIFY(menu->shortcut().isEmpty());

    struct Item {
        const char* name;
        // Also the cue for a separator: an empty text means the action must be a separator.
        const char* text;  // empty for a separator
        const char* shortcut;
    };
    // Checks the count, the object name, separator or not, the text, the shortcut and that each
    // item is enabled and visible. The shortcut string "" gives an empty key sequence.
    const auto check = [](QMenu* menu, const QList<Item>& items) {
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), items.size());
        for (qsizetype k = 0; k < items.size(); ++k) {
            QCOMPARE(actions[k]->objectName(), QLatin1String(items[k].name));
            QCOMPARE(actions[k]->isSeparator(), !*items[k].text);
            if (*items[k].text)
                QCOMPARE(actions[k]->text(), QString::fromLatin1(items[k].text));
            QCOMPARE(actions[k]->shortcut(), QKeySequence(QString::fromLatin1(items[k].shortcut)));
            QVERIFY(actions[k]->isEnabled() && actions[k]->isVisible());
        }
    };
    check(menus[0]->menu(), {{"FileQuit", "&Quit", "Ctrl+Q"}});
    // QuitRole lets the platform place Quit where its own menus expect it.
    QCOMPARE(menus[0]->menu()->actions()[0]->menuRole(), QAction::QuitRole);
    check(menus[1]->menu(), {{"EditUndo", "&Undo", "Ctrl+Z"},
                             {"UntitledMenu1", "", ""},
                             {"EditCut", "Cu&t", "Ctrl+X"},
                             {"EditCopy", "&Copy", "Ctrl+C"},
                             {"EditPaste", "&Paste", "Ctrl+V"},
                             {"EditClear", "&Delete", ""},
                             {"UntitledMenu0", "", ""},
                             {"EditSelectAll", "Select &All", "Ctrl+A"}});

    // Every window shows these same two menus.
    Start2Window* composition = openComposition();
    QVERIFY(composition);
    // Both windows show the same QAction objects, not copies with the same texts.
    for (WindowBase* window : {static_cast<WindowBase*>(startWindow()), static_cast<WindowBase*>(composition)})
        QCOMPARE(window->menuBar()->actions(), menus);
}

void ShellTest::menuBar_editCommands()
{
    // Finds the actions by object name on the single menu bar, so every window triggers the same
    // actions.
    const auto item = [](const char* name) { return MenuBar1::instance()->findChild<QAction*>(QLatin1String(name)); };

    // With the start window in front (it has no text field) the commands change nothing.
    QVERIFY(bringToFront(startWindow()));
    // The clipboard is seeded, so that any cut, copy or paste would show up in the comparison
    // below.
    QApplication::clipboard()->setText(QStringLiteral("0.5"));
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        item(name)->trigger();
    QCOMPARE(shownWindows().size(), 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.5"));
    QVERIFY(Globals::IntegerFraction == decltype(Globals::IntegerFraction){});

    // In the composition window they act on the focused field, and its handler follows.
    Start2Window* composition = openComposition();
    QVERIFY(composition && bringToFront(composition));
    auto* h2o = control<QLineEdit>(composition, "H2Onumber");
    auto* co2 = control<QLineEdit>(composition, "CO2number");
    Gui::type(h2o, QStringLiteral("0.25"));
    // Select All acts on the focused field, as selectedText shows.
    item("EditSelectAll")->trigger();
    QCOMPARE(h2o->selectedText(), QStringLiteral("0.25"));
    item("EditCut")->trigger();
    QCOMPARE(h2o->text(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.25"));
    // Sum turns to "0", so the field's edit handler ran on a change made by the menu command.
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0"));
    item("EditUndo")->trigger();
    QCOMPARE(h2o->text(), QStringLiteral("0.25"));
    // Undo restores the text, and the handler stores 0.25 at the 10^12 scale.
    QCOMPARE(Globals::IntegerFraction[1], std::int64_t(250000000000));

    co2->setFocus();
    item("EditPaste")->trigger();
    QCOMPARE(co2->text(), QStringLiteral("0.25"));
    // The pasted 0.25 plus the H2O 0.25 gives a running sum of 0.5.
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0.5"));
    item("EditSelectAll")->trigger();
    item("EditClear")->trigger();
    QCOMPARE(co2->text(), QString());
    QCOMPARE(Globals::IntegerFraction[2], std::int64_t(0));

    h2o->setFocus();
    // Selects the first three characters, "0.2"; copying must leave the field unchanged.
    h2o->setSelection(0, 3);
    QApplication::clipboard()->clear();
    item("EditCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.2"));
    QCOMPARE(h2o->text(), QStringLiteral("0.25"));
}

// The shortcuts reach the menu items from every window, also where no text field has the focus.
void ShellTest::menuBar_shortcuts()
{
    const struct {
        const char* name;
        Qt::Key key;
    } items[] = {{"EditUndo", Qt::Key_Z}, {"EditCut", Qt::Key_X}, {"EditCopy", Qt::Key_C},
                 {"EditPaste", Qt::Key_V}, {"EditSelectAll", Qt::Key_A}};
    Start2Window* composition = openComposition();
    for (WindowBase* window : {static_cast<WindowBase*>(startWindow()), static_cast<WindowBase*>(composition)}) {
        QVERIFY(bringToFront(window));
        // The window's first push button takes the focus, so no text field could handle the key
        // itself. On the start window that is "next".
        auto* button = window->findChild<QPushButton*>();
        button->setFocus();
        for (const auto& [name, key] : items) {
            QSignalSpy spy(MenuBar1::instance()->findChild<QAction*>(QLatin1String(name)), &QAction::triggered);
            QTest::keyClick(button, key, Qt::ControlModifier);
            // Exactly one trigger per key: the shortcut must neither be lost nor delivered twice
            // through a shared action.
            QVERIFY2(spy.count() == 1, name);
        }
    }
}

void ShellTest::startWindow_design()
{
    Start1Window* start = startWindow();
    QCOMPARE(start->windowTitle(), QStringLiteral("Start"));
    // 540 x 665 is the content size; checkFixedSize adds the menu bar.
    checkFixedSize(start, {540, 665});

    const QList<Design> designs = {
        {"Canvas5", {0, 0, 354, 74}},          {"Line1", {0, 74, 540, 2}},
        {"Label1", {390, 30, 125, 20}, 12},    {"StaticText2", {213, 113, 110, 30}, 24},
        {"StaticText1", {165, 155, 213, 30}, 18}, {"StaticText21", {20, 205, 490, 50}, 12},
        {"StaticText3", {20, 255, 490, 80}, 12}, {"StaticText22", {20, 340, 490, 20}, 12},
        {"StaticText19", {20, 375, 80, 20}, 12}, {"Canvas1", {100, 375, 201, 45}},
        {"StaticText4", {20, 440, 360, 20}, 12}, {"Canvas2", {100, 470, 176, 53}},
        {"Canvas3", {340, 470, 130, 50}},      {"StaticText20", {20, 530, 88, 20}, 12},
        {"Canvas4", {120, 530, 252, 23}},      {"Canvas6", {120, 555, 317, 23}},
        {"Canvas7", {170, 580, 272, 22}},      {"continue1", {445, 620, 75, 25}, 14},
        {"StaticText6", {390, 5, 135, 20}, 12}, {"StaticText18", {370, 50, 150, 20}, 12}};
    for (const Design& design : designs)
        checkDesign(start, design);
    for (const char* name : {"Canvas1", "Canvas2", "Canvas3", "Canvas4", "Canvas5", "Canvas6", "Canvas7"})
        checkCanvas(start, name);
    // No two controls overlap.
    for (qsizetype i = 0; i < designs.size(); ++i)
        for (qsizetype j = i + 1; j < designs.size(); ++j)
            QVERIFY2(!designs[i].rect.intersects(designs[j].rect), designs[i].name);

    // Texts are compared verbatim. The long citation is built from pieces, and for StaticText21,
    // StaticText6 and StaticText18 only a prefix, a non-empty text or a part is required.
    QCOMPARE(Gui::text(start, "Label1"), QStringLiteral("modification 05/2025"));
    QCOMPARE(Gui::text(start, "StaticText2"), QStringLiteral("Tavrin B"));
    QCOMPARE(Gui::text(start, "StaticText1"), QStringLiteral("Software Package Vantor"));
    QVERIFY(Gui::text(start, "StaticText21").startsWith(QStringLiteral("Drummel (1999) ")));
    QCOMPARE(Gui::text(start, "StaticText3"),
             QStringLiteral("Bowers") + ", " + "Helgeson"
                 + " (1983) Calculation of the thermodynamic and geochemical consequences of nonideal mixing in the "
                   "system H2O-CO2-NaCl on phase relations in geological systems: Equation of state for H2O-CO2-NaCl"
                 + " " + "fluids"
                 + " at high pressures and temperatures. Geochimica et Cosmochimica Acta, vol. 47, 1247-1275.");
    QCOMPARE(Gui::text(start, "StaticText22"), QStringLiteral("New: extended to a multiple gas system"));
    QCOMPARE(Gui::text(start, "StaticText19"), QStringLiteral("Equation:"));
    QCOMPARE(Gui::text(start, "StaticText4"), QStringLiteral("Gas-mixtures are defined according to mixing rules:"));
    QCOMPARE(Gui::text(start, "StaticText20"), QStringLiteral("Fluid system:"));
    QCOMPARE(Gui::text(start, "continue1"), QStringLiteral("next"));
    QVERIFY(!Gui::text(start, "StaticText6").isEmpty());
    QVERIFY(Gui::text(start, "StaticText18").contains(QStringLiteral("example.org")));
    // Labels that may run over several lines wrap; the single-line labels must not.
    for (const char* name : {"Label1", "StaticText21", "StaticText3", "StaticText22", "StaticText4", "StaticText6"})
        QVERIFY2(control<QLabel>(start, name)->wordWrap(), name);
    for (const char* name : {"StaticText1", "StaticText2", "StaticText18", "StaticText19", "StaticText20"})
        QVERIFY2(!control<QLabel>(start, name)->wordWrap(), name);
}

void ShellTest::startWindow_next()
{
    Start1Window* start = startWindow();
    // Return has the effect of "next".
    Gui::pressReturn(start);
    QCOMPARE(shown<Start2Window>().size(), 1);
    // A QPointer, so the deletion of the window after closeWindow can be observed.
    QPointer<Start2Window> first = shown<Start2Window>().first();
    // Typed text marks this instance, so reuse can be told apart from a rebuild.
    typeIn(first, "H2Onumber", QStringLiteral("0.5"));

    // "next" again brings the same window, with what it holds, to the front.
    Gui::click(control<QPushButton>(start, "continue1"));
    // Still one composition window, and it is the first one.
    QCOMPARE(shown<Start2Window>(), QList<Start2Window*>{first});
    QCOMPARE(Gui::text(first, "H2Onumber"), QStringLiteral("0.5"));
    QCOMPARE(Start2Window::instance(), first.data());

    // Once closed, "next" builds a new one in its design state.
    closeWindow(first);
    // The window is deleted on close, so the QPointer is null after the deferred deletes run.
    QVERIFY(!first);
    QCOMPARE(shownWindows().size(), 1);
    Start2Window* second = openComposition();
    QVERIFY(second);
    // The rebuilt window shows empty fields and a sum of "0".
    for (const char* field : FieldNames)
        QCOMPARE(Gui::text(second, field), QString());
    QCOMPARE(Gui::text(second, "Sum"), QStringLiteral("0"));
    // The start window never changes and stays open behind.
    QVERIFY(start->isVisible());
    QCOMPARE(Gui::text(start, "StaticText2"), QStringLiteral("Tavrin B"));
}

void ShellTest::composition_design()
{
    Start2Window* composition = openComposition();
    QCOMPARE(composition->windowTitle(), QStringLiteral("Fluid"));
    QList<Design> designs = {
        {"StaticText1", {20, 20, 165, 25}, 18}, {"Clear", {430, 20, 50, 25}, 12},
        {"StaticText4", {20, 70, 490, 25}, 14}, {"StaticText5", {240, 100, 90, 22}, 14},
        {"Line2", {30, 135, 450, 1}},           {"StaticText6", {30, 145, 490, 25}, 14},
        {"StaticText2", {95, 175, 260, 20}, 12}, {"Line1", {260, 440, 215, 1}},
        {"StaticText3", {260, 450, 42, 22}, 18}, {"Sum", {345, 450, 150, 25}, 18},
        {"PushButton1", {30, 490, 130, 25}, 14}, {"continue2", {400, 490, 75, 25}, 14},
        // Species rows: canvas and field.
        {"Canvas15", {30, 100, 52, 25}},  {"NaClnumber", {95, 100, 130, 25}, 16},
        {"Canvas1", {30, 205, 42, 25}},   {"H2Onumber", {95, 205, 130, 25}, 16},
        {"Canvas2", {30, 240, 42, 25}},   {"CO2number", {95, 240, 130, 25}, 16},
        {"Canvas10", {30, 275, 42, 25}},  {"CH4number", {95, 275, 130, 25}, 16},
        {"Canvas3", {30, 310, 27, 25}},   {"N2number", {95, 310, 130, 25}, 16},
        {"Canvas4", {30, 345, 39, 25}},   {"H2Snumber", {95, 345, 130, 25}, 16},
        {"Canvas5", {30, 380, 41, 25}},   {"NH3number", {95, 380, 130, 25}, 16},
        {"Canvas6", {30, 415, 27, 25}},   {"H2number", {95, 415, 130, 25}, 16},
        {"Canvas7", {30, 450, 29, 25}},   {"O2number", {95, 450, 130, 25}, 16},
        {"Canvas8", {260, 205, 35, 25}},  {"COnumber", {345, 205, 130, 25}, 16},
        {"Canvas9", {260, 240, 31, 25}},  {"Arnumber", {345, 240, 130, 25}, 16},
        {"Canvas11", {260, 275, 48, 25}}, {"C2H6number", {345, 275, 130, 25}, 16},
        {"Canvas12", {260, 310, 48, 25}}, {"C3H8number", {345, 310, 130, 25}, 16},
        {"Canvas13", {260, 345, 66, 25}}, {"iC4H10number", {345, 345, 130, 25}, 16},
        {"Canvas14", {260, 380, 72, 25}}, {"nC4H10number", {345, 380, 130, 25}, 16}};
    // 12 fixed controls plus 15 canvases and 15 fields; the count keeps the list complete.
    QCOMPARE(designs.size(), 42);
    for (const Design& design : designs)
        checkDesign(composition, design);
    // Canvas1 to Canvas15, the species pictures of both columns.
    for (int k = 1; k <= 15; ++k)
        checkCanvas(composition, QByteArray("Canvas" + QByteArray::number(k)).constData());

    QCOMPARE(Gui::text(composition, "StaticText1"), QStringLiteral("Fluid Composition"));
    QCOMPARE(Gui::text(composition, "Clear"), QStringLiteral("clear"));
    QVERIFY(control<QWidget>(composition, "Clear")->font().italic());
    QCOMPARE(Gui::text(composition, "StaticText4"), QStringLiteral("Salinity is given in mass% NaCl relative to the mass of water:"));
    QCOMPARE(Gui::text(composition, "StaticText5"), QStringLiteral("rel. mass%"));
    QCOMPARE(Gui::text(composition, "StaticText6"), QStringLiteral("Relative composition of other components (without NaCl):"));
    QCOMPARE(Gui::text(composition, "StaticText2"), QStringLiteral("amount-of-substance fraction (\"mole\" fraction)"));
    QCOMPARE(Gui::text(composition, "StaticText3"), QStringLiteral("sum:"));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0"));
    QCOMPARE(Gui::text(composition, "PushButton1"), QStringLiteral("bulk composition"));
    QCOMPARE(Gui::text(composition, "continue2"), QStringLiteral("next"));
    for (const char* field : FieldNames)
        QCOMPARE(Gui::text(composition, field), QString());
    // Building the window wrote nothing.
    QVERIFY(Globals::IntegerFraction == decltype(Globals::IntegerFraction){});
    // Neither the integer fractions nor the bulk composition change until "next".
    QVERIFY(Globals::fraction == MoleFractions{});
}

void ShellTest::composition_focusOrderAndKeys()
{
    Start2Window* composition = openComposition();
    QVERIFY(bringToFront(composition));
    // Tab moves in this order, which differs from the screen layout: N2 is followed by C2H6,
    // "next" comes before "clear", and the right column runs upward.
    const QStringList order = {"NaClnumber", "H2Onumber", "CO2number", "CH4number", "N2number", "C2H6number",
                               "H2Snumber", "NH3number", "H2number", "O2number", "COnumber", "continue2", "Clear",
                               "nC4H10number", "iC4H10number", "C3H8number", "Arnumber", "PushButton1"};
    // TabFocusReason starts the chain the way the keyboard would.
    control<QWidget>(composition, "NaClnumber")->setFocus(Qt::TabFocusReason);
    for (qsizetype k = 1; k < order.size(); ++k) {
        // Each Tab is sent to whichever widget has the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[k]);
    }

    // Escape triggers nothing; Return in a field, or on the "clear" button, is "next".
    typeIn(composition, "H2Onumber", QStringLiteral("0.5"));
    QTest::keyClick(control<QWidget>(composition, "H2Onumber"), Qt::Key_Escape);
    QVERIFY(composition->isVisible());
    // Escape leaves both the window and the running sum as they were.
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0.5"));
    QTest::keyClick(control<QWidget>(composition, "H2Onumber"), Qt::Key_Return);
    // Return in a field acts as "next": with a sum of 0.5 it is refused and the message replaces
    // the sum.
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust fractions"));
    typeIn(composition, "CO2number", QStringLiteral("0.5"));
    control<QWidget>(composition, "Clear")->setFocus();
    // With CO2 at 0.5 the sum is 1. Return on "clear" is taken as "next", so the chooser opens and
    // the field keeps its text.
    QTest::keyClick(control<QWidget>(composition, "Clear"), Qt::Key_Return);
    QCOMPARE(shown<Start3Window>().size(), 1);
    QCOMPARE(Gui::text(composition, "H2Onumber"), QStringLiteral("0.5"));
}

// Typed fractions and salinity, the running sum they show, and what "next" makes of them.
void ShellTest::composition_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("sum");      // shown after typing
    QTest::addColumn<QString>("message");  // shown after "next"; empty: accepted
    QTest::addColumn<MoleFractions>("x");  // the bulk composition written when accepted
    QTest::addColumn<double>("m");

    const auto brine = [](double h2o, double co2, double w) {
        // The water weighs h2o x MH2O g and carries salt in the mass ratio w/(100 - w). For 0.9
        // water at w = 10 that is 1.80153 / 58.44247 = 0.030826 mol.
        const double m = MH2O * h2o * w / (100 - w) / MNaCl;  // moles of salt the water holds
        MoleFractions x{};
        // All entries are divided by 1 + m so they sum to 1 again: x[0] = 0.030826 / 1.030826 =
        // 0.029904.
        x[0] = m / (1 + m);
        x[1] = h2o / (1 + m);
        x[2] = co2 / (1 + m);
        return std::pair{x, m};
    };
    const auto [x9, m9] = brine(0.9, 0.1, 10);
    const auto [x99, m99] = brine(0.9, 0.1, 99.99);
    MoleFractions water9{0, 0.9, 0.1};
    MoleFractions co2{0, 0, 1};
    const MoleFractions none{};

    QTest::newRow("H2O-CO2") << QStringList{"H2Onumber=0.9", "CO2number=0.1"} << "1" << "" << water9 << 0.0;
    QTest::newRow("H2O-CO2, w 10") << QStringList{"H2Onumber=0.9", "CO2number=0.1", "NaClnumber=10"} << "1" << "" << x9 << m9;
    QTest::newRow("H2O-CO2, w 99.99") << QStringList{"H2Onumber=0.9", "CO2number=0.1", "NaClnumber=99.99"} << "1" << "" << x99 << m99;
    QTest::newRow("0.2683 + 0.7317") << QStringList{"H2Onumber=0.2683", "CO2number=0.7317"} << "1" << ""
                                     << MoleFractions{0, 0.2683, 0.7317} << 0.0;
    QTest::newRow("thirds") << QStringList{"H2Onumber=0.333333333333", "CO2number=0.333333333333", "CH4number=0.333333333334"}
                            << "1" << "" << MoleFractions{0, 0.333333333333, 0.333333333333, 0.333333333334} << 0.0;
    // The 13th decimals are lost at the 10^12 scale. The stored sum is 999999999999, one unit
    // short of 1, so "next" refuses.
    QTest::newRow("13th decimals dropped") << QStringList{"H2Onumber=0.3333333333339", "CO2number=0.3333333333339", "CH4number=0.333333333333"}
                                           << "0.999999999999" << "adjust fractions" << none << 0.0;
    QTest::newRow("all empty") << QStringList{} << "0" << "adjust fractions" << none << 0.0;
    // A single unit of 10^-12 too much is enough to be refused.
    QTest::newRow("one field too high") << QStringList{"H2Onumber=0.9", "CO2number=0.1", "Arnumber=0.000000000001"}
                                        << "1.000000000001" << "adjust fractions" << none << 0.0;
    // Negative entries are accepted as long as the integer sum is exactly 10^12.
    QTest::newRow("negative fraction") << QStringList{"H2Onumber=1.1", "CO2number=-0.1"} << "1" << ""
                                       << MoleFractions{0, 1.1, -0.1} << 0.0;
    // Leading digits are read and trailing text ignored; text with no number counts as 0.
    QTest::newRow("lenient text") << QStringList{"H2Onumber=0.5", "CO2number=0.5abc", "CH4number=abc"} << "1" << ""
                                  << MoleFractions{0, 0.5, 0.5} << 0.0;
    QTest::newRow("salt without water") << QStringList{"CO2number=1", "NaClnumber=5"} << "1" << "include H2O" << none << 0.0;
    QTest::newRow("salt, negative water") << QStringList{"H2Onumber=-0.1", "CO2number=1.1", "NaClnumber=5"} << "1" << "include H2O" << none << 0.0;
    QTest::newRow("no salt, no water") << QStringList{"CO2number=1", "NaClnumber=0"} << "1" << "" << co2 << 0.0;
    // A salinity that is not a number counts as 0, so no salt and no need for water.
    QTest::newRow("salinity not a number") << QStringList{"CO2number=1", "NaClnumber=salt"} << "1" << "" << co2 << 0.0;
    QTest::newRow("salinity 100") << QStringList{"H2Onumber=1", "NaClnumber=100"} << "1" << "adjust salinity" << none << 0.0;
    QTest::newRow("salinity 150") << QStringList{"H2Onumber=1", "NaClnumber=150"} << "1" << "adjust salinity" << none << 0.0;
    QTest::newRow("salinity -1") << QStringList{"H2Onumber=1", "NaClnumber=-1"} << "1" << "adjust salinity" << none << 0.0;
    // 1e8 x 10^12 = 10^20 exceeds the 64-bit range of about 9.22 x 10^18, so the sum shows "-".
    QTest::newRow("fraction too large") << QStringList{"H2Onumber=1", "CO2number=1e8", "CH4number=-1e8"} << "-" << "adjust fractions" << none << 0.0;
    QTest::newRow("fraction not finite") << QStringList{"H2Onumber=1", "CO2number=nan"} << "-" << "adjust fractions" << none << 0.0;
    // Each 9 x 10^18 fits in 64 bits, but their total of 1.8 x 10^19 does not. It is refused
    // although the sum text is shown.
    QTest::newRow("sum past 64 bits") << QStringList{"H2Onumber=9000000", "CO2number=9000000"} << "18000000" << "adjust fractions" << none << 0.0;
    // A running total in entry order would pass 2^63 after the first two fields, yet the four
    // entries add up to exactly 1 and must be accepted.
    QTest::newRow("large entries adding up to 1")
        << QStringList{"H2Onumber=9000000", "CO2number=9000000", "CH4number=-9000000", "N2number=-8999999"} << "1" << ""
        << MoleFractions{0, 9000000, 9000000, -9000000, -8999999} << 0.0;
}

void ShellTest::composition()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, sum);
    QFETCH(QString, message);
    QFETCH(MoleFractions, x);
    QFETCH(double, m);

    Start2Window* composition = openComposition();
    typeAll(composition, entries);
    // The running sum shows while typing, before any "next".
    QCOMPARE(Gui::text(composition, "Sum"), sum);

    // Marks in the shared state: a refused composition must leave them.
    Globals::fraction = filled(0.125);
    Globals::molNaCl = 42;
    Gui::click(control<QPushButton>(composition, "continue2"));
    if (message.isEmpty()) {
        // An accepted composition leaves the sum text and opens a single chooser.
        QCOMPARE(Gui::text(composition, "Sum"), sum);
        QCOMPARE(shown<Start3Window>().size(), 1);
        // All 15 entries are compared one by one, so a failure names the species index.
        for (std::size_t i = 0; i < 15; ++i)
            QCOMPARE(Globals::fraction[i], x[i]);
        QCOMPARE(Globals::molNaCl, m);
    } else {
        // A refused composition shows the message in Sum, opens no chooser and leaves both marks.
        QCOMPARE(Gui::text(composition, "Sum"), message);
        QCOMPARE(shown<Start3Window>().size(), 0);
        QVERIFY(Globals::fraction == filled(0.125));
        QCOMPARE(Globals::molNaCl, 42.0);
    }
}

void ShellTest::composition_foldInPureWater()
{
    Start2Window* composition = openComposition();
    typeAll(composition, {"H2Onumber=1", "NaClnumber=10"});
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(shown<Start3Window>().size(), 1);

    // 10 g NaCl with 90 g water: a mole of water (MH2O g) holds MH2O*10/90 g = MH2O*10/90/MNaCl mol of salt.
    const double m = MH2O * 10 / 90 / MNaCl;
    QCOMPARE(Globals::molNaCl, m);
    QCOMPARE(Globals::molNaCl, 0.03425074002312459);
    // 0.0342507 / 1.0342507 = 0.0331165, the literal below pinning the last digits.
    QCOMPARE(Globals::fraction[0], m / (1 + m));
    QCOMPARE(Globals::fraction[0], 0.033116476206107213);
    QCOMPARE(Globals::fraction[1], 1 / (1 + m));
    // The salinity comes back: 100 g NaCl / (g NaCl + g H2O) = 10.
    const double w = 100 * MNaCl * Globals::fraction[0] / (MNaCl * Globals::fraction[0] + MH2O * Globals::fraction[1]);
    QVERIFY(std::abs(w - 10) < 1e-12);
    // Salt is kept out of the integer fractions; its typed mass percent goes to massNaCl.
    QCOMPARE(Globals::IntegerFraction[0], std::int64_t(0));
    QCOMPARE(Globals::massNaCl, 10.0);
}

void ShellTest::composition_salinityAndMessages()
{
    Start2Window* composition = openComposition();
    typeAll(composition, {"H2Onumber=0.8", "CO2number=0.2", "NaClnumber=10"});
    Gui::click(control<QPushButton>(composition, "continue2"));
    const MoleFractions accepted = Globals::fraction;
    QVERIFY(accepted[0] > 0);

    // A salinity change holds at once, drops the salt from both compositions and leaves the rest.
    Globals::IntegerFraction[0] = 77;
    typeIn(composition, "NaClnumber", QStringLiteral("3.5"));
    // The salinity takes effect on typing, without "next".
    QCOMPARE(Globals::massNaCl, 3.5);
    QCOMPARE(Globals::IntegerFraction[0], std::int64_t(0));
    QCOMPARE(Globals::fraction[0], 0.0);
    for (std::size_t i = 1; i < 15; ++i)
        QCOMPARE(Globals::fraction[i], accepted[i]);
    // Sum stays "1", since the fractions are unchanged.
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("1"));

    // A message survives a salinity change and gives way to the sum at the next fraction edit.
    typeIn(composition, "CO2number", QStringLiteral("0.3"));
    // CO2 at 0.3 makes the sum 1.1, so "next" is refused with a message.
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust fractions"));
    typeIn(composition, "NaClnumber", QStringLiteral("4"));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust fractions"));
    typeIn(composition, "CO2number", QStringLiteral("0.2"));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("1"));
    // 0.8 and 0.2 at the 10^12 scale add up to exactly 10^12.
    QCOMPARE(Globals::IntegerFraction[1] + Globals::IntegerFraction[2], std::int64_t(1000000000000));
}

void ShellTest::composition_clearAfterReopen()
{
    Start2Window* composition = openComposition();
    typeAll(composition, {"H2Onumber=0.5", "CO2number=0.5", "NaClnumber=3"});
    Gui::click(control<QPushButton>(composition, "continue2"));
    QVERIFY(Globals::fraction[1] > 0);

    // The window built again shows empty fields; the shared state still holds the composition.
    closeWindow(composition);
    composition = openComposition();
    for (const char* field : FieldNames)
        QCOMPARE(Gui::text(composition, field), QString());
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0"));
    // 0.5 at the 10^12 scale survives the window being rebuilt.
    QCOMPARE(Globals::IntegerFraction[1], std::int64_t(500000000000));
    // "next" judges the shared composition, not the empty fields.
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(shown<Start3Window>().size(), 1);
    // The chooser is closed so that later presses start from no chooser.
    closeWindow(shown<Start3Window>().first());

    // "clear" reaches its end state although no field changes.
    Gui::click(control<QPushButton>(composition, "Clear"));
    // Every shared value is zeroed even though no field had anything to clear.
    QVERIFY(Globals::IntegerFraction == decltype(Globals::IntegerFraction){});
    QCOMPARE(Globals::massNaCl, 0.0);
    QVERIFY(Globals::fraction == MoleFractions{});
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0"));

    // And on a window with entries.
    typeAll(composition, {"H2Onumber=0.5", "CO2number=abc", "NaClnumber=3"});
    // H2O 0.5 with CO2 "abc" (read as 0) sums to 0.5, so this "next" is refused and leaves its
    // message.
    Gui::click(control<QPushButton>(composition, "continue2"));
    // "clear" empties every field and replaces the message with "0".
    Gui::click(control<QPushButton>(composition, "Clear"));
    for (const char* field : FieldNames)
        QCOMPARE(Gui::text(composition, field), QString());
    QVERIFY(Globals::IntegerFraction == decltype(Globals::IntegerFraction){});
    QCOMPARE(Globals::massNaCl, 0.0);
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("0"));
    // After clearing, the sum of 0 is refused again.
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust fractions"));
}

void ShellTest::bulk_design()
{
    // A window that has not been activated yet shows "0.0" in every row.
    auto* fresh = new BulkComp;
    QCOMPARE(bulkTexts(fresh), QStringList(15, QStringLiteral("0.0")));
    delete fresh;

    Start2Window* composition = openComposition();
    // A sum of 1, which the bulk button needs before it opens anything.
    typeIn(composition, "H2Onumber", QStringLiteral("1"));
    BulkComp* bulk = pressBulkComposition(composition);
    QVERIFY(bulk);
    QCOMPARE(bulk->windowTitle(), QStringLiteral("Bulk Composition"));
    checkDesign(bulk, {"StaticText1", {20, 20, 165, 25}, 18});
    checkDesign(bulk, {"StaticText2", {20, 50, 260, 20}, 12});
    QCOMPARE(Gui::text(bulk, "StaticText1"), QStringLiteral("Fluid Composition"));
    QCOMPARE(Gui::text(bulk, "StaticText2"), QStringLiteral("amount-of-substance fraction (\"mole\" fraction)"));

    const struct {
        const char* rectangle;
        const char* canvas;
        int width;
        const char* value;
    } rows[15] = {{"Rectangle7", "Canvas15", 52, "StaticTextNaCl"},   {"Rectangle8", "Canvas1", 42, "StaticTextH2O"},
                  {"Rectangle9", "Canvas2", 42, "StaticTextCO2"},     {"Rectangle10", "Canvas10", 42, "StaticTextCH4"},
                  {"Rectangle5", "Canvas3", 27, "StaticTextN2"},      {"Rectangle3", "Canvas4", 39, "StaticTextH2S"},
                  {"Rectangle4", "Canvas5", 41, "StaticTextNH3"},     {"Rectangle1", "Canvas6", 27, "StaticTextH2"},
                  {"Rectangle2", "Canvas7", 29, "StaticTextO2"},      {"Rectangle15", "Canvas8", 35, "StaticTextCO"},
                  {"Rectangle6", "Canvas9", 31, "StaticTextAr"},      {"Rectangle14", "Canvas11", 48, "StaticTextC2H6"},
                  {"Rectangle13", "Canvas12", 48, "StaticTextC3H8"},  {"Rectangle12", "Canvas13", 66, "StaticTextiC4H10"},
                  {"Rectangle11", "Canvas14", 72, "StaticTextnC4H10"}};
    // Rows 0 to 7 fill the left column and rows 8 to 14 the right column. For example, i = 9 (CO)
    // has its box at x 230, top 75 + 35 = 110, its picture at 232, 112 and its value at 317, 112.
    for (int i = 0; i < 15; ++i) {
        const bool left = i <= 7;
        const int top = left ? 75 + 35 * i : 75 + 35 * (i - 8);
        checkDesign(bulk, {rows[i].rectangle, {left ? 20 : 230, top, left ? 190 : 199, 29}});
        checkDesign(bulk, {rows[i].canvas, {left ? 22 : 232, top + 2, rows[i].width, 25}});
        checkDesign(bulk, {rows[i].value, {left ? 97 : 317, top + 2, 110, 25}, 16});
        checkCanvas(bulk, rows[i].canvas);
        // The row's box lies behind its picture and value.
        auto* box = control<QFrame>(bulk, rows[i].rectangle);
        QCOMPARE(box->frameShape(), QFrame::Box);
        // Direct children are listed in stacking order, lowest first. A smaller index means drawn
        // behind, so the box must come before its picture and its value.
        const QWidgetList stack = bulk->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(stack.indexOf(box) < stack.indexOf(control<QWidget>(bulk, rows[i].canvas)));
        QVERIFY(stack.indexOf(box) < stack.indexOf(control<QWidget>(bulk, rows[i].value)));
    }
}

void ShellTest::bulk_opening()
{
    Start2Window* composition = openComposition();
    // A wrong sum opens nothing.
    typeIn(composition, "H2Onumber", QStringLiteral("0.9"));
    // H2O 0.9 alone sums to 0.9. The button refuses with a message carrying "!", unlike the
    // message from "next".
    QVERIFY(!pressBulkComposition(composition));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust fractions!"));
    QVERIFY(Globals::xgas == MoleFractions{});

    // Salt without water opens it: no salt, the typed fractions, no message.
    typeAll(composition, {"H2Onumber=", "CO2number=0.75", "CH4number=0.25", "NaClnumber=5"});
    BulkComp* bulk = pressBulkComposition(composition);
    QVERIFY(bulk);
    // The values are written only at activation, not when the window opens.
    Gui::activate(bulk);
    // The message gives way to the running sum.
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("1"));
    QStringList expected(15, QStringLiteral("0"));
    expected[2] = QStringLiteral("0.75");
    expected[3] = QStringLiteral("0.25");
    QCOMPARE(bulkTexts(bulk), expected);
    // The salt is ignored: no salt moles, and the gas fractions stand as typed.
    QCOMPARE(Globals::molNaCl, 0.0);
    QCOMPARE(Globals::xgas, (MoleFractions{0, 0, 0.75, 0.25}));
    QVERIFY(Globals::fraction == MoleFractions{});  // the bulk composition of "next" stays

    // A second press brings the same window to the front.
    QCOMPARE(pressBulkComposition(composition), bulk);
}

void ShellTest::bulk_activation()
{
    Start2Window* composition = openComposition();
    typeAll(composition, {"H2Onumber=1", "NaClnumber=10"});
    BulkComp* bulk = pressBulkComposition(composition);
    QVERIFY(bulk);
    Gui::activate(bulk);
    const double m = MH2O * 10 / 90 / MNaCl;
    QStringList expected(15, QStringLiteral("0"));
    // m = 0.0342507 as in composition_foldInPureWater; the shown value keeps eight decimals,
    // 0.03311648.
    expected[0] = numberText(m / (1 + m));
    expected[1] = numberText(1 / (1 + m));
    QCOMPARE(expected[0], QStringLiteral("0.03311648"));
    QCOMPARE(bulkTexts(bulk), expected);
    QCOMPARE(Globals::xgas[0], 0.033116476206107213);
    QCOMPARE(Globals::xgas[1], 1 / (1 + m));
    QCOMPARE(Globals::molNaCl, 0.03425074002312459);
    QVERIFY(Globals::fraction == MoleFractions{});  // "bulk composition" never writes the bulk composition

    // Twice with unchanged inputs: the same.
    Globals::xgas = filled(0.5);  // a first approach left here is replaced
    Gui::activate(bulk);
    QCOMPARE(bulkTexts(bulk), expected);
    QCOMPARE(Globals::xgas[0], 0.033116476206107213);

    // Edits show at the next activation, also when the fractions no longer add up to 1.
    typeAll(composition, {"H2Onumber=0.25", "CO2number=0.7", "NaClnumber=0"});
    // The edits are not shown until the next activation.
    QCOMPARE(bulkTexts(bulk), expected);
    // The fractions now sum to 0.95 and are still shown as typed.
    Gui::activate(bulk);
    expected = QStringList(15, QStringLiteral("0"));
    expected[1] = QStringLiteral("0.25");
    expected[2] = QStringLiteral("0.7");
    QCOMPARE(bulkTexts(bulk), expected);
    QCOMPARE(Globals::molNaCl, 0.0);

    // Closed, then opened again: a new window.
    QPointer<BulkComp> old = bulk;
    // The window is deleted on close, as the null QPointer shows.
    closeWindow(bulk);
    QVERIFY(!old);
    // 0.25 and 0.75 sum to 1 again, so the button opens a new window.
    typeIn(composition, "CO2number", QStringLiteral("0.75"));
    QVERIFY(pressBulkComposition(composition));
}

// A salinity or an entry that cannot be folded in: the button refuses, an open window shows "-".
void ShellTest::bulk_unusableComposition()
{
    Start2Window* composition = openComposition();
    // Salinities of 100 or more, or below 0, are refused with the "!" form of the message.
    for (const QString& salinity : {QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("-5")}) {
        typeAll(composition, {"H2Onumber=1", "NaClnumber=" + salinity});
        QVERIFY(!pressBulkComposition(composition));
        QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust salinity!"));
    }
    // Negative water would carry negative salt.
    typeAll(composition, {"H2Onumber=-0.1", "CO2number=1.1", "NaClnumber=5"});
    QVERIFY(!pressBulkComposition(composition));
    QCOMPARE(Gui::text(composition, "Sum"), QStringLiteral("adjust salinity!"));
    QVERIFY(Globals::xgas == MoleFractions{});

    // A valid brine first, so there are real values for an unusable entry to leave alone.
    typeAll(composition, {"H2Onumber=0.9", "CO2number=0.1", "NaClnumber=10"});
    BulkComp* bulk = pressBulkComposition(composition);
    QVERIFY(bulk);
    Gui::activate(bulk);
    const MoleFractions xgas = Globals::xgas;
    const double molNaCl = Globals::molNaCl;
    QVERIFY(molNaCl > 0);
    // The entries accumulate across the loop: the third row sets the salinity back to 10 and puts
    // CO2 at 1e9, whose 10^21 is beyond the 64-bit integer scale.
    for (const QStringList& entries : {QStringList{"NaClnumber=100"}, QStringList{"NaClnumber=-1"},
                                       QStringList{"NaClnumber=10", "CO2number=1e9"}}) {
        typeAll(composition, entries);
        Gui::activate(bulk);
        // Every row shows "-", while the gas fractions and the salt moles keep their last good
        // values.
        QCOMPARE(bulkTexts(bulk), QStringList(15, QStringLiteral("-")));
        QCOMPARE(Globals::xgas, xgas);
        QCOMPARE(Globals::molNaCl, molNaCl);
    }
}

void ShellTest::chooser_design()
{
    Start3Window* chooser = Start3Window::instance();
    QCOMPARE(chooser->windowTitle(), QStringLiteral("Procedures"));
    QVERIFY(chooser->isVisible());
    const QList<Design> designs = {
        {"StaticText1", {20, 20, 200, 22}, 18},          {"PushButton1", {205, 490, 70, 25}, 14},
        {"MolarVolumes", {40, 60, 130, 20}, 14},         {"Pressures", {40, 90, 100, 20}, 14},
        {"Temperatures", {40, 120, 125, 20}, 14},        {"Fugacities", {40, 150, 100, 20}, 14},
        {"Homogenisation", {40, 180, 145, 20}, 14},      {"LiquidVapour", {40, 210, 200, 20}, 14},
        {"InternalEnergy", {40, 330, 210, 20}, 14},      {"Enthalpy", {40, 360, 170, 20}, 14},
        {"Entropy", {40, 390, 105, 20}, 14},             {"HelmholtzEnergy", {40, 420, 230, 20}, 14},
        {"GibbsEnergy", {40, 450, 230, 20}, 14},         {"ChemicalPotentials", {40, 240, 160, 20}, 14},
        {"CriticalPoint", {40, 300, 115, 20}, 14},       {"Spinodal", {40, 270, 90, 20}, 14}};
    for (const Design& design : designs)
        checkDesign(chooser, design);
    const QStringList captions = {" Molar Volumes", " Pressures", " Temperatures", " Fugacities", " Homogenization",
                                  " Liquid-Vapour equilibria", " Relative internal energy (U)", " Relative enthalpy (H)",
                                  " Entropy (S)", " Relative Helmholtz energy (A)", " Relative Gibbs energy (G)",
                                  " Chemical potentials", " Critical Point", " Spinodal"};
    QCOMPARE(Gui::text(chooser, "StaticText1"), QStringLiteral("Calculation procedure"));
    QCOMPARE(Gui::text(chooser, "PushButton1"), QStringLiteral("next"));
    for (qsizetype k = 0; k < captions.size(); ++k) {
        // designs[0] and designs[1] are the heading and "next", so caption k belongs to designs[k
        // + 2].
        auto* choice = control<QRadioButton>(chooser, designs[k + 2].name);
        QCOMPARE(choice->text(), captions[k]);
        QVERIFY(!choice->isChecked());
        // All choices share the content area as parent, which is what makes them one
        // auto-exclusive group.
        QCOMPARE(choice->parentWidget(), chooser->content());
    }
    // Tab follows the design order.
    QWidget* widget = control<QWidget>(chooser, "PushButton1");
    for (qsizetype k = 2; k < designs.size(); ++k) {
        // Widgets without Tab focus, such as the labels, are skipped; the remaining chain must
        // follow the design list from MolarVolumes to Spinodal.
        widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        QCOMPARE(widget->objectName(), QLatin1String(designs[k].name));
    }
    // One group: choosing one deselects the other.
    Gui::click(control<QRadioButton>(chooser, "Spinodal"));
    Gui::click(control<QRadioButton>(chooser, "MolarVolumes"));
    int checked = 0;
    for (QRadioButton* choice : chooser->findChildren<QRadioButton*>())
        checked += choice->isChecked();
    QCOMPARE(checked, 1);
    QVERIFY(control<QRadioButton>(chooser, "MolarVolumes")->isChecked());
    // Building and choosing touch no shared state.
    QCOMPARE(Globals::thermo, std::int64_t(0));
}

void ShellTest::chooser_thermo()
{
    Gui::setFluid(Gui::pure(Species::H2O));
    Start3Window* chooser = Start3Window::instance();
    const char* const functions[5] = {"InternalEnergy", "Enthalpy", "Entropy", "HelmholtzEnergy", "GibbsEnergy"};
    for (int code = 1; code <= 5; ++code) {
        // Clicking a function button writes its code at once, 1 to 5 in chooser order.
        Gui::click(control<QRadioButton>(chooser, functions[code - 1]));
        QCOMPARE(Globals::thermo, std::int64_t(code));
    }
    // The other choices leave the code alone, with or without "next".
    for (const char* name : {"MolarVolumes", "Pressures", "Spinodal"}) {
        Gui::click(control<QRadioButton>(chooser, name));
        QCOMPARE(Globals::thermo, std::int64_t(5));
    }
    // Choosing with the arrow keys stores the code as well.
    QVERIFY(bringToFront(chooser));
    Gui::click(control<QRadioButton>(chooser, "Entropy"));
    // The Down arrow moves the check from Entropy to HelmholtzEnergy, and the code follows as 4.
    QTest::keyClick(control<QRadioButton>(chooser, "Entropy"), Qt::Key_Down);
    QVERIFY(control<QRadioButton>(chooser, "HelmholtzEnergy")->isChecked());
    QCOMPARE(Globals::thermo, std::int64_t(4));

    // Nothing selected: "next" does nothing.
    closeWindow(chooser);
    // The chooser built again has nothing selected.
    chooser = Start3Window::instance();
    const QStringList before = shownTitles();
    Gui::click(control<QPushButton>(chooser, "PushButton1"));
    QCOMPARE(shownTitles(), before);
    // With nothing selected, "next" opens nothing and leaves the code as the old chooser set it.
    QCOMPARE(Globals::thermo, std::int64_t(4));
}

// Each choice opens its procedure's window, one instance, and "next" writes no code.
void ShellTest::chooser_opens_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("title");
    // The expected code after the click: 1 to 5 for the functions, and 0 where the click must
    // leave the code as init set it.
    QTest::addColumn<int>("thermo");

    QTest::newRow("MolarVolumes") << "MolarVolumes" << "Molar Volumes" << 0;
    QTest::newRow("Pressures") << "Pressures" << "Pressures" << 0;
    QTest::newRow("Temperatures") << "Temperatures" << "Temperatures" << 0;
    QTest::newRow("Fugacities") << "Fugacities" << "Fugacities" << 0;
    QTest::newRow("Homogenisation") << "Homogenisation" << "Bubble-Dew point" << 0;
    QTest::newRow("LiquidVapour") << "LiquidVapour" << "Liquid-Vapour Equilibrium" << 0;
    QTest::newRow("ChemicalPotentials") << "ChemicalPotentials" << "Chemical Potentials" << 0;
    QTest::newRow("Spinodal") << "Spinodal" << "Spinodal" << 0;
    QTest::newRow("CriticalPoint") << "CriticalPoint" << "Critical Point" << 0;
    QTest::newRow("InternalEnergy") << "InternalEnergy" << "Thermodynamics" << 1;
    QTest::newRow("Enthalpy") << "Enthalpy" << "Thermodynamics" << 2;
    QTest::newRow("Entropy") << "Entropy" << "Thermodynamics" << 3;
    QTest::newRow("HelmholtzEnergy") << "HelmholtzEnergy" << "Thermodynamics" << 4;
    QTest::newRow("GibbsEnergy") << "GibbsEnergy" << "Thermodynamics" << 5;
}

void ShellTest::chooser_opens()
{
    QFETCH(QString, choice);
    QFETCH(QString, title);
    QFETCH(int, thermo);

    Gui::setFluid(Gui::pure(Species::H2O));
    Start3Window* chooser = Start3Window::instance();
    const QStringList before = shownTitles();
    Gui::click(control<QRadioButton>(chooser, choice.toLatin1().constData()));
    QCOMPARE(Globals::thermo, std::int64_t(thermo));
    // 9 lies outside the codes 1 to 5; it shows whether "next" or Return writes the code.
    Globals::thermo = 9;  // "next" must not write it
    // Once by "next", once by Return: the same single window.
    Gui::click(control<QPushButton>(chooser, "PushButton1"));
    // Return has the effect of "next". The second request must bring back the same window, not a
    // second one.
    Gui::pressReturn(chooser);
    QStringList expected = before;
    expected << title;
    expected.sort();
    // Exactly one new title, the procedure's window, joins the titles shown before.
    QCOMPARE(shownTitles(), expected);
    QCOMPARE(Globals::thermo, std::int64_t(9));
    // The chooser stays open with its choice.
    QVERIFY(chooser->isVisible());
    QVERIFY(control<QRadioButton>(chooser, choice.toLatin1().constData())->isChecked());
}

void ShellTest::chooser_singleInstanceAndReopen()
{
    Start2Window* composition = openComposition();
    typeIn(composition, "H2Onumber", QStringLiteral("1"));
    // A sum of 1, so "next" is accepted and opens the chooser.
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(shown<Start3Window>().size(), 1);
    Start3Window* chooser = shown<Start3Window>().first();
    Gui::click(control<QRadioButton>(chooser, "Entropy"));
    // A second "next" reuses the open chooser and keeps its choice.
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(shown<Start3Window>(), QList<Start3Window*>{chooser});
    QCOMPARE(Start3Window::instance(), chooser);
    QVERIFY(control<QRadioButton>(chooser, "Entropy")->isChecked());

    // Closed and opened again: nothing selected, the code stays.
    closeWindow(chooser);
    Gui::click(control<QPushButton>(composition, "continue2"));
    QCOMPARE(shown<Start3Window>().size(), 1);
    chooser = shown<Start3Window>().first();
    for (QRadioButton* choice : chooser->findChildren<QRadioButton*>())
        QVERIFY(!choice->isChecked());
    // Closing the chooser leaves the shared code from the Entropy click, 3.
    QCOMPARE(Globals::thermo, std::int64_t(3));
    const QStringList before = shownTitles();
    Gui::pressReturn(chooser);
    // Return with nothing selected opens nothing.
    QCOMPARE(shownTitles(), before);
}

void ShellTest::fixedSizes()
{
    Start2Window* composition = openComposition();
    // A sum of 1, so the bulk window can be opened for its own check.
    typeIn(composition, "H2Onumber", QStringLiteral("1"));
    checkFixedSize(startWindow(), {540, 665});
    checkFixedSize(composition, {500, 535});
    checkFixedSize(pressBulkComposition(composition), {450, 370});
    checkFixedSize(Start3Window::instance(), {300, 535});
}

// Every text fits its control in the design font, the longest running sums and messages too.
void ShellTest::textsFit()
{
    Start2Window* composition = openComposition();
    typeIn(composition, "H2Onumber", QStringLiteral("1"));
    BulkComp* bulk = pressBulkComposition(composition);
    for (WindowBase* window : {static_cast<WindowBase*>(startWindow()), static_cast<WindowBase*>(composition),
                               static_cast<WindowBase*>(bulk), static_cast<WindowBase*>(Start3Window::instance())}) {
        // Every control under the content area, at any depth. Only labels and buttons carry text;
        // other widgets keep an empty text and are skipped.
        for (QWidget* widget : window->content()->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            QVERIFY2(text.isEmpty() || fits(widget, text), qPrintable(window->windowTitle() + ": " + widget->objectName()));
        }
    }
    auto* sum = control<QLabel>(composition, "Sum");
    // The longest texts Sum can show are tested even when they are not on screen: twelve-decimal
    // sums and each message.
    for (const char* text : {"0.999999999999", "-0.999999999999", "1.000000000001", "adjust fractions", "adjust fractions!", "adjust salinity",
                             "adjust salinity!", "include H2O"})
        QVERIFY2(fits(sum, QLatin1String(text)), text);
    // Each value label is 110 pixels wide by design, so the first one stands for all fifteen;
    // these are the longest forms a value takes.
    for (const char* text : {"0.03311648", "-0.001234568", "1.234568e-05"})
        QVERIFY2(fits(bulkValues(bulk)[0], QLatin1String(text)), text);
}

// Quit ends the event loop at once, from any state, and closes every window.
void ShellTest::quit()
{
    Start2Window* composition = openComposition();
    typeIn(composition, "H2Onumber", QStringLiteral("0.5"));
    // The chooser is opened too, so quitting must close more than one window.
    Start3Window::instance();
    QVERIFY(bringToFront(composition));
    // The key click is queued so that it runs inside the event loop exec starts below; quitting
    // needs a running loop to end.
    QTimer::singleShot(0, composition, [composition] {
        QTest::keyClick(control<QWidget>(composition, "H2Onumber"), Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer safety;
    safety.setSingleShot(true);
    // If quitting fails, the loop ends with 1 after 5 s, so the test fails instead of hanging.
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(5000);
    // exec returns 0 only when Quit ended the loop.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(shownWindows().size(), 0);
}

int main(int argc, char** argv)
{
    // The program is started as its main() does, an App and then startUp, so the tests meet the
    // real start-up state. QTEST_MAIN is not used because the application object must be the App.
    App app(argc, argv);
    startUp();
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell.moc"
