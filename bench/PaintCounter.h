#pragma once

#include <QObject>

class QWidget;

// Counts the paint events a widget receives, watching from outside it.
class PaintCounter : public QObject
{
    Q_OBJECT

public:
    explicit PaintCounter(QWidget *widget);

    int count() const { return paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int paints = 0;
};
