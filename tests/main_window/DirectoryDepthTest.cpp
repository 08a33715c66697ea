// Dir1 forty directories deep, through a symbolic link that loops back: every
// row can be read, scrolling sideways, and the keys move row by row and open
// the directory they are on, at any depth.

#include "DirectoryList.h"
#include "DirectoryPath.h"
#include "Form1.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Where a row of the list shows text: the first and last columns of its
// black pixels, or -1 when it shows none.
std::pair<int, int> textColumns(const QImage &image, const QRect &row)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(row.top(), 0); y <= std::min(row.bottom(), image.height() - 1); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

TEST(DirectoryDepth, FortyDeepThroughALoopEveryRowReadsAndTheKeysKeepTheirRow)
{
    TempDirectory top;
    // level0/level1/.../level9, and in level9 "loop", a link back to level0.
    fs::path real = top.path();
    for (int i = 0; i < 10; ++i)
        real /= "level" + std::to_string(i);
    fs::create_directories(real);
    fs::create_directory_symlink(top.path() / "level0", real / "loop");
    // level0 to level9, then three times loop and level1 to level9: 40 levels
    // below top.
    fs::path deep = top.path() / "level0";
    for (int round = 0; round < 4; ++round) {
        if (round > 0)
            deep /= "loop";
        for (int i = 1; i < 10; ++i)
            deep /= "level" + std::to_string(i);
    }
    const std::vector<std::string> chain = lumetta::pathChain(deep.string());
    ASSERT_EQ(chain.size(), lumetta::pathChain(top.native()).size() + 40);

    Form1 form;
    form.show();
    ASSERT_TRUE(waitForLists(form));
    DirectoryList *dir1 = form.dir1();
    dir1->setPath(deep.string());
    ASSERT_TRUE(waitForLists(form));
    ASSERT_EQ(dir1->path(), deep.string());
    // The ancestors and the path, then its one subdirectory, the loop.
    const int rows = dir1->model()->rowCount();
    ASSERT_EQ(rows, static_cast<int>(chain.size()) + 1);
    for (int row = 0; row < rows - 1; ++row)
        EXPECT_EQ(dir1->entryPath(dir1->model()->index(row, 0)),
                  chain[static_cast<std::size_t>(row)]);
    EXPECT_EQ(dir1->entryPath(dir1->model()->index(rows - 1, 0)), (deep / "loop").string());

    // The path's own entry, selected, is in sight without scrolling: its
    // highlight shows in the list, and its name in white on it.
    {
        const QImage shown = dir1->viewport()->grab().toImage();
        const QRect band = dir1->visualRect(dir1->pathIndex()) & shown.rect();
        const QColor highlight = dir1->palette().color(QPalette::Highlight);
        int first = shown.width(), last = -1;
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, band.center().y()) == highlight) {
                first = std::min(first, x);
                last = x;
            }
        int name = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = first; x <= last; ++x)
                name += shown.pixelColor(x, y) == dir1->palette().color(QPalette::HighlightedText);
        EXPECT_GE(last, 0) << "the highlight is out of sight";
        EXPECT_GT(name, 0) << "the name is out of sight";
    }

    // Wide enough to show every row whole: each row shows its whole name.
    const QSize designed = dir1->size();
    dir1->selectionModel()->clearSelection();
    dir1->resize(3000, designed.height());
    const QFontMetrics metrics(dir1->font());
    int rightmost = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = dir1->model()->index(row, 0);
        dir1->scrollTo(index);
        const QImage shown = dir1->viewport()->grab().toImage();
        const auto [first, last] = textColumns(shown, dir1->visualRect(index));
        ASSERT_GE(first, 0) << "row " << row << " is blank";
        EXPECT_GE(last - first + 1, metrics.horizontalAdvance(index.data().toString()) - 4)
            << "row " << row << " is cut short";
        rightmost = std::max(rightmost, last);
    }
    // At its designed size it scrolls sideways as far as the widest row goes.
    dir1->resize(designed);
    QApplication::processEvents();
    EXPECT_GT(dir1->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(dir1->horizontalScrollBar()->maximum() + dir1->viewport()->width(), rightmost + 1);

    // The keys, row by row, down and up again, then Enter half-way.
    dir1->setFocus();
    dir1->setCurrentIndex(dir1->model()->index(0, 0));
    for (int row = 1; row < rows; ++row) {
        QTest::keyClick(dir1->viewport(), Qt::Key_Down);
        ASSERT_EQ(dir1->currentIndex().row(), row);
    }
    for (int row = rows - 2; row >= 0; --row) {
        QTest::keyClick(dir1->viewport(), Qt::Key_Up);
        ASSERT_EQ(dir1->currentIndex().row(), row);
    }
    for (int row = 1; row <= 25; ++row)
        QTest::keyClick(dir1->viewport(), Qt::Key_Down);
    QTest::keyClick(dir1->viewport(), Qt::Key_Return);
    ASSERT_TRUE(waitForLists(form));
    EXPECT_EQ(dir1->path(), chain[25]);
    EXPECT_EQ(form.file1()->path(), chain[25]);
    EXPECT_EQ(dir1->currentIndex(), dir1->pathIndex());
}
