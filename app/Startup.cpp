#include "app/Startup.h"

#include "app/Start1Window.h"
#include "model/Globals.h"
#include "windows/common/MenuBar1.h"

#include <QCoreApplication>

void startUp()
{
    Globals::initialise();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    // Where the platform has one application menu bar, a menu bar without a parent is it;
    // elsewhere every window shows this bar's menus in its own bar.
    MenuBar1::instance();
    // The start window shows itself when it is built.
    Start1Window::instance();
}
