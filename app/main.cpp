#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application title: message boxes show it, and the About caption
    // is composed from it.
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    // Docks and task switchers match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMETTA_APP_ID));

    Form1 window;
    window.show();
    return app.exec();
}
