#include "FirstPaintReporter.h"
#include "Form1.h"
#include "ListCompletion.h"
#include "OwnPicturesStyle.h"
#include "PixelsWithoutSharedMemory.h"

#include <QApplication>

// The program's own start, as app/main.cpp does it, up to the first paint
// that shows both lists filled.
int main(int argc, char *argv[])
{
    sendPixelsWithoutSharedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    useOwnPictures();

    Form1 window;
    FirstPaintReporter reporter(&window, [&] { return lumetta::bench::listsFilled(window); });
    lumetta::bench::whenListsChange(window, &reporter, [&] { reporter.readyMayHold(); });
    window.show();
    return app.exec();
}
