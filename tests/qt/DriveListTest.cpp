#include "DriveList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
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
