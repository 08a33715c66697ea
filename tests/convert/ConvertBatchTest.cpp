// Several INPUTs into a folder: each under its own name, one line for each
// refusal and one at the end that counts them, status 1 if any was refused;
// on a terminal, a bar of the files done and left.

#include "ConvertTesting.h"
#include "Drawing.h"
#include "PictureFiles.h"

#include <filesystem>

namespace fs = std::filesystem;

TEST(ConvertBatch, EachInputIntoTheFolderUnderItsOwnNameAndOneLineThatCountsThem)
{
    TempDirectory dir;
    const std::string face = dir.write("face.nlm", nlm(1, {kFace})).string();
    const std::string message = dir.write("message.tar.npm", npm("Ciao", kFace)).string();
    const std::string junk = dir.write("junk.bin", "nothing of a picture").string();
    const fs::path out = dir.makeDirectory("out");

    const ProgramRun all = convert(dir, {"--to", "otb", "-d", out.string(), face, message});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.err, "2 file convertiti, 0 rifiutati.\n");
    EXPECT_EQ(readPhoneFile(out / "face.otb").width, kFace.width);
    EXPECT_EQ(readPhoneFile(out / "message.tar.otb").height, kFace.height);

    const ProgramRun some = convert(dir, {"--to=nol", "--directory", out.string(), face, junk});
    EXPECT_EQ(some.exitCode, 1);
    EXPECT_EQ(some.err, "Impossibile leggere \"" + junk +
                            "\": il contenuto non è né un logo né un'immagine di un formato "
                            "conosciuto.\n1 file convertito, 1 rifiutato.\n");
    EXPECT_TRUE(fs::exists(out / "face.nol"));
    EXPECT_FALSE(fs::exists(out / "junk.nol"));

    // Again: what is there now is not replaced.
    const ProgramRun again = convert(dir, {"--to", "nol", "-d", out.string(), face});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "Impossibile scrivere l'immagine \"" + (out / "face.nol").string() +
                             "\": esiste già (--force lo sostituisce).\n0 file convertiti, 1 "
                             "rifiutato.\n");
}

TEST(ConvertBatch, OnATerminalABarShowsTheFilesDoneAndLeft)
{
    TempDirectory dir;
    std::vector<std::string> inputs;
    for (const char *name : {"a.nlm", "b.nlm", "c.nlm"})
        inputs.push_back(dir.write(name, nlm(0, {kFace})).string());
    const fs::path out = dir.makeDirectory("out");
    std::string line = std::string(LUMETTA_CONVERT_PROGRAM) + " --to ngg -d '" + out.string() + "'";
    for (const std::string &input : inputs)
        line += " '" + input + "'";
    // script gives the command a terminal and keeps what it shows.
    const fs::path shown = dir.path() / "shown";
    ASSERT_EQ(
        std::system(("script -qec \"" + line + "\" '" + shown.string() + "' >/dev/null").c_str()),
        0);
    const std::string screen = ProgramRun::contents(shown);
    for (const char *bar : {"\r[..............................] 0/3, ne restano 3",
                            "\r[##########....................] 1/3, ne restano 2",
                            "\r[##############################] 3/3, ne restano 0"})
        EXPECT_NE(screen.find(bar), std::string::npos) << bar;
    EXPECT_NE(screen.find("3 file convertiti, 0 rifiutati."), std::string::npos);

    // Not on a file.
    const ProgramRun logged =
        convert(dir, {"--force", "--to", "ngg", "-d", out.string(), inputs[0]});
    EXPECT_EQ(logged.err, "1 file convertito, 0 rifiutati.\n");
}
