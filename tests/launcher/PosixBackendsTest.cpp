#include "PosixFileProbe.h"
#include "PosixProgramStarter.h"
#include "TempDirectory.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Waits for a file another process is to write; the bound only keeps a
// broken start from hanging the suite.
bool appears(const fs::path &file)
{
    for (int i = 0; i < 1000 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(file);
}

std::string contents(const fs::path &file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr fs::perms kExecutable = fs::perms::owner_all;

} // namespace

TEST(PosixProgramStarter, StartsTheFileItselfAndReturnsWhileItRuns)
{
    TempDirectory dir;
    // A name a shell would split at the space and cut at the semicolon.
    dir.makeDirectory("a b;c");
    // The tool waits for a go from the test, so start() can only return
    // before that if it does not wait for the tool.
    const fs::path tool =
        dir.write("a b;c/tool $(x)", "#!/bin/sh\n"
                                     "while [ ! -e \"$0.go\" ]; do sleep 0.01; done\n"
                                     "printf '%s' \"$0\" > \"$0.ran\"\n");
    fs::permissions(tool, kExecutable);

    lumetta::PosixProgramStarter starter;
    ASSERT_TRUE(starter.start(tool.string()));
    EXPECT_FALSE(fs::exists(tool.string() + ".ran"));
    // Detached: the caller has no child left to reap.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);

    std::ofstream(tool.string() + ".go");
    ASSERT_TRUE(appears(tool.string() + ".ran"));
    EXPECT_EQ(contents(tool.string() + ".ran"), tool.string());
}

TEST(PosixProgramStarter, FailsForAnythingButAnExecutableFileOfThatName)
{
    TempDirectory dir;
    const fs::path marker = dir.path() / "marker";
    const fs::path plain = dir.write("plain", "#!/bin/sh\ntouch marker\n");
    dir.makeDirectory("folder");
    const fs::path script = dir.write("tool", "#!/bin/sh\n");
    fs::permissions(script, kExecutable);
    for (const std::string &program : {
             std::string(),
             (dir.path() / "missing").string(),
             plain.string(),
             (dir.path() / "folder").string(),
             // What a shell would run as two commands.
             script.string() + "; touch " + marker.string(),
             script.string() + " " + marker.string(),
             script.string() + '\0' + "x",
             // Not looked up in PATH.
             std::string("true"),
         }) {
        SCOPED_TRACE(program);
        lumetta::PosixProgramStarter starter;
        EXPECT_FALSE(starter.start(program));
    }
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(PosixFileProbe, FindsOnlyAFileOfThatName)
{
    TempDirectory dir;
    const fs::path file = dir.write("MSINFO32.EXE", "");
    dir.makeDirectory("folder");
    fs::create_symlink(file, dir.path() / "link");
    fs::create_symlink(dir.path() / "gone", dir.path() / "dangling");
    struct Case
    {
        std::string path;
        bool exists;
    };
    for (const Case &c : {
             Case{file.string(), true},
             Case{(dir.path() / "link").string(), true},
             Case{(dir.path() / "msinfo32.exe").string(), false},
             Case{(dir.path() / "folder").string(), false},
             Case{(dir.path() / "dangling").string(), false},
             Case{(dir.path() / "*").string(), false},
             Case{file.string() + '\0' + "x", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.path);
        lumetta::PosixFileProbe probe;
        EXPECT_EQ(probe.exists(c.path), c.exists);
    }
}
