#include "GraphicalButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

GraphicalButton::GraphicalButton(const QString &caption, const QPixmap &picture, QWidget *parent)
    : QPushButton(caption, parent), face(picture)
{
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Centred inside the bevel, and moved with the caption while pressed.
    const int edge = 2;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(rect().adjusted(edge, edge, -edge, -edge));
    QRect picture(QPoint(), face.size());
    picture.moveCenter(rect().center());
    if (isDown())
        picture.translate(1, 1);
    painter.drawPixmap(picture.topLeft(), face);
    painter.restore();

    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
