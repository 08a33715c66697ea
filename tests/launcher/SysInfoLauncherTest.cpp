#include "SysInfoLauncher.h"

#include "EmptyRegistry.h"
#include "MemoryFileProbe.h"
#include "MemoryRegistry.h"
#include "RecordingMessageSink.h"
#include "RecordingStarter.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

constexpr std::uint32_t kLocalMachine = 0x80000002;
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kUnavailable = "Le informazioni sul sistema non sono attualmente disponibili.";

std::vector<unsigned char> bytes(const std::string &s)
{
    return {s.begin(), s.end()};
}

struct Machine
{
    MemoryRegistry registry;
    RecordingStarter starter;
    MemoryFileProbe probe;
    RecordingMessageSink messages;

    void StartSysInfo()
    {
        lumetta::SysInfoLauncher(registry, starter, probe, messages).StartSysInfo();
    }

    // The tool's full file name under the first key.
    MemoryRegistry::Value &toolPath(const std::string &path, bool terminated = true)
    {
        return registry.setText(kLocalMachine, kToolKey, "PATH", path, terminated);
    }
    // The tool's directory under the second key.
    MemoryRegistry::Value &toolDirectory(const std::string &dir, bool terminated = true)
    {
        return registry.setText(kLocalMachine, kLocationKey, "MSINFO", dir, terminated);
    }
};

struct Situation
{
    const char *what;
    std::function<void(Machine &)> setUp;
    // The one program started, or empty for the message.
    std::string started;
};

const std::string kFirst = "C:\\Program Files\\Common Files\\msinfo32.exe";
const std::string kSecond = "C:\\WINDOWS\\MSINFO32.EXE";

// An absolute file name of that many bytes.
std::string absoluteName(std::size_t length)
{
    return "C:\\" + std::string(length - 3, 'p');
}

// The first value alone, with a program of that very name "installed", so
// that starting a name the rule refuses shows as a start.
Situation firstOnly(const char *what, const std::string &name, bool started)
{
    return {what,
            [name](Machine &m) {
                m.toolPath(name);
                m.starter.installed = {name};
            },
            started ? name : ""};
}

// The same for the folder of the second value, with MSINFO32.EXE "there".
Situation secondOnly(const char *what, const std::string &folder, bool started)
{
    const std::string tool = folder + "\\MSINFO32.EXE";
    return {what,
            [folder, tool](Machine &m) {
                m.toolDirectory(folder);
                m.probe.files = {tool};
                m.starter.installed = {tool};
            },
            started ? tool : ""};
}

const std::vector<Situation> &situations()
{
    static const std::vector<Situation> all{
        {"first value with its NUL, started with no existence test",
         [](Machine &m) {
             m.toolPath(kFirst);
             m.starter.installed = {kFirst};
         },
         kFirst},
        {"first value without its NUL",
         [](Machine &m) {
             m.toolPath(kFirst, false);
             m.starter.installed = {kFirst};
         },
         kFirst},
        {"first value with spaces and shell characters, started unchanged",
         [](Machine &m) {
             m.toolPath("C:\\a b\\x.exe & del *.*");
             m.starter.installed = {"C:\\a b\\x.exe & del *.*"};
         },
         "C:\\a b\\x.exe & del *.*"},
        {"first value wins over the second",
         [](Machine &m) {
             m.toolPath(kFirst);
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kFirst, kSecond};
         },
         kFirst},
        {"first value found but its start fails: no second try",
         [](Machine &m) {
             m.toolPath(kFirst);
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kSecond};
         },
         ""},
        {"only the second value, with MSINFO32.EXE there",
         [](Machine &m) {
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kSecond};
         },
         kSecond},
        {"only the second value, without its NUL",
         [](Machine &m) {
             m.toolDirectory("C:\\WINDOWS", false);
             m.probe.files = {kSecond};
             m.starter.installed = {kSecond};
         },
         kSecond},
        {"only the second value, without MSINFO32.EXE there",
         [](Machine &m) {
             m.toolDirectory("C:\\WINDOWS");
             m.starter.installed = {kSecond};
         },
         ""},
        {"only the second value, MSINFO32.EXE there but its start fails",
         [](Machine &m) {
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
         },
         ""},
        {"neither value", [](Machine &) {}, ""},
        {"both keys there but empty",
         [](Machine &m) {
             m.registry.addKey(kLocalMachine, kToolKey);
             m.registry.addKey(kLocalMachine, kLocationKey);
         },
         ""},
        {"the right names below another root",
         [](Machine &m) {
             m.registry.setText(0x80000001, kToolKey, "PATH", kFirst);
             m.starter.installed = {kFirst};
         },
         ""},
        {"empty first value: the second try goes on",
         [](Machine &m) {
             m.registry.setValue(kLocalMachine, kToolKey, "PATH", lumetta::kRegSz, {});
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kSecond};
         },
         kSecond},
        {"empty first value and nothing else",
         [](Machine &m) {
             m.registry.setValue(kLocalMachine, kToolKey, "PATH", lumetta::kRegSz, {});
         },
         ""},
        {"first value of exactly 1024 bytes with its NUL",
         [](Machine &m) {
             m.toolPath(absoluteName(1023));
             m.starter.installed = {absoluteName(1023)};
         },
         absoluteName(1023)},
        {"first value of exactly 1024 bytes without a NUL",
         [](Machine &m) {
             m.toolPath(absoluteName(1024), false);
             m.starter.installed = {absoluteName(1024)};
         },
         absoluteName(1024)},
        {"first value longer than 1024 bytes: the second try goes on",
         [](Machine &m) {
             m.toolPath(absoluteName(1024));
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {absoluteName(1024), kSecond};
         },
         kSecond},
        {"second value longer than 1024 bytes",
         [](Machine &m) {
             const std::string dir = absoluteName(2000);
             m.toolDirectory(dir);
             m.probe.files = {dir + "\\MSINFO32.EXE"};
             m.starter.installed = {dir + "\\MSINFO32.EXE"};
         },
         ""},
        {"a backend that claims more than the buffer holds",
         [](Machine &m) {
             m.toolPath(kFirst).reportedSize = 4096;
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kFirst, kSecond};
         },
         kSecond},
        {"first key refused, as a key without read access is",
         [](Machine &m) {
             m.toolPath(kFirst);
             m.registry.refuseOpen(kLocalMachine, kToolKey, lumetta::kErrorAccessDenied);
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kFirst, kSecond};
         },
         kSecond},
        {"first query failing",
         [](Machine &m) {
             m.toolPath(kFirst).queryResult = lumetta::kErrorAccessDenied;
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kFirst, kSecond};
         },
         kSecond},
        {"first value a REG_DWORD: its hexadecimal text is no absolute name, the second try",
         [](Machine &m) {
             m.registry.setDword(kLocalMachine, kToolKey, "PATH", 0x12C);
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {"&H12C", kSecond};
         },
         kSecond},
        {"first value of another type: no name at all, the second try",
         [](Machine &m) {
             m.registry.setValue(kLocalMachine, kToolKey, "PATH", lumetta::kRegBinary,
                                 bytes(kFirst));
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kFirst, kSecond};
         },
         kSecond},
        {"second value of another type: no directory, no file",
         [](Machine &m) {
             m.registry.setValue(kLocalMachine, kLocationKey, "MSINFO", lumetta::kRegBinary,
                                 bytes("C:\\WINDOWS"));
             m.probe.files = {kSecond};
             m.starter.installed = {kSecond};
         },
         ""},
        // Only an absolute name is ever started or probed: a relative one
        // would be looked for from the current drive or folder, where anyone
        // may have put a program of that name.
        firstOnly("first value on a drive", "D:\\x.exe", true),
        firstOnly("first value on a drive in lower case", "d:\\x.exe", true),
        firstOnly("first value on a drive with forward slashes", "C:/Tools/x.exe", true),
        firstOnly("first value on a share", "\\\\server\\tools\\x.exe", true),
        firstOnly("first value on a share with forward slashes", "//server/tools/x.exe", true),
        firstOnly("first value in the long-name form", "\\\\?\\C:\\Tools\\x.exe", true),
        firstOnly("first value relative to the current folder", "msinfo32.exe", false),
        firstOnly("first value below the current folder", "Tools\\msinfo32.exe", false),
        firstOnly("first value from the current folder, with a dot", ".\\msinfo32.exe", false),
        firstOnly("first value rooted on the current drive", "\\Tools\\x.exe", false),
        firstOnly("first value rooted, with a forward slash", "/Tools/x.exe", false),
        firstOnly("first value relative to a drive's current folder", "C:msinfo32.exe", false),
        firstOnly("first value a drive alone", "C:", false),
        firstOnly("first value a server without a share", "\\\\msinfo32.exe", false),
        firstOnly("first value a share with an empty server", "\\\\\\share\\x.exe", false),
        firstOnly("first value a share with an empty name", "\\\\server\\\\x.exe", false),
        firstOnly("first value with a space before the drive", " C:\\x.exe", false),
        firstOnly("first value with a digit for a drive", "1:\\x.exe", false),
        {"relative first value: the second try goes on",
         [](Machine &m) {
             m.toolPath("msinfo32.exe");
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {"msinfo32.exe", kSecond};
         },
         kSecond},
        {"drive-relative first value: the second try goes on",
         [](Machine &m) {
             m.toolPath("C:msinfo32.exe");
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {"C:msinfo32.exe", kSecond};
         },
         kSecond},
        {"first value only a NUL: the second try goes on",
         [](Machine &m) {
             m.toolPath("");
             m.toolDirectory("C:\\WINDOWS");
             m.probe.files = {kSecond};
             m.starter.installed = {kSecond};
         },
         kSecond},
        secondOnly("second value on a drive", "C:\\WINDOWS", true),
        secondOnly("second value a drive's root", "C:\\", true),
        secondOnly("second value with forward slashes", "C:/WINDOWS", true),
        secondOnly("second value a share", "\\\\server\\tools", true),
        secondOnly("second value only a NUL: not the current drive's root", "", false),
        secondOnly("second value relative to the current folder", "WINDOWS", false),
        secondOnly("second value rooted on the current drive", "\\WINDOWS", false),
        secondOnly("second value a drive alone", "C:", false),
        secondOnly("second value relative to a drive's current folder", "C:WINDOWS", false),
        secondOnly("second value a server without a share", "\\\\server", false),
        {"second value a REG_DWORD: \"&H1\" is no folder",
         [](Machine &m) {
             m.registry.setDword(kLocalMachine, kLocationKey, "MSINFO", 1);
             m.probe.files = {"&H1\\MSINFO32.EXE"};
             m.starter.installed = {"&H1\\MSINFO32.EXE"};
         },
         ""},
        {"second value empty",
         [](Machine &m) {
             m.registry.setValue(kLocalMachine, kLocationKey, "MSINFO", lumetta::kRegSz, {});
             m.probe.files = {"\\MSINFO32.EXE"};
             m.starter.installed = {"\\MSINFO32.EXE"};
         },
         ""},
        {"relative first and second values",
         [](Machine &m) {
             m.toolPath("msinfo32.exe");
             m.toolDirectory("WINDOWS");
             m.probe.files = {"WINDOWS\\MSINFO32.EXE"};
             m.starter.installed = {"msinfo32.exe", "WINDOWS\\MSINFO32.EXE"};
         },
         ""},
    };
    return all;
}

} // namespace

TEST(StartSysInfo, StartsExactlyTheToolTheRegistryNamesOrShowsTheMessageOnce)
{
    for (const Situation &s : situations()) {
        SCOPED_TRACE(s.what);
        Machine m;
        s.setUp(m);
        m.StartSysInfo();

        if (s.started.empty()) {
            EXPECT_TRUE(m.starter.started.empty());
            EXPECT_EQ(m.messages.shown, std::vector<std::string>{kUnavailable});
        } else {
            EXPECT_EQ(m.starter.started, std::vector<std::string>{s.started});
            EXPECT_TRUE(m.messages.shown.empty());
        }
        // One start at most, and the second try only after a failed first.
        EXPECT_LE(m.starter.asked.size(), 1u);
        EXPECT_EQ(m.registry.openCount(), 0u);
        EXPECT_TRUE(m.registry.strayCloses.empty());
        for (std::uint32_t access : m.registry.accessRequested)
            EXPECT_EQ(access, 0x20019u);
    }
}

TEST(StartSysInfo, TestsForTheFileOnlyOnTheSecondTry)
{
    Machine first;
    first.toolPath(kFirst);
    first.starter.installed = {kFirst};
    first.StartSysInfo();
    EXPECT_TRUE(first.probe.asked.empty());

    Machine second;
    second.toolDirectory("D:\\Tools");
    second.StartSysInfo();
    EXPECT_EQ(second.probe.asked, std::vector<std::string>{"D:\\Tools\\MSINFO32.EXE"});
    EXPECT_TRUE(second.starter.asked.empty());
}

TEST(StartSysInfo, ABackendThatThrowsEndsInTheMessageWithTheKeyClosed)
{
    struct ThrowingRegistry : MemoryRegistry
    {
        long queryValue(lumetta::RegistryKey, const std::string &, std::uint32_t &, unsigned char *,
                        std::uint32_t &) override
        {
            throw std::runtime_error("registry gone");
        }
    };
    ThrowingRegistry registry;
    registry.setText(kLocalMachine, kToolKey, "PATH", kFirst);
    RecordingStarter starter;
    starter.installed = {kFirst};
    MemoryFileProbe probe;
    RecordingMessageSink messages;

    lumetta::SysInfoLauncher(registry, starter, probe, messages).StartSysInfo();
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    EXPECT_TRUE(starter.asked.empty());
    EXPECT_EQ(registry.openCount(), 0u);
    EXPECT_EQ(registry.closedKeys().size(), 1u);
}

TEST(StartSysInfo, WithNoRegistryEachClickShowsTheMessageOnce)
{
    lumetta::EmptyRegistry registry;
    RecordingStarter starter;
    MemoryFileProbe probe;
    RecordingMessageSink messages;
    lumetta::SysInfoLauncher launcher(registry, starter, probe, messages);

    launcher.StartSysInfo();
    EXPECT_EQ(messages.shown, std::vector<std::string>{kUnavailable});
    launcher.StartSysInfo();
    EXPECT_EQ(messages.shown, std::vector<std::string>(2, kUnavailable));
    EXPECT_TRUE(starter.asked.empty());
    EXPECT_TRUE(probe.asked.empty());
}

TEST(GetKeyValue, TurnsEachStoredValueIntoTheTextItMustGive)
{
    struct Case
    {
        const char *what;
        std::uint32_t type;
        std::string data;
        bool found;
        std::string text;
    };
    using namespace std::string_literals;
    const std::string full(1024, 'x');
    for (const Case &c : {
             Case{"text with its NUL", 1, "abc\0"s, true, "abc"},
             Case{"text without a NUL", 1, "abc", true, "abc"},
             Case{"only the last NUL goes", 1, "ab\0\0"s, true, "ab\0"s},
             Case{"a NUL inside stays", 1, "a\0b"s, true, "a\0b"s},
             Case{"just a NUL", 1, "\0"s, true, ""},
             Case{"empty", 1, "", false, ""},
             Case{"1024 bytes", 1, full, true, full},
             Case{"1025 bytes", 1, full + '\0', false, ""},
             Case{"dword 0x12C", 4, "\x2C\x01\0\0"s, true, "&H12C"},
             Case{"dword 0xAB00: inner zero bytes kept", 4, "\0\xAB\0\0"s, true, "&HAB00"},
             Case{"dword 0x01000005: no byte dropped", 4, "\x05\0\0\x01"s, true, "&H1000005"},
             Case{"dword 0xFFFFFFFF", 4, "\xFF\xFF\xFF\xFF", true, "&HFFFFFFFF"},
             Case{"dword 0", 4, "\0\0\0\0"s, true, "&H0"},
             Case{"binary leaves the text alone", 3, "C:\\x.exe", true, "before"},
             Case{"expandable text leaves it alone", 2, "%SystemRoot%\0"s, true, "before"},
         }) {
        SCOPED_TRACE(c.what);
        MemoryRegistry registry;
        registry.setValue(kLocalMachine, "K", "V", c.type, bytes(c.data));
        std::string value = "before";

        EXPECT_EQ(lumetta::GetKeyValue(registry, kLocalMachine, "K", "V", value), c.found);
        EXPECT_EQ(value, c.text);
        EXPECT_EQ(registry.openCount(), 0u);
        EXPECT_EQ(registry.closedKeys().size(), 1u);
        EXPECT_EQ(registry.accessRequested, std::vector<std::uint32_t>{0x20019});
    }
}

TEST(GetKeyValue, AFailureEmptiesTheTextAndClosesOnlyAnOpenedKey)
{
    struct Case
    {
        const char *what;
        std::function<void(MemoryRegistry &)> setUp;
        bool opened;
    };
    for (const Case &c : {
             Case{"no key", [](MemoryRegistry &) {}, false},
             Case{"key refused",
                  [](MemoryRegistry &r) {
                      r.setText(kLocalMachine, "K", "V", "x");
                      r.refuseOpen(kLocalMachine, "K", lumetta::kErrorAccessDenied);
                  },
                  false},
             Case{"no value", [](MemoryRegistry &r) { r.addKey(kLocalMachine, "K"); }, true},
             Case{"query failing",
                  [](MemoryRegistry &r) {
                      r.setText(kLocalMachine, "K", "V", "x").queryResult =
                          lumetta::kErrorAccessDenied;
                  },
                  true},
         }) {
        SCOPED_TRACE(c.what);
        MemoryRegistry registry;
        c.setUp(registry);
        std::string value = "before";

        EXPECT_FALSE(lumetta::GetKeyValue(registry, kLocalMachine, "K", "V", value));
        EXPECT_EQ(value, "");
        EXPECT_EQ(registry.openCount(), 0u);
        EXPECT_EQ(registry.closedKeys().size(), c.opened ? 1u : 0u);
        EXPECT_TRUE(registry.strayCloses.empty());
    }
}
