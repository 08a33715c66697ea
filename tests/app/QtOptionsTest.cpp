// The real program started with Qt's own command-line options: none of them
// reaches Qt, while Qt's environment variables still do. A probe preloaded
// into the program tells what Qt made of them once the window is up.

#include "TempDirectory.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct ProgramRun
{
    bool ended = false;
    int status = 0;
    std::string output;
};

// Runs the program in directory with arguments and extra environment; one
// that has not ended after timeout is killed.
ProgramRun runProgram(const std::vector<std::string> &arguments,
                      const std::vector<std::string> &env, const std::string &directory,
                      std::chrono::seconds timeout)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        if (::chdir(directory.c_str()) != 0)
            ::_exit(126);
        for (const std::string &assignment : env)
            ::putenv(const_cast<char *>(assignment.c_str()));
        std::vector<char *> argv{const_cast<char *>(LUMETTA_PROGRAM)};
        for (const std::string &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LUMETTA_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd ready{out[0], POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    // Its output ends a moment before the program does.
    while (!run.ended && std::chrono::steady_clock::now() < deadline) {
        run.ended = ::waitpid(pid, &run.status, WNOHANG) == pid;
        if (!run.ended)
            ::usleep(10000);
    }
    if (!run.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &run.status, 0);
    }
    return run;
}

} // namespace

TEST(QtOptions, AreNotTheProgramsWhileQtsEnvironmentStillCounts)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string scale;
    };
    // Qt's environment still counts: the window comes, at the scale asked.
    // Qt's options are not the program's: refused at once with the usage,
    // before any window, /dev/zero never read and no platform plugin asked.
    const std::vector<Case> cases = {
        {{}, "1"},
        {{}, "2"},
        {{"-reverse"}, "1"},
        {{"-stylesheet", "/dev/zero"}, "1"},
        {{"-platform", "nope"}, "1"},
        {{"-reverse", "-stylesheet", "/dev/zero", "-platform", "nope"}, "2"},
    };
    TempDirectory dir;
    for (const Case &c : cases) {
        std::string shown;
        for (const std::string &a : c.arguments)
            shown += a + " ";
        SCOPED_TRACE("lumetta " + shown + "with QT_SCALE_FACTOR=" + c.scale);
        std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=" + c.scale,
                                        std::string("LD_PRELOAD=") + LUMETTA_PROBE};
        // Under LeakSanitizer Qt's FreeType engine is found to keep the glyphs
        // of a scaled font at exit; Qt's own, not the program's.
        if (c.scale != "1")
            env.push_back("ASAN_OPTIONS=detect_leaks=0");
        const ProgramRun run = runProgram(c.arguments, env, dir.native(), std::chrono::seconds(60));
        ASSERT_TRUE(run.ended) << "it had not ended after a minute:\n" << run.output;
        if (c.arguments.empty()) {
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
            EXPECT_NE(run.output.find("probe: direction=left-to-right style-sheet=none "
                                      "platform=offscreen scale=" +
                                      c.scale + " windows=1\n"),
                      std::string::npos)
                << run.output;
        } else {
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 2) << run.output;
            EXPECT_NE(run.output.find("lumetta: opzione sconosciuta: "), std::string::npos)
                << run.output;
            EXPECT_EQ(run.output.find("probe:"), std::string::npos) << run.output;
        }
    }
}
