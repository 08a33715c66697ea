#include "ClassicStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct FrameCase
{
    const char *name;
    QStyle::PrimitiveElement element;
    QStyle::State state;
    int lineWidth;
    QStyleOptionFrame::FrameFeatures features;
};

// Every colour a frame may take its edges from is a different one, so that a
// wrong colour on any edge shows.
QPalette distinctColours()
{
    QPalette colours;
    colours.setColor(QPalette::Window, QColor(150, 151, 152));
    colours.setColor(QPalette::Button, QColor(160, 120, 80));
    colours.setColor(QPalette::Light, QColor(250, 240, 230));
    colours.setColor(QPalette::Midlight, QColor(90, 91, 92));
    colours.setColor(QPalette::Mid, QColor(70, 60, 50));
    colours.setColor(QPalette::Dark, QColor(10, 20, 30));
    colours.setColor(QPalette::Shadow, QColor(1, 2, 3));
    return colours;
}

// Where a frame is painted: translated to a widget's place in the window,
// clipped around what lies over it (as a group box's title), or scaled.
enum class Placement
{
    Moved,
    Clipped,
    Scaled,
};

QImage drawn(const QStyle &style, const FrameCase &frame, QSize size, Placement placement,
             qreal ratio)
{
    QImage image(QSize(150, 110) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QStyleOptionFrame option;
    option.palette = distinctColours();
    option.rect = QRect(QPoint(3, 4), size);
    option.state = frame.state | QStyle::State_Enabled;
    option.lineWidth = frame.lineWidth;
    option.midLineWidth = 0;
    option.features = frame.features;
    QPainter painter(&image);
    painter.translate(2, 1);
    if (placement == Placement::Clipped)
        painter.setClipRegion(QRegion(0, 0, 150, 110) - QRegion(10, 2, 20, 10));
    if (placement == Placement::Scaled)
        painter.scale(1.25, 1.25);
    style.drawPrimitive(frame.element, &option, &painter);
    return image;
}

} // namespace

TEST(ClassicStyle, DrawsEveryFrameAsTheWindowsStyleDoes)
{
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows) << "Qt's Windows style is missing";
    const ClassicStyle classic(QStyleFactory::create(QStringLiteral("Windows")));

    const QStyle::State sunken = QStyle::State_Sunken;
    const QStyle::State raised = QStyle::State_Raised;
    const QStyleOptionFrame::FrameFeatures plain = QStyleOptionFrame::None;
    const FrameCase frames[] = {
        {"a sunken list frame", QStyle::PE_Frame, sunken, 2, plain},
        {"a frame both sunken and raised", QStyle::PE_Frame, sunken | raised, 2, plain},
        {"a raised frame", QStyle::PE_Frame, raised, 2, plain},
        {"a plain frame", QStyle::PE_Frame, {}, 1, plain},
        {"a group box", QStyle::PE_FrameGroupBox, sunken, 1, plain},
        {"a group box with wider lines", QStyle::PE_FrameGroupBox, sunken, 2, plain},
        {"a flat group box", QStyle::PE_FrameGroupBox, sunken, 1, QStyleOptionFrame::Flat},
    };
    // The smallest with an inner ring, narrow and tall, and the lists' sizes;
    // then sizes too narrow or too low for one.
    const QSize sizes[] = {{5, 5}, {6, 40}, {97, 7}, {121, 83}, {4, 4}, {4, 30}, {40, 4}, {1, 1}};
    for (const FrameCase &frame : frames)
        for (const QSize size : sizes)
            for (const Placement placement :
                 {Placement::Moved, Placement::Clipped, Placement::Scaled})
                for (const qreal ratio : {1.0, 1.5, 2.0}) {
                    const QImage expected = drawn(*windows, frame, size, placement, ratio);
                    const QImage actual = drawn(classic, frame, size, placement, ratio);
                    EXPECT_EQ(actual, expected)
                        << frame.name << ", " << size.width() << "x" << size.height()
                        << ", placement " << static_cast<int>(placement) << ", device ratio "
                        << ratio;
                }
}
