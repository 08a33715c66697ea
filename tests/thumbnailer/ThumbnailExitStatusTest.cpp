// What a file manager or a script is promised by the thumbnailer's --help:
// "0 scritto, 1 logo rifiutato o PNG non scritto, 2 uso errato", each status
// as that exact number, beside the exact lines it writes.

#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(ThumbnailExitStatus, IsTheNumberItsHelpPromisesForEachOutcome)
{
    TempDirectory dir;
    const fs::path capture = dir.makeDirectory("capture");
    const std::string logo = dir.write("logo.nol", "LEADINGXXXX1010").string();
    const std::string empty = dir.write("empty.ngg", "").string();
    const std::string missing = (dir.path() / "missing.nol").string();
    const std::string png = (dir.path() / "out.png").string();
    const std::string nowhere = (dir.path() / "gone" / "out.png").string();
    const std::string usage = "Uso: lumetta-thumbnailer -s DIMENSIONE LOGO PNG\n";
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"-s", "256", logo, png}, 0, ""},
        {{"-s", "256", empty, png},
         1,
         "Impossibile leggere il logo \"" + empty + "\": il file è vuoto.\n"},
        {{"-s", "256", missing, png},
         1,
         "Impossibile leggere il logo \"" + missing + "\": il file non esiste.\n"},
        {{"-s", "256", logo, nowhere},
         1,
         "Impossibile scrivere l'immagine \"" + nowhere + "\": la cartella \"" +
             (dir.path() / "gone").string() + "\" non esiste.\n"},
        {{"-s", "256", logo}, 2, "lumetta-thumbnailer: mancano i nomi dei file\n" + usage},
        {{"-s", "256", logo, png, png}, 2, "lumetta-thumbnailer: troppi nomi di file\n" + usage},
        {{logo, png}, 2, "lumetta-thumbnailer: manca -s DIMENSIONE\n" + usage},
        {{"-s"}, 2, "lumetta-thumbnailer: manca il valore di -s\n" + usage},
        {{"-s", "16385", logo, png},
         2,
         "lumetta-thumbnailer: dimensione non valida: \"16385\" (da 1 a 16384)\n" + usage},
    };
    for (const Case &c : cases) {
        std::string shown = "lumetta-thumbnailer";
        for (const std::string &argument : c.arguments)
            shown += " '" + argument + "'";
        SCOPED_TRACE(shown);
        fs::remove(png);
        const ThumbnailerRun run = ThumbnailerRun::of(capture, c.arguments);
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(fs::exists(png), c.status == 0);
    }

    const ThumbnailerRun help = ThumbnailerRun::of(capture, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(
        help.out.find(
            "Stati di uscita: 0 scritto, 1 logo rifiutato o PNG non scritto, 2 uso errato.\n"),
        std::string::npos)
        << help.out;
}
