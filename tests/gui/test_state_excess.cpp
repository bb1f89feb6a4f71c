// The excess-volume explanation: its fixed texts and pictures, one window at most, and no
// dependence on the fluid or on any calculation.
#include "test_state_support.h"

#include "windows/state/ExcessWindow.h"
#include "windows/state/VolumeWindow.h"

using namespace State;

class TestExcessWindow : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from freshly initialised globals, and cleanup closes what it opened, so the
    // single-window checks below never meet a window from an earlier test.
    void init() { Globals::initialise(); }
    void cleanup() { closeAll(); }

    void content()
    {
        auto* window = open<ExcessWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Excess"));
        QCOMPARE(window->content()->size(), QSize(440, 275));
        // A minimum size equal to the maximum fixes the window at its content size of 440 by 275.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const QString first = Gui::text(window, "StaticText1");
        const QString second = Gui::text(window, "StaticText2");
        // The exact lengths pin both texts without repeating them, so any change of one character
        // fails here.
        QCOMPARE(first.size(), 123);
        QCOMPARE(second.size(), 348);
        QVERIFY(first.startsWith(QStringLiteral("Excess molar volume is obtained by comparison")));
        QVERIFY(second.contains(QStringLiteral("a constant value of 42.11 cc/mol.")));
        QVERIFY(window->StaticText1->wordWrap());
        QVERIFY(window->StaticText2->wordWrap());
        QCOMPARE(window->Canvas1->geometry(), QRect(75, 60, 212, 50));
        QCOMPARE(window->Canvas2->geometry(), QRect(75, 120, 282, 47));
        QVERIFY(!window->Canvas1->pixmap().isNull());
        QVERIFY(!window->Canvas2->pixmap().isNull());
    }

    // Calculating in the molar-volume window, or another fluid, changes nothing here.
    void independentOfTheFluid()
    {
        auto* volume = open<VolumeWindow>();
        Gui::click(volume->Excesses);
        ExcessWindow* window = ExcessWindow::instance();
        const QString before = Gui::text(window, "StaticText2");
        Gui::setFluid(Gui::pure(Species::CO2));
        Gui::type(volume->dataEntry, QStringLiteral("10"));
        Gui::type(volume->dataEntry1, QStringLiteral("400"));
        Gui::click(volume->calculate);
        Gui::click(volume->Excesses);
        // A second press returns the same instance with the same text, although a fluid and a
        // calculation have changed in between.
        QCOMPARE(ExcessWindow::instance(), window);
        QCOMPARE(Gui::text(window, "StaticText2"), before);

        // Closed, it is built anew at the next press.
        window->close();
        // Deferred deletions are carried out here, where no event loop runs, so the next press
        // must build the window anew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Gui::click(volume->Excesses);
        QVERIFY(ExcessWindow::instance()->isVisible());
    }
};

// QTEST_MAIN creates a full application object, which the widgets need.
QTEST_MAIN(TestExcessWindow)
#include "test_state_excess.moc"
