#include "FirstPaintReporter.h"

#include "PeakMemory.h"
#include "PrivateMemory.h"
#include "XRoundTrip.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

FirstPaintReporter::FirstPaintReporter(QWidget *window, std::function<bool()> ready)
    : QObject(window), window(window), ready(std::move(ready))
{
    qApp->installEventFilter(this);
}

bool FirstPaintReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == window && ready()) {
        painted = true;
        // Queued: the whole window is painted and flushed in this one pass.
        QTimer::singleShot(0, this, &FirstPaintReporter::report);
    }
    return false;
}

void FirstPaintReporter::readyMayHold()
{
    if (!painted && ready())
        window->update();
}

void FirstPaintReporter::report()
{
    lumetta::bench::roundTripToXServer();
    // The time first: reading the memory takes a while itself.
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    std::printf("memory %.0f %.0f\n", lumetta::bench::peakMemoryKib(),
                lumetta::bench::privateMemoryKib());
    std::fflush(stdout);
    QCoreApplication::quit();
}
