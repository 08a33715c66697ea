#include "FirstPaintReporter.h"
#include "ZoomLayout.h"

#include <QApplication>
#include <QLabel>

// The limit for the start-up: the least a Qt Widgets program does to show a
// window of Form1's size with some text, which starts the font system as
// any window with text must.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QLabel window(QStringLiteral("Lumetta"));
    window.setFixedSize(lumetta::toPixels(lumetta::layout::kForm1Client.width),
                        lumetta::toPixels(lumetta::layout::kForm1Client.height));
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
