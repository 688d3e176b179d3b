/*
 * Starts the application: names it, shows one main window and runs the event loop.
 */
#include "window/MainWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("QMK-ISP"));
    MainWindow w;
    w.show();
    return app.exec();
}
