#pragma once

#include <QObject>
#include <functional>

class QWidget;

// For the start-up figure: at the window's first paint after ready() holds,
// once that paint has reached the screen (on X, a round trip to the server
// after it), writes the line "painted" to standard output, then "memory
// <peak KiB> <private KiB>", and ends the event loop. Every start-up program uses it, so that all
// stop their clocks at the same point.
class FirstPaintReporter : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintReporter(
        QWidget *window, std::function<bool()> ready = [] { return true; });

    // For whatever ready() follows: it may come to hold after the window's
    // last paint, which then asks for none, so this asks for one.
    void readyMayHold();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    QWidget *window;
    std::function<bool()> ready;
    bool painted = false;
};
