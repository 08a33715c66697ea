#include "FirstPaintReporter.h"
#include "ZoomLayout.h"

#include <QApplication>
#include <QWidget>

// A second limit for the start-up: the least a Qt Widgets program does to show a
// window of Form1's size, with nothing in it to draw.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(lumetta::toPixels(lumetta::layout::kForm1Client.width),
                        lumetta::toPixels(lumetta::layout::kForm1Client.height));
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
