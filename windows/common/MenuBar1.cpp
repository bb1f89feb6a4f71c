/*
 * Builds the application's one menu bar: instance creates it on the first call, and its
 * constructor adds the File menu and then the Edit menu. addItem finds a menu by the object name
 * set when the menu was created, so each menu must be named before any item is added to it. The
 * Edit items go through onFocusedField, which calls the matching QLineEdit slot on whichever
 * widget has focus when the item is triggered.
 */
#include "windows/common/MenuBar1.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The editing commands act on the text field that has the keyboard focus, as the
// platform's own editing commands do; with no text field focused they do nothing.
template <class Command>
void onFocusedField(Command command)
{
    // qobject_cast gives null when no widget has focus or the focused one is not a QLineEdit, so
    // the command is skipped.
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        (field->*command)();
}

}  // namespace

MenuBar1* MenuBar1::instance()
{
    // Created on the first call and never deleted; every later call returns the same pointer.
    static MenuBar1* bar = new MenuBar1();  // lives for the whole run
    return bar;
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    Untitled0();
    Untitled1();
}

QAction* MenuBar1::addItem(const char* menuName, const char* name, const QString& text, const QKeySequence& shortcut)
{
    auto* menu = findChild<QMenu*>(QLatin1String(menuName));
    // A text of "-" asks for a separator, which still gets the object name and the empty shortcut.
    QAction* item = text == QLatin1String("-") ? menu->addSeparator() : menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void MenuBar1::Untitled0()
{
    QMenu* file = addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* quit = addItem("FileMenu", "FileQuit", QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    // QuitRole lets the platform move the item into its application menu where it has one.
    quit->setMenuRole(QAction::QuitRole);
    // Closing the windows first gives each one its close event before the event loop ends.
    connect(quit, &QAction::triggered, qApp, [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
}

void MenuBar1::Untitled1()
{
    QMenu* edit = addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // slot is a pointer to a QLineEdit member function and is copied into each lambda. The item is
    // the connection's context object, so the connection ends when the item is destroyed.
    const auto command = [](QAction* item, auto slot) {
        connect(item, &QAction::triggered, item, [slot] { onFocusedField(slot); });
    };
    command(addItem("EditMenu", "EditUndo", QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z"))), &QLineEdit::undo);
    addItem("EditMenu", "UntitledMenu1", QStringLiteral("-"), {});
    command(addItem("EditMenu", "EditCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X"))), &QLineEdit::cut);
    command(addItem("EditMenu", "EditCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C"))), &QLineEdit::copy);
    command(addItem("EditMenu", "EditPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V"))), &QLineEdit::paste);
    command(addItem("EditMenu", "EditClear", QStringLiteral("&Delete"), {}), &QLineEdit::del);
    addItem("EditMenu", "UntitledMenu0", QStringLiteral("-"), {});
    command(addItem("EditMenu", "EditSelectAll", QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A"))), &QLineEdit::selectAll);
}
