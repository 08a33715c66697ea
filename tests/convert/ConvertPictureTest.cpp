// What lumetta-convert makes of a picture: the corpus of files other
// programs wrote, converted to every format that holds them and back, cell
// for cell; colours to cells by luminance and opacity; the options that say
// what a format holds; animations in and out.

#include "ConvertTesting.h"
#include "Drawing.h"
#include "PictureFiles.h"
#include "WriterPrograms.h"

#include <QImage>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using lumetta::CellValue;
using lumetta::Picture;
using lumetta::PictureKind;

namespace {

// Runs the converter program on pictures and compares what it writes, cell by cell, with cells
// worked out here. The first test takes each corpus file through a table of target formats: a
// model predicts what the target should hold, the program is run, and the output is read back and
// compared, then converted back where the size was kept. Reading back goes through the picture
// library or Qt, so a fault common to the program and that library's reading can show up in the
// PNG and GIF targets. The later tests draw small inputs whose right answer is known by hand.
// Inputs and outputs live in a temporary folder made by each test.
struct Target
{
    const char *name;
    std::vector<std::string> options;
    // Picks the output format, as no option names one, and also the reader used on the result.
    std::string suffix;
    // The fixed sizes the picture is centred on, smallest first.
    std::vector<std::pair<int, int>> fixed = {};
    // It holds cells without a value.
    bool holdsNone = false;
    // When false, the model expects the first frame alone.
    bool holdsFrames = false;
    // The longest side the format takes, looked at only when there are no fixed sizes.
    int largest = 65535;
};

// Rows are filled by position, so a new field belongs at the end of the struct, with a default.
// Two pairs of rows share a suffix and differ only in the text layout, which has one size and
// keeps cells without a value.
const Target kTargets[] = {
    {"nol", {}, ".nol"},
    {"nol text", {"--text-layout"}, ".nol", {{72, 14}}, true},
    {"ngg", {}, ".ngg"},
    {"ngg text", {"--text-layout"}, ".ngg", {{72, 14}}, true},
    {"nlm", {}, ".nlm", {}, false, true, 255},
    {"nsl", {}, ".nsl", {{84, 48}, {96, 60}, {96, 65}}, false, false, 96},
    {"npm", {}, ".npm", {}, false, false, 255},
    {"otb", {}, ".otb"},
    {"png", {}, ".png", {}, true},
    {"gif", {}, ".gif", {}, true, true},
};

// A picture cut down to what the comparisons need: its size and, for each frame, the cells row by
// row. Kind, network code and text are left out, since a change of format may change them.
struct Frames
{
    int width = 0;
    int height = 0;
    std::vector<std::vector<CellValue>> frames;
};

Frames framesOf(const Picture &picture)
{
    Frames frames{picture.width, picture.height, {}};
    for (std::size_t f = 0; f < picture.frameCount; ++f) {
        const auto cells = picture.frame(f);
        frames.frames.emplace_back(cells.begin(), cells.end());
    }
    return frames;
}

// A written file read back: the phones' formats by the picture library,
// PNG and GIF by Qt.
Frames readOutput(const fs::path &file)
{
    const std::string suffix = file.extension().string();
    if (suffix != ".png" && suffix != ".gif")
        return framesOf(readPhoneFile(file));
    // The size is that of the last frame read. A file Qt cannot read leaves 0 x 0 and no frames,
    // which the comparison then reports as a wrong size.
    Frames frames;
    for (const QImage &image : readImageFrames(file)) {
        frames.width = image.width();
        frames.height = image.height();
        frames.frames.push_back(cellsOfImage(image));
    }
    return frames;
}

// What the target should hold of the picture: placed on its fixed size,
// cells without a value clear where it holds none; empty when it does not
// fit.
std::optional<Frames> expectedIn(const Frames &source, const Target &target)
{
    int width = source.width;
    int height = source.height;
    if (!target.fixed.empty()) {
        // The first size that fits wins, so the order in the table matters. For NSL a 72 x 14
        // picture goes on 84 x 48, a 90 x 50 one on 96 x 60, and one 97 wide fits none.
        const auto fits = std::find_if(target.fixed.begin(), target.fixed.end(), [&](auto size) {
            return source.width <= size.first && source.height <= size.second;
        });
        if (fits == target.fixed.end())
            return std::nullopt;
        width = fits->first;
        height = fits->second;
    } else if (source.width > target.largest || source.height > target.largest) {
        return std::nullopt;
    }
    // Whole division puts an odd spare column or row on the right or at the bottom: 72 x 14 on 84
    // x 48 starts at column 6, row 17, while 71 on 72 starts at column 0.
    const int left = (width - source.width) / 2;
    const int top = (height - source.height) / 2;
    Frames expected{width, height, {}};
    const std::size_t count = target.holdsFrames ? source.frames.size() : 1;
    for (std::size_t f = 0; f < count; ++f) {
        // The margin around a centred picture is clear, even in a format that can hold cells
        // without a value.
        std::vector<CellValue> cells(static_cast<std::size_t>(width * height), CellValue::Clear);
        for (int y = 0; y < source.height; ++y)
            for (int x = 0; x < source.width; ++x) {
                const CellValue cell =
                    source.frames[f][static_cast<std::size_t>(y * source.width + x)];
                cells[static_cast<std::size_t>((top + y) * width + left + x)] =
                    cell == CellValue::None && !target.holdsNone ? CellValue::Clear : cell;
            }
        expected.frames.push_back(cells);
    }
    return expected;
}

// Says what differs first, or gives an empty string when nothing does, so that a failed
// expectation prints the reason. Size and frame count are compared before the cells, because the
// loop indexes both lists with one counter.
std::string differences(const Frames &got, const Frames &expected)
{
    if (got.width != expected.width || got.height != expected.height)
        return "size " + std::to_string(got.width) + " x " + std::to_string(got.height);
    if (got.frames.size() != expected.frames.size())
        return std::to_string(got.frames.size()) + " frames";
    for (std::size_t f = 0; f < got.frames.size(); ++f)
        if (got.frames[f] != expected.frames[f])
            return "cells of frame " + std::to_string(f);
    return "";
}

// The samples, and the picture files of the fuzzing corpus under the name
// their first byte picks, as the picture file's fuzzer reads them; not
// those that are there to be refused (an IFF file of another kind, a
// bitmap of sides past what is read).
std::vector<fs::path> corpus(const TempDirectory &dir)
{
    // The order is part of the mapping: the first byte modulo 7 is an index here, so moving or
    // adding a suffix would give the corpus files other formats.
    const char *const suffixes[] = {".nol", ".ngg", ".nlm", ".nsl", ".npm", ".otb", ".dat"};
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(LUMETTA_CORPUS_DIR)) {
        const std::string bytes = ProgramRun::contents(entry.path());
        // The cast keeps bytes past 127 positive where char is signed: 255 % 7 is 3, ".nsl". The
        // byte only picks the name and is dropped from the contents, so a corpus file needs at
        // least that one byte; substr(1) throws on an empty one.
        const char *suffix = suffixes[static_cast<unsigned char>(bytes[0]) % std::size(suffixes)];
        if (!std::holds_alternative<Picture>(
                lumetta::wholePictureOfBytes(bytes.substr(1), true, lumetta::formatOfName(suffix))))
            continue;
        // The suffix is added to the whole corpus name, as the command is to see the same format
        // the check above used.
        files.push_back(dir.write(entry.path().filename().string() + suffix, bytes.substr(1)));
    }
    for (const auto &entry : fs::directory_iterator(LUMETTA_SAMPLES_DIR)) {
        files.push_back(dir.path() / entry.path().filename());
        fs::copy_file(entry.path(), files.back());
    }
    return files;
}

// Cells written as a string, '#' set and '.' clear, row by row.
std::string cellText(const Frames &frames, std::size_t frame = 0)
{
    std::string text;
    // A cell without a value becomes a space, so it matches neither '#' nor '.' in an expected
    // string.
    for (const CellValue cell : frames.frames.at(frame))
        text += cell == CellValue::Set ? '#' : cell == CellValue::Clear ? '.' : ' ';
    return text;
}

// A failed save is recorded but does not end the test, and the path is returned all the same.
std::string savePng(const TempDirectory &dir, const std::string &name, const QImage &image)
{
    const std::string path = (dir.path() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
}

} // namespace

TEST(ConvertPicture, EveryCorpusFileToEveryFormatThatHoldsItAndBackGivesItsCells)
{
    TempDirectory dir;
    // Outputs go in a folder of their own, since a NOL converted to NOL keeps its name and would
    // otherwise land on its input.
    const fs::path out = dir.makeDirectory("out");
    int converted = 0;
    for (const fs::path &file : corpus(dir)) {
        const Frames source = framesOf(readPhoneFile(file));
        for (const Target &target : kTargets) {
            SCOPED_TRACE(file.filename().string() + " to " + target.name);
            const std::optional<Frames> expected = expectedIn(source, target);
            const fs::path written = out / (file.stem().string() + target.suffix);
            std::vector<std::string> arguments = target.options;
            // --force is needed because names repeat: the plain and the text layout of one input
            // are both written to the same .nol or .ngg.
            arguments.insert(arguments.end(), {"--force", file.string(), written.string()});
            const ProgramRun run = convert(dir, arguments);
            // A picture too large for the target must be refused with status 1, not cropped or
            // scaled.
            if (!expected) {
                EXPECT_EQ(run.exitCode, 1) << "a picture the format cannot hold was written";
                continue;
            }
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(differences(readOutput(written), *expected), "");
            // Counts the conversions out, not those back, so that a corpus that shrinks or mostly
            // stops fitting cannot pass unnoticed. With ten targets, 22 files give 220 at most.
            ++converted;

            // Back, where the size is kept: the cells, less those without a
            // value where the way back holds none.
            if (expected->width != source.width || expected->height != source.height)
                continue;
            // The prefix keeps the way back from writing over the file it reads when both have one
            // suffix. A .dat input goes back to NLM.
            const fs::path back =
                out / ("back-" + file.stem().string() +
                       (file.extension() == ".dat" ? ".nlm" : file.extension().string()));
            const ProgramRun again = convert(dir, {"--force", written.string(), back.string()});
            ASSERT_EQ(again.exitCode, 0) << again.err;
            Frames kept = *expected;
            // True just for the text layouts. In a PNG or GIF such a cell is a transparent pixel,
            // and a pixel under half opaque is read as clear.
            const bool noneKept =
                target.holdsNone && written.extension() != ".png" && written.extension() != ".gif";
            for (auto &frame : kept.frames)
                for (CellValue &cell : frame)
                    if (cell == CellValue::None && !noneKept)
                        cell = CellValue::Clear;
            const Frames read = readOutput(back);
            Frames expectedBack = kept;
            // The way back may end in a format of one frame, so the frames that were read are
            // compared with as many of the expected ones.
            if (read.frames.size() < kept.frames.size())
                expectedBack.frames.resize(read.frames.size());
            EXPECT_EQ(differences(read, expectedBack), "") << "back";
        }
    }
    // 22 files, most fitting most formats.
    EXPECT_GT(converted, 150);
}

TEST(ConvertPicture, ASetCellIsAPixelAtLeastHalfOpaqueWhoseLuminanceIsBelowTheThreshold)
{
    TempDirectory dir;
    // Luminance 0.299 R + 0.587 G + 0.114 B, worked out by hand.
    const QRgb pixels[] = {
        qRgba(0, 0, 0, 255),       // 0
        qRgba(255, 255, 255, 255), // 255
        qRgba(127, 127, 127, 255), // 127
        qRgba(128, 128, 128, 255), // 128
        qRgba(255, 0, 0, 255),     // 76.2
        qRgba(0, 255, 0, 255),     // 149.7
        qRgba(0, 0, 255, 255),     // 29.1
        qRgba(0, 0, 0, 127),       // under half opaque
        qRgba(0, 0, 0, 128),       // half opaque
        qRgba(0, 0, 0, 0),
    };
    // One row, one pixel per colour, so each character of an expected string stands under its
    // pixel in the list. ARGB32 stores colour and opacity apart, which keeps the opacity steps 127
    // and 128 exact.
    QImage image(static_cast<int>(std::size(pixels)), 1, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 0, pixels[x]);
    const std::string png = savePng(dir, "colours.png", image);
    // The thresholds sit on either side of a pixel's luminance. Red, 76.2, is set at 77 and clear
    // at 76; grey 128 is clear at 128, which gives the same cells as no option, and set at 129.
    // White stays clear even at 255, as the comparison is strict. Inverting comes after the
    // opacity test, so transparent pixels end up set.
    const struct
    {
        std::vector<std::string> options;
        std::string cells;
    } cases[] = {
        {{}, "#.#.#.#.#."},
        {{"--threshold", "77"}, "#...#.#.#."},
        {{"--threshold", "76"}, "#.....#.#."},
        {{"--threshold", "128"}, "#.#.#.#.#."},
        {{"--threshold", "129"}, "#.###.#.#."},
        {{"--threshold", "0"}, ".........."},
        {{"--threshold", "255"}, "#.#####.#."},
        {{"--invert"}, ".#.#.#.#.#"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cells);
        // Numbered names, because without --force an output that exists is refused.
        const std::string otb = (dir.path() / ("t" + std::to_string(n++) + ".otb")).string();
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {png, otb});
        const ProgramRun run = convert(dir, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(cellText(readOutput(otb)), c.cells);
    }
}

TEST(ConvertPicture, DitheringSetsAShareOfAGreyAsDarkAsItIs)
{
    TempDirectory dir;
    const struct
    {
        int grey;
        // (255 - grey) / 255 of the cells, give or take.
        double share;
    } greys[] = {{128, 0.498}, {64, 0.749}, {192, 0.247}};
    for (const auto &g : greys) {
        SCOPED_TRACE(g.grey);
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(qRgb(g.grey, g.grey, g.grey));
        const std::string png = savePng(dir, "grey.png", image);
        const std::string plain = (dir.path() / "plain.otb").string();
        const std::string dithered = (dir.path() / "dithered.otb").string();
        // The names are used again for each grey, hence --force.
        ASSERT_EQ(convert(dir, {"--force", png, plain}).exitCode, 0);
        ASSERT_EQ(convert(dir, {"--force", "--dither", png, dithered}).exitCode, 0);
        const auto share = [](const std::string &cells) {
            return static_cast<double>(std::count(cells.begin(), cells.end(), '#')) /
                   static_cast<double>(cells.size());
        };
        // Without dithering a flat grey goes all one way: 64 is under the threshold of 128 and
        // fills the picture, 128 and 192 leave it empty. The dithered share may be off by 0.03,
        // about 122 of the 4096 cells.
        EXPECT_EQ(share(cellText(readOutput(plain))), g.grey < 128 ? 1.0 : 0.0);
        EXPECT_NEAR(share(cellText(readOutput(dithered))), g.share, 0.03);
    }
}

TEST(ConvertPicture, SizeScalesToFitKeepingTheProportionsCentred)
{
    TempDirectory dir;
    // 20 x 10, the left half black: to fit 10 x 10 it becomes 10 x 5, two
    // rows down.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    const std::string png = savePng(dir, "half.png", image);
    const std::string otb = (dir.path() / "half.otb").string();
    ASSERT_EQ(convert(dir, {"--size", "10x10", png, otb}).exitCode, 0);
    // Two rows of ten. Of the five spare rows two go above and three below, which is why one more
    // blank row ends the expected string.
    const std::string blank(20, '.');
    const std::string half = "#####.....";
    EXPECT_EQ(cellText(readOutput(otb)),
              blank + half + half + half + half + half + blank + "..........");

    // A logo's cells too: 2 x 2 squares of a 4 x 2 logo make 2 x 1 cells.
    const std::string logo =
        dir.write("squares.nlm", nlm(0, {Drawing{4, 2, {"##..", "##.."}}})).string();
    // Here the proportions match exactly, so there is no margin, and each square is of one value,
    // so its cell cannot be in doubt.
    const std::string small = (dir.path() / "small.otb").string();
    ASSERT_EQ(convert(dir, {"--size", "2x1", logo, small}).exitCode, 0);
    EXPECT_EQ(cellText(readOutput(small)), "#.");
}

TEST(ConvertPicture, KindNetworkCodeAndTextComeFromTheOptionsElseFromTheInput)
{
    TempDirectory dir;
    const std::string png = savePng(dir, "face.png", [] {
        QImage image(kFace.width, kFace.height, QImage::Format_RGB32);
        for (int y = 0; y < kFace.height; ++y)
            for (int x = 0; x < kFace.width; ++x)
                image.setPixel(x, y, kFace.set(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        return image;
    }());
    const std::string faro = std::string(LUMETTA_SAMPLES_DIR) + "/faro.nol";
    const std::string message = dir.write("message.npm", npm("Ciao", kFace)).string();
    const auto path = [&](const std::string &name) { return (dir.path() / name).string(); };
    // An option wins over the input, and the input over a default: a PNG alone gives a picture
    // image in NLM and "0 00" in NOL. The output format has its say too: an operator logo written
    // as NGG becomes a caller group logo, and in NLM its network code reads back empty. "722 010"
    // reads back as "722 10", and the text's two UTF-8 bytes for è become the single byte E8.
    const struct
    {
        std::vector<std::string> arguments;
        std::string output;
        PictureKind kind;
        std::string networkCode;
        std::string text;
    } cases[] = {
        {{"--kind", "startup", png}, "startup.nlm", PictureKind::StartUpLogo, "", ""},
        {{"--kind", "caller", png}, "caller.nlm", PictureKind::CallerGroupLogo, "", ""},
        {{png}, "picture.nlm", PictureKind::PictureImage, "", ""},
        {{faro}, "operator.nlm", PictureKind::OperatorLogo, "", ""},
        {{"--network", "722 010", png}, "network.nol", PictureKind::OperatorLogo, "722 10", ""},
        {{faro}, "kept.nol", PictureKind::OperatorLogo, "222 01", ""},
        {{"--network", "310 260", faro}, "replaced.nol", PictureKind::OperatorLogo, "310 260", ""},
        {{png}, "none.nol", PictureKind::OperatorLogo, "0 00", ""},
        {{faro}, "group.ngg", PictureKind::CallerGroupLogo, "", ""},
        {{"--text", "Caff\xC3\xA8", png}, "text.npm", PictureKind::PictureImage, "", "Caff\xE8"},
        {{message}, "kept.npm", PictureKind::PictureImage, "", "Ciao"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output);
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back(path(c.output));
        const ProgramRun run = convert(dir, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Picture picture = readPhoneFile(path(c.output));
        EXPECT_EQ(picture.kind, c.kind);
        EXPECT_EQ(picture.networkCode, c.networkCode);
        EXPECT_EQ(picture.text, c.text);
    }
}

TEST(ConvertPicture, AnAnimationsFramesBecomeAnNlmsAndAnNlmsAGifLoopingForEver)
{
    ASSERT_TRUE(WriterPrograms::installed());
    TempDirectory dir;
    const Drawing second = Drawing::random(kFace.width, kFace.height, 7);
    const Drawing third = Drawing::random(kFace.width, kFace.height, 8);
    const std::string nlmFile = dir.write("three.nlm", nlm(1, {kFace, second, third})).string();
    const std::string gif = (dir.path() / "three.gif").string();
    ASSERT_EQ(convert(dir, {nlmFile, gif}).exitCode, 0);
    // Frames are read in order, so the drawings below must be listed as they were put in the NLM.
    // The delay asked for after each read is in milliseconds.
    QImageReader reader(QString::fromStdString(gif));
    EXPECT_EQ(reader.imageCount(), 3);
    // Qt's GIF reader counts a loop for ever as -1.
    EXPECT_EQ(reader.loopCount(), -1);
    std::vector<const Drawing *> drawings{&kFace, &second, &third};
    for (const Drawing *drawing : drawings) {
        QImage frame;
        ASSERT_TRUE(reader.read(&frame));
        EXPECT_EQ(reader.nextImageDelay(), 250);
        // Qt's frame is wrapped as a picture so that it can be compared with a drawing; format and
        // kind are there to fill the fields.
        Picture cells{lumetta::PictureFormat::Nlm, PictureKind::CallerGroupLogo, frame.width(),
                      frame.height(), 1};
        cells.cells = cellsOfImage(frame.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(wrongCells(cells, 0, *drawing), "");
    }

    // An animation ImageMagick wrote, its frames whole as Qt gives them.
    const std::string animation = (dir.path() / "anim.gif").string();
    WriterPrograms writers(dir);
    writers.run({WriterPrograms::convert, "-delay", "10", writers.pbmOf(kFace, "a"),
                 writers.pbmOf(second, "b"), animation});
    const std::string back = (dir.path() / "anim.nlm").string();
    const ProgramRun run = convert(dir, {animation, back});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The lost durations are a note on standard error, not a failure: the status above is still 0.
    // The text is compared whole, with the path as it was given.
    EXPECT_EQ(run.err, "Nota: \"" + animation +
                           "\" è un'animazione di 2 immagini; il formato NLM non ne conserva le "
                           "durate.\n");
    const Picture picture = readPhoneFile(back);
    // Stops here on a wrong count, before the second frame is looked up.
    ASSERT_EQ(picture.frameCount, 2u);
    EXPECT_EQ(wrongCells(picture, 0, kFace), "");
    EXPECT_EQ(wrongCells(picture, 1, second), "");

    // One frame of it, where a format holds one.
    const std::string one = (dir.path() / "second.png").string();
    // --frame counts from 1, so 2 is the drawing at index 1.
    ASSERT_EQ(convert(dir, {"--frame", "2", nlmFile, one}).exitCode, 0);
    const std::vector<QImage> frames = readImageFrames(one);
    ASSERT_EQ(frames.size(), 1u);
    Picture cells{lumetta::PictureFormat::Nlm, PictureKind::CallerGroupLogo, frames[0].width(),
                  frames[0].height(), 1};
    cells.cells = cellsOfImage(frames[0]);
    EXPECT_EQ(wrongCells(cells, 0, second), "");
}
