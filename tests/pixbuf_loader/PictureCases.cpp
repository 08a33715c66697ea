/*
 * Supplies picture files together with the cells, kind, network code and text a program must get
 * from each. One list is laid out by byte helpers, the other by running gammu, pbmtonokia and
 * ImageMagick on the same drawings in a temporary directory. In both, the expected cells come from
 * the drawing and not from reading the file. A case holds the file's bytes, so it does not depend
 * on that directory afterwards. The constants are built during static initialisation, so both
 * lists are to be asked for after it.
 */
#include "PictureCases.h"

#include "PictureFiles.h"
#include "TempDirectory.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>

namespace {

const std::string kOperator = "image/x-nokia-operator-logo";
const std::string kGroup = "image/x-nokia-group-graphic";
const std::string kManager = "image/x-nokia-logo-manager";
const std::string kStartUp = "image/x-nokia-startup-logo";
const std::string kMessage = "image/x-nokia-picture-message";
const std::string kBitmap = "image/x-nokia-ota-bitmap";

// 9 x 7 is chosen to show padding: neither a row of 9 nor the total of 63 cells fills whole bytes.
// With padded rows the cells take 7 x 2 = 14 bytes, as one run of bits only 8.
const Drawing kRagged = Drawing::random(9, 7, 31);
// 72 x 14 is the full size of the text layout, which needs a drawing that fills it.
const Drawing kFull = Drawing::random(72, 14, 32);
// Fills the 84 x 48 screen, so no centring comes into the hand-made start-up logos.
const Drawing kScreen = Drawing::random(84, 48, 33);

// The index is the kind number stored in a logo manager file, and gammuKinds below runs in the
// same order; move an entry and the expected kinds no longer match the files.
const char *const kKinds[] = {"operator-logo", "caller-group-logo", "startup-logo", "picture"};

} // namespace

std::vector<PictureCase> handMadeCases()
{
    // Fields are given by position: a row with a text must first give its network code, empty if
    // there is none. Over-the-air bitmaps have an empty kind because the format states none. The
    // extra chunks before the start-up logo must change nothing in what is read.
    std::vector<PictureCase> cases = {
        {"text operator logo",
         kOperator,
         "nol",
         logoText(kFull),
         {Cells::logo(kFull)},
         "operator-logo"},
        {"text caller-group logo",
         kGroup,
         "ngg",
         logoText(kFull),
         {Cells::logo(kFull)},
         "caller-group-logo"},
        {"operator logo container",
         kOperator,
         "nol",
         logoContainer(true, kFace),
         {Cells::logo(kFace)},
         "operator-logo",
         "244 05"},
        {"caller-group container",
         kGroup,
         "ngg",
         logoContainer(false, kFace),
         {Cells::logo(kFace)},
         "caller-group-logo"},
        {"start-up logo",
         kStartUp,
         "nsl",
         nsl(kScreen.columns()),
         {Cells::of(kScreen)},
         "startup-logo"},
        {"start-up logo after other chunks",
         kStartUp,
         "nsl",
         nsl(kScreen.columns(), chunk("VERS", "1.0") + chunk("MODL", "N6")),
         {Cells::of(kScreen)},
         "startup-logo"},
        {"picture message",
         kMessage,
         "npm",
         npm("Auguri da Lumetta", kRagged),
         {Cells::of(kRagged)},
         "picture",
         "",
         "Auguri da Lumetta"},
        {"over-the-air bitmap, rows padded",
         kBitmap,
         "otb",
         otb(kRagged, true),
         {Cells::of(kRagged)},
         ""},
        {"over-the-air bitmap, one run of bits",
         kBitmap,
         "otb",
         otb(kRagged, false),
         {Cells::of(kRagged)},
         ""},
    };
    // A message's text is ISO 8859-1, a character a byte, whatever the
    // bytes would be in UTF-8; the option gives it in UTF-8.
    for (const auto &[what, bytes, text] :
         {std::tuple{"e grave", "Caff\xE8", "Caff\xC3\xA8"},
          std::tuple{"the UTF-8 bytes of e grave", "Caff\xC3\xA8", "Caff\xC3\x83\xC2\xA8"},
          std::tuple{"the ends of each byte range", "\x7F\x80\xBF\xC0\xFF",
                     "\x7F\xC2\x80\xC2\xBF\xC3\x80\xC3\xBF"}})
        cases.push_back({std::string("picture message, text with ") + what,
                         kMessage,
                         "npm",
                         npm(bytes, kRagged),
                         {Cells::of(kRagged)},
                         "picture",
                         "",
                         text});
    // A line cut short: the cells past its end have no value.
    std::string cut = logoText(kFull).substr(0, 11 + 100) + "\r\n";
    // The cut keeps the 11 characters of lead and 100 cells of one character each. The picture
    // stays 72 x 14, so cells 100 to 1007 are without a value, from column 28 of the second row
    // on.
    Cells cutCells = Cells::logo(kFull);
    for (std::size_t i = 100; i < cutCells.values.size(); ++i)
        cutCells.values[i] = lumetta::CellValue::None;
    cases.push_back({"text logo cut short", kOperator, "nol", cut, {cutCells}, "operator-logo"});

    // One file for each kind number, with the same drawing, so the expected kind is all that
    // differs.
    for (int kind = 0; kind < 4; ++kind)
        cases.push_back({std::string("logo manager file, ") + kKinds[kind],
                         kManager,
                         "nlm",
                         nlm(kind, {kRagged}),
                         {Cells::of(kRagged)},
                         kKinds[kind]});
    // Same size as the first frame, which the file format asks for, but other seeds, so that
    // frames dropped or out of order show as wrong cells.
    const Drawing second = Drawing::random(kRagged.width, kRagged.height, 34);
    const Drawing third = Drawing::random(kRagged.width, kRagged.height, 35);
    cases.push_back({"logo manager animation",
                     kManager,
                     "nlm",
                     nlm(3, {kRagged, second, third}),
                     {Cells::of(kRagged), Cells::of(second), Cells::of(third)},
                     "picture"});
    return cases;
}

namespace {

// Runs the outside programs and keeps what they read and write in one temporary directory, so the
// object has to live until the last output has been read.
class Writers
{
public:
    // Runs a command line of quoted words; its output, if any, to `output`.
    bool run(const std::vector<std::string> &words, const std::string &output = {})
    {
        // Single quotes keep the shell from splitting words at spaces, as in a message's text, or
        // expanding them. A word must not itself contain a single quote, which would end the
        // quoting.
        std::string line;
        for (const std::string &word : words)
            line += "'" + word + "' ";
        // pbmtonokia writes its picture to standard output and needs the redirection; gammu and
        // convert are given a file name, and what they print is dropped.
        line += output.empty() ? ">/dev/null" : ">'" + output + "'";
        line += " 2>/dev/null";
        // Zero means that the shell ran and the command succeeded. Since error output is
        // discarded, the command line in the failure message is the way to repeat a failed run by
        // hand.
        const bool ran = std::system(line.c_str()) == 0;
        EXPECT_TRUE(ran) << line;
        return ran;
    }

    std::string path(const std::string &name) const { return (dir.path() / name).string(); }

    // Called several times for one drawing with the same stem; each call writes the same contents
    // under the same name.
    std::string pbmOf(const Drawing &drawing, const std::string &stem)
    {
        return dir.write(stem + ".pbm", drawing.pbm()).string();
    }

    // gammu is fed bitmaps in BMP. The BMP3 prefix asks ImageMagick for the version 3 header, and
    // bilevel for two colours. The path is returned even if the conversion failed, which run() has
    // then recorded.
    std::string bmpOf(const Drawing &drawing, const std::string &stem)
    {
        const std::string bmp = path(stem + ".bmp");
        run({LUMETTA_CONVERT, pbmOf(drawing, stem), "-type", "bilevel", "BMP3:" + bmp});
        return bmp;
    }

    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // string, so callers read only after run() has succeeded.
    static std::string contents(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    TempDirectory dir;
};

} // namespace

// A command that fails is a test failure and leaves out its own case, while the others are still
// made.
std::vector<PictureCase> writtenCases()
{
    // An empty path means that the program was not found. One failure and an empty list then take
    // the place of a failed command for every case.
    for (const char *program : {LUMETTA_GAMMU, LUMETTA_PBMTONOKIA, LUMETTA_CONVERT})
        if (std::string(program).empty()) {
            ADD_FAILURE() << "gammu, pbmtonokia and convert are test packages";
            return {};
        }
    Writers writers;
    std::vector<PictureCase> cases;
    // The same kinds in gammu's words, in the order of kKinds, so that one index serves both the
    // command and the expectation.
    const char *const gammuKinds[] = {"OPERATOR", "CALLER", "STARTUP", "PICTURE"};
    int n = 0;
    for (const Drawing *drawing : {&kFace, &kRagged, &kFull}) {
        // The stems d0, d1 and d2 keep the files of the three drawings apart.
        const std::string stem = "d" + std::to_string(n++);
        const std::string size =
            " " + std::to_string(drawing->width) + " x " + std::to_string(drawing->height);
        const std::string bmp = writers.bmpOf(*drawing, stem);
        for (int kind = 0; kind < 4; ++kind) {
            const std::string file = writers.path(stem + gammuKinds[kind] + ".nlm");
            // Unlike the start-up logo below, this format keeps the drawing's own size, so no
            // offset is expected.
            if (writers.run({LUMETTA_GAMMU, "copybitmap", bmp, file, gammuKinds[kind]}))
                cases.push_back({"gammu logo manager file, " + std::string(kKinds[kind]) + size,
                                 kManager,
                                 "nlm",
                                 Writers::contents(file),
                                 {Cells::of(*drawing)},
                                 kKinds[kind]});
        }
        // Gammu centres a smaller picture on the 84 x 48 screen.
        const std::string startUp = writers.path(stem + ".nsl");
        // The halves are rounded down, which matters for odd sizes: 9 x 7 lands at 75 / 2 = 37 and
        // 41 / 2 = 20, while 72 x 14 lands at 6 and 17. No kind word is given; only the output's
        // extension differs from the other logos.
        if (writers.run({LUMETTA_GAMMU, "copybitmap", bmp, startUp}))
            cases.push_back({"gammu start-up logo" + size,
                             kStartUp,
                             "nsl",
                             Writers::contents(startUp),
                             {Cells::of(*drawing, 84, 48, (84 - drawing->width) / 2,
                                        (48 - drawing->height) / 2)},
                             "startup-logo"});
        // Both programs write both logo formats. Only nol carries a network code, so the ngg cases
        // expect an empty one.
        for (const auto &[extension, mime, kind] :
             {std::tuple{"nol", kOperator, "operator-logo"},
              std::tuple{"ngg", kGroup, "caller-group-logo"}}) {
            const std::string gammuLogo = writers.path(stem + "-gammu." + extension);
            if (writers.run({LUMETTA_GAMMU, "copybitmap", bmp, gammuLogo}))
                // Gammu writes country 0, network 0 into an operator logo.
                cases.push_back({"gammu ." + std::string(extension) + size,
                                 mime,
                                 extension,
                                 Writers::contents(gammuLogo),
                                 {Cells::logo(*drawing)},
                                 kind,
                                 extension == std::string("nol") ? "0 00" : ""});
            // A name apart from gammu's, or the second program would overwrite the first one's
            // file.
            const std::string netpbmLogo = writers.path(stem + "-netpbm." + extension);
            // The -fmt option is given in capitals, so "nol" becomes "NOL". The shift by 'A' - 'a'
            // holds for lower-case letters only, which is all that the two extensions contain.
            std::string format = extension;
            for (char &c : format)
                c = static_cast<char>(c - 'a' + 'A');
            // pbmtonokia's operator logos hold 04 01 01 00: country 0x0104, network 1.
            if (writers.run({LUMETTA_PBMTONOKIA, "-fmt", format, writers.pbmOf(*drawing, stem)},
                            netpbmLogo))
                cases.push_back({"pbmtonokia ." + std::string(extension) + size,
                                 mime,
                                 extension,
                                 Writers::contents(netpbmLogo),
                                 {Cells::logo(*drawing)},
                                 kind,
                                 extension == std::string("nol") ? "260 01" : ""});
        }
        // One byte 0xE8 goes in and two must come out: 0xE8 is U+00E8, in UTF-8 0xC3 0xA8. The
        // space after the escape also ends it; a hexadecimal digit there would be taken as part of
        // it.
        const std::string latin1 = writers.path(stem + "-latin1.npm");
        if (writers.run({LUMETTA_PBMTONOKIA, "-fmt", "NPM", "-txt", "Caff\xE8 per te",
                         writers.pbmOf(*drawing, stem)},
                        latin1))
            cases.push_back({"pbmtonokia picture message in ISO 8859-1" + size,
                             kMessage,
                             "npm",
                             Writers::contents(latin1),
                             {Cells::of(*drawing)},
                             "picture",
                             "",
                             "Caff\xC3\xA8 per te"});
        // Plain ASCII, which is the same in ISO 8859-1 and UTF-8, so the text must come out
        // unchanged.
        const std::string message = writers.path(stem + ".npm");
        if (writers.run({LUMETTA_PBMTONOKIA, "-fmt", "NPM", "-txt", "Auguri da Lumetta",
                         writers.pbmOf(*drawing, stem)},
                        message))
            cases.push_back({"pbmtonokia picture message" + size,
                             kMessage,
                             "npm",
                             Writers::contents(message),
                             {Cells::of(*drawing)},
                             "picture",
                             "",
                             "Auguri da Lumetta"});
        // The otb: prefix names the output format for ImageMagick. As with the hand-made bitmaps,
        // no kind is expected.
        const std::string bitmap = writers.path(stem + ".otb");
        if (writers.run({LUMETTA_CONVERT, writers.pbmOf(*drawing, stem), "otb:" + bitmap}))
            cases.push_back({"ImageMagick over-the-air bitmap" + size,
                             kBitmap,
                             "otb",
                             Writers::contents(bitmap),
                             {Cells::of(*drawing)},
                             ""});
    }
    return cases;
}
