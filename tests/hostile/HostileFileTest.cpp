// Whatever lies in a folder, clicked in the real Form1's File1: each file gives
// the right logo or a clear message; no action blocks the event loop (no FIFO
// open waits for a writer, no read goes on past what a logo needs); a failure
// leaves the logo line and the picture as they were; no file descriptor is left
// open; and afterwards the lists show what the folder holds.

#include "BytesRead.h"
#include "FifoReaderRelease.h"
#include "LogoText.h"
#include "MessageBox.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// That nothing blocks is checked by what an action does, not by how long it
// takes: a FIFO without a writer is let go after this and must not have been
// waiting, and reads are counted. The bound on the time only catches a wait
// of another kind, and leaves ample room for a loaded machine and the
// sanitizers.
constexpr qint64 kMaxBlockedMs = 5000;
// A load reads its first 1028 bytes, or a container's header and 14 rows:
// room for a buffer, none for reading on through a large file.
constexpr long long kMaxBytesRead = 64 * 1024;

int openDescriptors()
{
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

// Removes a tree however deep, one directory at a time: its full paths may be
// longer than the system takes.
void removeTree(int parent, const char *name)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    std::vector<std::string> entries;
    if (DIR *d = ::fdopendir(::dup(fd))) {
        while (const dirent *e = ::readdir(d))
            if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..")
                entries.emplace_back(e->d_name);
        ::closedir(d);
    }
    for (const std::string &entry : entries)
        removeTree(fd, entry.c_str());
    ::close(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

bool endsWithLogoExtension(const std::string &name)
{
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".nol" || extension == ".ngg";
}

// What File1 must list for a folder, found without the program's code: the
// regular files, links followed, with a logo extension, dot files left out.
std::vector<std::string> logoFilesIn(const std::string &directory)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        if (name.front() != '.' && endsWithLogoExtension(name) && entry.is_regular_file(error))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Root reads everything: a case about what cannot be read runs again as
// nobody, from a copy of this program in a folder of its own that nobody can
// reach and work in (the build tree may lie where only root may enter), and
// its run is checked here. False when setpriv cannot start it.
bool rerunAsNobody(const std::string &test)
{
    TempDirectory copyDir;
    const fs::path copy = copyDir.path() / "hostile_tests";
    fs::copy_file("/proc/self/exe", copy);
    fs::permissions(copyDir.path(), fs::perms(0755));
    fs::permissions(copy, fs::perms(0755));

    QProcess child;
    child.setWorkingDirectory(QString::fromStdString(copyDir.native()));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                 QStringLiteral("--clear-groups"), QString::fromStdString(copy.string()),
                 QString::fromStdString("--gtest_filter=" + test)});
    const bool finished = child.waitForFinished(60000);
    const QByteArray output = child.readAll();
    if (child.error() == QProcess::FailedToStart)
        return false;
    EXPECT_TRUE(finished);
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return true;
}

struct Expected
{
    // The logo line Text1 must hold afterwards; empty for a failure.
    std::string line;
    // For a failure, what the message must say.
    std::string reason;
};

Expected logo(std::string line)
{
    return {std::move(line), {}};
}
Expected message(std::string reason)
{
    return {{}, std::move(reason)};
}

const std::string kLogo = withCell(withCell(logoLine('1'), 1, 1, '0'), 72, 14, '0');

struct HostileFiles : ::testing::Test
{
    HostileFiles()
    {
        form.show();
        // A logo every failure must keep, of set and clear cells, so that a
        // change anywhere shows.
        dir.write("shown.nol", withCell(logoLine('0'), 5, 5, '1') + "\r\n");
        showFolder(dir.native());
        // The first message box of a run loads its style, icon and fonts: Qt's
        // cost, once, not the file's, so it is paid before any action is timed.
        showMessage(&form, QStringLiteral("-"), QMessageBox::Warning);
        QApplication::processEvents();
        closeMessages();
        click("shown.nol", logo(withCell(logoLine('0'), 5, 5, '1')));
    }
    ~HostileFiles() override { closeMessages(); }

    // Dir1 and File1 on directory, as opening it in Dir1 puts them; File1
    // reads it again when Dir1 is there already.
    void showFolder(const std::string &directory)
    {
        ASSERT_TRUE(::showFolder(form, directory)) << directory;
    }

    int rowOf(const std::string &name) const { return ::rowOf(form.file1(), name); }

    // Both lists on one folder that exists, File1 holding just its logo files
    // and, where a failed load left it listed, the name that is no logo file.
    void expectListsShowTheirFolder(const std::string &kept = {})
    {
        ASSERT_TRUE(waitForLists(form));
        const std::string shown = form.dir1()->path();
        EXPECT_EQ(form.file1()->path(), shown);
        ASSERT_TRUE(fs::is_directory(shown)) << shown;
        std::vector<std::string> listed;
        for (int row = 0; row < form.file1()->count(); ++row)
            listed.push_back(form.file1()->name(row));
        std::sort(listed.begin(), listed.end());
        std::vector<std::string> expected = logoFilesIn(shown);
        if (!kept.empty() && std::find(expected.begin(), expected.end(), kept) == expected.end()) {
            expected.push_back(kept);
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(listed, expected);
    }

    // One action, measured from the input event to the last event it left
    // queued, and checked as a failure or as the logo it must show.
    // Returns the message shown, if any.
    QString measured(const std::function<void()> &action, const Expected &expected,
                     const std::string &named)
    {
        const std::string lineBefore = form.viewer().text1();
        const QImage pictureBefore = form.picture1()->raster();
        const int descriptorsBefore = openDescriptors();

        const long long readBefore = bytesRead();
        EXPECT_GE(readBefore, 0) << "this system does not count what is read";
        QElapsedTimer timer;
        timer.start();
        action();
        QApplication::processEvents();
        EXPECT_LE(timer.elapsed(), kMaxBlockedMs) << "the event loop was blocked";
        EXPECT_TRUE(waitForLists(form)) << "the action never ended";
        EXPECT_LE(bytesRead() - readBefore, kMaxBytesRead) << "read on past what a logo needs";

        const QList<QMessageBox *> boxes = openMessages();
        QString text;
        if (expected.reason.empty()) {
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_EQ(form.viewer().text1(), expected.line);
        } else {
            EXPECT_EQ(boxes.size(), 1) << "one message for one failure";
            text = boxes.isEmpty() ? QString() : boxes.front()->text();
            EXPECT_TRUE(text.contains(QString::fromStdString(expected.reason)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromStdString(named))) << text.toStdString();
            EXPECT_EQ(form.viewer().text1(), lineBefore);
            EXPECT_EQ(form.picture1()->raster(), pictureBefore);
        }
        closeMessages();
        EXPECT_TRUE(waitForLists(form));
        EXPECT_EQ(openDescriptors(), descriptorsBefore) << "a file descriptor was left open";
        // A name that failed but is still there stays listed, so that the
        // keys go on from it.
        const fs::path failed = fs::path(form.dir1()->path()) / fs::path(named).filename();
        std::error_code error;
        const bool stays = !expected.reason.empty() && fs::exists(failed, error);
        expectListsShowTheirFolder(stays ? failed.filename().string() : std::string());
        return text;
    }

    // A click on name in File1.
    void click(const std::string &name, const Expected &expected)
    {
        SCOPED_TRACE("file \"" + name + "\"");
        ASSERT_GE(rowOf(name), 0) << "not listed";
        measured(clicking(name), expected, name);
    }

    std::function<void()> clicking(const std::string &name)
    {
        return [this, name] {
            FileList *list = form.file1();
            const QModelIndex index = list->model()->index(rowOf(name), 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(index).center());
        };
    }

    // A drag entering Form1 and dropped there, as a file manager sends it.
    void drop(const QByteArray &uriList)
    {
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), uriList);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        if (!enter.isAccepted())
            return;
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &dropped);
    }

    TempDirectory dir;
    Form1 form;
};

} // namespace

TEST_F(HostileFiles, FilesWithOddNamesOrSizesShowTheirLogo)
{
    const std::vector<std::string> names = {
        "\xff\xfe\x80.nol",             // not UTF-8
        "two\nlines.ngg",               // a newline
        std::string(251, 'n') + ".NOL", // 255 bytes, the longest name there is
        "huge.nol",                     // 4 GiB, no CR: only what the cells use is read
        "link.ngg",                     // a link to a logo
    };
    for (const std::string &name : names)
        if (name != "link.ngg")
            dir.write(name, kLogo);
    fs::resize_file(dir.path() / "huge.nol", std::uintmax_t{4} << 30);
    fs::create_symlink("huge.nol", dir.path() / "link.ngg");
    showFolder(dir.native());
    for (const std::string &name : names) {
        click(name, logo(kLogo));
        // Each case starts again from another logo.
        click("shown.nol", logo(withCell(logoLine('0'), 5, 5, '1')));
    }
}

TEST_F(HostileFiles, WhatIsNotAFileIsNotListedAndGivesAMessageWhenItTakesAListedName)
{
    struct Case
    {
        std::string name;
        std::function<void(const fs::path &)> make;
        std::string reason;
        // Still there, so still listed until the folder is listed again.
        bool stays;
        // Opening some devices acts on them: what is no regular file must
        // not be opened at all, which is watched where the node is the
        // test's own.
        bool watched = false;
    };
    const fs::path fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<Case> cases = {
        {"x.nol", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "non è un file normale", true, true},
        {"z.nol", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); },
         "non è un file normale", true},
        {"f.nol", [&](const fs::path &p) { fs::create_symlink(fifo, p); }, "non è un file normale",
         true, true},
        // Made only where the system lets the test make one.
        {"c.ngg", [](const fs::path &p) { ::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 3)); },
         "non è un file normale", true, true},
        {"d.ngg", [](const fs::path &p) { fs::create_directory(p); }, "è una cartella", true},
        {"broken.nol", [](const fs::path &p) { fs::create_symlink(p.string() + "-gone", p); },
         "il file non esiste", false},
        {"removed.nol", [](const fs::path &) {}, "il file non esiste", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir.path() / c.name;
        // Listed as a logo file, then turned into something else before the click.
        dir.write(c.name, kLogo);
        showFolder(dir.native());
        fs::remove(path);
        c.make(path);
        std::error_code error;
        if (c.stays && !fs::exists(fs::symlink_status(path, error))) {
            std::cout << c.name << ": skipped, it cannot be made here\n";
            continue;
        }
        std::optional<FifoReaderRelease> release;
        if (fs::is_fifo(path))
            release.emplace(path, std::chrono::milliseconds(kMaxBlockedMs));
        // Any open of what the name leads to, even one that reads nothing.
        const int opens = c.watched ? ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC) : -1;
        if (c.watched) {
            ASSERT_GE(::inotify_add_watch(opens, path.c_str(), IN_OPEN), 0);
        }
        const int row = rowOf(c.name);
        click(c.name, message(c.reason));
        if (release) {
            EXPECT_FALSE(release->readerWaited()) << "opening the FIFO waited for a writer";
        }
        if (c.watched) {
            alignas(inotify_event) char events[4096];
            EXPECT_LE(::read(opens, events, sizeof events), 0) << "it was opened";
            ::close(opens);
        }
        EXPECT_EQ(rowOf(c.name), c.stays ? row : -1);

        // Found so when the folder is listed.
        showFolder(dir.native());
        EXPECT_EQ(rowOf(c.name), -1);
        expectListsShowTheirFolder();
    }
}

TEST_F(HostileFiles, APathFromOutsideIsTheOneTheSystemResolvesAndAWideLogoIsReadWhole)
{
    // top/link/.. is top/real to the system, top by its names.
    const fs::path top = dir.makeDirectory("top");
    dir.makeDirectory("top/real/sub");
    fs::create_symlink("real/sub", top / "link");
    const std::string inReal = withCell(logoLine('0'), 2, 2, '1');
    dir.write("top/real/x.nol", inReal);
    dir.write("top/x.nol", withCell(logoLine('0'), 3, 3, '1'));
    // 300 cells wide, two bytes of width: 44 in the first. Only the first 72
    // cells of a row are drawn; the others are no cells at all.
    std::string wide("NGG\0\1\0"
                     "\x2C\x01\x0E\0",
                     10);
    wide.resize(16, '\0');
    std::string shownWide = "NGG        ";
    for (int row = 1; row <= 14; ++row) {
        const char value = row % 2 == 1 ? '1' : '0';
        wide += std::string(72, value) + std::string(228, 'x');
        shownWide += std::string(72, value);
    }
    dir.write("top/real/wide.ngg", wide);
    const std::string real = (top / "real").string();

    struct Case
    {
        std::string what;
        std::function<void()> action;
        Expected expected;
        std::string named;
        // Where the lists are afterwards.
        std::string folder;
    };
    // In this order: each case starts where the one before left the lists
    // and the picture.
    const std::vector<Case> cases = {
        {"a command line through a link and \"..\"",
         [&] { form.openPath((top / "link/../x.nol").string()); }, logo(inReal), "x.nol", real},
        {"a folder through a link and \"..\"", [&] { form.openPath((top / "link/..").string()); },
         logo(inReal), "real", real},
        {"a command line through a folder that is not there",
         [&] { form.openPath((top / "gone/../x.nol").string()); }, message("il file non esiste"),
         "gone/../x.nol", real},
        {"a drop through a link and \"..\"",
         [&] { drop("file://" + QByteArray::fromStdString(top.string()) + "/link/../x.nol\r\n"); },
         logo(inReal), "x.nol", real},
        {"a drop whose escapes hold a separator",
         [&] { drop("file://" + QByteArray::fromStdString(real) + "/sub/..%2F..%2Fx.nol\r\n"); },
         logo(inReal), "x.nol", real},
        {"a container 300 cells wide", clicking("wide.ngg"), logo(shownWide), "wide.ngg", real},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        measured(c.action, c.expected, c.named);
        EXPECT_EQ(form.dir1()->path(), c.folder);
    }
}

TEST_F(HostileFiles, AnEmptyFileGivesAMessage)
{
    dir.write("empty.ngg", "");
    showFolder(dir.native());
    click("empty.ngg", message("il file è vuoto"));
}

TEST_F(HostileFiles, AFileThatCannotBeReadGivesAMessage)
{
    if (::geteuid() == 0) {
        if (!rerunAsNobody("HostileFiles.AFileThatCannotBeReadGivesAMessage"))
            GTEST_SKIP() << "setpriv is needed to run this case as an unprivileged user";
        return;
    }
    dir.write("locked.nol", kLogo);
    fs::permissions(dir.path() / "locked.nol", fs::perms::none);
    showFolder(dir.native());
    click("locked.nol", message("accesso negato"));
    EXPECT_GE(rowOf("locked.nol"), 0) << "it is still there";
}

TEST_F(HostileFiles, AClickWhenTheSystemGivesNoThreadGivesAMessageAndReadsNothing)
{
    // Root is never refused a thread.
    if (::geteuid() == 0) {
        if (!rerunAsNobody(
                "HostileFiles.AClickWhenTheSystemGivesNoThreadGivesAMessageAndReadsNothing"))
            GTEST_SKIP() << "setpriv is needed to run this case as an unprivileged user";
        return;
    }
    dir.write("a.nol", kLogo);
    showFolder(dir.native());
    rlimit tasks = {};
    ASSERT_EQ(::getrlimit(RLIMIT_NPROC, &tasks), 0);
    const rlimit unlimited = tasks;
    // This user's tasks, this process's own among them, are already as many.
    tasks.rlim_cur = 1;
    ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &tasks), 0) << std::strerror(errno);
    click("a.nol", message("il sistema non può avviare un'altra lettura"));
    ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &unlimited), 0) << std::strerror(errno);
    EXPECT_GE(rowOf("a.nol"), 0) << "it is still there";
}

TEST(HostileStart, AStartFolderThatCannotBeReadIsReportedAndTheListsShowItsParent)
{
    if (::geteuid() == 0) {
        if (!rerunAsNobody("HostileStart.*"))
            GTEST_SKIP() << "setpriv is needed to run this case as an unprivileged user";
        return;
    }
    TempDirectory dir;
    dir.write("a.nol", kLogo);
    // It can be entered, not read.
    const fs::path locked = dir.makeDirectory("locked");
    fs::permissions(locked, fs::perms::owner_exec);
    const fs::path before = fs::current_path();
    fs::current_path(locked);
    auto form = std::make_unique<Form1>();
    fs::current_path(before);
    form->show();
    ASSERT_TRUE(waitForLists(*form));

    const QList<QMessageBox *> boxes = openMessages();
    ASSERT_EQ(boxes.size(), 1);
    const QString text = boxes.front()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Impossibile aprire la cartella")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(locked.string()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("accesso negato"))) << text.toStdString();
    EXPECT_EQ(form->dir1()->path(), dir.native());
    EXPECT_EQ(form->file1()->path(), dir.native());
    EXPECT_EQ(shownFiles(form->file1()), QStringList{"a.nol"});
    closeMessages();
    form.reset();
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(HostileFiles, APathLongerThanTheSystemTakesGivesAMessage)
{
    // Built one level at a time: no call takes the whole path. The last level
    // is the first whose path is too long.
    const std::string component(250, 'p');
    std::string path = dir.native();
    std::string parent;
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (path.size() <= PATH_MAX) {
        ASSERT_EQ(::mkdirat(fd, component.c_str(), 0700), 0);
        const int next = ::openat(fd, component.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        parent = path;
        path += "/" + component;
    }
    const int file = ::openat(fd, "deep.nol", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::write(file, kLogo.data(), kLogo.size()), static_cast<ssize_t>(kLogo.size()));
    ::close(file);
    ::close(fd);

    // Opening the last level in Dir1 cannot work: the lists stay on its parent.
    showFolder(parent);
    DirectoryList *dirList = form.dir1();
    QModelIndex deeper;
    for (int row = 0; row < dirList->model()->rowCount() && !deeper.isValid(); ++row)
        if (dirList->entryPath(dirList->model()->index(row, 0)) == path)
            deeper = dirList->model()->index(row, 0);
    ASSERT_TRUE(deeper.isValid()) << "the last level is not listed in Dir1";
    // Chosen with the arrow keys and opened with Enter: the entry may lie out of
    // sight, indented that deep.
    dirList->setCurrentIndex(deeper);
    measured([&] { QTest::keyClick(dirList, Qt::Key_Return); }, message("il nome è troppo lungo"),
             component);
    EXPECT_EQ(form.dir1()->path(), parent);

    // And the load action on that path says so too.
    const QString shown = measured([&] { form.loadLogo(path, "deep.nol"); },
                                   message("il nome è troppo lungo"), "deep.nol");
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Impossibile leggere il logo")))
        << shown.toStdString();
    EXPECT_LT(shown.size(), 1000) << "a path that long is shortened to be read";
    removeTree(AT_FDCWD, (dir.path() / component).c_str());
}

TEST_F(HostileFiles, TheShownFolderEmptiedOrRemovedGivesAMessageAndTheListsFollow)
{
    dir.write("a.nol", kLogo);
    showFolder(dir.native());
    fs::remove(dir.path() / "a.nol");
    click("a.nol", message("il file non esiste"));
    EXPECT_EQ(form.file1()->count(), 1) << "only shown.nol is left";

    const fs::path inner = dir.makeDirectory("inner");
    dir.write("inner/b.ngg", kLogo);
    showFolder(inner.string());
    fs::remove_all(inner);
    click("b.ngg", message("il file non esiste"));
    EXPECT_EQ(form.dir1()->path(), dir.native()) << "the lists move to the folder above";
}
