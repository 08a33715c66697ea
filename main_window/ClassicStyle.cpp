#include "ClassicStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// Rectangles land on whole device pixels as the style's one-pixel lines do
// only without scaling; a scaled painter is left to the style.
bool paintsWholePixels(const QPainter &painter)
{
    return painter.device() && painter.device()->devicePixelRatio() == 1.0 &&
           painter.worldTransform().type() <= QTransform::TxTranslate;
}

// Two rings a pixel wide, one inside the other; each has its left and top
// edges in one colour and its bottom and right ones, corners included, in
// another.
void drawBevel(QPainter &painter, const QRect &outer, const QColor &outerLeftTop,
               const QColor &outerRightBottom, const QColor &innerLeftTop,
               const QColor &innerRightBottom)
{
    const auto ring = [&painter](const QRect &r, const QColor &leftTop, const QColor &rightBottom) {
        painter.fillRect(r.x(), r.y(), 1, r.height() - 1, leftTop);
        painter.fillRect(r.x(), r.y(), r.width() - 1, 1, leftTop);
        painter.fillRect(r.x(), r.bottom(), r.width(), 1, rightBottom);
        painter.fillRect(r.right(), r.y(), 1, r.height(), rightBottom);
    };
    ring(outer, outerLeftTop, outerRightBottom);
    ring(outer.adjusted(1, 1, -1, -1), innerLeftTop, innerRightBottom);
}

} // namespace

ClassicStyle::ClassicStyle(QStyle *windows) : OwnPicturesStyle(windows) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // Smaller frames have no inner ring, and are rare: the style draws them.
    if (frame && painter && paintsWholePixels(*painter) && frame->rect.width() > 4 &&
        frame->rect.height() > 4) {
        const QPalette &colours = frame->palette;
        const QRect r = frame->rect;
        // A sunken panel: the lists.
        if (element == PE_Frame && (frame->state & State_Sunken) &&
            !(frame->state & State_Raised)) {
            drawBevel(*painter, r, colours.dark().color(), colours.light().color(),
                      colours.shadow().color(), colours.window().color());
            return;
        }
        // An etched line: the group boxes.
        if (element == PE_FrameGroupBox && !(frame->features & QStyleOptionFrame::Flat) &&
            frame->lineWidth == 1 && frame->midLineWidth == 0) {
            drawBevel(*painter, r, colours.dark().color(), colours.light().color(),
                      colours.light().color(), colours.dark().color());
            return;
        }
    }
    OwnPicturesStyle::drawPrimitive(element, option, painter, widget);
}
