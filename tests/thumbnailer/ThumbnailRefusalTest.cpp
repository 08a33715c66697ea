#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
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

struct RefusedCase
{
    const char *name;
    const char *reason;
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
        {"\xff\xfe-latin1.nol", "il file non esiste"},
        {"cut.ngg", "l'intestazione è incompleta"},
        {"flat.nol", "il logo ha larghezza o altezza zero"},
    };
    for (const RefusedCase &c : cases) {
        const std::string input = (dir.path() / c.name).string();
        const ThumbnailerRun run =
            ThumbnailerRun::of(capture, {"-s", "256", input, (output / "out.png").string()});
        EXPECT_NE(run.exitCode, 0) << c.name;
        EXPECT_NE(run.exitCode, -1) << c.name;
        // The name as its bytes, in the viewer's own sentence, on one line.
        EXPECT_EQ(run.err, "Impossibile leggere il logo \"" + input + "\": " + c.reason + ".\n");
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
    for (const auto &c : cases) {
        const ThumbnailerRun run = ThumbnailerRun::of(capture, {"-s", "256", logo, c.output});
        EXPECT_EQ(run.exitCode, 1) << c.output;
        EXPECT_EQ(run.err, c.line);
        // The PNG was written whole beside it before the rename failed.
        EXPECT_EQ(namesIn(output), std::vector<std::string>{"taken.png"});
        EXPECT_TRUE(namesIn(output / "taken.png").empty());
    }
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
        {"-s", "99999999999999999999", logo, png},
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
}

TEST_F(ThumbnailRefusal, HelpAndTheJoinedSizeAreNoUsageErrors)
{
    const ThumbnailerRun help = ThumbnailerRun::of(capture, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n", 0), 0u)
        << help.out;
    EXPECT_EQ(help.err, "");

    const std::string logo = dir.write("logo.nol", "LEADINGXXXX1010").string();
    const ThumbnailerRun joined =
        ThumbnailerRun::of(capture, {"-s256", logo, (output / "out.png").string()});
    EXPECT_EQ(joined.exitCode, 0) << joined.err;
    EXPECT_EQ(namesIn(output), std::vector<std::string>{"out.png"});
}
