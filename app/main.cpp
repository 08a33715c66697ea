#include "Form1.h"

#include <QApplication>

int main(int, char *argv[])
{
    // Qt is given the program's name alone: its own options (-platform,
    // -stylesheet, -reverse...) are no options of this program. Its
    // environment variables still apply.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The application title: message boxes show it, and the About caption
    // is composed from it.
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    // Docks and task switchers match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMETTA_APP_ID));

    Form1 window;
    window.show();
    return app.exec();
}
