#pragma once

#include <QObject>

class QWidget;

// For the start-up figure: once a window has been painted for the first time
// and the paint has reached the screen, writes "painted" and the process's
// peak memory in KiB to standard output, and ends the event loop. Both start-up programs use it, so
// that both stop their clocks at the same point.
class FirstPaintReporter : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintReporter(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void report();

    QWidget *window;
    bool painted = false;
};
