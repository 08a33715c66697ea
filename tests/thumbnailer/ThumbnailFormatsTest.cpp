// Every picture format through the real thumbnailer, pixel for pixel: files
// laid out here from the formats' descriptions, and files written at test
// time by gammu, pbmtonokia and ImageMagick from small drawings.

#include "Drawing.h"
#include "PictureFiles.h"
#include "PngCells.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"
#include "WriterPrograms.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const Drawing kRagged = Drawing::random(9, 7, 51);

// The drawing with its top left at (dx, dy) of the picture: set cells black,
// clear ones green; outside it green, or for an operator or caller-group
// logo, whose cells past its size have no value, transparent.
CellColourOf drawn(const Drawing &drawing, int dx = 0, int dy = 0, bool logo = false)
{
    return [&drawing, dx, dy, logo](int c, int r) -> std::string {
        const int x = c - 1 - dx, y = r - 1 - dy;
        if (x < 0 || y < 0 || x >= drawing.width || y >= drawing.height)
            return logo ? "transparent" : "green";
        return drawing.set(x, y) ? "black" : "green";
    };
}

struct Case
{
    std::string name;
    std::string file;
    int size;
    int columns, rows, zoom;
    CellColourOf expected;
};

class ThumbnailFormats : public ::testing::Test
{
protected:
    void expectDrawn(const std::vector<Case> &cases)
    {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            const ThumbnailerRun run =
                ThumbnailerRun::of(capture, {"-s", std::to_string(c.size), c.file, png});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(wrongPngCells(png, c.columns, c.rows, c.zoom, c.expected), "");
            std::filesystem::remove(png);
        }
    }

    TempDirectory dir;
    const std::filesystem::path capture = dir.makeDirectory("capture");
    const std::string png = (dir.path() / "thumbnail.png").string();
};

} // namespace

TEST_F(ThumbnailFormats, EachLayoutIsDrawnWithItsLongestSideInTheSize)
{
    const Drawing second = Drawing::random(12, 5, 52);
    const Drawing large = Drawing::random(255, 255, 53);
    const Drawing start = Drawing::random(84, 48, 54);
    const Drawing wide = Drawing::random(96, 60, 55);
    const Drawing message = Drawing::random(72, 28, 56);
    const Drawing tall = Drawing::random(6, 30, 57);
    std::vector<Drawing> frames(256, Drawing::random(255, 255, 58));
    frames[0] = large;
    const auto file = [&](const char *name, const std::string &bytes) {
        return dir.write(name, bytes).string();
    };
    expectDrawn({
        // The first frame only; 256 / 12 is 21.
        {"two frames", file("two.nlm", nlm(1, {kFace, second})), 256, 12, 5, 21, drawn(kFace)},
        {"255 x 255", file("large.nlm", nlm(3, {large})), 256, 255, 255, 1, drawn(large)},
        {"256 frames of 255 x 255", file("frames.nlm", nlm(3, frames)), 256, 255, 255, 1,
         drawn(large)},
        {"start-up logo", file("start.nsl", nsl(start.columns(), chunk("VERS", "1.0"))), 256, 84,
         48, 3, drawn(start)},
        {"96 x 60", file("wide.nsl", nsl(wide.columns())), 200, 96, 60, 2, drawn(wide)},
        {"picture message", file("message.npm", npm("Ciao", message)), 256, 72, 28, 3,
         drawn(message)},
        {"padded OTB", file("padded.otb", otb(kRagged, true)), 100, 9, 7, 11, drawn(kRagged)},
        {"unpadded OTB", file("unpadded.otb", otb(kRagged, false)), 100, 9, 7, 11, drawn(kRagged)},
        // The height is the longest side: 100 / 30 is 3.
        {"taller than wide", file("tall.otb", otb(tall, false)), 100, 6, 30, 3, drawn(tall)},
        // Told by content under any name.
        {"NLM named .dat", file("logo.dat", nlm(0, {kFace})), 128, 12, 5, 10, drawn(kFace)},
    });
}

TEST_F(ThumbnailFormats, FilesTheWritersWroteAreDrawnCellForCell)
{
    ASSERT_TRUE(WriterPrograms::installed()) << "gammu, pbmtonokia and convert are test packages";
    const WriterPrograms writers(dir);
    const std::string bmp = writers.bmpOf(kFace, "face");
    const std::string pbm = writers.pbmOf(kFace, "face");
    std::vector<Case> cases;
    for (const char *kind : {"OPERATOR", "CALLER", "STARTUP", "PICTURE"}) {
        const std::string nlmFile = writers.path(std::string("face-") + kind + ".nlm");
        writers.run({WriterPrograms::gammu, "copybitmap", bmp, nlmFile, kind});
        cases.push_back({std::string("gammu NLM ") + kind, nlmFile, 128, 12, 5, 10, drawn(kFace)});
    }
    // Gammu puts a smaller picture in the middle of the 84 x 48 screen.
    const std::string nslFile = writers.path("face.nsl");
    writers.run({WriterPrograms::gammu, "copybitmap", bmp, nslFile});
    cases.push_back({"gammu NSL", nslFile, 256, 84, 48, 3, drawn(kFace, 36, 21)});
    for (const char *extension : {".nol", ".ngg"}) {
        const std::string logo = writers.path(std::string("gammu") + extension);
        writers.run({WriterPrograms::gammu, "copybitmap", bmp, logo});
        cases.push_back(
            {std::string("gammu ") + extension, logo, 256, 72, 14, 3, drawn(kFace, 0, 0, true)});
    }
    const std::string message = writers.path("face.npm");
    writers.run({WriterPrograms::pbmToNokia, "-fmt", "NPM", "-txt", "Auguri", pbm}, message);
    cases.push_back({"pbmtonokia NPM", message, 128, 12, 5, 10, drawn(kFace)});
    for (const char *format : {"NOL", "NGG"}) {
        const std::string logo = writers.path(std::string("pbmtonokia.") + format);
        writers.run({WriterPrograms::pbmToNokia, "-fmt", format, pbm}, logo);
        cases.push_back(
            {std::string("pbmtonokia ") + format, logo, 256, 72, 14, 3, drawn(kFace, 0, 0, true)});
    }
    const std::string bitmap = writers.path("ragged.otb");
    writers.run({WriterPrograms::convert, writers.pbmOf(kRagged, "ragged"), "otb:" + bitmap});
    cases.push_back({"ImageMagick OTB", bitmap, 100, 9, 7, 11, drawn(kRagged)});
    expectDrawn(cases);
}
