// OUTPUT appears whole or not at all, and never over a file that came there
// while it was written, unless --force: with a file without a name linked
// into place, and where there is no /proc to link it through, with a named
// one renamed without replacing; nothing of it is left when the write fails
// or the command is stopped.

#include "OutputFile.h"

#include "ConvertTesting.h"
#include "Drawing.h"
#include "PictureFiles.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kNoNamespace = 125;

// The sanitizers' runtime reads /proc when a program starts.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMETTA_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(LUMETTA_SANITIZED)
constexpr bool kStartsWithoutProc = false;
#else
constexpr bool kStartsWithoutProc = true;
#endif

// In a mount namespace of its own, /proc hidden: no unnamed file can be
// linked there.
bool hideProc()
{
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

struct Outcome
{
    std::optional<std::string> refusal;
    std::string target;
    // Other names in the folder once it is over, and while it was written.
    std::set<std::string> left;
    bool namedMeanwhile = false;
};

std::set<std::string> namesIn(const fs::path &folder, const std::string &but)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        if (entry.path().filename() != but)
            names.insert(entry.path().filename().string());
    return names;
}

// A file comes at the target while ours is written.
Outcome writeWhileAnotherComes(const fs::path &folder, bool force)
{
    const fs::path target = folder / "out.nol";
    Outcome outcome;
    outcome.refusal = lumetta::writeOutput(target.string(), force, [&](std::FILE *file, int &) {
        std::ofstream(target) << "theirs";
        outcome.namedMeanwhile = !namesIn(folder, "out.nol").empty();
        return std::fputs("ours", file) >= 0;
    });
    outcome.target = ProgramRun::contents(target);
    outcome.left = namesIn(folder, "out.nol");
    return outcome;
}

} // namespace

TEST(OutputFile, AFileThatComesDuringTheWriteIsKeptUnlessForced)
{
    const struct
    {
        const char *what;
        bool hideProc;
    } ways[] = {{"linked without a name", false}, {"renamed from a name, no /proc", true}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        for (const bool force : {false, true}) {
            SCOPED_TRACE(force ? "--force" : "no --force");
            TempDirectory dir;
            if (!way.hideProc) {
                const Outcome outcome = writeWhileAnotherComes(dir.path(), force);
                EXPECT_EQ(outcome.refusal, force ? std::nullopt
                                                 : std::optional<std::string>(
                                                       "esiste già (--force lo sostituisce)"));
                EXPECT_EQ(outcome.target, force ? "ours" : "theirs");
                EXPECT_EQ(outcome.left, std::set<std::string>{});
                EXPECT_FALSE(outcome.namedMeanwhile);
                continue;
            }
            // The child's outcome in its exit status: 0 as expected.
            const pid_t child = ::fork();
            if (child == 0) {
                if (!hideProc())
                    ::_exit(kNoNamespace);
                const Outcome outcome = writeWhileAnotherComes(dir.path(), force);
                const bool expected = outcome.refusal.has_value() == !force &&
                                      outcome.target == (force ? "ours" : "theirs") &&
                                      outcome.left.empty() && outcome.namedMeanwhile;
                ::_exit(expected ? 0 : 1);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            if (WEXITSTATUS(status) == kNoNamespace) {
                std::cout << way.what << ": skipped, no mount namespace can be made here\n";
                break;
            }
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }
}

TEST(OutputFile, AWriteThatFailsLeavesNothing)
{
    TempDirectory dir;
    const fs::path target = dir.path() / "out.gif";
    const auto refusal =
        lumetta::writeOutput(target.string(), false, [](std::FILE *file, int &error) {
            std::fputs("half", file);
            error = ENOSPC;
            return false;
        });
    EXPECT_EQ(refusal, std::optional<std::string>("il disco è pieno"));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(OutputFile, TheCommandStoppedDuringItsWriteLeavesNothingOfItsOwn)
{
    if (!kStartsWithoutProc)
        GTEST_SKIP() << "a sanitizer's runtime needs /proc to start the command";
    TempDirectory dir;
    // Large enough that its GIF takes a while: 4000 x 2000 cells.
    const Drawing large = Drawing::random(4000, 2000, 5);
    const std::string input = dir.write("large.otb", otbTwoByteSides(large)).string();
    const fs::path folder = dir.makeDirectory("out");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (!hideProc())
                ::_exit(kNoNamespace);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 2);
            const std::string output = (folder / "large.gif").string();
            ::execl(LUMETTA_CONVERT_PROGRAM, LUMETTA_CONVERT_PROGRAM, input.c_str(), output.c_str(),
                    static_cast<char *>(nullptr));
            ::_exit(kNoNamespace);
        }
        // The named file beside the output is made: the write has begun.
        alignas(inotify_event) char event[sizeof(inotify_event) + 256];
        const ssize_t got = ::read(watch, event, sizeof event);
        ::close(watch);
        ASSERT_GT(got, 0);
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace)
            GTEST_SKIP() << "no mount namespace can be made here";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(fs::is_empty(folder)) << *fs::directory_iterator(folder);
    }
}
