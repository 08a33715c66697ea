// The real program started as a user or a file manager starts it, with a
// logo file, a folder or a path that is not there: a probe preloaded into it
// reports what the window shows (File1's names, the one selected, an open
// message, Picture1's cells), and the run is ended once it shows what it must.

#include "Drawing.h"
#include "PictureFiles.h"
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A logo in the text layout whose cells are all clear but cell (n, 1).
std::string logoNumbered(int n)
{
    std::string cells(72 * 14, '0');
    cells[static_cast<std::size_t>(n - 1)] = '1';
    return "LEADINGXXXX" + cells + "\r\n";
}

// What the probe reports of Picture1 for a logo whose cells are all clear
// but cell (n, 1): at zoom 3, black for "1", green for "0".
std::string drawnNumbered(int n)
{
    std::string cells(72 * 14, 'G');
    cells[static_cast<std::size_t>(n - 1)] = 'B';
    return cells;
}

// Picture1 as the start leaves it: "Text1" reaches no cell.
const std::string kNothingDrawn(72 * 14, '.');

std::string stateLine(const std::string &file1, const std::string &selected,
                      const std::string &message, const std::string &picture)
{
    return "state: file1=" + file1 + " selected=" + selected + " message=" + message +
           " picture=" + picture + "\n";
}

// The last state the probe reported.
std::string lastState(const std::string &output)
{
    const std::size_t end = output.rfind("state: ");
    return end == std::string::npos ? "no state reported" : output.substr(end);
}

} // namespace

TEST(ProgramArgument, OpensWhatItNamesAsIfTheUserHadWalkedThereAndClickedIt)
{
    // Started in "start", beside "logos".
    TempDirectory dir;
    dir.makeDirectory("start");
    dir.write("start/s.nol", logoNumbered(9));
    dir.makeDirectory("logos/inner");
    dir.write("logos/a.nol", logoNumbered(1));
    dir.write("logos/b.nol", logoNumbered(2));
    dir.write("logos/c.ngg", logoNumbered(3));
    dir.write("logos/d\xE9.nol", logoNumbered(4));
    dir.write("logos/empty.nol", "");
    dir.write("logos/notes.txt", "not a logo");
    // A phone suite's caller-group logo under a name File1 does not show.
    std::string container("NGG\0\1\0\x48\0\x0E\0", 10);
    container += std::string(16 - container.size(), '\0');
    std::string cells(72 * 14, '0');
    cells[6] = '1';
    dir.write("logos/x.dat", container + cells);
    // A caller-group logo and a start-up logo of a logo manager: one drawn
    // where the start leaves nothing, the other refused.
    const Drawing small{3, 2, {"#.#", ".#."}};
    dir.write("logos/y.nlm", nlm(1, {small}));
    dir.write("logos/z.nlm", nlm(2, {small}));
    std::string drawnSmall = kNothingDrawn;
    drawnSmall.replace(0, 3, "BGB");
    drawnSmall.replace(72, 3, "GBG");

    const std::string logos = dir.native() + "/logos";
    // Names not in UTF-8 are shown with U+FFFD in their place.
    const std::string listed = "a.nol|b.nol|c.ngg|d\xEF\xBF\xBD.nol|empty.nol";
    struct Case
    {
        std::vector<std::string> arguments;
        std::string shows;
    };
    const Case cases[] = {
        {{}, stateLine("s.nol", "", "", kNothingDrawn)},
        {{logos + "/b.nol"}, stateLine(listed, "b.nol", "", drawnNumbered(2))},
        {{"../logos/c.ngg"}, stateLine(listed, "c.ngg", "", drawnNumbered(3))},
        {{logos + "/d\xE9.nol"}, stateLine(listed, "d\xEF\xBF\xBD.nol", "", drawnNumbered(4))},
        {{"--", logos + "/a.nol"}, stateLine(listed, "a.nol", "", drawnNumbered(1))},
        {{logos + "/x.dat"}, stateLine(listed, "", "", drawnNumbered(7))},
        {{logos + "/y.nlm"}, stateLine(listed, "", "", drawnSmall)},
        {{logos + "/z.nlm"},
         stateLine(listed, "",
                   "Impossibile mostrare \"" + logos +
                       "/z.nlm\": è un logo di accensione di 3\u00A0×\u00A02 punti; questa "
                       "finestra mostra "
                       "solo i loghi di operatore e di gruppo.",
                   kNothingDrawn)},
        {{logos}, stateLine(listed, "", "", kNothingDrawn)},
        {{"../logos/inner"}, stateLine("", "", "", kNothingDrawn)},
        {{logos + "/gone.nol"},
         stateLine("s.nol", "",
                   "Impossibile leggere il logo \"" + logos + "/gone.nol\": il file non esiste.",
                   kNothingDrawn)},
        {{logos + "/empty.nol"},
         stateLine(listed, "empty.nol",
                   "Impossibile leggere il logo \"" + logos + "/empty.nol\": il file è vuoto.",
                   kNothingDrawn)},
    };
    for (const Case &c : cases) {
        std::string shown = "lumetta";
        for (const std::string &a : c.arguments)
            shown += " '" + a + "'";
        SCOPED_TRACE(shown);
        const ProgramRun run = runProgram(
            c.arguments,
            {"QT_QPA_PLATFORM=offscreen", std::string("LD_PRELOAD=") + LUMETTA_STATE_PROBE},
            dir.native() + "/start", std::chrono::seconds(60),
            [&](const std::string &output) { return output.find(c.shows) != std::string::npos; });
        EXPECT_NE(run.output.find(c.shows), std::string::npos)
            << "expected " << c.shows << "last   " << lastState(run.output);
        EXPECT_FALSE(run.ended) << "the program ended by itself:\n" << run.output;
    }
}

TEST(ProgramArgument, HelpVersionAndAWrongUseAnswerWithoutAWindow)
{
    const std::string usage = "Uso: lumetta [FILE | CARTELLA]\n";
    struct Case
    {
        std::vector<std::string> arguments;
        int status;
        // Standard output and error together.
        std::string output;
    };
    const Case cases[] = {
        {{"--help"},
         0,
         usage + "Mostra i loghi di operatore e di gruppo dei telefoni Nokia (.nol, .ngg).\n"
                 "Con un file di logo apre la sua cartella e lo disegna; con una cartella\n"
                 "apre quella. Per nome apre anche i loghi di operatore e di gruppo di\n"
                 "Logo Manager (.nlm) e le bitmap OTA (.otb).\n"
                 "\n"
                 "  -h, --help     mostra questo aiuto\n"
                 "  -v, --version  mostra la versione\n"},
        {{"-v"}, 0, "Lumetta 1.0\n"},
        {{"--version", "a.nol"}, 0, "Lumetta 1.0\n"},
        {{"a.nol", "b.nol"}, 2, "lumetta: troppi argomenti\n" + usage},
    };
    TempDirectory dir;
    for (const Case &c : cases) {
        std::string shown = "lumetta";
        for (const std::string &a : c.arguments)
            shown += " " + a;
        SCOPED_TRACE(shown);
        // No platform plugin can be loaded: a window would end the run otherwise.
        const ProgramRun run = runProgram(c.arguments, {"QT_QPA_PLATFORM=none"}, dir.native(),
                                          std::chrono::seconds(60));
        ASSERT_TRUE(run.ended);
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), c.status);
        EXPECT_EQ(run.output, c.output);
    }
}
