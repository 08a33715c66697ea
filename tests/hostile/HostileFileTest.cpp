// Whatever lies in a folder, through the real Form1: each file gives the right
// logo or a clear message; no action blocks the event loop; a failure leaves the
// logo line and the picture as they were; no file descriptor is left open.

#include "Form1.h"
#include "LogoText.h"
#include "MessageBox.h"
#include "OpenMessages.h"
#include "RasterPictureBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Longer than this is a blocked event loop, not a slow file.
constexpr qint64 kMaxBlockedMs = 100;

int openDescriptors()
{
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
}

void closeMessages()
{
    for (QMessageBox *box : openMessages())
        delete box;
}

// Removes a tree however deep, one directory at a time: a full path may be
// longer than the system accepts.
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

struct Expected
{
    // The logo line Text1 must hold afterwards, or empty for a failure.
    std::string line;
    // For a failure: what the message must say.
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

struct HostileFiles : ::testing::Test
{
    HostileFiles()
    {
        std::string pattern = (fs::temp_directory_path() / "lumetta-hostile-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        form.show();
        // A logo to be kept by every failure; clear cells and set ones so a
        // change anywhere shows.
        write("shown.nol", withCell(logoLine('0'), 5, 5, '1') + "\r\n");
        EXPECT_TRUE(form.loadLogo(dir.string(), "shown.nol"));
        // The first message box of a run loads its style, icon and fonts:
        // Qt's cost, once, not the file's, so it is paid before any action is
        // timed.
        showMessage(&form, QStringLiteral("-"), QMessageBox::Warning);
        QApplication::processEvents();
        closeMessages();
    }
    ~HostileFiles() override
    {
        closeMessages();
        removeTree(AT_FDCWD, dir.c_str());
    }

    void write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

    // The load action of a click on `name` in `directory`, and every event it
    // leaves queued, measured as the event loop sees it.
    void click(const std::string &directory, const std::string &name, const Expected &expected)
    {
        SCOPED_TRACE("file \"" + name + "\"");
        const std::string lineBefore = form.viewer().text1();
        const QImage pictureBefore = form.picture1()->raster();
        const int descriptorsBefore = openDescriptors();

        QElapsedTimer timer;
        timer.start();
        const bool loaded = form.loadLogo(directory, name);
        QApplication::processEvents();
        EXPECT_LE(timer.elapsed(), kMaxBlockedMs) << "the event loop was blocked";

        const QList<QMessageBox *> boxes = openMessages();
        if (expected.reason.empty()) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(boxes.isEmpty());
            EXPECT_EQ(form.viewer().text1(), expected.line);
        } else {
            EXPECT_FALSE(loaded);
            ASSERT_EQ(boxes.size(), 1) << "one message for one failure";
            const QString text = boxes.front()->text();
            EXPECT_TRUE(text.contains(QString::fromStdString(expected.reason)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromStdString(name))) << text.toStdString();
            EXPECT_EQ(form.viewer().text1(), lineBefore);
            EXPECT_EQ(form.picture1()->raster(), pictureBefore);
        }
        closeMessages();
        EXPECT_EQ(openDescriptors(), descriptorsBefore) << "a file descriptor was left open";
    }

    void click(const std::string &name, const Expected &expected)
    {
        click(dir.string(), name, expected);
    }

    fs::path dir;
    Form1 form;
};

const std::string kLogo = withCell(withCell(logoLine('1'), 1, 1, '0'), 72, 14, '0');

} // namespace

TEST_F(HostileFiles, EachKindOfFileGivesItsLogoOrAClearMessage)
{
    struct Case
    {
        std::string name;
        std::function<void(HostileFiles &, const fs::path &)> make;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"x.nol", [](auto &, const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         message("non è un file normale")},
        {"z.nol", [](auto &, const fs::path &p) { fs::create_symlink("/dev/zero", p); },
         message("non è un file normale")},
        {"d.ngg", [](auto &, const fs::path &p) { fs::create_directory(p); },
         message("è una cartella")},
        {"broken.nol",
         [](auto &, const fs::path &p) { fs::create_symlink(p.string() + "-gone", p); },
         message("il file non esiste")},
        {"empty.ngg", [](auto &h, const fs::path &p) { h.write(p.filename(), ""); },
         message("il file è vuoto")},
        // 4 GiB with no CR: only the bytes the cells use are read.
        {"huge.nol",
         [](auto &h, const fs::path &p) {
             h.write(p.filename(), kLogo);
             fs::resize_file(p, std::uintmax_t{4} << 30);
         },
         logo(kLogo)},
        {"\xff\xfe\x80.nol", [](auto &h, const fs::path &p) { h.write(p.filename(), kLogo); },
         logo(kLogo)},
        {"two\nlines.ngg", [](auto &h, const fs::path &p) { h.write(p.filename(), kLogo); },
         logo(kLogo)},
        {std::string(251, 'n') + ".nol",
         [](auto &h, const fs::path &p) { h.write(p.filename(), kLogo + "\r\n"); }, logo(kLogo)},
        {"link.ngg",
         [](auto &h, const fs::path &p) {
             h.write("target", kLogo);
             fs::create_symlink("target", p);
         },
         logo(kLogo)},
    };
    for (const Case &c : cases) {
        c.make(*this, dir / c.name);
        click(c.name, c.expected);
        // Each case starts again from the same logo.
        ASSERT_TRUE(form.loadLogo(dir.string(), "shown.nol"));
    }
}

TEST_F(HostileFiles, AFileRemovedAfterItWasListedGivesAMessage)
{
    write("soon-gone.nol", kLogo);
    fs::remove(dir / "soon-gone.nol");
    click("soon-gone.nol", message("il file non esiste"));
}

TEST_F(HostileFiles, AFileThatCannotBeReadGivesAMessage)
{
    if (::geteuid() == 0) {
        // Root reads everything: run this case again as nobody, from a copy of
        // this program that nobody can reach.
        std::string pattern = (fs::temp_directory_path() / "lumetta-nobody-XXXXXX").string();
        const fs::path copyDir = ::mkdtemp(pattern.data());
        const fs::path copy = copyDir / "hostile_tests";
        fs::copy_file("/proc/self/exe", copy);
        fs::permissions(copyDir, fs::perms(0755));
        fs::permissions(copy, fs::perms(0755));

        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
             QStringLiteral("--clear-groups"), QString::fromStdString(copy.string()),
             QStringLiteral("--gtest_filter=HostileFiles.AFileThatCannotBeReadGivesAMessage")});
        const bool finished = child.waitForFinished(60000);
        const QByteArray output = child.readAll();
        fs::remove_all(copyDir);
        if (child.error() == QProcess::FailedToStart)
            GTEST_SKIP() << "setpriv is needed to run this case as an unprivileged user";
        ASSERT_TRUE(finished);
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    write("locked.nol", kLogo);
    fs::permissions(dir / "locked.nol", fs::perms::none);
    click("locked.nol", message("accesso negato"));
}

TEST_F(HostileFiles, APathLongerThanTheSystemTakesGivesAMessage)
{
    // Built one level at a time: no call takes the whole path.
    const std::string component(250, 'p');
    std::string path = dir.string();
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (path.size() <= PATH_MAX) {
        ASSERT_EQ(::mkdirat(fd, component.c_str(), 0700), 0);
        const int next = ::openat(fd, component.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
        path += "/" + component;
    }
    const int file = ::openat(fd, "deep.nol", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(::write(file, kLogo.data(), kLogo.size()), static_cast<ssize_t>(kLogo.size()));
    ::close(file);
    ::close(fd);

    click(path, "deep.nol", message("il nome è troppo lungo"));
}

TEST_F(HostileFiles, TheShownFolderRemovedOrEmptiedGivesAMessage)
{
    write("a.nol", kLogo);
    fs::remove(dir / "a.nol");
    click("a.nol", message("il file non esiste"));

    const fs::path inner = dir / "inner";
    fs::create_directory(inner);
    std::ofstream(inner / "b.ngg") << kLogo;
    fs::remove_all(inner);
    click(inner.string(), "b.ngg", message("il file non esiste"));
}
