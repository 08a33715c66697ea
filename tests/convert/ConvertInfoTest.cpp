// lumetta-convert --info: a block for each file, or one JSON array, with an
// operator logo's network named from the installed databases; with the
// database missing or a FIFO, the code alone, status 0, one line on stderr.

#include "ConvertTesting.h"
#include "Drawing.h"
#include "PictureFiles.h"
#include "WriterPrograms.h"

#include <nlohmann/json.hpp>

namespace {

const std::string kFaro = std::string(LUMETTA_SAMPLES_DIR) + "/faro.nol";
const std::vector<std::string> kItalian = {"LANGUAGE=it", "LC_ALL=C.UTF-8"};

bool databasesInstalled()
{
    return std::filesystem::exists(LUMETTA_SERVICE_PROVIDERS_FILE) &&
           std::filesystem::exists(LUMETTA_COUNTRIES_FILE);
}

ProgramRun info(const TempDirectory &dir, const std::vector<std::string> &arguments,
                const std::vector<std::string> &environment = kItalian)
{
    return ProgramRun::of(LUMETTA_CONVERT_PROGRAM, dir.path(), arguments, environment);
}

// A logo as netpbm writes it: its NOL container always says 260 01.
std::string pbmToNokiaLogo(const TempDirectory &dir)
{
    const WriterPrograms writers(dir);
    const std::string logo = writers.path("plus.nol");
    writers.run({WriterPrograms::pbmToNokia, "-fmt", "NOL", writers.pbmOf(kFace, "face")}, logo);
    return logo;
}

const std::string kFaroBlock = "  formato: NOL\n"
                               "  tipo: logo di operatore\n"
                               "  dimensione: 72\u00A0×\u00A014\n"
                               "  immagini: 1\n"
                               "  rete: 222 01, TIM (anche CoopVoce, Tiscali)\n"
                               "  paese: Italia\n";

} // namespace

TEST(ConvertInfo, ABlockForEachFileWithTheNetworksNameAndCountry)
{
    if (!databasesInstalled() || !WriterPrograms::installed())
        GTEST_SKIP() << "the databases or netpbm are not installed";
    TempDirectory dir;
    const std::string plus = pbmToNokiaLogo(dir);
    const std::string message = dir.write("message.npm", npm("Caff\xE8\n", kFace)).string();
    const std::string junk = dir.write("junk.bin", "nothing of a picture").string();

    const ProgramRun run = info(dir, {"--info", kFaro, plus, junk, message});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, kFaro + "\n" + kFaroBlock + "\n" + plus +
                           "\n"
                           "  formato: NOL\n"
                           "  tipo: logo di operatore\n"
                           "  dimensione: 12\u00A0×\u00A05\n"
                           "  immagini: 1\n"
                           "  rete: 260 01, Plus\n"
                           "  paese: Polonia\n"
                           "\n" +
                           message +
                           "\n"
                           "  formato: NPM\n"
                           "  tipo: immagine\n"
                           "  dimensione: 12\u00A0×\u00A05\n"
                           "  immagini: 1\n"
                           "  testo: Caffè\\n\n");
    EXPECT_EQ(run.err, "Impossibile leggere \"" + junk +
                           "\": il contenuto non è né un logo né un'immagine di un formato "
                           "conosciuto.\n");

    // The country in the user's language, from iso-codes' catalogue.
    const ProgramRun polish = info(dir, {"--info", plus}, {"LANGUAGE=pl", "LC_ALL=C.UTF-8"});
    EXPECT_EQ(polish.exitCode, 0);
    EXPECT_NE(polish.out.find("  rete: 260 01, Plus\n  paese: Polska\n"), std::string::npos)
        << polish.out;
}

TEST(ConvertInfo, JsonGivesEachFactInAFieldOfItsOwn)
{
    if (!databasesInstalled() || !WriterPrograms::installed())
        GTEST_SKIP() << "the databases or netpbm are not installed";
    TempDirectory dir;
    const std::string plus = pbmToNokiaLogo(dir);
    const std::string group = dir.write("group.nlm", nlm(1, {kFace, kFace})).string();
    const std::string missing = (dir.path() / "missing.nol").string();

    const ProgramRun run = info(dir, {"--json", "--info", kFaro, plus, group, missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Impossibile leggere il logo \"" + missing + "\": il file non esiste.\n");
    const nlohmann::json report = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(report.is_array()) << run.out;
    ASSERT_EQ(report.size(), 4u);
    EXPECT_EQ(report[0], nlohmann::json::parse(R"({"file": ")" + kFaro + R"(",
        "format": "nol", "kind": "operator-logo", "width": 72, "height": 14, "frames": 1,
        "network": {"code": "222 01", "mcc": 222, "mnc": 1,
                    "names": ["TIM", "CoopVoce", "Tiscali"],
                    "countries": [{"code": "it", "name": "Italia"}]},
        "text": null})"));
    EXPECT_EQ(report[1]["network"], nlohmann::json::parse(R"({"code": "260 01", "mcc": 260,
        "mnc": 1, "names": ["Plus"], "countries": [{"code": "pl", "name": "Polonia"}]})"));
    EXPECT_EQ(report[2], nlohmann::json::parse(R"({"file": ")" + group + R"(",
        "format": "nlm", "kind": "caller-group-logo", "width": 12, "height": 5, "frames": 2,
        "network": null, "text": null})"));
    EXPECT_EQ(report[3], nlohmann::json::parse(R"({"file": ")" + missing + R"(",
        "error": "Impossibile leggere il logo \")" +
                                               missing + R"(\": il file non esiste."})"));
}

// The installed database hidden by a private mount (a user namespace where
// the system allows one, else as root), empty or holding a FIFO.
TEST(ConvertInfo, WithoutTheDatabaseTheCodeAloneAndOneLine)
{
    TempDirectory dir;
    const std::string folder =
        std::filesystem::path(LUMETTA_SERVICE_PROVIDERS_FILE).parent_path().string();
    const ProgramRun probe = ProgramRun::of(
        "/usr/bin/unshare", dir.path(), {"-rm", "sh", "-c", "mount -t tmpfs none \"$0\"", folder});
    if (probe.exitCode != 0)
        GTEST_SKIP() << "no private mount namespace here: " << probe.err;
    const std::string block = kFaro + "\n"
                                      "  formato: NOL\n"
                                      "  tipo: logo di operatore\n"
                                      "  dimensione: 72\u00A0×\u00A014\n"
                                      "  immagini: 1\n"
                                      "  rete: 222 01\n";
    const std::string note = "Nota: i nomi delle reti non sono disponibili, perché \"" +
                             std::string(LUMETTA_SERVICE_PROVIDERS_FILE) +
                             "\" non si può leggere; ogni rete è data dal suo codice.\n";
    for (const std::string put : {":", "mkfifo \"$2\""}) {
        SCOPED_TRACE(put);
        const ProgramRun run = ProgramRun::of(
            "/usr/bin/unshare", dir.path(),
            {"-rm", "sh", "-c",
             "mount -t tmpfs none \"$1\" && " + put + " && exec \"$0\" --info \"$3\"",
             LUMETTA_CONVERT_PROGRAM, folder, LUMETTA_SERVICE_PROVIDERS_FILE, kFaro},
            kItalian);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, block);
        EXPECT_EQ(run.err, note);
    }
}
