// Form1 and frmAbout on the screens this process has: run as well with
// QT_SCALE_FACTOR set to 1.5 and to 2 (see CMakeLists.txt).

#include "LogoText.h"
#include "Pictures.h"
#include "ScaledCells.h"
#include "WindowHelpers.h"
#include "frmAbout.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Compared with a tolerance because the ratio is a floating-point number. With several screens Qt
// gives the highest ratio among them.
bool atOne()
{
    return std::abs(qGuiApp->devicePixelRatio() - 1.0) < 0.01;
}

} // namespace

TEST(ScreenRatio, TheControlsTakeTheBitmapFaceOnlyAtARatioOfOne)
{
    Form1 form;
    frmAbout about;
    SCOPED_TRACE(qGuiApp->devicePixelRatio());
    const QString family = atOne() ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma");
    for (const QWidget *control :
         {static_cast<QWidget *>(form.file1()), static_cast<QWidget *>(form.dir1()),
          about.findChild<QWidget *>(QStringLiteral("cmdOK"))}) {
        // findChild gives null when no child has that name, so this stops the test before the font
        // is read.
        ASSERT_NE(control, nullptr);
        // QFontInfo tells the family really used after font matching, where QFont would only
        // repeat the one asked for. The expected font must therefore be available to the process.
        EXPECT_EQ(QFontInfo(control->font()).family(), family);
    }
}

TEST(ScreenRatio, TheMakersLogoIsShownPixelForPixelAsMadeForTheScreen)
{
    frmAbout about;
    about.show();
    auto *picIcon = about.findChild<QLabel *>(QStringLiteral("picIcon"));
    ASSERT_NE(picIcon, nullptr);
    const qreal ratio = picIcon->devicePixelRatioF();
    SCOPED_TRACE(ratio);
    // Both images are brought to the same format, so that equal pixels have equal values.
    const QImage made = makerLogoPicture(ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(made.size(), (QSizeF(32, 32) * ratio).toSize());
    // Inside the label's frame, one pixel wide.
    const QImage shown = picIcon->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // At a ratio of 1.5 the frame's 1.5 device pixels round to 2, so the comparison starts at (2,
    // 2).
    const QPoint inside = (QPointF(1, 1) * ratio).toPoint();
    // Only fully opaque pixels are compared; the others let the label's background through and
    // would differ without being wrong.
    int differences = 0;
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x)
            if (qAlpha(made.pixel(x, y)) == 255)
                differences += shown.pixel(inside + QPoint(x, y)) != made.pixel(x, y);
    EXPECT_EQ(differences, 0);
}

TEST(ScreenRatio, ThePictureOnScreenShowsEveryCellFlat)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::string board = logoLine('0');
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c)
            board = withCell(board, c, r, (c + r) % 2 ? '1' : '0');
    form.viewer().setText1(board);
    // Draws the text set just before, so the grab below must come after it.
    form.viewer().draw();
    RasterPictureBox *picture = form.picture1();
    // Painted as the window paints it, at the screen's ratio.
    const QImage shown = picture->grab().toImage();
    const qreal ratio = picture->devicePixelRatioF();
    SCOPED_TRACE(ratio);
    ASSERT_EQ(shown.size(), (QSizeF(picture->size()) * ratio).toSize());
    // The zoom is read from the viewer, not fixed here, so the accepted cell sides follow the zoom
    // the form is using: at zoom 2 and a ratio of 1.5, exactly 3 device pixels.
    EXPECT_EQ(unevenCells(shown, ratio, form.viewer().zoomFactor(), qtColour(lumetta::rgb(0, 0, 0)),
                          qtColour(lumetta::rgb(0, 255, 0)), picture->backgroundColour().rgb()),
              0);
}
