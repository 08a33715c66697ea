#include "FirstPaintReporter.h"

#include "PeakMemory.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

FirstPaintReporter::FirstPaintReporter(QWidget *window) : QObject(window), window(window)
{
    qApp->installEventFilter(this);
}

bool FirstPaintReporter::eventFilter(QObject *watched, QEvent *event)
{
    if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == window) {
        painted = true;
        // Queued: the whole window is painted and flushed in this one pass.
        QTimer::singleShot(0, this, &FirstPaintReporter::report);
    }
    return false;
}

void FirstPaintReporter::report()
{
    std::printf("painted %.0f\n", lumetta::bench::peakMemoryKib());
    std::fflush(stdout);
    QCoreApplication::quit();
}
