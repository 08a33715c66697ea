// The files lumetta-convert writes, read back by the programs people use for
// them: Gammu's copybitmap (NOL, NGG, NLM of each kind, NSL), gnokii's
// --viewlogo (NOL, NGG) and ImageMagick (OTB of both forms, the GIF and its
// frames), cell for cell as they were drawn here.

#include "ConvertTesting.h"
#include "Drawing.h"
#include "PictureFiles.h"
#include "WriterPrograms.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class Peers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriterPrograms::installed() && !WriterPrograms::gnokii.empty())
            << "gammu, gnokii and ImageMagick are test packages";
    }

    // The drawing as an NLM, which holds any kind, for the command to take.
    std::string source(const Drawing &drawing, const std::string &stem) const
    {
        return dir.write(stem + "-source.nlm", nlm(0, {drawing})).string();
    }

    std::string converted(const std::string &input, const std::string &name,
                          std::vector<std::string> options = {}) const
    {
        const std::string output = writers.path(name);
        options.insert(options.end(), {input, output});
        const ProgramRun run = convert(dir, options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return output;
    }

    // Rows of '#' set and '.' clear.
    static std::vector<std::string> rowsOf(const Drawing &drawing)
    {
        std::vector<std::string> rows;
        for (const std::string &row : drawing.rows) {
            std::string cells;
            for (const char c : row)
                cells += c == '#' ? '#' : '.';
            rows.push_back(cells);
        }
        return rows;
    }

    // Gammu's XPM of the file's first picture: '.' a set point, '#' clear.
    std::vector<std::string> gammuRows(const std::string &file) const
    {
        // Gammu picks the format by any suffix in the name: only ".xpm".
        const std::string xpm = fs::path(file).replace_extension(".xpm").string();
        writers.run({WriterPrograms::gammu, "copybitmap", file, xpm});
        std::vector<std::string> rows;
        std::istringstream lines(ProgramRun::contents(xpm));
        std::string line;
        int skipped = 0;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] != '"' || ++skipped <= 3)
                continue;
            std::string cells = line.substr(1, line.find('"', 1) - 1);
            for (char &c : cells)
                c = c == '.' ? '#' : '.';
            rows.push_back(cells);
        }
        return rows;
    }

    // A plain PBM, PGM or PPM's numbers after its header, of every picture
    // ImageMagick writes one after another.
    static std::vector<std::vector<int>> netpbmPictures(const std::string &text, int perPixel)
    {
        std::vector<std::vector<int>> pictures;
        std::istringstream in(text);
        std::string magic;
        while (in >> magic) {
            int width = 0;
            int height = 0;
            int maximum = 1;
            in >> width >> height;
            if (magic != "P1")
                in >> maximum;
            std::vector<int> values(static_cast<std::size_t>(width * height * perPixel));
            for (int &value : values)
                in >> value;
            pictures.push_back(values);
        }
        return pictures;
    }

    std::string magick(const std::vector<std::string> &words) const
    {
        const std::string out = writers.path("magick.out");
        writers.run(words, out);
        return ProgramRun::contents(out);
    }

    TempDirectory dir;
    const WriterPrograms writers{dir};
};

const Drawing kLogo = Drawing::random(72, 14, 91);

} // namespace

TEST_F(Peers, GammuReadsOurLogosOfEveryKindAndOurStartUpLogo)
{
    for (const Drawing *drawing : {&kFace, &kLogo}) {
        SCOPED_TRACE(drawing->width);
        const std::string input = source(*drawing, "d" + std::to_string(drawing->width));
        const std::string stem = "g" + std::to_string(drawing->width);
        EXPECT_EQ(gammuRows(converted(input, stem + ".nol", {"--network", "222 10"})),
                  rowsOf(*drawing));
        EXPECT_EQ(gammuRows(converted(input, stem + ".ngg")), rowsOf(*drawing));
        for (const char *kind : {"operator", "caller", "startup", "picture"}) {
            SCOPED_TRACE(kind);
            EXPECT_EQ(gammuRows(converted(input, stem + kind + ".nlm", {"--kind", kind})),
                      rowsOf(*drawing));
        }
        // Centred on the 84 x 48 screen, as Gammu itself places it.
        std::vector<std::string> screen(48, std::string(84, '.'));
        const int left = (84 - drawing->width) / 2;
        const int top = (48 - drawing->height) / 2;
        for (int y = 0; y < drawing->height; ++y)
            for (int x = 0; x < drawing->width; ++x)
                if (drawing->set(x, y))
                    screen[static_cast<std::size_t>(top + y)][static_cast<std::size_t>(left + x)] =
                        '#';
        EXPECT_EQ(gammuRows(converted(input, stem + ".nsl")), screen);
    }

    // Gammu keeps our network code and every frame when it copies them.
    const Drawing second = Drawing::random(kFace.width, kFace.height, 92);
    const std::string animation = dir.write("two.nlm", nlm(1, {kFace, second})).string();
    const std::string ours = converted(animation, "ours.nlm", {"--kind", "caller"});
    const std::string copied = writers.path("copied.nlm");
    writers.run({WriterPrograms::gammu, "copybitmap", ours, copied});
    const lumetta::Picture frames = readPhoneFile(copied);
    ASSERT_EQ(frames.frameCount, 2u);
    EXPECT_EQ(wrongCells(frames, 1, second), "");
    const std::string operatorLogo =
        converted(source(kLogo, "n"), "network.nol", {"--network", "722 010"});
    const std::string copiedLogo = writers.path("copied.nol");
    writers.run({WriterPrograms::gammu, "copybitmap", operatorLogo, copiedLogo, "OPERATOR"});
    EXPECT_EQ(readPhoneFile(copiedLogo).networkCode, "722 10");
}

TEST_F(Peers, GnokiiDrawsOurOperatorAndCallerGroupLogosAsWeDrewThem)
{
    const std::string input = source(kLogo, "logo");
    for (const char *name : {"logo.nol", "logo.ngg"}) {
        SCOPED_TRACE(name);
        const std::string shown = writers.path(std::string(name) + ".txt");
        // gnokii looks for its settings in the home folder; none is needed.
        writers.run({"env", "HOME=" + dir.native(), WriterPrograms::gnokii, "--viewlogo",
                     converted(input, name)},
                    shown);
        std::vector<std::string> rows;
        std::istringstream lines(ProgramRun::contents(shown));
        std::string line;
        while (std::getline(lines, line))
            if (!line.starts_with("GNOKII")) {
                std::replace(line.begin(), line.end(), ' ', '.');
                rows.push_back(line);
            }
        EXPECT_EQ(rows, rowsOf(kLogo));
    }
}

TEST_F(Peers, ImageMagickReadsOurOverTheAirBitmapsOfBothFormsAndOurGif)
{
    const Drawing beyond255 = Drawing::random(300, 3, 93);
    for (const Drawing *drawing : {&kFace, &beyond255}) {
        SCOPED_TRACE(drawing->width);
        // A side past 255 comes from a bitmap of sides in two bytes.
        const std::string input =
            drawing->width > 255 ? dir.write("wide-source.otb", otbTwoByteSides(*drawing)).string()
                                 : source(*drawing, "o");
        const std::string otb = converted(input, "o" + std::to_string(drawing->width) + ".otb");
        const auto pictures = netpbmPictures(
            magick({WriterPrograms::convert, "otb:" + otb, "-compress", "none", "pbm:-"}), 1);
        ASSERT_EQ(pictures.size(), 1u);
        std::string cells;
        for (const int value : pictures[0])
            cells += value == 1 ? '#' : '.';
        std::string expected;
        for (const std::string &row : rowsOf(*drawing))
            expected += row;
        EXPECT_EQ(cells, expected);
    }

    // Three frames: their count, their cells in black and green, a quarter
    // of a second each.
    const Drawing second = Drawing::random(kFace.width, kFace.height, 94);
    const Drawing third = Drawing::random(kFace.width, kFace.height, 95);
    const std::string gif =
        converted(dir.write("three.nlm", nlm(1, {kFace, second, third})).string(), "three.gif");
    EXPECT_EQ(magick({WriterPrograms::convert, gif, "-format", "%T,", "info:"}), "25,25,25,");
    const auto frames = netpbmPictures(
        magick({WriterPrograms::convert, gif, "-coalesce", "-compress", "none", "ppm:-"}), 3);
    ASSERT_EQ(frames.size(), 3u);
    const Drawing *drawings[] = {&kFace, &second, &third};
    for (std::size_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        std::string cells;
        for (std::size_t i = 0; i < frames[f].size(); i += 3)
            cells += frames[f][i] == 0 && frames[f][i + 1] == 0 && frames[f][i + 2] == 0     ? '#'
                     : frames[f][i] == 0 && frames[f][i + 1] == 255 && frames[f][i + 2] == 0 ? '.'
                                                                                             : '?';
        std::string expected;
        for (const std::string &row : rowsOf(*drawings[f]))
            expected += row;
        EXPECT_EQ(cells, expected);
    }

    // Cells without a value, past a logo line's end, are transparent.
    const std::string line = "OPLOGO22210" + std::string(100, '1') + "\r\n";
    const std::string holes = converted(dir.write("short.nol", line).string(), "short.gif");
    const auto alpha = netpbmPictures(
        magick({WriterPrograms::convert, holes, "-alpha", "extract", "-compress", "none", "pgm:-"}),
        1);
    ASSERT_EQ(alpha.size(), 1u);
    ASSERT_EQ(alpha[0].size(), 72u * 14u);
    for (std::size_t i = 0; i < alpha[0].size(); ++i)
        ASSERT_EQ(alpha[0][i], i < 100 ? 255 : 0) << "cell " << i;
}
