// StartSysInfo with every platform part real: the registry through advapi32,
// the file test and CreateProcessA. The tool it starts is a stand-in that
// leaves a record when it has run.
#include "HklmKeys.h"
#include "RecordingMessageSink.h"
#include "SysInfoLauncher.h"
#include "TempDirectory.h"
#include "WindowsFileProbe.h"
#include "WindowsProgramStarter.h"
#include "WindowsRegistry.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace fs = std::filesystem;

namespace {

constexpr const char *kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char *kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char *kMessage = "Le informazioni sul sistema non sono attualmente disponibili.";

// The real starter, noting every program it was asked to start.
class WatchedStarter : public lumetta::ProgramStarter
{
public:
    bool start(const std::string &program) override
    {
        programs.push_back(program);
        return real.start(program);
    }

    std::vector<std::string> programs;

private:
    lumetta::WindowsProgramStarter real;
};

fs::path standIn()
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    return fs::path(std::string(self, length)).parent_path() / "sysinfo_stand_in.exe";
}

// What the stand-in recorded about its run: the file it ran as and the show
// state asked of it, or nothing if it has not run within a generous while.
std::vector<std::string> recordOfRun(const fs::path &tool)
{
    const fs::path record = tool.string() + ".ran";
    for (int tries = 0; tries < 600 && !fs::exists(record); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<std::string> lines;
    std::ifstream in(record);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One registry situation on a clean registry, with a folder where the
// stand-in can be put; its name holds a space, as "Program Files" does.
struct Situation
{
    HklmKeys keys{{kMsinfoKey, kLocationKey}};
    TempDirectory dir;
    fs::path folder = dir.path() / "Info di sistema";
    WatchedStarter starter;
    RecordingMessageSink sink;

    Situation()
    {
        fs::create_directory(folder);
        // What an unquoted command line would start instead of the tool.
        fs::copy_file(standIn(), dir.path() / "Info.exe");
    }

    fs::path placeTool(const std::string &name) const
    {
        fs::copy_file(standIn(), folder / name);
        return folder / name;
    }

    void startSysInfo()
    {
        lumetta::WindowsRegistry registry;
        lumetta::WindowsFileProbe probe;
        lumetta::SysInfoLauncher(registry, starter, probe, sink).StartSysInfo();
    }
};

std::string withNul(std::string text)
{
    text.push_back('\0');
    return text;
}

// These tests replace the keys that name the system's own tool: on a real
// Windows that would break it, so they run only in a Wine prefix.
class StartSysInfoWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version"))
            GTEST_SKIP() << "rewrites the keys of the system's own tool: runs only under Wine";
    }
};

} // namespace

TEST_F(StartSysInfoWindows, StartsTheToolTheRegistryNamesOrShowsTheMessageOnce)
{
    enum class Outcome
    {
        RunsNamedTool,    // the file the first value names, started as named
        RunsToolInFolder, // MSINFO32.EXE in the folder the second value names
        Message,
    };
    struct Case
    {
        const char *what;
        std::function<void(Situation &)> arrange;
        Outcome outcome;
    };
    const auto first = [](DWORD type, std::string data) {
        return [=](Situation &s) { s.keys.setValue(kMsinfoKey, "PATH", type, data); };
    };
    const auto firstNamingTool = [](bool nul) {
        return [=](Situation &s) {
            const std::string path = s.placeTool("msinfo di prova.exe").string();
            s.keys.setValue(kMsinfoKey, "PATH", REG_SZ, nul ? withNul(path) : path);
        };
    };
    const auto secondNamingFolder = [](bool nul, bool toolThere) {
        return [=](Situation &s) {
            if (toolThere)
                s.placeTool("MSINFO32.EXE");
            const std::string folder = s.folder.string();
            s.keys.setValue(kLocationKey, "MSINFO", REG_SZ, nul ? withNul(folder) : folder);
        };
    };
    const auto both = [](std::function<void(Situation &)> a, std::function<void(Situation &)> b) {
        return [=](Situation &s) {
            a(s);
            b(s);
        };
    };

    const Case cases[] = {
        {"first value with its NUL", firstNamingTool(true), Outcome::RunsNamedTool},
        {"first value without its NUL", firstNamingTool(false), Outcome::RunsNamedTool},
        {"first value before the second",
         both(firstNamingTool(true), secondNamingFolder(true, true)), Outcome::RunsNamedTool},
        {"only the second value, tool there", secondNamingFolder(true, true),
         Outcome::RunsToolInFolder},
        {"only the second value without its NUL, tool there", secondNamingFolder(false, true),
         Outcome::RunsToolInFolder},
        {"only the second value, no tool there", secondNamingFolder(true, false), Outcome::Message},
        {"neither value", [](Situation &) {}, Outcome::Message},
        {"first value empty", both(first(REG_SZ, ""), secondNamingFolder(true, true)),
         Outcome::RunsToolInFolder},
        {"first value longer than 1024 bytes",
         both(first(REG_SZ, withNul(std::string(1500, 'x'))), secondNamingFolder(true, true)),
         Outcome::RunsToolInFolder},
        {"first value a REG_DWORD",
         both(first(REG_DWORD, std::string("\x2a\x00\x00\x00", 4)), secondNamingFolder(true, true)),
         Outcome::Message},
        {"first value a REG_EXPAND_SZ",
         both(first(REG_EXPAND_SZ, withNul("%SystemRoot%\\system32\\msinfo32.exe")),
              secondNamingFolder(true, true)),
         Outcome::Message},
    };
    for (const Case &c : cases) {
        Situation situation;
        c.arrange(situation);
        situation.startSysInfo();
        const auto &programs = situation.starter.programs;
        const auto &shown = situation.sink.shown;

        if (c.outcome == Outcome::Message) {
            EXPECT_EQ(shown, std::vector<std::string>{kMessage}) << c.what;
            for (const std::string &program : programs)
                EXPECT_FALSE(fs::exists(program)) << c.what << ": ran " << program;
            continue;
        }
        const fs::path tool =
            situation.folder /
            (c.outcome == Outcome::RunsNamedTool ? "msinfo di prova.exe" : "MSINFO32.EXE");
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_EQ(programs, std::vector<std::string>{tool.string()}) << c.what;
        const auto record = recordOfRun(tool);
        ASSERT_EQ(record.size(), 2u) << c.what << ": the tool did not run";
        EXPECT_TRUE(fs::equivalent(record[0], tool)) << c.what << ": ran as " << record[0];
        EXPECT_EQ(record[1], std::to_string(SW_SHOWNORMAL))
            << c.what << ": a normal, focused window";
    }
}

TEST_F(StartSysInfoWindows, StartsTheFirstValueWithoutTestingThatItExists)
{
    Situation situation;
    const std::string missing = (situation.folder / "assente.exe").string();
    situation.keys.setValue(kMsinfoKey, "PATH", REG_SZ, withNul(missing));
    situation.placeTool("MSINFO32.EXE");
    situation.keys.setValue(kLocationKey, "MSINFO", REG_SZ, withNul(situation.folder.string()));
    situation.startSysInfo();

    EXPECT_EQ(situation.starter.programs, std::vector<std::string>{missing});
    EXPECT_EQ(situation.sink.shown, std::vector<std::string>{kMessage}) << "the start failed";
}
