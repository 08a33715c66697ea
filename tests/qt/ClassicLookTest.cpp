#include "Form1.h"
#include "WindowHelpers.h"

#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window as it shows on a screen of that device pixel ratio.
QImage shown(QWidget &window, qreal ratio)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    window.render(&image);
    return image;
}

} // namespace

// The lists' sunken frames, the group boxes' etched lines and every other
// control of Form1 look as Qt's own Windows style draws them, whatever the
// desktop's style, at one and at two device pixels a pixel.
TEST(ClassicLook, Form1ShowsEveryControlAsTheWindowsStyleDrawsIt)
{
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows) << "Qt's Windows style is missing";
    ASSERT_NE(QApplication::style()->name(), windows->name()) << "the test needs two styles";
    Form1 form;
    form.show();
    ASSERT_TRUE(waitForLists(form));
    const QImage atOne = shown(form, 1.0);
    const QImage atTwo = shown(form, 2.0);

    form.setStyle(windows.get());
    for (QWidget *widget : form.findChildren<QWidget *>())
        widget->setStyle(windows.get());
    EXPECT_EQ(shown(form, 1.0), atOne);
    EXPECT_EQ(shown(form, 2.0), atTwo);
}
