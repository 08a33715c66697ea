#include "Confinement.h"
#include "DecodedPng.h"
#include "LogoText.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a folder holds, hidden names too.
std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// What the thumbnailer says of what it refuses; each picture format's own
// refusals, through the thumbnailer too, are the corpus's (tests/corpus).
struct RefusedCase
{
    std::string name;
    const char *reason;
    // The name as the line shows it, when it is not shown as it is.
    std::string shown = {};
};

// What the viewer would draw nothing of: no cell of it holds "0" or "1".
constexpr const char *kNoLogo = "nessuna cella del logo vale \"0\" o \"1\"";

// Every refusal is tried where the new file can have no name until it is
// linked in place, and where it has a temporary one, as on the file systems
// that lack O_TMPFILE: that name must go with the refusal.
struct Mode
{
    const char *what;
    Confinement confinement;
};
const Mode kModes[] = {
    {"with O_TMPFILE", {}},
    {"without O_TMPFILE", {.noTmpfile = true}},
};

class ThumbnailRefusal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.write("empty.nol", "");
        dir.makeDirectory("folder.nol");
        ASSERT_EQ(::mkfifo((dir.path() / "fifo.nol").c_str(), 0600), 0);
        dir.write("cut.ngg", std::string("NGG\0\1\0\110", 7));
        dir.write("flat.nol", std::string("NOL\0\1\0"
                                          "0000"
                                          "\0\0\16\0",
                                          14) +
                                  std::string(6, '\0') + std::string(100, '1'));
        // Files that are no logo under a logo's name: a picture, a document,
        // a program, a file of zeros, a line with no cell in it, a container
        // whose cells are neither "0" nor "1".
        dir.write("picture.nol",
                  std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(1100, '1'));
        dir.write("document.nol", "%PDF-1.7\r\n%\xE2\xE3\xCF\xD3\r\n" + std::string(1100, '0'));
        dir.write("program.ngg", std::string("\x7F"
                                             "ELF\2\1\1\0",
                                             8) +
                                     std::string(1100, '1'));
        dir.write("sparse.nol");
        std::filesystem::resize_file(dir.path() / "sparse.nol", std::uintmax_t{4} << 30);
        dir.write("Text1.nol", "Text1");
        dir.write("blank.nol", std::string(1019, ' ') + "1");
        dir.write("crosses.ngg", std::string("NGG\0\1\0"
                                             "\110\0\16\0",
                                             10) +
                                     std::string(6, '\0') + std::string(1008, 'x'));
        // 256 frames of 255 x 255 (8160 bytes each after a 10-byte header)
        // of which the first is whole: cut right after it, and one byte
        // short of the last.
        std::string frames("NLM \1\0\xFF\xFF\xFF\1", 10);
        frames.resize(10 + 8160, '\x55');
        dir.write("first-frame-only.nlm", frames);
        dir.write("last-byte-cut.nlm", frames);
        fs::resize_file(dir.path() / "last-byte-cut.nlm", 10 + 256 * 8160 - 1);
    }

    TempDirectory dir;
    const fs::path output = dir.makeDirectory("output");
    const fs::path capture = dir.makeDirectory("capture");
};

} // namespace

TEST_F(ThumbnailRefusal, AFileTheViewerRefusesGivesItsSentenceAndNoPng)
{
    const RefusedCase cases[] = {
        {"empty.nol", "il file è vuoto"},
        {"folder.nol", "è una cartella"},
        {"fifo.nol", "non è un file normale"},
        {"missing.nol", "il file non esiste"},
        {"\xff\xfe-latin1.nol", "il file non esiste", "\xEF\xBF\xBD\xEF\xBF\xBD-latin1.nol"},
        {"cut.ngg", "l'intestazione è incompleta"},
        {"flat.nol", "il logo ha larghezza o altezza zero"},
        {"picture.nol", kNoLogo},
        {"document.nol", kNoLogo},
        {"program.ngg", kNoLogo},
        {"sparse.nol", kNoLogo},
        {"Text1.nol", kNoLogo},
        {"blank.nol", kNoLogo},
        {"crosses.ngg", kNoLogo},
        {"first-frame-only.nlm", "il file è più corto dell'immagine che dichiara"},
        {"last-byte-cut.nlm", "il file è più corto dell'immagine che dichiara"},
        // Shown as the window shows names: a newline would split the line,
        // the escapes would reach the terminal, and bytes that are not UTF-8
        // could be controls in another encoding.
        {"two\nlines\x1B[2J\x9B.nol", "il file non esiste", "two\\nlines\\x1B[2J\xEF\xBF\xBD.nol"},
        {"\xC2\x9B"
         "31m\xE2\x80\xAEgnp.nol",
         "il file non esiste", "\\x9B31m\\u202Egnp.nol"},
    };
    for (const Mode &mode : kModes)
        for (const RefusedCase &c : cases) {
            SCOPED_TRACE(mode.what);
            const std::string input = (dir.path() / c.name).string();
            const std::string shown = dir.native() + "/" + (c.shown.empty() ? c.name : c.shown);
            const ThumbnailerRun run = ThumbnailerRun::of(
                capture, {"-s", "256", input, (output / "out.png").string()}, &mode.confinement);
            EXPECT_EQ(run.exitCode, 1) << c.name;
            // In the viewer's own sentence, on one line.
            EXPECT_EQ(run.err,
                      "Impossibile leggere il logo \"" + shown + "\": " + c.reason + ".\n");
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(namesIn(output).empty()) << c.name;
        }
}

TEST_F(ThumbnailRefusal, APngThatCannotBePutInPlaceLeavesNothingBehind)
{
    const std::string logo = dir.write("logo.nol", "LEADINGXXXX1010").string();
    dir.makeDirectory("output/taken.png");
    const struct
    {
        std::string output;
        std::string line;
    } cases[] = {
        {(output / "taken.png").string(), "Impossibile scrivere l'immagine \"" +
                                              (output / "taken.png").string() +
                                              "\": è una cartella.\n"},
        {(output / "gone" / "out.png").string(),
         "Impossibile scrivere l'immagine \"" + (output / "gone" / "out.png").string() +
             "\": la cartella \"" + (output / "gone").string() + "\" non esiste.\n"},
    };
    for (const Mode &mode : kModes)
        for (const auto &c : cases) {
            SCOPED_TRACE(mode.what);
            const ThumbnailerRun run =
                ThumbnailerRun::of(capture, {"-s", "256", logo, c.output}, &mode.confinement);
            EXPECT_EQ(run.exitCode, 1) << c.output;
            EXPECT_EQ(run.err, c.line);
            // The PNG was written whole beside it before the rename failed.
            EXPECT_EQ(namesIn(output), std::vector<std::string>{"taken.png"});
            EXPECT_TRUE(namesIn(output / "taken.png").empty());
        }
}

TEST_F(ThumbnailRefusal, AnOutputThatIsNoPictureIsKeptAndEachRefusalGivesItsTrueReason)
{
    const std::string logoBytes = "LEADINGXXXX1010";
    const fs::path logo = dir.write("logo.nol", logoBytes);
    const fs::path out = output / "out.png";
    const std::string kept = "non è un file normale";
    const std::string itself = "è il file del logo stesso";
    struct Case
    {
        std::string what;
        // False when it cannot be made here.
        std::function<bool()> make;
        fs::path png;
        std::string reason;
        // The output as the line shows it, when it is not shown as it is.
        std::string shown = {};
    };
    const std::vector<Case> cases = {
        {"a FIFO", [&] { return ::mkfifo(out.c_str(), 0600) == 0; }, out, kept},
        {"a link to a FIFO",
         [&] {
             fs::create_symlink(dir.path() / "fifo", out);
             return ::mkfifo((dir.path() / "fifo").c_str(), 0600) == 0;
         },
         out, kept},
        // A device of the test's own: a mistake must not replace the system's.
        {"a device", [&] { return ::mknod(out.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0; },
         out, kept},
        {"the logo", [] { return true; }, logo, itself},
        {"a link to the logo", [&] { return fs::create_symlink(logo, out), true; }, out, itself},
        {"a hard link to the logo", [&] { return fs::create_hard_link(logo, out), true; }, out,
         itself},
        // The system's own file system takes no files: its folder is there.
        {"a name in /proc", [] { return true; }, "/proc/lumetta.png",
         "nella cartella \"/proc\" non si possono creare file"},
        {"a name below a file", [&] { return dir.write("output/plain"), true; },
         output / "plain" / "out.png",
         "\"" + (output / "plain").string() + "\" non è una cartella"},
        {"a folder shown as the window shows it", [] { return true; },
         output / "g\x1B]0;x\a" / "out.png",
         "la cartella \"" + output.string() + "/g\\x1B]0;x\\x07\" non esiste",
         output.string() + "/g\\x1B]0;x\\x07/out.png"},
    };
    for (const Mode &mode : kModes)
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(mode.what);
            for (const fs::directory_entry &entry : fs::directory_iterator(output))
                fs::remove(entry.path());
            fs::remove(dir.path() / "fifo");
            if (!c.make()) {
                ADD_FAILURE() << "could not be made: " << std::strerror(errno);
                continue;
            }
            std::error_code ignored;
            const fs::file_type before = fs::symlink_status(c.png, ignored).type();
            const ThumbnailerRun run =
                ThumbnailerRun::of(capture, {"-s", "256", logo, c.png}, &mode.confinement);
            EXPECT_EQ(run.exitCode, 1);
            const std::string shown = c.shown.empty() ? c.png.string() : c.shown;
            EXPECT_EQ(run.err,
                      "Impossibile scrivere l'immagine \"" + shown + "\": " + c.reason + ".\n");
            EXPECT_EQ(fs::symlink_status(c.png, ignored).type(), before) << "replaced";
            EXPECT_EQ(ThumbnailerRun::contents(logo), logoBytes) << "the logo was changed";
            for (const fs::directory_entry &entry : fs::directory_iterator(output))
                EXPECT_EQ(entry.path().filename().string().rfind(".lumetta", 0), std::string::npos)
                    << "left " << entry.path();
        }
}

TEST_F(ThumbnailRefusal, APngThatCannotBeWrittenWholeLeavesNothingBehind)
{
    // Its PNG takes two pages.
    const std::string logo = dir.write("logo.nol", withCell(logoLine('0'), 9, 9, '1')).string();
    const std::string png = (output / "out.png").string();
    // The output folder on a file system of the test's own, seen by it and
    // by the thumbnailer only.
    const bool mounts = ::unshare(CLONE_NEWNS) == 0 &&
                        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const struct
    {
        const char *what;
        // The output folder's tmpfs, when there is one.
        const char *options;
        unsigned long flags;
        std::uintmax_t largestFile;
        std::string reason;
    } cases[] = {
        {"a full disk", "size=4k", 0, 0, "il disco è pieno"},
        {"a read-only file system", "", MS_RDONLY, 0, "il file system è di sola lettura"},
        {"a file larger than the system allows", nullptr, 0, 1000, "il file è troppo grande"},
    };
    for (const Mode &mode : kModes)
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(mode.what);
            if (c.options && !mounts) {
                std::cout << c.what << ": skipped, no mount namespace can be made here\n";
                continue;
            }
            if (c.options) {
                ASSERT_EQ(::mount("lumetta-output", output.c_str(), "tmpfs", c.flags, c.options), 0)
                    << std::strerror(errno);
            }
            Confinement confinement = mode.confinement;
            confinement.largestFile = c.largestFile;
            const ThumbnailerRun run =
                ThumbnailerRun::of(capture, {"-s", "8192", logo, png}, &confinement);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err,
                      "Impossibile scrivere l'immagine \"" + png + "\": " + c.reason + ".\n");
            EXPECT_EQ(namesIn(output), std::vector<std::string>{});
            if (c.options) {
                ASSERT_EQ(::umount2(output.c_str(), 0), 0) << std::strerror(errno);
            }
        }
}

TEST_F(ThumbnailRefusal, AnEarlierPictureIsReplacedWholeWithANewFilesMode)
{
    const fs::path logo = dir.write("logo.nol", logoLine('1'));
    const fs::path out = dir.write("output/out.png", std::string(100000, 'x'));
    fs::permissions(out, fs::perms(0600));
    // What any new file gets here, the umask applied.
    const fs::perms fresh = fs::status(dir.write("fresh")).permissions();
    const ThumbnailerRun run = ThumbnailerRun::of(capture, {"-s", "72", logo, out});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const DecodedPng png = DecodedPng::of(out);
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.width, 72u);
    EXPECT_EQ(png.colourAt(0, 0), "black");
    EXPECT_EQ(fs::status(out).permissions(), fresh);
    EXPECT_EQ(namesIn(output), std::vector<std::string>{"out.png"});
}

TEST_F(ThumbnailRefusal, UsageErrorsExitWith2AndTheUsageLine)
{
    const std::string logo = dir.write("logo.nol", "LEADINGXXXX1010").string();
    const std::string png = (output / "out.png").string();
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"-s"},
        {"-s", "256"},
        {"-s", "256", logo},
        {logo, png},
        {"-s", "256", logo, png, png},
        {"-s", "0", logo, png},
        {"-s", "-72", logo, png},
        {"-s", "abc", logo, png},
        {"-s", "25x", logo, png},
        {"-s", "", logo, png},
        {"-s", "16385", logo, png},
        {"-s16385", logo, png},
        {"-s", "99999999999999999999", logo, png},
        // Near misses of a number.
        {"-s", "+256", logo, png},
        {"-s", " 256", logo, png},
        {"-s", "256 ", logo, png},
        {"-s", "0x100", logo, png},
        {"-s", "2.5e2", logo, png},
        // Near misses of the option.
        {"-S", "256", logo, png},
        {"--size", "256", logo, png},
        {"--", "-s", "256", logo, png},
        {"-x", "-s", "256", logo, png},
    };
    for (const std::vector<std::string> &arguments : cases) {
        std::string shown;
        for (const std::string &argument : arguments)
            shown += " '" + argument + "'";
        const ThumbnailerRun run = ThumbnailerRun::of(capture, arguments);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_NE(run.err.find("Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n"),
                  std::string::npos)
            << shown << ": " << run.err;
        EXPECT_TRUE(namesIn(output).empty()) << shown;
    }
    // Named as typed, as the window shows names.
    const ThumbnailerRun run = ThumbnailerRun::of(capture, {"-\x1B[2J", "-s", "256", logo, png});
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "lumetta-thumbnailer: opzione sconosciuta: -\\x1B[2J");
}

TEST_F(ThumbnailRefusal, HelpAndEveryFormOfTheArgumentsAreNoUsageErrors)
{
    for (const char *asked : {"--help", "-h"}) {
        const ThumbnailerRun help = ThumbnailerRun::of(capture, {asked});
        EXPECT_EQ(help.exitCode, 0) << asked;
        EXPECT_EQ(help.out.rfind("Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n", 0), 0u)
            << help.out;
        EXPECT_EQ(help.err, "");
    }

    // Both ends of the size, the size joined to its option or given last,
    // and a name that starts with "-" after "--".
    const std::string logo = dir.write("logo.nol", "LEADINGXXXX1010").string();
    dir.write("-logo.nol", "LEADINGXXXX1010");
    const std::string png = (output / "out.png").string();
    const std::vector<std::vector<std::string>> cases = {
        {"-s", "1", logo, png},   {"-s", "16384", logo, png},
        {"-s256", logo, png},     {"-s", "0256", logo, png},
        {logo, png, "-s", "256"}, {"-s", "256", "--", "-logo.nol", png},
    };
    for (const std::vector<std::string> &arguments : cases) {
        std::string shown;
        for (const std::string &argument : arguments)
            shown += " '" + argument + "'";
        fs::remove(png);
        // Where the names without a folder are.
        const fs::path before = fs::current_path();
        fs::current_path(dir.path());
        const ThumbnailerRun run = ThumbnailerRun::of(capture, arguments);
        fs::current_path(before);
        EXPECT_EQ(run.exitCode, 0) << shown << ": " << run.err;
        EXPECT_EQ(namesIn(output), std::vector<std::string>{"out.png"}) << shown;
    }
}
