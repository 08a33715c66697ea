#include "DriveList.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>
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
