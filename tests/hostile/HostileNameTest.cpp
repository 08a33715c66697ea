// Names that would lie on screen, through the real Form1: each shows as one
// row with its controls written out, and still opens the file it is.

#include "DriveList.h"
#include "LogoText.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A text file whose bytes end in ".nol" and that a right-to-left override
// would show as "alon.png".
const std::string kOverride = "a\xE2\x80\xAEgnp.nol";
const std::string kNewline = "two\nlines.ngg";

// The height a list's delegate wants for a row: two lines of text want twice
// one (the lists give every row the same height whatever it holds).
int wantedHeight(QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    return view->itemDelegate()->sizeHint(option, index).height();
}

struct HostileNames : ::testing::Test
{
    HostileNames() { form.show(); }
    ~HostileNames() override { closeMessages(); }

    void showFolder(const std::string &directory)
    {
        ASSERT_TRUE(::showFolder(form, directory)) << directory;
    }

    int rowOf(const std::string &name) const { return ::rowOf(form.file1(), name); }

    QModelIndex indexOf(const std::string &name) const
    {
        return form.file1()->model()->index(rowOf(name), 0);
    }

    int rowHeight(const std::string &name) const
    {
        return wantedHeight(form.file1(), indexOf(name));
    }

    void click(const std::string &name)
    {
        FileList *list = form.file1();
        const QModelIndex index = indexOf(name);
        ASSERT_TRUE(index.isValid()) << name;
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    TempDirectory dir;
    Form1 form;
};

} // namespace

TEST_F(HostileNames, FileNamesShowTheirControlsOnOneRowAndOpenTheirOwnFile)
{
    struct Case
    {
        std::string name;
        QString shown;
        int column;
    };
    const std::vector<Case> cases = {
        {kOverride, QStringLiteral("a\\u202Egnp.nol"), 2},
        {kNewline, QStringLiteral("two\\nlines.ngg"), 3},
        {"tab\there.nol", QStringLiteral("tab\\there.nol"), 4},
        {"plain.nol", QStringLiteral("plain.nol"), 5},
    };
    for (const Case &c : cases)
        dir.write(c.name, withCell(logoLine('0'), c.column, 1, '1'));
    showFolder(dir.native());
    ASSERT_EQ(form.file1()->count(), static_cast<int>(cases.size()));

    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(indexOf(c.name).data().toString(), c.shown);
        EXPECT_EQ(rowHeight(c.name), rowHeight("plain.nol")) << "one row, one line";
        click(c.name);
        const std::string expected = withCell(logoLine('0'), c.column, 1, '1');
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.viewer().text1() == expected; }, 5000))
            << "the logo of another file is shown";
        EXPECT_TRUE(openMessages().isEmpty());
    }
}

TEST_F(HostileNames, AMessageNamesTheFileWithItsControlsWrittenOut)
{
    const std::string empty = "b\xE2\x80\xAElon.ngg";
    dir.write(empty, "");
    showFolder(dir.native());
    click(empty);
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }, 5000));
    const QString text = openMessages().front()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("/b\\u202Elon.ngg\": il file \u00E8 vuoto.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x202E))) << text.toStdString();
}

TEST_F(HostileNames, FolderAndDriveNamesShowTheirControlsAndOpenTheirOwnFolder)
{
    const std::string folder = "sub\n\xE2\x80\xAErid";
    dir.makeDirectory(folder);
    dir.write(fs::path(folder) / "inner.nol", logoLine('1'));
    showFolder(dir.native());

    DirectoryList *dir1 = form.dir1();
    const QModelIndexList found = dir1->model()->match(
        dir1->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("sub\\n\\u202Erid"), -1,
        Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(wantedHeight(dir1, found.front()), wantedHeight(dir1, dir1->pathIndex()));
    dir1->scrollTo(found.front());
    doubleClick(dir1->viewport(), dir1->visualRect(found.front()).center());
    ASSERT_TRUE(waitForLists(form));
    EXPECT_EQ(dir1->path(), (dir.path() / folder).string());
    EXPECT_EQ(shownFiles(form.file1()), QStringList{QStringLiteral("inner.nol")});

    // A mount point named with a newline, labelled with an override.
    DriveList *drive1 = form.drive1();
    drive1->setSource([&] {
        return std::vector<lumetta::Drive>{{"/", {}},
                                           {dir.native() + "/mnt\none", "\xE2\x80\xAEUSB"}};
    });
    ASSERT_EQ(drive1->count(), 2);
    EXPECT_EQ(wantedHeight(drive1->view(), drive1->model()->index(1, 0)),
              wantedHeight(drive1->view(), drive1->model()->index(0, 0)));
    EXPECT_EQ(drive1->itemText(1),
              QString::fromStdString(dir.native()) + QStringLiteral("/mnt\\none [\\u202EUSB]"));
}
