// The Windows taskbar glue in the real windows, with the native piece
// replaced by one that records what it is handed: Form1, which has no owner,
// gets the hidden one each time it is shown; frmAbout, owned by Form1, never.
#include "Form1.h"
#include "RecordingHiddenOwner.h"
#include "frmAbout.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

TEST(TaskbarOnWindows, OnlyForm1IsGivenTheHiddenOwnerEachTimeItIsShown)
{
    std::vector<void *> &given = windowsGivenTheHiddenOwner();
    given.clear();
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto native = reinterpret_cast<void *>(form.winId());
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(given, std::vector<void *>{native}) << "Form1's native window, once";

    form.findChild<QAction *>(QStringLiteral("info"))->trigger();
    auto *about = form.findChild<frmAbout *>();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(about->isVisible());
    EXPECT_EQ(given, std::vector<void *>{native}) << "frmAbout keeps Form1 as its owner";

    form.hide();
    form.show();
    EXPECT_EQ(given, std::vector<void *>(2, native)) << "again when shown again";
}
