/*
 * Drives a whole Form1 over a small temporary tree with mouse and keys, and checks how its parts
 * follow one another: the drive list moves the directory list, that moves the file list, and
 * selecting a name loads the logo into the viewer. The lists fill in the background, so a test
 * waits after each action before it reads any state. Refusals are checked both in the message
 * boxes and in what the lists still show. Two tests use a FileList with no window, and the last
 * one holds back the drive inspection to see how questions queue.
 */
#include "DirectoryList.h"
#include "DirectoryPath.h"
#include "DriveList.h"
#include "FailureMessage.h"
#include "FileList.h"
#include "Form1.h"
#include "LogoText.h"
#include "RasterPictureBox.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using lumetta::rgb;

namespace {

// In these tests a logo cell written as '1' is drawn black and one written as '0' green, so a
// single cell tells which file was loaded.
const QRgb kBlack = qtColour(rgb(0, 0, 0));
const QRgb kGreen = qtColour(rgb(0, 255, 0));

// A Form1 started in a temporary directory of logos, with a drive list that
// the test decides.
struct FileBrowserTest : ::testing::Test
{
    FileBrowserTest()
    {
        // The names mix upper and lower case on purpose: in byte order "Two.NGG" would come before
        // "one.nol", and its extension is in capitals.
        top.write("one.nol", logoLine('1'));
        top.write("Two.NGG", logoLine('0'));
        top.write("notes.txt", "x");
        // Pictures the window opens by name, but does not list.
        top.write("bits.otb", std::string("\0\1\1\1\x80", 5));
        // The length is given because the bytes contain zeros, at which a string built from the
        // literal alone would end.
        top.write("anim.nlm", std::string("NLM \1\0\0\1\1\1\x80", 11));
        top.makeDirectory("Nokia");
        top.makeDirectory("alfa/beta");
        top.write("Nokia/inner.ngg", logoLine('1'));
        const fs::path before = fs::current_path();
        // Form1 starts in the current directory, so the process is moved there just while the form
        // is built and then put back for whatever runs next.
        fs::current_path(top.path());
        form = std::make_unique<Form1>();
        fs::current_path(before);
        EXPECT_TRUE(waitForLists(*form));
        drives = {{"/", {}}, {top.native(), "LOGHI"}};
        // The source reads the member each time it is called, so a drive that a test adds to
        // drives later appears at the next reading without a new source. The second drive is the
        // temporary directory itself, which is why tests expect index 1 for paths below it,
        // although "/" contains them too.
        form->drive1()->setSource([this] { return drives; });
        form->drive1()->showDriveOf(form->dir1()->path());
        form->show();
    }
    // The body runs before the members are destroyed, so the messages are closed while the form
    // still exists.
    ~FileBrowserTest() override { closeMessages(); }

    DirectoryList *dir1() { return form->dir1(); }
    FileList *file1() { return form->file1(); }
    DriveList *drive1() { return form->drive1(); }

    // The entry of Dir1 that shows text; invalid when none does.
    QModelIndex entryNamed(const QString &text)
    {
        // The search runs from the top row and stops at the first hit. Ancestors come before
        // subdirectories, so a name that occurs in both would give the ancestor.
        const QAbstractItemModel *rows = dir1()->model();
        const auto found =
            rows->match(rows->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.front();
    }
    // The point is in viewport coordinates and holds for the rows as they are now; take it again
    // after the list has been refilled or scrolled.
    QPoint centreOf(const QModelIndex &entry) { return dir1()->visualRect(entry).center(); }

    void clickFile(int row)
    {
        // The row must be in view, as the click goes to the place where it is drawn. The wait
        // afterwards lets the load triggered by the click finish.
        const QRect rect = file1()->visualRect(file1()->model()->index(row, 0));
        QTest::mouseClick(file1()->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_TRUE(waitForLists(*form));
    }

    // Members are destroyed in reverse order: the form goes first, then the drives its source
    // reads, and last the directory it shows. Keep form at the end.
    TempDirectory top;
    std::vector<lumetta::Drive> drives;
    std::unique_ptr<Form1> form;
};

} // namespace

TEST_F(FileBrowserTest, StartsOnTheCurrentDirectoryWithTheLogoFilesSorted)
{
    EXPECT_EQ(dir1()->path(), top.native());
    EXPECT_EQ(file1()->path(), top.native());
    // The text file, the .otb and the .nlm are in the directory too, so this also checks that they
    // are left out.
    EXPECT_EQ(shownFiles(file1()), (QStringList{"one.nol", "Two.NGG"}));

    // The ancestors down to the directory, then its subdirectories one step in.
    QStringList entries;
    for (int row = 0; row < dir1()->model()->rowCount(); ++row)
        entries << dir1()->model()->index(row, 0).data().toString();
    const QString topName = QString::fromStdString(top.path().filename().string());
    // Case is ignored in the order here as well, since "Nokia" would come first by bytes. The
    // folder beta, two levels down, is not listed.
    EXPECT_EQ(entries.mid(entries.size() - 3), (QStringList{topName, "alfa", "Nokia"}));
    EXPECT_EQ(entries.front(), "/");
    EXPECT_EQ(dir1()->currentIndex(), dir1()->pathIndex());
}

// Dir1 draws its folders from our own pictures, never from the icon theme:
// open for the ancestors and the folder itself, closed for the folders one
// step in, and the 32-pixel drawing at a device pixel ratio of 2.
TEST_F(FileBrowserTest, TheDirectoryListShowsOurOpenAndClosedFolders)
{
    const auto picture = [](const char *name) {
        const QImage image(QStringLiteral(LUMETTA_PICTURES_DIR "/%1.xpm").arg(name));
        EXPECT_FALSE(image.isNull()) << name;
        // Images in different formats never compare equal, so both sides of each comparison are
        // brought to ARGB32.
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage open16 = picture("folder-open-16"), open32 = picture("folder-open-32");
    const QImage closed16 = picture("folder-closed-16"), closed32 = picture("folder-closed-32");
    // If both drawings were the same, the checks below would pass whichever one a row showed.
    ASSERT_NE(open16, closed16);

    int opened = 0, closed = 0;
    bool belowPath = false;
    for (int row = 0; row < dir1()->model()->rowCount(); ++row) {
        const QModelIndex index = dir1()->model()->index(row, 0);
        SCOPED_TRACE(index.data().toString().toStdString());
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QImage at1 = icon.pixmap(QSize(16, 16), 1.0).toImage();
        // The size stays 16 by 16 in logical pixels; the ratio of 2 asks for 32 by 32 real ones,
        // hence the comparison with the larger drawing.
        const QImage at2 = icon.pixmap(QSize(16, 16), 2.0).toImage();
        EXPECT_EQ(at1.convertToFormat(QImage::Format_ARGB32), belowPath ? closed16 : open16);
        EXPECT_EQ(at2.convertToFormat(QImage::Format_ARGB32), belowPath ? closed32 : open32);
        ++(belowPath ? closed : opened);
        // The flag changes after the row has been checked, so the entry of the path itself still
        // counts as open and just the rows after it as closed.
        if (index == dir1()->pathIndex())
            belowPath = true;
    }
    EXPECT_EQ(opened, int(lumetta::pathChain(top.native()).size()));
    EXPECT_EQ(closed, 2) << "alfa and Nokia";
}

TEST_F(FileBrowserTest, PickingADriveMovesTheDirectoryListAndThroughItTheFileList)
{
    top.write("alfa/beta/deep.nol", logoLine('1'));
    form->drive1()->setSource([this] {
        return std::vector<lumetta::Drive>{{"/", {}}, {(top.path() / "alfa").string(), "LOGHI"}};
    });
    // Starting from "/" puts the drive list on its first entry, so that one Down key lands on alfa
    // at index 1.
    form->dir1()->setPath("/");
    ASSERT_TRUE(waitForLists(*form));
    ASSERT_EQ(drive1()->currentIndex(), 0);

    drive1()->setFocus();
    // The drive list is closed at this point: the key changes the choice directly, without
    // dropping it down.
    QTest::keyClick(drive1(), Qt::Key_Down);
    ASSERT_TRUE(waitForLists(*form));

    EXPECT_EQ(drive1()->currentText().toStdString(), (top.path() / "alfa").string() + " [LOGHI]");
    EXPECT_EQ(dir1()->path(), (top.path() / "alfa").string());
    EXPECT_EQ(file1()->path(), dir1()->path());
    // The folder alfa holds just the subdirectory beta, so an empty list is the right result and
    // not a listing still under way.
    EXPECT_TRUE(shownFiles(file1()).isEmpty());
    ASSERT_TRUE(entryNamed("beta").isValid());

    doubleClick(dir1()->viewport(), centreOf(entryNamed("beta")));
    ASSERT_TRUE(waitForLists(*form));
    EXPECT_EQ(shownFiles(file1()), QStringList{"deep.nol"});
    EXPECT_EQ(drive1()->currentIndex(), 1) << "a subdirectory is still on the drive";
    EXPECT_TRUE(openMessages().isEmpty());
}

TEST_F(FileBrowserTest, ADriveThatIsNotReadyIsReportedAndNothingChanges)
{
    // This directory is never created, so opening it must fail. It becomes index 2, one Down key
    // below the drive shown at index 1.
    drives.push_back({(top.path() / "no-medium").string(), {}});
    drive1()->setSource([this] { return drives; });
    drive1()->showDriveOf(dir1()->path());
    const QStringList filesBefore = shownFiles(file1());

    drive1()->setFocus();
    QTest::keyClick(drive1(), Qt::Key_Down);
    ASSERT_TRUE(waitForLists(*form));

    const auto boxes = openMessages();
    ASSERT_EQ(boxes.size(), 1);
    // The text is checked in pieces, the opening words, the drive and the reason, so the wording
    // between them is free to change.
    EXPECT_TRUE(boxes.front()->text().startsWith(QStringLiteral("Impossibile aprire l'unità")))
        << boxes.front()->text().toStdString();
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("no-medium")));
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("non esiste")));
    EXPECT_EQ(drive1()->currentIndex(), 1) << "the drive list goes back to the drive shown";
    EXPECT_EQ(dir1()->path(), top.native());
    EXPECT_EQ(file1()->path(), top.native());
    EXPECT_EQ(shownFiles(file1()), filesBefore);
}

TEST_F(FileBrowserTest, SelectingADirectoryChangesNothingOpeningItMovesBothLists)
{
    // The spy counts changes of path over the whole test: 0 while the selection just moves, 1
    // after Return and 2 after the double-click back up.
    QSignalSpy changes(dir1(), &DirectoryList::pathChanged);
    dir1()->setFocus();

    QTest::mouseClick(dir1()->viewport(), Qt::LeftButton, {}, centreOf(entryNamed("Nokia")));
    EXPECT_EQ(dir1()->currentIndex(), entryNamed("Nokia"));
    // The rows end with alfa and Nokia, so Up selects alfa and Down returns to Nokia, which is the
    // entry that Return then opens.
    QTest::keyClick(dir1()->viewport(), Qt::Key_Up);
    EXPECT_EQ(dir1()->currentIndex(), entryNamed("alfa"));
    QTest::keyClick(dir1()->viewport(), Qt::Key_Down);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(dir1()->path(), top.native());
    EXPECT_EQ(shownFiles(file1()), (QStringList{"one.nol", "Two.NGG"}));

    QTest::keyClick(dir1()->viewport(), Qt::Key_Return);
    ASSERT_TRUE(waitForLists(*form));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(dir1()->path(), (top.path() / "Nokia").string());
    EXPECT_EQ(file1()->path(), dir1()->path());
    EXPECT_EQ(shownFiles(file1()), QStringList{"inner.ngg"});

    // Up again by a double-click on an ancestor.
    const QString topName = QString::fromStdString(top.path().filename().string());
    // Dir1 now lists the ancestors of Nokia, the temporary directory among them, so the point is
    // worked out from the refilled list, after the wait above.
    doubleClick(dir1()->viewport(), centreOf(entryNamed(topName)));
    ASSERT_TRUE(waitForLists(*form));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(dir1()->path(), top.native());
    EXPECT_EQ(shownFiles(file1()), (QStringList{"one.nol", "Two.NGG"}));
}

TEST_F(FileBrowserTest, SettingThePathItAlreadyHasRaisesNothing)
{
    QSignalSpy changes(dir1(), &DirectoryList::pathChanged);
    QSignalSpy refills(file1(), &FileList::filled);
    // A new logo on the disk acts as a tell-tale: if the file list read its directory again, this
    // name would show up in the last check.
    top.write("later.nol", logoLine('1'));

    // Without this spy the test would also pass if the double-click had missed the list
    // altogether.
    QSignalSpy opened(dir1(), &QAbstractItemView::doubleClicked);
    dir1()->setPath(top.native());
    // Checked at once, with no wait, because a listing started by setPath might otherwise be over
    // before anyone looked.
    EXPECT_FALSE(form->isBusy());
    doubleClick(dir1()->viewport(), centreOf(dir1()->pathIndex()));
    ASSERT_EQ(opened.count(), 1) << "the double-click never reached Dir1";
    // Nothing the double-click left queued has started a listing either.
    QApplication::processEvents();
    EXPECT_FALSE(form->isBusy());

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(refills.count(), 0);
    EXPECT_EQ(shownFiles(file1()), (QStringList{"one.nol", "Two.NGG"}));
}

TEST_F(FileBrowserTest, SelectingANameWithTheMouseOrTheArrowKeysLoadsIt)
{
    clickFile(0);
    EXPECT_EQ(file1()->fileName(), "one.nol");
    EXPECT_EQ(form->viewer().text1(), logoLine('1'));
    // The same cell is read after each load: black for the file of ones, green for the file of
    // zeros.
    EXPECT_EQ(shownCell(*form, 5, 5), kBlack);

    QTest::keyClick(file1()->viewport(), Qt::Key_Down);
    ASSERT_TRUE(waitForLists(*form));
    EXPECT_EQ(file1()->fileName(), "Two.NGG");
    EXPECT_EQ(form->viewer().text1(), logoLine('0'));
    EXPECT_EQ(shownCell(*form, 5, 5), kGreen);

    // A click on the name already selected loads it again.
    top.write("Two.NGG", logoLine('1'));
    clickFile(1);
    // The file of zeros was overwritten with ones just before the click, so black here shows that
    // it was read from the disk again.
    EXPECT_EQ(shownCell(*form, 5, 5), kBlack);
    EXPECT_TRUE(openMessages().isEmpty());
}

#ifndef _WIN32
TEST_F(FileBrowserTest, ANameThatIsNotValidUtf8StillLoads)
{
    top.makeDirectory("raw");
    // One cell, column 3 and row 2, differs from the rest; the black cell and its green neighbour
    // below show that this very file was drawn.
    top.write("raw/\xff\xfe logo.nol", withCell(logoLine('0'), 3, 2, '1'));
    dir1()->setPath((top.path() / "raw").string());
    ASSERT_TRUE(waitForLists(*form));
    ASSERT_EQ(file1()->count(), 1);
    // The name keeps its raw bytes. Opening the file by its displayed text would fail, since there
    // the invalid bytes are replaced.
    EXPECT_EQ(file1()->name(0), "\xff\xfe logo.nol");

    clickFile(0);
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_EQ(shownCell(*form, 3, 2), kBlack);
    EXPECT_EQ(shownCell(*form, 4, 2), kGreen);
}
#endif

TEST_F(FileBrowserTest, ADirectoryThatHasVanishedIsReportedAndTheListsStayWhereTheyWere)
{
    // The folder is removed after Dir1 has listed it, so its entry is still there to be
    // double-clicked.
    fs::remove_all(top.path() / "Nokia");

    doubleClick(dir1()->viewport(), centreOf(entryNamed("Nokia")));
    ASSERT_TRUE(waitForLists(*form));

    const auto boxes = openMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front()->text().startsWith(QStringLiteral("Impossibile aprire la cartella")));
    EXPECT_TRUE(boxes.front()->text().contains(QStringLiteral("non esiste")));
    EXPECT_EQ(dir1()->path(), top.native());
    EXPECT_EQ(file1()->path(), top.native());
    EXPECT_EQ(shownFiles(file1()), (QStringList{"one.nol", "Two.NGG"}));
    EXPECT_EQ(drive1()->currentIndex(), 1);
    EXPECT_FALSE(entryNamed("Nokia").isValid()) << "Dir1 reads its directory again";
    EXPECT_EQ(dir1()->currentIndex(), entryNamed("alfa")) << "the last entry, as none follows";
}

TEST_F(FileBrowserTest, WhenTheDirectoryShownHasGoneTooTheListsMoveToTheNearestThatIsLeft)
{
    dir1()->setPath((top.path() / "alfa").string());
    ASSERT_TRUE(waitForLists(*form));
    ASSERT_TRUE(entryNamed("beta").isValid());
    // This takes away beta, about to be opened, and also alfa, the directory being shown, so the
    // lists cannot simply stay where they were.
    fs::remove_all(top.path() / "alfa");

    doubleClick(dir1()->viewport(), centreOf(entryNamed("beta")));
    ASSERT_TRUE(waitForLists(*form));

    // Two directories are gone, but the user is told once.
    EXPECT_EQ(openMessages().size(), 1);
    EXPECT_EQ(dir1()->path(), top.native());
    EXPECT_EQ(file1()->path(), top.native());
    EXPECT_EQ(shownFiles(file1()), (QStringList{"one.nol", "Two.NGG"}));
    EXPECT_FALSE(entryNamed("alfa").isValid());
}

TEST(FileListAlone, ADirectoryThatCannotBeReadLeavesTheListAsItWas)
{
    TempDirectory dir;
    dir.write("a.nol", "x");
    FileList list;
    list.setPattern("*.nol");
    list.setPath(dir.native());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.isFilling(); }));
    ASSERT_EQ(list.path(), dir.native());

    // The spy is attached after the first, successful fill, so it counts the answer to the second
    // request alone.
    QSignalSpy refused(&list, &FileList::openFailed);
    list.setPath((dir.path() / "gone").string());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list.isFilling(); }));
    EXPECT_EQ(refused.count(), 1);
    // The reason is kept in the list and can be read after the signal. There is no form here, so
    // no message box appears.
    EXPECT_EQ(lumetta::failureReason(list.failure()), "la cartella non esiste più");
    EXPECT_EQ(list.path(), dir.native());
    EXPECT_EQ(shownFiles(&list), QStringList{"a.nol"});
}

TEST(FileListAlone, IsOpeningFromARequestUntilItsDirectoryHasOpenedOrBeenRefused)
{
    TempDirectory dir;
    FileList list;
    // Holds what isOpening said at the moment of each answer, whether that was a change of path or
    // a refusal.
    std::vector<bool> openingWhenAnswered;
    QObject::connect(&list, &FileList::pathChanged,
                     [&] { openingWhenAnswered.push_back(list.isOpening()); });
    QObject::connect(&list, &FileList::openFailed,
                     [&] { openingWhenAnswered.push_back(list.isOpening()); });
    for (const std::string &folder : {dir.native(), (dir.path() / "gone").string()}) {
        SCOPED_TRACE(folder);
        openingWhenAnswered.clear();
        list.setPath(folder);
        EXPECT_TRUE(list.isOpening());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list.isFilling(); }));
        // Exactly one element means that each request got a single answer, and false means that
        // the list had already stopped opening when it sent it. Two signals, or one sent too
        // early, would both fail here.
        EXPECT_EQ(openingWhenAnswered, std::vector<bool>{false});
        EXPECT_FALSE(list.isOpening());
    }
}

TEST_F(FileBrowserTest, FromTheKeyboardAloneTheFirstDownSelectsTheFirstName)
{
    form->activateWindow();
    // A widget has the keyboard focus only in an active window, so the focus check below needs
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    file1()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(file1()->hasFocus());
    EXPECT_TRUE(file1()->fileName().empty()) << "focus alone selects nothing";
    // "Text1" is what the viewer's text holds before a logo has been loaded, so nothing was opened
    // either.
    EXPECT_EQ(form->viewer().text1(), "Text1");

    QTest::keyClick(file1()->viewport(), Qt::Key_Down);
    ASSERT_TRUE(waitForLists(*form));
    EXPECT_EQ(file1()->fileName(), "one.nol");
    EXPECT_EQ(form->viewer().text1(), logoLine('1'));
}

TEST_F(FileBrowserTest, DroppingTheDriveListDownReadsTheDrivesAgain)
{
    ASSERT_EQ(drive1()->count(), 2);
    // The fixture's source returns this vector, so the added drive counts as just plugged in.
    drives.push_back({(top.path() / "alfa").string(), "NUOVA"});

    drive1()->showPopup();
    // There is no wait before this check: the source is read within showPopup itself.
    EXPECT_EQ(drive1()->count(), 3);
    EXPECT_EQ(drive1()->itemText(2).toStdString(), (top.path() / "alfa").string() + " [NUOVA]");
    EXPECT_EQ(drive1()->currentIndex(), 1) << "the drive shown stays shown";
    drive1()->hidePopup();
}

namespace {

// Tells whether a widget has been painted since it was watched.
class PaintSeen : public QObject
{
public:
    // The filter sees just the events that arrive after this call; a paint before it goes
    // unnoticed.
    explicit PaintSeen(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen = seen || event->type() == QEvent::Paint;
        // Returning false passes the event on, so the widget still paints itself.
        return false;
    }
    bool seen = false;
};

} // namespace

// The inspection below blocks until the test releases it. If the window's own thread ran it, the
// test would hang at the first drop-down, so getting past that point shows that it runs elsewhere.
TEST_F(FileBrowserTest, WhatOnlyTheDrivesTellIsAskedAwayFromTheWindowOneQuestionAtATime)
{
    // An inspection that waits until the test lets it answer, and leaves out
    // the drive named "file". Its thread may outlive a failed test: what it
    // uses, it holds.
    const auto answer = std::make_shared<std::atomic<bool>>(false);
    const auto asked = std::make_shared<std::atomic<int>>(0);
    // The most questions that were ever waiting at once.
    const auto waiting = std::make_shared<std::atomic<int>>(0);
    const auto mostWaiting = std::make_shared<std::atomic<int>>(0);
    // The question Drive1 asks after its first paint would count too.
    PaintSeen painted(drive1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return painted.seen; }));
    // The new entry is at index 2, after the drive shown, so the shown drive keeps index 1 when
    // the inspection leaves this one out.
    drives.push_back({(top.path() / "file").string(), {}});
    drive1()->setSource(
        [this] { return drives; },
        [answer, asked, waiting, mostWaiting](std::vector<lumetta::Drive> list) {
            ++*asked;
            const int now = ++*waiting;
            // Raises the recorded maximum without a lock. When the exchange fails, it puts the
            // stored value into most and the condition is tested again. With 0 stored, a lone
            // question records 1; a second one overlapping it would record 2.
            for (int most = *mostWaiting;
                 now > most && !mostWaiting->compare_exchange_weak(most, now);)
                ;
            while (!*answer)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --*waiting;
            std::erase_if(list, [](const lumetta::Drive &d) { return d.root.ends_with("file"); });
            return list;
        });
    // The list is dropped down twice while no answer can come, so the second request meets a
    // question still open.
    drive1()->showPopup();
    drive1()->hidePopup();
    drive1()->showPopup();
    drive1()->hidePopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *asked >= 1; }));
    // The answer is still held back, so the inspection cannot have finished and this does not
    // depend on timing.
    EXPECT_TRUE(drive1()->isInspecting());
    EXPECT_EQ(drive1()->count(), 3) << "listed until the drives have answered";

    *answer = true;
    // Inspecting has to last through the follow-up question as well, or the count of 2 below would
    // be read too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drive1()->isInspecting(); }));
    EXPECT_EQ(*asked, 2) << "asked once more for the drop-down that came meanwhile";
    EXPECT_EQ(*mostWaiting, 1) << "a second question while the first waited";
    // The source still returns three drives; the third is missing because the inspection left it
    // out.
    EXPECT_EQ(drive1()->count(), 2);
    EXPECT_EQ(drive1()->currentIndex(), 1);
    drive1()->showPopup();
    // Read straight after the drop-down, before a new answer is waited for, so the drive is left
    // out on the strength of the earlier one.
    EXPECT_EQ(drive1()->count(), 2) << "the answer holds for the next drop-down";
    drive1()->hidePopup();
    // Lets any question raised by the last drop-down finish before the fixture is taken down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drive1()->isInspecting(); }));
}
