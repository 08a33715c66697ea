#include "Form1.h"

#include "LogoText.h"
#include "OpenMessages.h"
#include "RasterPictureBox.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using lumetta::rgb;

namespace {

struct Form1Test : ::testing::Test
{
    Form1Test()
    {
        std::string pattern = (fs::temp_directory_path() / "lumetta-qt-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
    }
    ~Form1Test() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w))
                delete w;
        fs::remove_all(dir);
    }

    void write(const std::string &name, const std::string &bytes)
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    // The pixel at the centre of cell (c, r) as the widget shows it on screen.
    QRgb shown(int c, int r)
    {
        const int z = form.viewer().zoomFactor();
        return form.picture1()->grab().toImage().pixel(z * c - 1, z * r - 1) & 0xFFFFFF;
    }

    static QRgb qt(lumetta::Colour c)
    {
        return qRgb(lumetta::redOf(c), lumetta::greenOf(c), lumetta::blueOf(c)) & 0xFFFFFF;
    }

    fs::path dir;
    Form1 form;
};

} // namespace

TEST_F(Form1Test, StartsWithPicture1SizedAndPlacedForZoomThree)
{
    const RasterPictureBox *picture = form.picture1();
    EXPECT_EQ(picture->size(), QSize(219, 45));
    EXPECT_EQ(picture->pos(), QPoint(47, 9)); // 697.5 and 140 twips
    EXPECT_EQ(picture->raster().size(), QSize(219, 45));
    const QRgb background = picture->backgroundColour().rgb() & 0xFFFFFF;
    EXPECT_EQ(picture->raster().pixel(0, 0) & 0xFFFFFF, background);
    EXPECT_EQ(picture->raster().pixel(218, 44) & 0xFFFFFF, background);
}

TEST_F(Form1Test, ALoadedLogoShowsOnScreenAndStaysWithoutARedraw)
{
    form.show();
    write("a.nol", withCell(withCell(logoLine('0'), 1, 1, '1'), 72, 14, '1') + "\r\n");
    ASSERT_TRUE(loadAndWait(form, dir.string(), "a.nol"));

    const QRgb black = qt(rgb(0, 0, 0)), green = qt(rgb(0, 255, 0));
    EXPECT_EQ(shown(1, 1), black);
    EXPECT_EQ(shown(2, 1), green);
    EXPECT_EQ(shown(72, 14), black);

    // The raster is what is shown: with the line gone, a repaint still shows it.
    form.viewer().setText1("Text1");
    form.hide();
    form.show();
    form.picture1()->repaint();
    EXPECT_EQ(shown(1, 1), black);
    EXPECT_EQ(shown(72, 14), black);

    // A zoom change clears and redraws the line it holds now: nothing.
    form.viewer().setZoomFactor(4);
    EXPECT_EQ(form.picture1()->size(), QSize(292, 60));
    EXPECT_EQ(shown(1, 1), form.picture1()->backgroundColour().rgb() & 0xFFFFFF);
}

TEST_F(Form1Test, AClickOnThePictureRedrawsInTheColoursChosenLast)
{
    form.show();
    write("a.ngg", logoLine('1'));
    ASSERT_TRUE(loadAndWait(form, dir.string(), "a.ngg"));
    form.viewer().setColore1piano(rgb(255, 255, 0));
    EXPECT_EQ(shown(10, 10), qt(rgb(0, 0, 0)));

    QTest::mouseClick(form.picture1(), Qt::LeftButton);
    EXPECT_EQ(shown(10, 10), qt(rgb(255, 255, 0)));
}

TEST_F(Form1Test, AFailedLoadTellsTheUserAndLeavesThePictureAsItWas)
{
    form.show();
    write("a.nol", logoLine('1'));
    ASSERT_TRUE(loadAndWait(form, dir.string(), "a.nol"));
    const QImage before = form.picture1()->raster();
    fs::create_directory(dir / "d.nol");

    EXPECT_FALSE(loadAndWait(form, dir.string(), "d.nol"));
    const auto boxes = openMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("d.nol")));
    EXPECT_EQ(boxes.front()->windowTitle(), QStringLiteral("Lumetta"));
    EXPECT_EQ(form.picture1()->raster(), before);
    EXPECT_EQ(form.viewer().text1(), logoLine('1'));
}
