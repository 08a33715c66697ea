/*
 * Pins down the window's fixed appearance: its frame and icon, its size, the place of each
 * control, and the font and row count of the lists. Every test builds and shows its own Form1 and
 * compares it in pixels. Positions come from a design in twips, 15 to the pixel, and are relative
 * to the control's container. The list test also fills a folder and waits for the lists, because
 * row heights can be measured only once there are rows.
 */
#include "DirectoryList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Form1.h"
#include "RasterPictureBox.h"
#include "ResourcePictures.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

TEST(Form1Window, IsAFixedDialogFrameWithACloseBoxOnly)
{
    Form1 form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("LumettaBeta1 by Orvanto"));
    const Qt::WindowFlags flags = form.windowFlags();
    // The window type shares one value with the hint bits, so it is masked out before the
    // comparison.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The eye, at both of its sizes.
    for (const auto &[size, file] : {std::pair{16, "eye-16.xpm"}, std::pair{32, "eye-32.xpm"}})
        EXPECT_EQ(iconImage(form.windowIcon(), size), pictureFile(file)) << file;

    const QWidget *client = form.centralWidget();
    EXPECT_EQ(client->size(), QSize(306, 240));
    EXPECT_EQ(client->y(), form.menuBar()->height());
    // The menu bar's height is added to the client area, not taken from it, so the controls keep
    // their full 306 by 240 whatever height the bar has.
    EXPECT_EQ(form.size(), QSize(306, 240 + form.menuBar()->height()));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
}

TEST(Form1Window, EveryControlIsAtItsPlace)
{
    Form1 form;
    form.show();
    const QWidget *client = form.centralWidget();
    // The designed twips over 15, rounded half away from zero.
    struct Place
    {
        const char *name;
        const QWidget *control;
        const QWidget *container;
        QRect pixels;
    };
    // Drive1, for example: 120 / 15 = 8, 240 / 15 = 16, 1815 / 15 = 121 and 315 / 15 = 21,
    // measured from Frame1's corner.
    for (const Place &p : {
             // 0, 0, 4575, 2415
             Place{"Frame1", form.frame1(), client, {0, 0, 305, 161}},
             // 120, 240, 1815, 315
             Place{"Drive1", form.drive1(), form.frame1(), {8, 16, 121, 21}},
             // 120, 600, 1815, 1665
             Place{"Dir1", form.dir1(), form.frame1(), {8, 40, 121, 111}},
             // 2040, 120, 2415, 2235
             Place{"File1", form.file1(), client, {136, 8, 161, 149}},
             // 0, 2400, 4575, 1215
             Place{"Frame3", form.frame3(), client, {0, 160, 305, 81}},
         }) {
        // geometry() is relative to the parent, so the right numbers under the wrong parent would
        // still be the wrong place.
        EXPECT_EQ(p.control->parentWidget(), p.container) << p.name;
        EXPECT_EQ(p.control->geometry(), p.pixels) << p.name;
        EXPECT_TRUE(p.control->isVisible()) << p.name;
    }
    EXPECT_EQ(form.picture1()->parentWidget(), form.frame3());
    EXPECT_EQ(form.frame1()->title(), QStringLiteral("Frame1"));
    EXPECT_TRUE(form.frame3()->title().isEmpty());

    // Where File1 lies over Frame1, File1 is what is seen.
    const QPoint overlap(156, 28);
    ASSERT_TRUE(form.frame1()->geometry().contains(overlap));
    // File1 spans x 136 to 296 and y 8 to 156, so the point lies in both controls. childAt() may
    // return a widget inside File1, such as its viewport, so a descendant counts as well.
    const QWidget *seen = client->childAt(overlap);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == form.file1() || form.file1()->isAncestorOf(seen));
}

TEST(Form1Window, TheListsUseTheSmallControlFontAndShowSeveralEntries)
{
    TempDirectory dir;
    for (int i = 0; i < 20; ++i)
        dir.write("logo" + std::to_string(i) + ".nol");
    // More entries than the row counts asked for below, and enough that row 0 exists in both
    // lists.
    for (int i = 0; i < 8; ++i)
        dir.makeDirectory("dir" + std::to_string(i));
    const auto before = std::filesystem::current_path();
    // Form1 lists the current directory it is built in, so the switch surrounds the construction
    // only.
    std::filesystem::current_path(dir.path());
    Form1 form;
    std::filesystem::current_path(before);
    form.show();
    ASSERT_TRUE(waitForLists(form));

    // Asked for at 8 points; Wine's look-alike has one size, 13 pixels.
    for (const QWidget *w :
         {static_cast<const QWidget *>(form.file1()), static_cast<const QWidget *>(form.dir1()),
          static_cast<const QWidget *>(form.drive1())}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->font().pointSizeF(), 8.0);
        // QFont holds what was asked for and QFontInfo what the system matched. A missing font
        // passes the first check and fails here.
        const QFontInfo shown(w->font());
        EXPECT_EQ(shown.family().toStdString(), "MS Sans Serif");
        EXPECT_EQ(shown.pixelSize(), 13);
    }

    // Integer division counts whole rows only, so a row cut off at the bottom edge does not help
    // to reach the minimum.
    const int fileRows = form.file1()->viewport()->height() / form.file1()->sizeHintForRow(0);
    const int dirRows = form.dir1()->viewport()->height() / form.dir1()->sizeHintForRow(0);
    EXPECT_GE(fileRows, 10);
    EXPECT_GE(dirRows, 5);
}
