/*
 * Creates the application, runs start-up, then returns the event loop's exit code.
 */
#include "app/App.h"
#include "app/Startup.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    startUp();
    return app.exec();
}
