#include "DirectoryList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Form1.h"
#include "Form1Layout.h"
#include "PixelRect.h"
#include "RasterPictureBox.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace layout = lumetta::layout;
using lumetta::toPixels;

TEST(Form1Window, IsAFixedDialogFrameWithACloseBoxOnly)
{
    Form1 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("LumettaBeta1 by Orvanto"));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());

    const QWidget *client = form.centralWidget();
    EXPECT_EQ(client->size(), QSize(306, 240));
    EXPECT_EQ(client->y(), form.menuBar()->height());
    EXPECT_EQ(form.size(), QSize(306, 240 + form.menuBar()->height()));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
}

TEST(Form1Window, EveryControlIsAtItsPlace)
{
    Form1 form;
    form.show();
    const QWidget *client = form.centralWidget();
    struct Place
    {
        const char *name;
        const QWidget *control;
        const QWidget *container;
        lumetta::TwipRect rect;
    };
    for (const Place &p : {Place{"Frame1", form.frame1(), client, layout::kFrame1},
                           Place{"Drive1", form.drive1(), form.frame1(), layout::kDrive1},
                           Place{"Dir1", form.dir1(), form.frame1(), layout::kDir1},
                           Place{"File1", form.file1(), client, layout::kFile1},
                           Place{"Frame3", form.frame3(), client, layout::kFrame3}}) {
        EXPECT_EQ(p.control->parentWidget(), p.container) << p.name;
        EXPECT_EQ(p.control->geometry(), pixelRect(p.rect)) << p.name;
        EXPECT_TRUE(p.control->isVisible()) << p.name;
    }
    EXPECT_EQ(form.picture1()->parentWidget(), form.frame3());
    EXPECT_EQ(form.frame1()->title(), QStringLiteral("Frame1"));
    EXPECT_TRUE(form.frame3()->title().isEmpty());

    // Where File1 lies over Frame1, File1 is what is seen.
    const QPoint overlap(toPixels(layout::kFile1.left) + 20, toPixels(layout::kFile1.top) + 20);
    ASSERT_TRUE(form.frame1()->geometry().contains(overlap));
    const QWidget *seen = client->childAt(overlap);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == form.file1() || form.file1()->isAncestorOf(seen));
}

TEST(Form1Window, TheListsUseTheSmallControlFontAndShowSeveralEntries)
{
    TempDirectory dir;
    for (int i = 0; i < 20; ++i)
        dir.write("logo" + std::to_string(i) + ".nol");
    for (int i = 0; i < 8; ++i)
        dir.makeDirectory("dir" + std::to_string(i));
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Form1 form;
    std::filesystem::current_path(before);
    form.show();
    ASSERT_TRUE(waitForLists(form));

    for (const QWidget *w :
         {static_cast<const QWidget *>(form.file1()), static_cast<const QWidget *>(form.dir1()),
          static_cast<const QWidget *>(form.drive1())})
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("MS Sans Serif"));

    const int fileRows = form.file1()->viewport()->height() / form.file1()->sizeHintForRow(0);
    const int dirRows = form.dir1()->viewport()->height() / form.dir1()->sizeHintForRow(0);
    EXPECT_GE(fileRows, 10);
    EXPECT_GE(dirRows, 5);
}
