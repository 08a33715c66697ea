#include "PlainImageWidget.h"

#include <QPaintEvent>
#include <QPainter>

PlainImageWidget::PlainImageWidget(QSize size) : pixels(size, QImage::Format_RGB32)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
}

void PlainImageWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), pixels, event->rect());
}
