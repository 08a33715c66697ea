/*
 * Loads logos into a real window and reads the result back as pixels, either from the picture's
 * raster or from a grab of what the widget shows. The checks keep three things apart: the line
 * held by the viewer, the colours it stores, and the raster already painted. A load, a click on
 * the picture or a zoom change paints the raster; setting the text or a colour leaves it alone.
 * Failed loads leave message boxes open, which the fixture closes before the form goes.
 */
#include "Form1.h"

#include "LogoText.h"
#include "RasterPictureBox.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QTest>
#include <gtest/gtest.h>

using lumetta::rgb;

namespace {

// The system window-background colour, &H80000005&, as the classic palette
// has it.
constexpr QRgb kWindowBackground = 0xFFFFFF;

struct Form1Test : ::testing::Test
{
    ~Form1Test() override { closeMessages(); }

    TempDirectory dir;
    Form1 form;
};

} // namespace

TEST_F(Form1Test, StartsWithPicture1SizedAndPlacedForZoomThree)
{
    const RasterPictureBox *picture = form.picture1();
    // At zoom 3 the picture is 73 * 3 by 15 * 3 pixels.
    EXPECT_EQ(picture->size(), QSize(219, 45));
    // At 15 twips to the pixel, 697.5 gives 46.5, rounded up to 47, and 140 gives 9.33, rounded
    // down to 9.
    EXPECT_EQ(picture->pos(), QPoint(47, 9)); // 697.5 and 140 twips
    EXPECT_EQ(picture->raster().size(), QSize(219, 45));
    // The mask drops the alpha byte, which kWindowBackground leaves at zero.
    EXPECT_EQ(picture->backgroundColour().rgb() & 0xFFFFFF, kWindowBackground);
    EXPECT_EQ(picture->raster().pixel(0, 0) & 0xFFFFFF, kWindowBackground);
    EXPECT_EQ(picture->raster().pixel(218, 44) & 0xFFFFFF, kWindowBackground);

    // And so it shows, cleared and with nothing drawn yet.
    form.show();
    const QImage shown = form.picture1()->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, kWindowBackground);
    EXPECT_EQ(shown.pixel(109, 22) & 0xFFFFFF, kWindowBackground);
    EXPECT_EQ(shown.pixel(218, 44) & 0xFFFFFF, kWindowBackground);
}

TEST_F(Form1Test, ALoadedLogoShowsOnScreenAndStaysWithoutARedraw)
{
    form.show();
    // The trailing line break is part of the file, so the load has to accept a line that ends in
    // one.
    dir.write("a.nol", withCell(withCell(logoLine('0'), 1, 1, '1'), 72, 14, '1') + "\r\n");
    ASSERT_TRUE(loadAndWait(form, dir.native(), "a.nol"));

    // A '1' cell is painted in the first colour and a '0' cell in the second, as no colour has
    // been chosen yet.
    const QRgb black = qtColour(rgb(0, 0, 0)), green = qtColour(rgb(0, 255, 0));
    EXPECT_EQ(shownCell(form, 1, 1), black);
    EXPECT_EQ(shownCell(form, 2, 1), green);
    EXPECT_EQ(shownCell(form, 72, 14), black);

    // The raster is what is shown: with the line gone, a repaint still shows it.
    form.viewer().setText1("Text1");
    form.hide();
    form.show();
    form.picture1()->repaint();
    EXPECT_EQ(shownCell(form, 1, 1), black);
    EXPECT_EQ(shownCell(form, 72, 14), black);

    // A zoom change clears and redraws the line it holds now: nothing.
    form.viewer().setZoomFactor(4);
    // 73 * 4 by 15 * 4.
    EXPECT_EQ(form.picture1()->size(), QSize(292, 60));
    EXPECT_EQ(shownCell(form, 1, 1), kWindowBackground);
}

TEST_F(Form1Test, AClickOnThePictureRedrawsInTheColoursChosenLast)
{
    form.show();
    dir.write("a.ngg", logoLine('1'));
    ASSERT_TRUE(loadAndWait(form, dir.native(), "a.ngg"));
    // With every cell '1', the cell read below shows this colour as soon as anything redraws. It
    // stays black until the click.
    form.viewer().setColore1piano(rgb(255, 255, 0));
    EXPECT_EQ(shownCell(form, 10, 10), qtColour(rgb(0, 0, 0)));

    QTest::mouseClick(form.picture1(), Qt::LeftButton);
    EXPECT_EQ(shownCell(form, 10, 10), qtColour(rgb(255, 255, 0)));
}

TEST_F(Form1Test, AFailedLoadTellsTheUserAndLeavesThePictureAsItWas)
{
    form.show();
    dir.write("a.nol", logoLine('1'));
    ASSERT_TRUE(loadAndWait(form, dir.native(), "a.nol"));
    const QImage before = form.picture1()->raster();
    // A folder with a logo's name exists but cannot be read as a file, so the load fails on a name
    // that is really there.
    dir.makeDirectory("d.nol");

    EXPECT_FALSE(loadAndWait(form, dir.native(), "d.nol"));
    const auto boxes = openMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("d.nol")));
    EXPECT_EQ(boxes.front()->windowTitle(), QStringLiteral("Lumetta"));
    // Picture and line are compared separately, since either could change without the other.
    EXPECT_EQ(form.picture1()->raster(), before);
    EXPECT_EQ(form.viewer().text1(), logoLine('1'));
}
