/*
 * Copies a real phone suite logo into an empty folder, picks it in File1 with a mouse click as a
 * user would, and compares known cells of the drawn picture with their expected colours.
 */
#include "FileList.h"
#include "Form1.h"
#include "RealExample.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using lumetta::rgb;

TEST(PhoneSuiteLogo, TheRealExampleSelectedInFile1ShowsItsPenguinAndWord)
{
    // Declared before the form, so it is destroyed after it and outlives the window listing it.
    TempDirectory dir;
    fs::copy_file(fs::path(kRealExampleDirectory) / kRealExampleName,
                  dir.path() / kRealExampleName);
    Form1 form;
    form.show();
    form.dir1()->setPath(dir.native());
    ASSERT_TRUE(waitForLists(form));
    FileList *file1 = form.file1();
    // Being the only entry, the example must be row 0, which the click below relies on.
    ASSERT_EQ(shownFiles(file1), QStringList{QString::fromStdString(kRealExampleName)});

    // visualRect gives viewport coordinates, so the click goes to the viewport, not to the list
    // itself.
    const QRect name = file1->visualRect(file1->model()->index(0, 0));
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, {}, name.center());
    ASSERT_TRUE(waitForLists(form));
    EXPECT_TRUE(openMessages().isEmpty());
    for (const KnownCell &cell : kRealExampleCells) {
        EXPECT_EQ(shownCell(form, cell.column, cell.row),
                  qtColour(cell.set ? rgb(0, 0, 0) : rgb(0, 255, 0)))
            << cell.column << ", " << cell.row;
    }
}
