#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The application title: message boxes show it, and the About caption
    // is composed from it.
    QApplication::setApplicationName(QStringLiteral("Lumetta"));

    Form1 window;
    window.show();
    return app.exec();
}
