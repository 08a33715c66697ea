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
#include "WithNul.h"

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
// Cases may make another folder current and put a stand-in elsewhere: both
// are undone at the end.
struct Situation
{
    HklmKeys keys{{kMsinfoKey, kLocationKey}};
    TempDirectory dir;
    fs::path folder = dir.path() / "Info di sistema";
    WatchedStarter starter;
    RecordingMessageSink sink;
    // The texts stored in the first and the second value.
    std::string first, second;

    Situation()
    {
        fs::create_directory(folder);
        // What an unquoted command line would start instead of the tool.
        fs::copy_file(standIn(), dir.path() / "Info.exe");
    }
    ~Situation()
    {
        if (!previous.empty())
            fs::current_path(previous);
        for (const fs::path &file : elsewhere)
            fs::remove(file);
    }
    Situation(const Situation &) = delete;
    Situation &operator=(const Situation &) = delete;

    fs::path placeTool(const std::string &name) const { return placeToolAt(folder / name); }

    fs::path placeToolAt(const fs::path &file) const
    {
        fs::create_directories(file.parent_path());
        fs::copy_file(standIn(), file);
        return file;
    }

    // A stand-in outside the temporary folder, removed at the end.
    void placeToolOutside(const fs::path &file)
    {
        EXPECT_FALSE(fs::exists(file)) << file;
        elsewhere.push_back(placeToolAt(file));
    }

    void enter(const fs::path &current)
    {
        if (previous.empty())
            previous = fs::current_path();
        fs::current_path(current);
    }

    void startSysInfo()
    {
        lumetta::WindowsRegistry registry;
        lumetta::WindowsFileProbe probe;
        lumetta::SysInfoLauncher(registry, starter, probe, sink).StartSysInfo();
    }

private:
    fs::path previous;
    std::vector<fs::path> elsewhere;
};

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
    const auto second = [](DWORD type, std::string data) {
        return [=](Situation &s) { s.keys.setValue(kLocationKey, "MSINFO", type, data); };
    };
    // The first value naming the stand-in "msinfo di prova.exe" in the form
    // made from its absolute name, from the folder it is in as the current one.
    const auto firstNamingTool = [](std::function<std::string(const fs::path &)> form,
                                    bool nul = true) {
        return [=](Situation &s) {
            s.first = form(s.placeTool("msinfo di prova.exe"));
            s.keys.setValue(kMsinfoKey, "PATH", REG_SZ, nul ? withNul(s.first) : s.first);
            s.enter(s.folder);
        };
    };
    // The second value naming, in the form made from its absolute name, the
    // folder that holds MSINFO32.EXE or not.
    const auto secondNamingFolder = [](std::function<std::string(const fs::path &)> form,
                                       bool toolThere, bool nul = true) {
        return [=](Situation &s) {
            if (toolThere)
                s.placeTool("MSINFO32.EXE");
            s.second = form(s.folder);
            s.keys.setValue(kLocationKey, "MSINFO", REG_SZ, nul ? withNul(s.second) : s.second);
        };
    };
    const auto both = [](std::function<void(Situation &)> a, std::function<void(Situation &)> b) {
        return [=](Situation &s) {
            a(s);
            b(s);
        };
    };
    const auto absolute = [](const fs::path &p) { return p.string(); };
    const auto forwardSlashes = [](const fs::path &p) { return p.generic_string(); };
    const auto longName = [](const fs::path &p) { return "\\\\?\\" + p.string(); };
    const auto fileNameOnly = [](const fs::path &p) { return p.filename().string(); };
    // "C:name": relative to the current folder of that drive.
    const auto onDriveOnly = [](const fs::path &p) {
        return p.root_name().string() + p.filename().string();
    };
    // "\folder\name": from the root of the current drive.
    const auto fromRoot = [](const fs::path &p) { return p.string().substr(2); };
    const auto folderInstead = both(secondNamingFolder(absolute, true), [](Situation &s) {
        // The first value's tool must not win by being current.
        s.enter(s.folder);
    });

    const Case cases[] = {
        {"first value with its NUL", firstNamingTool(absolute), Outcome::RunsNamedTool},
        {"first value without its NUL", firstNamingTool(absolute, false), Outcome::RunsNamedTool},
        {"first value before the second",
         both(firstNamingTool(absolute), secondNamingFolder(absolute, true)),
         Outcome::RunsNamedTool},
        {"first value with forward slashes", firstNamingTool(forwardSlashes),
         Outcome::RunsNamedTool},
        {"first value in the long-name form", firstNamingTool(longName), Outcome::RunsNamedTool},
        {"only the second value, tool there", secondNamingFolder(absolute, true),
         Outcome::RunsToolInFolder},
        {"only the second value without its NUL, tool there",
         secondNamingFolder(absolute, true, false), Outcome::RunsToolInFolder},
        {"only the second value with forward slashes, tool there",
         secondNamingFolder(forwardSlashes, true), Outcome::RunsToolInFolder},
        {"only the second value in the long-name form, tool there",
         secondNamingFolder(longName, true), Outcome::RunsToolInFolder},
        {"only the second value, no tool there", secondNamingFolder(absolute, false),
         Outcome::Message},
        {"neither value", [](Situation &) {}, Outcome::Message},
        {"first value empty", both(first(REG_SZ, ""), secondNamingFolder(absolute, true)),
         Outcome::RunsToolInFolder},
        {"first value longer than 1024 bytes",
         both(first(REG_SZ, withNul(std::string(1500, 'x'))), secondNamingFolder(absolute, true)),
         Outcome::RunsToolInFolder},
        {"first value a REG_DWORD",
         both(first(REG_DWORD, std::string("\x2a\x00\x00\x00", 4)),
              secondNamingFolder(absolute, true)),
         Outcome::RunsToolInFolder},
        {"first value a REG_EXPAND_SZ",
         both(first(REG_EXPAND_SZ, withNul("%SystemRoot%\\system32\\msinfo32.exe")),
              secondNamingFolder(absolute, true)),
         Outcome::RunsToolInFolder},
        // A name that is not absolute is looked for from the current drive or
        // folder: here the one that holds a program of that name.
        {"first value a file name in the current folder", firstNamingTool(fileNameOnly),
         Outcome::Message},
        {"first value a file name in the current folder, then the second",
         both(firstNamingTool(fileNameOnly), folderInstead), Outcome::RunsToolInFolder},
        {"first value relative to the current folder of its drive",
         both(firstNamingTool(onDriveOnly), folderInstead), Outcome::RunsToolInFolder},
        {"first value from the root of the current drive",
         both(firstNamingTool(fromRoot), folderInstead), Outcome::RunsToolInFolder},
        {"second value a folder below the current one",
         both(secondNamingFolder(fileNameOnly, true), [](Situation &s) { s.enter(s.dir.path()); }),
         Outcome::Message},
        {"second value a folder from the root of the current drive",
         both(secondNamingFolder(fromRoot, true), [](Situation &s) { s.enter(s.folder); }),
         Outcome::Message},
        {"second value a REG_DWORD, \"&H1\" a folder below the current one",
         both(second(REG_DWORD, std::string("\x01\x00\x00\x00", 4)),
              [](Situation &s) {
                  s.placeToolAt(s.dir.path() / "&H1" / "MSINFO32.EXE");
                  s.enter(s.dir.path());
              }),
         Outcome::Message},
        {"second value only a NUL, MSINFO32.EXE at the root of the current drive",
         both(second(REG_SZ, withNul("")),
              [](Situation &s) {
                  s.enter(s.folder);
                  s.placeToolOutside(s.folder.root_path() / "MSINFO32.EXE");
              }),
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
            // Relative names resolve against the current folder still set.
            for (const std::string &program : programs)
                EXPECT_FALSE(fs::exists(program)) << c.what << ": ran " << program;
            continue;
        }
        const bool named = c.outcome == Outcome::RunsNamedTool;
        const fs::path tool = situation.folder / (named ? "msinfo di prova.exe" : "MSINFO32.EXE");
        const std::string asked = named ? situation.first : situation.second + "\\MSINFO32.EXE";
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_EQ(programs, std::vector<std::string>{asked}) << c.what;
        const auto record = recordOfRun(tool);
        // The next cases still run when this one fails.
        if (record.size() != 2u) {
            ADD_FAILURE() << c.what << ": the tool did not run";
            continue;
        }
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
