// A thumbnailer stopped at any moment of its work (a file manager gives up on
// a slow thumbnail, a user presses Ctrl-C, a session ends) leaves either no
// picture or a whole one, and never a file of its own beside it.

#include "DecodedPng.h"
#include "LogoText.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The largest picture: its run is long enough to be stopped inside.
constexpr const char *kLargest = "16384";
constexpr int kRuns = 24;
constexpr int kNotStarted = 125;

// The sanitizers' runtime reads /proc to start: built with them, the
// thumbnailer cannot run without it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMETTA_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(LUMETTA_SANITIZED)
constexpr bool kRunsWithoutProc = false;
#else
constexpr bool kRunsWithoutProc = true;
#endif

// Starts the thumbnailer, without /proc where hideProc (in a mount namespace
// of its own: then no unnamed file can be linked, and the named temporary
// is what a kill must not leave).
pid_t start(const std::string &logo, const std::string &png, bool hideProc)
{
    std::vector<std::string> words{LUMETTA_THUMBNAILER, "-s", kLargest, logo, png};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (hideProc && (::unshare(CLONE_NEWNS) != 0 ||
                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                     ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0))
        ::_exit(kNotStarted);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(kNotStarted);
}

int waitFor(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

} // namespace

TEST(ThumbnailKill, AStoppedRunLeavesNoFileOfItsOwnAndNoHalfPicture)
{
    const struct
    {
        const char *what;
        bool hideProc;
        // An earlier picture that a stopped run must leave as it was.
        bool earlier;
    } cases[] = {
        {"a new picture", false, false},
        {"a picture replaced", false, true},
        {"a new picture, no /proc", true, false},
        {"a picture replaced, no /proc", true, true},
    };
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hideProc && !kRunsWithoutProc) {
            std::cout << c.what << ": skipped, a sanitizer's runtime needs /proc\n";
            continue;
        }
        TempDirectory dir;
        const std::string logo = dir.write("logo.nol", withCell(logoLine('0'), 9, 9, '1')).string();
        const fs::path output = dir.makeDirectory("output");
        const std::string png = (output / "out.png").string();
        const std::string earlier = "an earlier picture";

        // How long a whole run takes here.
        const auto begun = std::chrono::steady_clock::now();
        const int whole = waitFor(start(logo, png, c.hideProc));
        const auto length = std::chrono::steady_clock::now() - begun;
        if (c.hideProc && WIFEXITED(whole) && WEXITSTATUS(whole) == kNotStarted) {
            std::cout << c.what << ": skipped, no mount namespace can be made here\n";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0);

        int stopped = 0;
        for (int run = 0; run < kRuns; ++run) {
            fs::remove(png);
            if (c.earlier)
                dir.write("output/out.png", earlier);
            const pid_t pid = start(logo, png, c.hideProc);
            std::this_thread::sleep_for(length * run / kRuns);
            const int signal = signals[run % 3];
            ::kill(pid, signal);
            const int status = waitFor(pid);
            stopped += WIFSIGNALED(status) && WTERMSIG(status) == signal;

            for (const fs::directory_entry &entry : fs::directory_iterator(output)) {
                if (entry.path().filename() == "out.png")
                    continue;
                ADD_FAILURE() << entry.path().filename() << " left behind at run " << run;
                fs::remove(entry.path());
            }
            if (fs::exists(png) && DecodedPng::of(png, false).ok) {
                EXPECT_TRUE(DecodedPng::of(png).ok) << "half a picture at run " << run;
            } else {
                EXPECT_EQ(fs::exists(png) ? ThumbnailerRun::contents(png) : std::string(),
                          c.earlier ? earlier : std::string())
                    << "run " << run;
            }
        }
        // Else the runs ended before the signal and tried nothing.
        EXPECT_GE(stopped, kRuns / 2);
    }
}
