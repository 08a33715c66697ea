#include "DriveList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QStringList captions(const DriveList &list)
{
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.itemText(i);
    return shown;
}

} // namespace

TEST(DriveList, ReadsTheDrivesAgainEachTimeItDropsDown)
{
    DriveList list;
    int reads = 0;
    std::vector<lumetta::Drive> drives = {{"/", {}}, {"/media/usb", "KEY"}};
    list.setSource([&] {
        ++reads;
        return drives;
    });
    list.showDriveOf("/media/usb");
    list.show();
    ASSERT_EQ(captions(list), (QStringList{"/", "/media/usb [KEY]"}));
    const int readsBefore = reads;

    // A disk put in while the list was closed shows when it opens.
    drives.push_back({"/media/cd", "FOTO"});
    QTest::mouseClick(&list, Qt::LeftButton);
    ASSERT_TRUE(list.view()->isVisible()) << "the list did not drop down";
    EXPECT_EQ(reads, readsBefore + 1);
    EXPECT_EQ(captions(list), (QStringList{"/", "/media/usb [KEY]", "/media/cd [FOTO]"}));
    EXPECT_EQ(list.currentIndex(), 1) << "the drive shown stays chosen";
    EXPECT_EQ(list.drive(), "/media/usb");
    list.hidePopup();

    // And one taken out is gone the next time.
    drives.erase(drives.begin() + 2);
    QTest::mouseClick(&list, Qt::LeftButton);
    EXPECT_EQ(reads, readsBefore + 2);
    EXPECT_EQ(captions(list), (QStringList{"/", "/media/usb [KEY]"}));
    list.hidePopup();
}

// The window gives the list its own style; the drop-down list, a window of
// its own that no style passes to, is drawn in that style too, whether it
// is first made when it drops or was made before the style came.
TEST(DriveList, ItsDropDownListTakesTheStyleTheListWasGiven)
{
    std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(classic, nullptr);
    ASSERT_NE(QApplication::style()->name(), classic->name()) << "the test needs two styles";
    // The rows as the style draws a drop-down list, not as a menu.
    const bool asMenu = classic->styleHint(QStyle::SH_ComboBox_Popup) != 0;
    for (const bool madeBefore : {false, true}) {
        SCOPED_TRACE(madeBefore ? "made before" : "made at the drop");
        DriveList list;
        list.setSource([] {
            return std::vector<lumetta::Drive>{{"/", {}}, {"/media/usb", "KEY"}};
        });
        if (madeBefore) {
            ASSERT_NE(list.view(), nullptr);
        }
        list.setStyle(classic.get());
        list.show();

        QTest::mouseClick(&list, Qt::LeftButton);
        ASSERT_TRUE(list.view()->isVisible()) << "the list did not drop down";
        QWidget *dropDown = list.view()->window();
        ASSERT_NE(dropDown, list.window());
        EXPECT_EQ(dropDown->style(), classic.get());
        for (const QWidget *part : dropDown->findChildren<QWidget *>())
            EXPECT_EQ(part->style(), classic.get()) << part->metaObject()->className();
        EXPECT_EQ(list.view()->itemDelegate()->inherits("QComboMenuDelegate"), asMenu);
        list.hidePopup();
    }
}

// Asking the drives starts a thread: it waits until the list has been painted,
// so that the window's first picture does not wait for it.
TEST(DriveList, AsksItsDrivesOnceAfterItsFirstPaint)
{
    DriveList list;
    struct PaintCounter : QObject
    {
        std::atomic<int> paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    list.installEventFilter(&counter);
    std::atomic<int> asked = 0;
    std::atomic<int> paintsWhenAsked = -1;
    list.setSource(
        [] {
            return std::vector<lumetta::Drive>{{"/", {}}};
        },
        [&](std::vector<lumetta::Drive> drives) {
            paintsWhenAsked = counter.paints.load();
            ++asked;
            return drives;
        });
    list.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.isInspecting() && asked > 0; }));
    EXPECT_GE(paintsWhenAsked, 1) << "asked before the list was painted";
    const int paintsBefore = counter.paints;
    list.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > paintsBefore; }));
    QApplication::processEvents();
    EXPECT_FALSE(list.isInspecting()) << "asked again at a later paint";
    EXPECT_EQ(asked, 1) << "asked again at a later paint";
}
