// A thumbnailer stopped at any moment of its work (a file manager gives up on
// a slow thumbnail, a user presses Ctrl-C, a session ends) leaves either no
// picture or a whole one, and never a file of its own beside it. What it
// leaves changes only through its system calls: each run is traced and
// stopped after its first call, the next after its second, and so on until
// a run reaches its end, so that every moment is tried on any machine.

#include "Confinement.h"
#include "DecodedPng.h"
#include "LogoText.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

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

// Large enough that its PNG takes more than one write.
constexpr const char *kSize = "8192";

// ptrace's last argument, which is a number for most requests.
void *word(long value)
{
    return reinterpret_cast<void *>(value);
}

// A thumbnailer run under ptrace, held at its start.
class TracedRun
{
public:
    TracedRun(std::vector<std::string> words, const Confinement &confinement)
    {
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // The leak check at the end stops the process's threads with
            // ptrace, which a traced process cannot.
            const char *options = std::getenv("ASAN_OPTIONS");
            const std::string sanitizer =
                (options && *options ? std::string(options) + ":" : std::string()) +
                "detect_leaks=0";
            ::setenv("ASAN_OPTIONS", sanitizer.c_str(), 1);
            if (confinement.apply() && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0)
                ::execv(argv[0], argv.data());
            ::_exit(Confinement::kNotStarted);
        }
        // The exec stops a traced process before its first instruction.
        traced = ::waitpid(pid, &status, 0) == pid && WIFSTOPPED(status) &&
                 WSTOPSIG(status) == SIGTRAP &&
                 ::ptrace(PTRACE_SETOPTIONS, pid, nullptr,
                          word(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) == 0;
    }
    ~TracedRun()
    {
        if (traced) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    TracedRun(const TracedRun &) = delete;
    TracedRun &operator=(const TracedRun &) = delete;

    // Started and held, or how it ended before that.
    bool started() const { return traced; }
    int startStatus() const { return status; }

    // Runs it to the start of its system call number `call` (from 0); false
    // when it reaches its exit first.
    bool holdAtCall(int call)
    {
        int passing = 0;
        for (int calls = 0;;) {
            if (::ptrace(PTRACE_SYSCALL, pid, nullptr, word(passing)) != 0 ||
                ::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
                traced = false;
                return false;
            }
            passing = 0;
            if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                // A signal of its own, handed on.
                passing = WSTOPSIG(status);
                continue;
            }
            __ptrace_syscall_info info = {};
            if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, word(sizeof info), &info) <= 0)
                return false;
            if (info.op != PTRACE_SYSCALL_INFO_ENTRY)
                continue;
            if (info.entry.nr == SYS_exit_group || info.entry.nr == SYS_exit)
                return false;
            if (calls++ == call)
                return true;
        }
    }

    // The call it is held at goes on, and the signal comes right after it.
    int stop(int signal)
    {
        ::kill(pid, signal);
        return letGo();
    }

    // Runs on untraced to its end.
    int letGo()
    {
        if (traced) {
            ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
            traced = false;
            ::waitpid(pid, &status, 0);
        }
        return status;
    }

private:
    pid_t pid = -1;
    int status = 0;
    bool traced = false;
};

} // namespace

TEST(ThumbnailKill, AStoppedRunLeavesNoFileOfItsOwnAndNoHalfPicture)
{
    const struct
    {
        const char *what;
        Confinement confinement;
        // An earlier picture that a stopped run must leave as it was.
        bool earlier;
    } cases[] = {
        {"a new picture", {}, false},
        {"a picture replaced", {}, true},
        {"a new picture, no /proc", {.noProc = true}, false},
        {"a picture replaced, no /proc", {.noProc = true}, true},
        {"a new picture, no O_TMPFILE", {.noTmpfile = true}, false},
        {"a picture replaced, no O_TMPFILE", {.noTmpfile = true}, true},
    };
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.confinement.noProc && !kRunsWithoutProc) {
            std::cout << c.what << ": skipped, a sanitizer's runtime needs /proc\n";
            continue;
        }
        TempDirectory dir;
        const std::string logo = dir.write("logo.nol", withCell(logoLine('0'), 9, 9, '1')).string();
        const fs::path output = dir.makeDirectory("output");
        const std::string png = (output / "out.png").string();
        const std::string earlier = "an earlier picture";

        int call = 0;
        for (;; ++call) {
            SCOPED_TRACE("stopped after system call " + std::to_string(call));
            fs::remove(png);
            if (c.earlier)
                dir.write("output/out.png", earlier);
            TracedRun run({LUMETTA_THUMBNAILER, "-s", kSize, logo, png}, c.confinement);
            if (!run.started()) {
                const int status = run.startStatus();
                if (call == 0 && WIFEXITED(status) &&
                    WEXITSTATUS(status) == Confinement::kNotStarted) {
                    std::cout << c.what << ": skipped, it cannot be confined or traced here\n";
                    break;
                }
                FAIL() << "the traced run did not start";
            }
            if (!run.holdAtCall(call)) {
                // Every call of it went by with no stop: the run is whole.
                const int status = run.letGo();
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
                const DecodedPng whole = DecodedPng::of(png);
                EXPECT_TRUE(whole.ok) << whole.error;
                break;
            }
            const int signal = signals[call % 3];
            const int status = run.stop(signal);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;

            for (const fs::directory_entry &entry : fs::directory_iterator(output)) {
                if (entry.path().filename() == "out.png")
                    continue;
                ADD_FAILURE() << entry.path().filename() << " left behind";
                fs::remove(entry.path());
            }
            if (fs::exists(png) && DecodedPng::of(png, false).ok) {
                EXPECT_TRUE(DecodedPng::of(png).ok) << "half a picture";
            } else {
                EXPECT_EQ(fs::exists(png) ? ThumbnailerRun::contents(png) : std::string(),
                          c.earlier ? earlier : std::string());
            }
        }
        std::cout << c.what << ": stopped after each of " << call << " system calls\n";
    }
}
