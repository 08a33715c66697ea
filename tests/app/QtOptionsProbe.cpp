// Preloaded into the real program by QtOptionsTest: once the program's event
// loop runs, it prints what Qt made of the command line and of its
// environment variables, then ends the program.

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>

namespace {

void reportOnceRunning()
{
    // Not preloaded into what the program starts in turn.
    qunsetenv("LD_PRELOAD");
    QMetaObject::invokeMethod(
        qApp,
        [] {
            int windows = 0;
            for (const QWidget *w : QApplication::topLevelWidgets())
                windows += w->isVisible() ? 1 : 0;
            std::fprintf(stderr,
                         "probe: direction=%s style-sheet=%s platform=%s scale=%g windows=%d\n",
                         QGuiApplication::isRightToLeft() ? "right-to-left" : "left-to-right",
                         qApp->styleSheet().isEmpty() ? "none" : "set",
                         qPrintable(QGuiApplication::platformName()),
                         QGuiApplication::primaryScreen()->devicePixelRatio(), windows);
            std::fflush(stderr);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportOnceRunning)
