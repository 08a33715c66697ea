#include "Viewer.h"

#include "LogoText.h"
#include "MemoryPicture.h"

#include <gtest/gtest.h>

using lumetta::Colour;
using lumetta::rgb;
using lumetta::Viewer;
using Call = MemoryPicture::Call;

namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kBlack = rgb(0, 0, 0);

struct ViewerTest : ::testing::Test
{
    MemoryPicture picture;
    Viewer viewer{picture};

    void SetUp() override
    {
        viewer.startUp();
        picture.calls.clear();
    }

    // The colour at the centre of the dot of cell (c, r) at zoom z.
    Colour cell(int c, int r) const
    {
        const int z = viewer.zoomFactor();
        return picture.at(z * c - 1, z * r - 1);
    }
};

} // namespace

TEST(ViewerStartUp, RunsOneZoomChangeBeforeSettingTheColours)
{
    MemoryPicture picture;
    Viewer viewer(picture);
    Colour backgroundDuringClear = 1, foregroundDuringClear = 1;
    picture.onClear = [&] {
        backgroundDuringClear = viewer.coloreSfondo();
        foregroundDuringClear = viewer.colore1piano();
    };

    viewer.startUp();

    EXPECT_EQ(picture.count(Call::SetBounds), 1u);
    EXPECT_EQ(picture.count(Call::Clear), 1u);
    EXPECT_EQ(picture.count(Call::Plot), 0u) << "\"Text1\" holds no cell";
    EXPECT_EQ(backgroundDuringClear, 0u);
    EXPECT_EQ(foregroundDuringClear, 0u);
    EXPECT_EQ(viewer.zoomFactor(), 3);
    EXPECT_EQ(viewer.coloreSfondo(), kGreen);
    EXPECT_EQ(viewer.colore1piano(), kBlack);
    EXPECT_EQ(viewer.text1(), "Text1");
    // 3285 x 675 twips, centred on Form1's outer width, at the fixed top.
    EXPECT_EQ(picture.width, 219);
    EXPECT_EQ(picture.height, 45);
    EXPECT_FLOAT_EQ(picture.left, (4590.0f + 90.0f - 3285.0f) / 2.0f);
    EXPECT_FLOAT_EQ(picture.top, 140.0f);
}

TEST_F(ViewerTest, DrawsEveryCellAsAZoomWideDotAtEveryZoom)
{
    for (int z = 1; z <= 4; ++z) {
        viewer.setZoomFactor(z);
        viewer.setColore1piano(kRed);
        viewer.setText1(logoLine('1'));
        viewer.draw();

        SCOPED_TRACE(z);
        EXPECT_EQ(viewer.zoomOfLastDraw(), z);
        EXPECT_EQ(picture.penWidth, z);
        EXPECT_EQ(picture.width, 73 * z);
        EXPECT_EQ(picture.height, 15 * z);
        EXPECT_EQ(picture.pixelsOutside, 0);
        EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kRed), 1008 * z * z);
        EXPECT_EQ(cell(1, 1), kRed);
        EXPECT_EQ(cell(72, 14), kRed);
        // The dots tile from (z-1 - z/2) on; the spare column and row stay clear.
        const int first = z - 1 - z / 2;
        EXPECT_EQ(picture.at(first, first), kRed);
        if (first > 0) {
            EXPECT_EQ(picture.at(first - 1, first), MemoryPicture::kBackground);
        }
        EXPECT_EQ(picture.at(first + 72 * z, first), MemoryPicture::kBackground);
    }
}

TEST_F(ViewerTest, CellsWithoutAValueKeepWhatThePictureHeld)
{
    viewer.setColore1piano(kRed);
    viewer.setText1(logoLine('1'));
    viewer.draw();

    // A blank at (5, 3), a tab at (6, 3), a line that stops after (10, 14),
    // and characters past 1019 that must change nothing.
    std::string line = withCell(withCell(logoLine('0'), 5, 3, ' '), 6, 3, '\t');
    line.resize(lumetta::cellPosition(10, 14));
    viewer.setColoreSfondo(kBlue);
    viewer.setText1(line);
    viewer.draw();

    EXPECT_EQ(cell(4, 3), kBlue);
    EXPECT_EQ(cell(5, 3), kRed);
    EXPECT_EQ(cell(6, 3), kRed);
    EXPECT_EQ(cell(7, 3), kBlue) << "skipped cells still advance the position";
    EXPECT_EQ(cell(10, 14), kBlue);
    EXPECT_EQ(cell(11, 14), kRed);

    const auto before = picture.pixels;
    viewer.setText1(logoLine(' ') + std::string(200, '0'));
    viewer.draw();
    EXPECT_EQ(picture.pixels, before);
}

TEST_F(ViewerTest, ColoursAreStoredAndOnlyTheNextDrawUsesThem)
{
    viewer.setText1(withCell(logoLine('0'), 2, 2, '1'));
    viewer.draw();
    picture.calls.clear();

    viewer.setColore1piano(kRed);
    viewer.setColoreSfondo(kBlue);
    EXPECT_TRUE(picture.calls.empty());
    EXPECT_EQ(cell(2, 2), kBlack);

    viewer.draw();
    EXPECT_EQ(cell(2, 2), kRed);
    EXPECT_EQ(cell(1, 1), kBlue);
}

TEST_F(ViewerTest, ZoomChangeRunsOnlyOnARealChangeAndRedrawsOnACleanPicture)
{
    viewer.setText1(withCell(logoLine(' '), 1, 1, '1'));
    viewer.draw();
    const auto before = picture.pixels;
    picture.calls.clear();

    for (int same : {3, 3})
        viewer.setZoomFactor(same);
    EXPECT_TRUE(picture.calls.empty());
    EXPECT_EQ(picture.pixels, before);

    viewer.setZoomFactor(1);
    ASSERT_GE(picture.calls.size(), 3u);
    EXPECT_EQ(picture.calls[0], Call::SetBounds);
    EXPECT_EQ(picture.calls[1], Call::Clear);
    EXPECT_EQ(picture.calls[2], Call::SetPenWidth);
    EXPECT_EQ(picture.count(Call::Plot), 1u);
    EXPECT_EQ(picture.width, 73);
    EXPECT_FLOAT_EQ(picture.top, 140.0f) << "the picture keeps its place at every zoom";
    EXPECT_EQ(picture.at(0, 0), kBlack);
    EXPECT_EQ(std::count(picture.pixels.begin(), picture.pixels.end(), kBlack), 1);

    for (int outOfRange : {0, -7, 5, 40000}) {
        viewer.setZoomFactor(outOfRange);
        EXPECT_GE(viewer.zoomFactor(), 1);
        EXPECT_LE(viewer.zoomFactor(), 4);
    }
}
