// What the command line and a drop open in the real window: a logo file as if
// the user had walked to it and clicked it, a folder as if opened in Dir1.

#include "DirectoryList.h"
#include "FileList.h"
#include "Form1.h"
#include "LogoText.h"
#include "OpenMessages.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Each logo sets only its own cell, so the line tells which one is shown.
std::string logoNumbered(int n)
{
    return withCell(logoLine('0'), n, 1, '1');
}

// A phone suite's caller-group logo of 72 x 14 whose cell (n, 1) is set.
std::string containerNumbered(int n)
{
    std::string bytes("NGG\0\1\0", 6);
    bytes += static_cast<char>(72);
    bytes += '\0';
    bytes += static_cast<char>(14);
    bytes += std::string(16 - bytes.size(), '\0');
    std::string cells(72 * 14, '0');
    cells[static_cast<std::size_t>(n - 1)] = '1';
    return bytes + cells;
}

// Form1 started in "start", beside "logos" with a.nol, b.nol, c.nol, a binary
// logo named x.dat, a name that is not UTF-8, notes.txt and a subfolder.
struct OpenPath : ::testing::Test
{
    OpenPath()
    {
        dir.makeDirectory("start");
        dir.write("start/s.nol", logoNumbered(9));
        dir.makeDirectory("logos/inner");
        for (int n : {1, 2, 3})
            dir.write("logos/" + std::string(1, static_cast<char>('a' + n - 1)) + ".nol",
                      logoNumbered(n));
        dir.write("logos/x.dat", containerNumbered(7));
        dir.write("logos/caf\xE9.ngg", logoNumbered(8));
        dir.write("logos/notes.txt", "not a logo");
        form = shownFormStartedIn(dir.path() / "start");
        EXPECT_TRUE(waitForLists(*form));
        EXPECT_EQ(form->dir1()->path(), start());
    }
    ~OpenPath() override { closeMessages(); }

    std::string start() const { return (dir.path() / "start").string(); }
    std::string logos() const { return (dir.path() / "logos").string(); }

    void settle() { ASSERT_TRUE(settled(*form)); }

    void expectListsOn(const std::string &folder)
    {
        EXPECT_EQ(form->dir1()->path(), folder);
        EXPECT_EQ(form->file1()->path(), folder);
    }

    std::string selected() const { return form->file1()->fileName(); }
    const std::string &line() const { return form->viewer().text1(); }

    Drag drop(const QByteArray &uriList) { return dragAndDrop(form.get(), uriList); }

    TempDirectory dir;
    std::unique_ptr<Form1> form;
};

} // namespace

TEST_F(OpenPath, ALogoFileIsShownInItsFolderSelectedAndDrawnAndTheKeysGoOnFromIt)
{
    for (const char *name : {"b.nol", "caf\xE9.ngg"}) {
        SCOPED_TRACE(name);
        form->openPath(logos() + "/" + name);
        settle();
        expectListsOn(logos());
        EXPECT_EQ(selected(), name);
        EXPECT_EQ(line(), std::string(name) == "b.nol" ? logoNumbered(2) : logoNumbered(8));
        EXPECT_EQ(form->focusWidget(), form->file1());
        EXPECT_TRUE(openMessages().isEmpty());
    }
    form->openPath(logos() + "/b.nol");
    settle();
    QTest::keyClick(form->file1(), Qt::Key_Down);
    settle();
    EXPECT_EQ(line(), logoNumbered(3)) << "Down goes on from b.nol to c.nol";
}

TEST_F(OpenPath, ALogoFileTheListDoesNotShowIsDrawnWithNothingSelected)
{
    form->openPath(logos() + "/x.dat");
    settle();
    expectListsOn(logos());
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(rowOf(form->file1(), "x.dat"), -1);
    EXPECT_EQ(lumetta::cellValue(line(), 7, 1), lumetta::CellValue::Set);
    EXPECT_EQ(lumetta::cellValue(line(), 1, 1), lumetta::CellValue::Clear);
}

TEST_F(OpenPath, AFolderOpensInTheLists)
{
    const std::string lineBefore = line();
    form->openPath(logos() + "/inner");
    settle();
    expectListsOn(logos() + "/inner");
    EXPECT_EQ(line(), lineBefore) << "nothing is loaded";
}

TEST_F(OpenPath, APathThatIsNotThereIsToldAndTheListsStayOnTheStartFolder)
{
    const std::string lineBefore = line();
    form->openPath(logos() + "/gone.nol");
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }, 10000));
    settle();
    const QList<QMessageBox *> boxes = openMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("gone.nol")));
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("il file non esiste")));
    expectListsOn(start());
    EXPECT_EQ(line(), lineBefore);
}

TEST_F(OpenPath, ADroppedLogoFileOrFolderOpensAndAnythingElseIsRefusedSilently)
{
    ASSERT_EQ(drop(fileUri(logos() + "/caf\xE9.ngg")), Drag::Taken);
    settle();
    expectListsOn(logos());
    EXPECT_EQ(selected(), "caf\xE9.ngg");
    EXPECT_EQ(line(), logoNumbered(8));

    ASSERT_EQ(drop(fileUri(start())), Drag::Taken);
    settle();
    expectListsOn(start());

    // A phone suite's logo under another name is a logo all the same.
    ASSERT_EQ(drop(fileUri(logos() + "/x.dat")), Drag::Taken);
    settle();
    expectListsOn(logos());
    EXPECT_EQ(lumetta::cellValue(line(), 7, 1), lumetta::CellValue::Set);

    const std::string lineBefore = line();
    form->openPath(start());
    settle();
    struct Case
    {
        QByteArray uriList;
        Drag refused;
    };
    const Case cases[] = {
        // What is not one local file is refused before it is dropped.
        {"https://example.org/a.nol\r\n", Drag::RefusedOnEntering},
        {fileUri(logos() + "/a.nol").trimmed() + "\r\n" + fileUri(logos()),
         Drag::RefusedOnEntering},
        {"file://elsewhere/logos/a.nol\r\n", Drag::RefusedOnEntering},
        {"", Drag::RefusedOnEntering},
        // A local file is known to be no logo only once its drive has
        // answered, away from the window: taken, and then nothing happens.
        {fileUri(logos() + "/notes.txt"), Drag::Taken},
        {fileUri(logos() + "/gone.nol"), Drag::Taken},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.uriList.toStdString());
        EXPECT_EQ(drop(c.uriList), c.refused);
        settle();
        expectListsOn(start());
        EXPECT_EQ(line(), lineBefore);
        EXPECT_TRUE(openMessages().isEmpty()) << "refused without a message";
    }
}
