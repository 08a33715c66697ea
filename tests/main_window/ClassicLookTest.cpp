#include "Form1.h"
#include "WindowHelpers.h"

#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

// The lists' sunken frames, the group boxes' etched lines and every other
// control of Form1 look as Qt's own Windows style draws them, whatever the
// desktop's style (run at the screen ratios of 1, 1.5 and 2).
TEST(ClassicLook, Form1ShowsEveryControlAsTheWindowsStyleDrawsIt)
{
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_TRUE(windows) << "Qt's Windows style is missing";
    ASSERT_NE(QApplication::style()->name(), windows->name()) << "the test needs two styles";
    Form1 form;
    form.show();
    ASSERT_TRUE(waitForLists(form));
    const QImage shown = form.grab().toImage();

    form.setStyle(windows.get());
    for (QWidget *widget : form.findChildren<QWidget *>())
        widget->setStyle(windows.get());
    EXPECT_EQ(form.grab().toImage(), shown);
}
