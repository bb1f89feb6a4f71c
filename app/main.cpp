#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget start;
    start.setWindowTitle(QStringLiteral("Start"));
    start.show();
    return app.exec();
}
