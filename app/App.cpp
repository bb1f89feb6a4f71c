/*
 * Constructs the application object, handing the command line to QApplication.
 */
#include "app/App.h"

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
}
