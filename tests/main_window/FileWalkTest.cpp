// Walking File1 with the arrow keys across names that fail to load: the walk
// goes on from the failed name, and only a name that has gone leaves the list.

#include "FileList.h"
#include "Form1.h"
#include "LogoText.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Each good logo sets only its own cell, so the line tells which one loaded.
std::string logoNumbered(int n)
{
    // For n = 2 only cell (2, 1) is '1', so comparing the whole line proves that b.nol was read
    // and not a neighbour.
    return withCell(logoLine('0'), n, 1, '1');
}

// Form1 on a folder of a.nol to e.nol, c.nol made by the case, with the
// focus in File1 and nothing selected yet.
struct Walk
{
    // The folder Form1 lists is the process's current directory while it is being built, so that
    // directory is switched for the construction alone and put back at once. Later tests in the
    // process then start from where they expect.
    explicit Walk(const std::function<void(TempDirectory &)> &makeC)
    {
        // The letter follows the number: n = 3 gives 'a' + 2, so "c.nol" holds logo 3 and sits in
        // row 2.
        for (int n : {1, 2, 3, 4, 5})
            dir.write(std::string(1, static_cast<char>('a' + n - 1)) + ".nol", logoNumbered(n));
        const fs::path before = fs::current_path();
        fs::current_path(dir.path());
        form = std::make_unique<Form1>();
        fs::current_path(before);
        form->show();
        EXPECT_TRUE(waitForLists(*form));
        EXPECT_EQ(shownFiles(form->file1()),
                  (QStringList{"a.nol", "b.nol", "c.nol", "d.nol", "e.nol"}));
        // Turned into the failing case only once listed, as a folder is not.
        fs::remove(dir.path() / "c.nol");
        // The window has already listed c.nol by now, so the list keeps the name while the file
        // behind it changes.
        makeC(dir);
        form->file1()->setFocus();
        QApplication::processEvents();
    }
    // The body runs before the members are destroyed, so the messages are closed while the form
    // still exists.
    ~Walk() { closeMessages(); }

    // A key can start a load that ends in a relist. Waiting here lets the tests check rows and
    // messages once the lists have settled.
    void key(Qt::Key k)
    {
        QTest::keyClick(form->file1(), k);
        QApplication::processEvents();
        EXPECT_TRUE(waitForLists(*form));
    }
    // The messages the last keys raised, closed again.
    qsizetype messages()
    {
        // Counted before closing, so each call reports only what came up since the previous one.
        const qsizetype shown = openMessages().size();
        closeMessages();
        return shown;
    }
    int currentRow() const { return form->file1()->currentIndex().row(); }
    // Asked apart from currentRow(), because a Qt view can have a current row that is not
    // selected.
    bool selected(int row) const { return form->file1()->selectionModel()->isRowSelected(row, {}); }
    const std::string &line() const { return form->viewer().text1(); }

    // Declared before form and so destroyed after it: the folder object outlives the window that
    // lists it.
    TempDirectory dir;
    std::unique_ptr<Form1> form;
};

TEST(FileWalk, AFailedNameThatIsStillThereKeepsTheListAndTheWalkGoesOnFromIt)
{
    struct Case
    {
        const char *what;
        std::function<void(TempDirectory &)> makeC;
    };
    // The cut header is given with its length of 6, because a plain C string would end at the
    // first zero byte, after "NOL".
    const Case cases[] = {
        {"empty", [](TempDirectory &d) { d.write("c.nol", ""); }},
        {"a folder", [](TempDirectory &d) { d.makeDirectory("c.nol"); }},
        {"a header cut short",
         [](TempDirectory &d) { d.write("c.nol", std::string("NOL\0\1\0", 6)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Walk walk(c.makeC);
        walk.key(Qt::Key_Down);
        walk.key(Qt::Key_Down);
        ASSERT_EQ(walk.line(), logoNumbered(2));
        // QImage shares its data until one copy is written to, so this stays a snapshot even if
        // the picture is painted later.
        const QImage picture = walk.form->picture1()->raster();

        walk.key(Qt::Key_Down);
        EXPECT_EQ(walk.messages(), 1) << "one message for the failed name";
        EXPECT_EQ(walk.line(), logoNumbered(2)) << "the line stays as it was";
        EXPECT_EQ(walk.form->picture1()->raster(), picture) << "the picture stays as it was";
        EXPECT_EQ(shownFiles(walk.form->file1()).size(), 5) << "the list is kept";
        EXPECT_EQ(walk.currentRow(), 2);
        EXPECT_TRUE(walk.selected(2));
        EXPECT_EQ(walk.form->focusWidget(), walk.form->file1()) << "the focus stays in File1";

        walk.key(Qt::Key_Down);
        EXPECT_EQ(walk.messages(), 0);
        EXPECT_EQ(walk.line(), logoNumbered(4)) << "the name after it loads next";
        // From d.nol in row 3 back to row 2. The second message shows that c.nol is tried again,
        // not skipped because it failed before.
        walk.key(Qt::Key_Up);
        EXPECT_EQ(walk.currentRow(), 2) << "Up goes back to the failed name";
        EXPECT_EQ(walk.messages(), 1);
    }
}

TEST(FileWalk, ANameRemovedBeforeItsKeyLeavesTheListAndTheNextOneIsMarkedNotLoaded)
{
    Walk walk([](TempDirectory &d) { d.write("c.nol", logoNumbered(3)); });
    walk.key(Qt::Key_Down);
    walk.key(Qt::Key_Down);
    ASSERT_EQ(walk.line(), logoNumbered(2));
    // The list still shows c.nol in row 2, so only the load started by the next key can find it
    // gone.
    fs::remove(walk.dir.path() / "c.nol");

    walk.key(Qt::Key_Down);
    EXPECT_EQ(walk.messages(), 1);
    EXPECT_EQ(shownFiles(walk.form->file1()), (QStringList{"a.nol", "b.nol", "d.nol", "e.nol"}));
    EXPECT_EQ(walk.currentRow(), 2) << "the same row, now d.nol";
    EXPECT_TRUE(walk.selected(2));
    EXPECT_EQ(walk.line(), logoNumbered(2)) << "d.nol is marked, not loaded";
    EXPECT_EQ(walk.form->focusWidget(), walk.form->file1()) << "the focus stays in File1";

    // From row 2 to row 3, which is e.nol since the relist, hence logo 5. Logo 4 is never loaded
    // on this walk.
    walk.key(Qt::Key_Down);
    EXPECT_EQ(walk.messages(), 0);
    EXPECT_EQ(walk.line(), logoNumbered(5)) << "the walk goes on after d.nol";
}

TEST(FileWalk, TheLastNameRemovedMarksTheNewLastOne)
{
    Walk walk([](TempDirectory &d) { d.write("c.nol", logoNumbered(3)); });
    for (int i = 0; i < 4; ++i)
        walk.key(Qt::Key_Down);
    ASSERT_EQ(walk.line(), logoNumbered(4));
    fs::remove(walk.dir.path() / "e.nol");

    // e.nol was row 4 and no name follows it, so the mark falls back to row 3.
    walk.key(Qt::Key_Down);
    EXPECT_EQ(walk.messages(), 1);
    EXPECT_EQ(shownFiles(walk.form->file1()).size(), 4);
    EXPECT_EQ(walk.currentRow(), 3) << "d.nol, now the last row";
    EXPECT_TRUE(walk.selected(3));
}

} // namespace
