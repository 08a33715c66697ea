#include "FirstPaintReporter.h"
#include "Form1.h"

#include <QApplication>

// The program's own start, as app/main.cpp does it, up to the first paint.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetta"));

    Form1 window;
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
