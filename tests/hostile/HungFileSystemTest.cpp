// File systems that hang, mounted by the test in a mount namespace of its own,
// under the real Form1: while a read or a listing waits, the window keeps
// answering and shows that it waits, and what it waited for is shown when it
// comes, unless something newer came first; a hundred clicks on a hung file
// hold no more than a few threads, and other mounts go on; closing the
// window ends the program whatever still waits; a hung drive holds up
// neither the start nor the drive list; and a folder shown in the lists does
// not keep its mount busy.

#include "DriveList.h"
#include "GatedFileSystem.h"
#include "LogoText.h"
#include "PrivateMounts.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Operation = GatedFileSystem::Operation;
using lumetta::rgb;

namespace {

// Far longer than any turn of a loop that answers, far shorter than a wait on
// a hung file system.
constexpr qint64 kAnsweringMs = 2000;
constexpr int kWaitMs = 20000;

const std::string kLogoA = withCell(logoLine('0'), 1, 1, '1');
const std::string kLogoB = withCell(logoLine('0'), 2, 1, '1');
const std::string kLogoC = withCell(logoLine('0'), 3, 1, '1');

// The threads waiting on one mount that the window may hold at most.
constexpr int kThreadsPerMount = 4;

// The process's threads but the file system's own, which start and end as
// its library sees fit.
int windowThreadCount()
{
    int count = 0;
    for (const fs::directory_entry &task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name != GatedFileSystem::kThreadName;
    }
    return count;
}

// A timer on the event loop and the longest it went without firing: a window
// that answers keeps it firing.
class LoopProbe
{
public:
    LoopProbe()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        clock.start();
        timer.start();
    }
    qint64 longestGapMs()
    {
        tick();
        return longest;
    }

private:
    void tick()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

// Why mounting cannot be tried here; empty when it can.
std::string whyNoMounts()
{
    if (!privateMountsProblem().empty())
        return privateMountsProblem();
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return std::string("no /dev/fuse to mount a FUSE file system with: ") +
               std::strerror(errno);
    return {};
}

struct HungFileSystem : ::testing::Test
{
    void SetUp() override
    {
        if (const std::string why = whyNoMounts(); !why.empty())
            GTEST_SKIP() << why;
        mountPoint = dir.makeDirectory("mnt").string();
        files = std::make_unique<GatedFileSystem>(mountPoint);
        if (!files->ok())
            GTEST_SKIP() << files->problem();
    }
    void TearDown() override { closeMessages(); }

    std::string at(const std::string &relative) const { return mountPoint + "/" + relative; }

    // Form1, started elsewhere, with its lists on folder.
    void showForm(const std::string &folder)
    {
        form = std::make_unique<Form1>();
        form->show();
        ASSERT_TRUE(waitForLists(*form));
        form->dir1()->setPath(folder);
        ASSERT_TRUE(waitForLists(*form));
        ASSERT_EQ(form->file1()->path(), folder);
    }

    void clickFile(const std::string &name)
    {
        FileList *list = form->file1();
        for (int row = 0; row < list->count(); ++row) {
            if (list->name(row) != name)
                continue;
            const QModelIndex index = list->model()->index(row, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(index).center());
            return;
        }
        ADD_FAILURE() << name << " is not listed";
    }

    void doubleClickFolder(const std::string &path)
    {
        DirectoryList *list = form->dir1();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (list->entryPath(index) == path) {
                doubleClick(list->viewport(), list->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << path << " is not listed in Dir1";
    }

    bool waitUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(condition, kWaitMs);
    }

    TempDirectory dir;
    std::string mountPoint;
    std::unique_ptr<GatedFileSystem> files;
    std::unique_ptr<Form1> form;
};

bool isWaitCursor(const QWidget *widget)
{
    return widget->cursor().shape() == Qt::WaitCursor;
}

} // namespace

TEST_F(HungFileSystem,
       AReadThatHangsLeavesTheWindowAnsweringAndItsLogoComesInTheColoursSetMeanwhile)
{
    files->addFile("slow.nol", kLogoA + "\r\n");
    showForm(mountPoint);
    files->close(Operation::Reading, "slow.nol");

    LoopProbe probe;
    clickFile("slow.nol");
    ASSERT_TRUE(waitUntil([&] { return files->waiting(Operation::Reading, "slow.nol") == 1; }));
    QTest::qWait(100);
    EXPECT_LT(probe.longestGapMs(), kAnsweringMs) << "the window stopped answering";
    EXPECT_TRUE(form->isBusy());
    EXPECT_TRUE(isWaitCursor(form->picture1()));
    EXPECT_TRUE(isWaitCursor(form->file1()->viewport()));
    EXPECT_EQ(form->viewer().text1(), "Text1");

    // Chosen while the file is read: the logo comes in them.
    form->findChild<QAction *>(QStringLiteral("mnu_XL"))->trigger();
    form->findChild<QAction *>(QStringLiteral("Cred"))->trigger();
    files->open(Operation::Reading, "slow.nol");
    ASSERT_TRUE(waitForLists(*form));

    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_EQ(form->viewer().text1(), kLogoA);
    EXPECT_EQ(form->viewer().zoomOfLastDraw(), 4);
    EXPECT_EQ(shownCell(*form, 1, 1), qtColour(rgb(255, 0, 0)));
    EXPECT_EQ(shownCell(*form, 2, 1), qtColour(rgb(0, 255, 0)));
    EXPECT_FALSE(isWaitCursor(form->picture1()));
    EXPECT_FALSE(isWaitCursor(form->file1()->viewport()));
}

TEST_F(HungFileSystem, ANewerClickWinsOverAnOlderOneStillWaitingItsPictureAndItsMessageDropped)
{
    files->addFile("older-logo.nol", kLogoA);
    files->addFile("older-empty.nol", "");
    files->addFile("newer.ngg", kLogoB);
    showForm(mountPoint);

    for (const std::string older : {"older-logo.nol", "older-empty.nol"}) {
        SCOPED_TRACE(older);
        files->close(Operation::Reading, older);
        clickFile(older);
        ASSERT_TRUE(waitUntil([&] { return files->waiting(Operation::Reading, older) == 1; }));
        clickFile("newer.ngg");
        ASSERT_TRUE(waitForLists(*form));
        ASSERT_EQ(form->viewer().text1(), kLogoB);
        const QImage newer = form->picture1()->raster();

        files->open(Operation::Reading, older);
        ASSERT_TRUE(waitUntil([&] { return files->passed(Operation::Reading, older) >= 1; }));
        // Time for the older result to arrive, were it heard.
        QTest::qWait(300);
        EXPECT_EQ(form->viewer().text1(), kLogoB);
        EXPECT_EQ(form->picture1()->raster(), newer);
        EXPECT_TRUE(openMessages().isEmpty());
    }
}

TEST_F(HungFileSystem, AHundredClicksOnAHungFileHoldAFewThreadsAndOtherMountsGoOnMeanwhile)
{
    files->addFile("slow.nol", kLogoA);
    files->addFile("last.nol", kLogoC);
    const std::string key = dir.makeDirectory("key").string();
    ASSERT_EQ(::mount("lumetta-key", key.c_str(), "tmpfs", 0, "size=1m"), 0)
        << std::strerror(errno);
    const std::unique_ptr<const std::string, void (*)(const std::string *)> unmount(
        &key, [](const std::string *p) { ::umount2(p->c_str(), MNT_DETACH); });
    std::ofstream(fs::path(key) / "b.nol") << kLogoB;
    showForm(mountPoint);
    files->close(Operation::Reading, "slow.nol");
    const int before = windowThreadCount();

    LoopProbe probe;
    for (int click = 0; click < 100; ++click)
        clickFile("slow.nol");
    ASSERT_TRUE(waitUntil(
        [&] { return files->waiting(Operation::Reading, "slow.nol") >= kThreadsPerMount; }));
    QTest::qWait(200);
    EXPECT_EQ(files->waiting(Operation::Reading, "slow.nol"), kThreadsPerMount);
    EXPECT_LE(windowThreadCount() - before, kThreadsPerMount);
    EXPECT_LT(probe.longestGapMs(), kAnsweringMs) << "the window stopped answering";

    // Another mount reads at once, however full the hung one is.
    form->loadLogo(key, "b.nol");
    ASSERT_TRUE(waitUntil([&] { return form->viewer().text1() == kLogoB; }));
    EXPECT_EQ(shownCell(*form, 2, 1), qtColour(rgb(0, 0, 0)));

    // The hung mount's newest request waits for a thread there, and only it.
    clickFile("slow.nol");
    clickFile("last.nol");
    QTest::qWait(200);
    EXPECT_EQ(files->passed(Operation::Reading, "last.nol"), 0);
    EXPECT_EQ(form->viewer().text1(), kLogoB);
    EXPECT_TRUE(form->isBusy());

    files->open(Operation::Reading, "slow.nol");
    ASSERT_TRUE(waitUntil([&] { return !form->isBusy(); }));
    EXPECT_EQ(form->viewer().text1(), kLogoC);
    EXPECT_EQ(shownCell(*form, 3, 1), qtColour(rgb(0, 0, 0)));
    EXPECT_TRUE(openMessages().isEmpty());
    // The window's threads end, and with them every read they held has
    // passed the gate; the older reads may still be waking when the newest
    // logo is shown.
    EXPECT_TRUE(waitUntil([&] { return windowThreadCount() <= before; }))
        << windowThreadCount() << " threads of the window, " << before << " before the clicks";
    EXPECT_EQ(files->passed(Operation::Reading, "slow.nol"), kThreadsPerMount);
    EXPECT_EQ(files->passed(Operation::Reading, "last.nol"), 1);
}

TEST_F(HungFileSystem, AListingThatHangsLeavesTheWindowAnsweringAndTheListsFillWhenItComes)
{
    files->addDirectory("slow");
    files->addDirectory("slow/inner");
    files->addFile("slow/a.nol", kLogoA);
    files->addFile("slow/notes.txt", "x");
    showForm(mountPoint);
    files->close(Operation::Listing, "slow");

    LoopProbe probe;
    doubleClickFolder(at("slow"));
    // Dir1's read waits at the gate, File1's (each on a thread of its own)
    // at the gate too or behind it in the kernel.
    ASSERT_TRUE(waitUntil([&] {
        return files->waiting(Operation::Listing, "slow") >= 1 &&
               form->file1()->path() == at("slow");
    }));
    QTest::qWait(100);
    EXPECT_LT(probe.longestGapMs(), kAnsweringMs) << "the window stopped answering";
    EXPECT_EQ(form->dir1()->path(), at("slow")) << "it opened; only its listing waits";
    EXPECT_EQ(form->file1()->path(), at("slow"));
    EXPECT_TRUE(isWaitCursor(form->dir1()->viewport()));
    EXPECT_TRUE(isWaitCursor(form->file1()->viewport()));

    files->open(Operation::Listing, "slow");
    ASSERT_TRUE(waitForLists(*form));
    EXPECT_EQ(form->dir1()->entryPath(
                  form->dir1()->model()->index(form->dir1()->pathIndex().row() + 1, 0)),
              at("slow/inner"));
    EXPECT_EQ(shownFiles(form->file1()), QStringList{"a.nol"});
    EXPECT_FALSE(isWaitCursor(form->dir1()->viewport()));
    EXPECT_FALSE(isWaitCursor(form->file1()->viewport()));
    EXPECT_TRUE(openMessages().isEmpty());
}

TEST_F(HungFileSystem, AFolderOpenedLaterWinsOverOneStillBeingListed)
{
    files->addDirectory("slow");
    files->addFile("slow/a.nol", kLogoA);
    files->addFile("top.nol", kLogoB);
    showForm(mountPoint);
    files->close(Operation::Listing, "slow");

    doubleClickFolder(at("slow"));
    ASSERT_TRUE(waitUntil([&] {
        return files->waiting(Operation::Listing, "slow") >= 1 &&
               form->file1()->path() == at("slow");
    }));
    // Back up by the ancestor's entry while slow's listing still waits.
    doubleClickFolder(mountPoint);
    ASSERT_TRUE(waitForLists(*form));
    ASSERT_EQ(form->dir1()->path(), mountPoint);
    ASSERT_EQ(shownFiles(form->file1()), QStringList{"top.nol"});

    files->open(Operation::Listing, "slow");
    ASSERT_TRUE(waitUntil([&] { return files->passed(Operation::Listing, "slow") == 2; }));
    QTest::qWait(300);
    EXPECT_EQ(form->dir1()->path(), mountPoint);
    EXPECT_EQ(form->file1()->path(), mountPoint);
    EXPECT_EQ(shownFiles(form->file1()), QStringList{"top.nol"});
    EXPECT_FALSE(form->isBusy());
}

TEST_F(HungFileSystem, AHungDriveHoldsUpNeitherTheStartNorTheDriveList)
{
    // A single file bound over another, as containers bind /etc/hosts: the
    // drive list leaves it out once it has asked it, and asking it hangs.
    files->addFile("bound", "127.0.0.1 localhost\n");
    const std::string hosts = dir.write("hosts", "-").string();
    ASSERT_EQ(::mount(at("bound").c_str(), hosts.c_str(), nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    // Gone before the file system: the bind holds its connection.
    const std::unique_ptr<const std::string, void (*)(const std::string *)> unbind(
        &hosts, [](const std::string *p) { ::umount2(p->c_str(), MNT_DETACH); });
    files->close(Operation::Attributes, "bound");
    const auto listed = [&](const std::string &root) {
        const std::vector<lumetta::Drive> &drives = form->drive1()->drives();
        return std::any_of(drives.begin(), drives.end(),
                           [&](const lumetta::Drive &d) { return d.root == root; });
    };

    form = std::make_unique<Form1>();
    EXPECT_EQ(files->passed(Operation::Attributes, "bound"), 0) << "a drive was asked at start";
    EXPECT_TRUE(listed(hosts)) << "listed from the mount table alone";
    EXPECT_TRUE(listed(mountPoint));

    LoopProbe probe;
    form->show();
    ASSERT_TRUE(waitUntil([&] { return files->waiting(Operation::Attributes, "bound") == 1; }))
        << "the drives are asked once the window is shown";
    EXPECT_TRUE(form->drive1()->isInspecting());
    // Dropping the list down reads the mount table again and waits for nothing.
    form->drive1()->showPopup();
    QTest::qWait(100);
    EXPECT_LT(probe.longestGapMs(), kAnsweringMs) << "the window stopped answering";
    EXPECT_TRUE(listed(hosts));
    EXPECT_EQ(files->waiting(Operation::Attributes, "bound"), 1) << "one question at a time";
    form->drive1()->hidePopup();

    files->open(Operation::Attributes, "bound");
    ASSERT_TRUE(waitUntil([&] { return !form->drive1()->isInspecting(); }));
    EXPECT_FALSE(listed(hosts)) << "a single file is no drive";
    EXPECT_TRUE(listed(mountPoint));
}

TEST(HungFileSystemExit, ClosingTheWindowWhileAReadHangsEndsTheProgramAtOnce)
{
    if (const char *hanging = std::getenv("LUMETTA_TEST_HANGING_FILE")) {
        // The program's side: a load whose read hangs, then the window closed
        // when the test says, and the end of main() as the program has it.
        const fs::path file(hanging);
        Form1 window;
        window.show();
        window.loadLogo(file.parent_path().string(), file.filename().string());
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                pollfd input{0, POLLIN, 0};
                return ::poll(&input, 1, 0) == 1;
            },
            kWaitMs));
        window.close();
        return;
    }
    if (const std::string why = whyNoMounts(); !why.empty())
        GTEST_SKIP() << why;
    TempDirectory dir;
    const std::string mountPoint = dir.makeDirectory("mnt").string();
    GatedFileSystem files(mountPoint);
    if (!files.ok())
        GTEST_SKIP() << files.problem();
    files.addFile("hang.nol", kLogoA);
    files.close(Operation::Reading, "hang.nol");

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMETTA_TEST_HANGING_FILE"),
               QString::fromStdString(mountPoint + "/hang.nol"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral("/proc/self/exe"),
                  {QStringLiteral("--gtest_filter=HungFileSystemExit.*")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.waiting(Operation::Reading, "hang.nol") == 1; },
                                kWaitMs))
        << program.readAll().toStdString();

    program.write("close\n");
    const bool ended = program.waitForFinished(10000);
    const std::string output = program.readAll().toStdString();
    EXPECT_TRUE(ended) << "the program waited for its hung read:\n" << output;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(program.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    if (!ended)
        program.kill();
    files.open(Operation::Reading, "hang.nol");
    program.waitForFinished();
}

TEST(MountedFolder, ShownInTheListsItStillUnmountsWithoutForce)
{
    if (!privateMountsProblem().empty())
        GTEST_SKIP() << privateMountsProblem();
    TempDirectory dir;
    const std::string key = dir.makeDirectory("key").string();
    ASSERT_EQ(::mount("lumetta-key", key.c_str(), "tmpfs", 0, "size=1m"), 0)
        << std::strerror(errno);
    fs::create_directory(fs::path(key) / "DCIM");
    std::ofstream(fs::path(key) / "a.nol") << kLogoA;
    {
        Form1 form;
        form.show();
        ASSERT_TRUE(waitForLists(form));
        form.dir1()->setPath(key);
        ASSERT_TRUE(waitForLists(form));
        ASSERT_EQ(form.file1()->path(), key);
        ASSERT_EQ(shownFiles(form.file1()), QStringList{"a.nol"});
        ASSERT_TRUE(loadAndWait(form, key, "a.nol"));

        // As a user takes the key out: no lazy unmount.
        EXPECT_EQ(::umount2(key.c_str(), 0), 0) << "the mount is busy: " << std::strerror(errno);
    }
    ::umount2(key.c_str(), MNT_DETACH);
}
