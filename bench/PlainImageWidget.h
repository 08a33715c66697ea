#pragma once

#include <QImage>
#include <QWidget>

// The draw figure's limit on screen: a widget that shows an image its owner
// writes directly, and does nothing else.
class PlainImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PlainImageWidget(QSize size);

    QImage &image() { return pixels; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage pixels;
};
