#pragma once
// The application's menu bar: File (Quit) and Edit (Undo, Cut, Copy, Paste, Delete,
// Select All). One instance holds the menus; every window's bar shows these same menus.
#include <QMenuBar>

class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    // The single menu bar, built with its menus on the first call.
    static MenuBar1* instance();

private:
    MenuBar1();
    void Untitled0();  // the File menu
    void Untitled1();  // the Edit menu
    QAction* addItem(const char* menuName, const char* name, const QString& text, const QKeySequence& shortcut);
};
