#pragma once
// The application object: Qt's application with nothing of its own. Start-up gives it the
// version data (see startUp()).
#include <QApplication>

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
};
