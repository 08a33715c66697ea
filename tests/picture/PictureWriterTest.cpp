// Every format written from cells: the bytes its description lays out, read
// back cell for cell at the edges of the sizes it holds, and refused where it
// cannot hold the picture.

#include "PictureWriter.h"

#include "Drawing.h"
#include "PictureBytes.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <variant>
#include <vector>

using lumetta::CellValue;
using lumetta::LogoLayout;
using lumetta::Picture;
using lumetta::PictureFormat;
using lumetta::PictureKind;
using lumetta::WriteFailure;

namespace {

// Passed where the text layout is wanted; rows with empty options get the default, which for nol
// and ngg is the container layout.
const lumetta::WriteOptions kText{LogoLayout::Text};

// Set and clear at random; none too where the layout holds it.
Picture randomPicture(PictureKind kind, int width, int height, std::size_t frames, unsigned seed,
                      bool withNone = false)
{
    // The seed fixes the cells, so a failing case fails the same way on each run. The standard
    // defines the output of mt19937 but not that of the distribution classes, hence the plain
    // remainders below.
    std::mt19937 generator(seed);
    // The format is only a filler: the tests name the one to write in the call to writePicture and
    // hand the same picture to several formats.
    Picture picture{PictureFormat::Nol, kind, width, height, frames};
    picture.cells.resize(picture.cellsPerFrame() * frames);
    // The cast leans on the numbering of CellValue: with withNone it takes 0 to 2, without it 1 or
    // 2, so None has to stay at 0 and Set and Clear at 1 and 2.
    for (CellValue &cell : picture.cells)
        cell = static_cast<CellValue>(withNone ? generator() % 3 : 1 + generator() % 2);
    return picture;
}

// Needs at least one frame, and frames of one size, because width and height come from the first.
// Cells are appended frame by frame, row by row, left to right: two frames of 12 x 5 give 120
// cells, the second starting at index 60.
Picture pictureOf(const std::vector<Drawing> &frames, PictureKind kind)
{
    Picture picture{PictureFormat::Nol, kind, frames[0].width, frames[0].height, frames.size()};
    for (const Drawing &d : frames)
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                picture.cells.push_back(d.set(x, y) ? CellValue::Set : CellValue::Clear);
    return picture;
}

// A refusal is recorded with ADD_FAILURE because the ASSERT macros cannot be used in a function
// that returns a value. The caller still gets a string, an empty one, and goes on.
std::string written(const Picture &picture, PictureFormat format,
                    const lumetta::WriteOptions &options = {})
{
    auto bytes = lumetta::writePicture(picture, format, options);
    if (const WriteFailure *failure = std::get_if<WriteFailure>(&bytes)) {
        ADD_FAILURE() << "refused: " << static_cast<int>(*failure);
        return {};
    }
    return std::get<std::string>(bytes);
}

// Bytes that do not parse give a picture of 0 x 0 beside the recorded failure. The callers assert
// the size or the number of cells before they index any, so this result stops them there.
Picture readBack(const std::string &bytes, PictureFormat format)
{
    auto parsed = lumetta::wholePictureOfBytes(bytes, true, format);
    if (!std::holds_alternative<Picture>(parsed)) {
        ADD_FAILURE() << "not read back";
        return Picture{format, PictureKind::Unstated, 0, 0, 0};
    }
    // Moved out rather than copied: the largest case here has 255 x 255 x 256 cells, over 16
    // million.
    return std::get<Picture>(std::move(parsed));
}

// Returns an empty string when all cells agree, else a single message, where an EXPECT for each
// cell could print millions. Assert equal width, height and frame count first, since got is
// indexed by the length of expected. Both numbers count from 0: with 72 x 14 = 1008 cells a frame,
// index 1010 is cell 2 of frame 1.
std::string firstWrongCell(const Picture &got, const Picture &expected)
{
    for (std::size_t i = 0; i < expected.cells.size(); ++i)
        if (got.cells[i] != expected.cells[i])
            return "cell " + std::to_string(i % expected.cellsPerFrame()) + " of frame " +
                   std::to_string(i / expected.cellsPerFrame());
    return "";
}

} // namespace

// Write, read back, compare: this shows that writer and reader agree on each format, while the
// next test pins the bytes themselves.
TEST(PictureWriter, EachFormatReadsBackCellForCellAtTheEdgesOfItsSizes)
{
    struct Case
    {
        const char *name;
        PictureFormat format;
        lumetta::WriteOptions options;
        PictureKind kind;
        int width;
        int height;
        std::size_t frames;
        // This field and those after it have defaults, so a row for a format without code or text
        // can end at its frame count.
        std::string networkCode = {};
        std::string text = {};
        // What the reader gives for the network code.
        std::string networkCodeRead = {};
    };
    // Every byte value but zero, from 0xFF down to 0x01: 255 bytes, the longest text a picture
    // message takes, as 256 are refused further down. It must come back byte for byte, with no
    // change of encoding.
    std::string latin1;
    for (int c = 0; c < 255; ++c)
        latin1 += static_cast<char>(0xFF - c);
    // The code read can differ from the one written, because it is held as two numbers and printed
    // with at least two digits for the second: "222 1" comes back as "222 01", "722 010" as "722
    // 10", and no code at all as "0 00".
    const Case cases[] = {
        {"nol 1 x 1", PictureFormat::Nol, {}, PictureKind::OperatorLogo, 1, 1, 1, "", "", "0 00"},
        {"nol 72 x 14",
         PictureFormat::Nol,
         {},
         PictureKind::OperatorLogo,
         72,
         14,
         1,
         "222 1",
         "",
         "222 01"},
        {"nol widest",
         PictureFormat::Nol,
         {},
         PictureKind::OperatorLogo,
         65535,
         1,
         1,
         "65535 65535",
         "",
         "65535 65535"},
        {"nol highest",
         PictureFormat::Nol,
         {},
         PictureKind::OperatorLogo,
         1,
         65535,
         1,
         "722 010",
         "",
         "722 10"},
        {"ngg widest", PictureFormat::Ngg, {}, PictureKind::CallerGroupLogo, 65535, 1, 1},
        {"ngg highest", PictureFormat::Ngg, {}, PictureKind::CallerGroupLogo, 1, 65535, 1},
        {"ngg 72 x 14", PictureFormat::Ngg, {}, PictureKind::CallerGroupLogo, 72, 14, 1},
        {"nol text", PictureFormat::Nol, kText, PictureKind::OperatorLogo, 72, 14, 1},
        {"ngg text", PictureFormat::Ngg, kText, PictureKind::CallerGroupLogo, 72, 14, 1},
        {"nlm 1 x 1", PictureFormat::Nlm, {}, PictureKind::OperatorLogo, 1, 1, 1},
        {"nlm caller", PictureFormat::Nlm, {}, PictureKind::CallerGroupLogo, 72, 14, 2},
        {"nlm start-up", PictureFormat::Nlm, {}, PictureKind::StartUpLogo, 84, 48, 1},
        {"nlm largest", PictureFormat::Nlm, {}, PictureKind::PictureImage, 255, 255, 256},
        {"nsl 84 x 48", PictureFormat::Nsl, {}, PictureKind::StartUpLogo, 84, 48, 1},
        {"nsl 96 x 60", PictureFormat::Nsl, {}, PictureKind::StartUpLogo, 96, 60, 1},
        {"nsl 96 x 65", PictureFormat::Nsl, {}, PictureKind::StartUpLogo, 96, 65, 1},
        {"npm 1 x 1", PictureFormat::Npm, {}, PictureKind::PictureImage, 1, 1, 1},
        {"npm largest", PictureFormat::Npm, {}, PictureKind::PictureImage, 255, 255, 1, "", latin1},
        {"otb 1 x 1", PictureFormat::Otb, {}, PictureKind::Unstated, 1, 1, 1},
        {"otb 255 x 255", PictureFormat::Otb, {}, PictureKind::Unstated, 255, 255, 1},
        {"otb 256 wide", PictureFormat::Otb, {}, PictureKind::Unstated, 256, 1, 1},
        {"otb 256 high", PictureFormat::Otb, {}, PictureKind::Unstated, 1, 256, 1},
        {"otb widest", PictureFormat::Otb, {}, PictureKind::Unstated, 4096, 3, 1},
        {"otb highest", PictureFormat::Otb, {}, PictureKind::Unstated, 9, 4096, 1},
    };
    // Each row gets its own seed, so no two share a pattern by design. A row put in the middle
    // shifts the seeds of those after it.
    unsigned seed = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the text layout keeps a cell without a value. Elsewhere such a cell is written as
        // clear and would not compare equal, so the other rows are drawn without any.
        const bool text = c.options.layout == LogoLayout::Text;
        Picture picture = randomPicture(c.kind, c.width, c.height, c.frames, seed++, text);
        picture.networkCode = c.networkCode;
        picture.text = c.text;
        const Picture got = readBack(written(picture, c.format, c.options), c.format);
        EXPECT_EQ(got.format, c.format);
        EXPECT_EQ(got.kind, c.kind);
        // The text layout is expected to give back no network code.
        EXPECT_EQ(got.networkCode, text ? "" : c.networkCodeRead);
        EXPECT_EQ(got.text, c.text);
        // Assertions, not expectations: firstWrongCell reads got.cells at each index of the
        // picture written, which only holds when the sizes agree. A failure here ends the whole
        // test, later rows included.
        ASSERT_EQ(got.width, c.width);
        ASSERT_EQ(got.height, c.height);
        ASSERT_EQ(got.frameCount, c.frames);
        EXPECT_EQ(firstWrongCell(got, picture), "");
    }
}

// Compares the writer's output with bytes put together by the helpers nlm, npm, otb, nsl and the
// logo builders from the same drawings.
TEST(PictureWriter, TheBytesAreTheFormatsOwnLayout)
{
    // Has the size of kFace because the frames of an animation share one size.
    const Drawing second = Drawing::random(kFace.width, kFace.height, 51);
    const Drawing full = Drawing::random(72, 14, 52);
    const Drawing start = Drawing::random(84, 48, 53);
    // 260 does not fit the 255 of a single byte, so this bitmap has to be written with two-byte
    // sides, though its height of 2 would fit.
    const Drawing beyond255 = Drawing::random(260, 2, 54);
    Picture message = pictureOf({kFace}, PictureKind::PictureImage);
    message.text = "Ciao";
    Picture operatorLogo = pictureOf({kFace}, PictureKind::OperatorLogo);
    // Has to be the code that logoContainer puts into an operator logo, or the nol row fails on
    // those bytes alone.
    operatorLogo.networkCode = "244 05";
    struct Case
    {
        const char *name;
        Picture picture;
        PictureFormat format;
        lumetta::WriteOptions options;
        std::string bytes;
    };
    // The number given to nlm is the kind stored in the file: 1 for a caller group, 2 for a
    // start-up logo. The flag given to otb asks for padded rows, so the writer must fill up each
    // row of 12 cells to two bytes.
    const Case cases[] = {
        {"nlm",
         pictureOf({kFace, second}, PictureKind::CallerGroupLogo),
         PictureFormat::Nlm,
         {},
         nlm(1, {kFace, second})},
        {"nlm start-up",
         pictureOf({kFace}, PictureKind::StartUpLogo),
         PictureFormat::Nlm,
         {},
         nlm(2, {kFace})},
        {"npm", message, PictureFormat::Npm, {}, npm("Ciao", kFace)},
        {"otb",
         pictureOf({kFace}, PictureKind::Unstated),
         PictureFormat::Otb,
         {},
         otb(kFace, true)},
        {"otb past 255",
         pictureOf({beyond255}, PictureKind::Unstated),
         PictureFormat::Otb,
         {},
         otbTwoByteSides(beyond255)},
        {"nsl",
         pictureOf({start}, PictureKind::StartUpLogo),
         PictureFormat::Nsl,
         {},
         nsl(start.columns())},
        {"nol", operatorLogo, PictureFormat::Nol, {}, logoContainer(true, kFace)},
        {"ngg",
         pictureOf({kFace}, PictureKind::CallerGroupLogo),
         PictureFormat::Ngg,
         {},
         logoContainer(false, kFace)},
        // The text layout's lead is the writer's own: compared from the cells on.
        {"ngg text", pictureOf({full}, PictureKind::CallerGroupLogo), PictureFormat::Ngg, kText,
         logoText(full)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = written(c.picture, c.format, c.options);
        // Eleven characters of lead come before the first cell; both sides drop them, and
        // everything after, line ends included, has to match.
        if (c.options.layout == LogoLayout::Text)
            EXPECT_EQ(bytes.substr(11), c.bytes.substr(11));
        else
            EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(PictureWriter, ASmallerPictureIsCentredOnAFixedSizeAsGammuPlacesIt)
{
    // Gammu's offsets: (84 - 12) / 2 = 36 and (48 - 5) / 2 = 21; on 72 x 14,
    // (72 - 12) / 2 = 30 and (14 - 5) / 2 = 4. A picture of 90 x 50 needs
    // the 96 x 60 screen: (96 - 90) / 2 = 3, (60 - 50) / 2 = 5.
    const Drawing over84 = Drawing::random(90, 50, 61);
    // The rows point at their drawings, which therefore have to outlive the loop; dx and dy are
    // where the drawing's top left cell is expected in the picture read back.
    const struct
    {
        const char *name;
        const Drawing *drawing;
        PictureFormat format;
        lumetta::WriteOptions options;
        int width;
        int height;
        int dx;
        int dy;
    } cases[] = {
        {"nsl", &kFace, PictureFormat::Nsl, {}, 84, 48, 36, 21},
        {"nsl 96 x 60", &over84, PictureFormat::Nsl, {}, 96, 60, 3, 5},
        {"nol text", &kFace, PictureFormat::Nol, kText, 72, 14, 30, 4},
        {"nol container, its own size", &kFace, PictureFormat::Nol, {}, 12, 5, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // All rows are stated to be start-up logos, the nol ones too: the format and layout asked
        // for decide the size, not the kind.
        const Picture got = readBack(
            written(pictureOf({*c.drawing}, PictureKind::StartUpLogo), c.format, c.options),
            c.format);
        // The size shows which screen was chosen, and has to be right before the cells are looked
        // up at their offsets.
        ASSERT_EQ(got.width, c.width);
        ASSERT_EQ(got.height, c.height);
        EXPECT_EQ(wrongCells(got, 0, *c.drawing, c.dx, c.dy), "");
    }
}

// Default options put nol and ngg in the container layout; their text layout does hold such cells.
// Nsl is not in the list because it would centre 72 x 14 on a larger screen, and cells could no
// longer be compared index by index.
TEST(PictureWriter, CellsWithoutAValueAreClearWhereTheFormatHoldsNone)
{
    const Picture holes = randomPicture(PictureKind::PictureImage, 72, 14, 1, 71, true);
    for (const PictureFormat format : {PictureFormat::Nol, PictureFormat::Ngg, PictureFormat::Nlm,
                                       PictureFormat::Npm, PictureFormat::Otb}) {
        SCOPED_TRACE(static_cast<int>(format));
        const Picture got = readBack(written(holes, format), format);
        ASSERT_EQ(got.cells.size(), holes.cells.size());
        for (std::size_t i = 0; i < holes.cells.size(); ++i)
            ASSERT_EQ(got.cells[i],
                      holes.cells[i] == CellValue::Set ? CellValue::Set : CellValue::Clear)
                << "cell " << i;
    }
}

// Sizes, frame counts and text go one past the limit and break that limit alone, so the failure
// returned can have only one cause: 73 x 14 is too wide for the text layout but not too high.
TEST(PictureWriter, WhatTheFormatCannotHoldIsRefused)
{
    // The kind is the same for every format, as a mismatch of kind and format is not what is
    // refused here.
    const auto sized = [](int width, int height, std::size_t frames = 1) {
        return randomPicture(PictureKind::OperatorLogo, width, height, frames, 81);
    };
    // At 2 x 2 the picture fits, which leaves the network code as the only ground for refusal.
    const auto coded = [&](const char *code) {
        Picture picture = sized(2, 2);
        picture.networkCode = code;
        return picture;
    };
    // One byte more than the 255 that the round trip above writes and reads.
    Picture longText = sized(2, 2);
    longText.text = std::string(256, 'a');
    struct Case
    {
        const char *name;
        Picture picture;
        PictureFormat format;
        lumetta::WriteOptions options;
        WriteFailure failure;
    };
    // The bad codes mark out the rule: exactly two unsigned decimal numbers, each at most 65535.
    // An empty code is not among them, since it is written as zeros.
    const Case cases[] = {
        {"nol too wide", sized(65536, 1), PictureFormat::Nol, {}, WriteFailure::TooLarge},
        {"ngg too high", sized(1, 65536), PictureFormat::Ngg, {}, WriteFailure::TooLarge},
        {"text layout too wide", sized(73, 14), PictureFormat::Nol, kText, WriteFailure::TooLarge},
        {"text layout too high", sized(72, 15), PictureFormat::Ngg, kText, WriteFailure::TooLarge},
        {"nlm too wide", sized(256, 1), PictureFormat::Nlm, {}, WriteFailure::TooLarge},
        {"nsl wider than every screen",
         sized(97, 10),
         PictureFormat::Nsl,
         {},
         WriteFailure::TooLarge},
        {"nsl higher than every screen",
         sized(84, 66),
         PictureFormat::Nsl,
         {},
         WriteFailure::TooLarge},
        {"npm too high", sized(1, 256), PictureFormat::Npm, {}, WriteFailure::TooLarge},
        {"otb too wide", sized(4097, 1), PictureFormat::Otb, {}, WriteFailure::TooLarge},
        {"nlm of 257 frames",
         sized(1, 1, 257),
         PictureFormat::Nlm,
         {},
         WriteFailure::TooManyFrames},
        {"nol of 2 frames", sized(2, 2, 2), PictureFormat::Nol, {}, WriteFailure::TooManyFrames},
        {"npm text of 256 bytes", longText, PictureFormat::Npm, {}, WriteFailure::TextTooLong},
        {"network code of one number",
         coded("722"),
         PictureFormat::Nol,
         {},
         WriteFailure::BadNetworkCode},
        {"network code with a letter",
         coded("722 1x"),
         PictureFormat::Nol,
         {},
         WriteFailure::BadNetworkCode},
        {"network code signed",
         coded("-1 5"),
         PictureFormat::Nol,
         {},
         WriteFailure::BadNetworkCode},
        {"network code past two bytes",
         coded("65536 1"),
         PictureFormat::Nol,
         {},
         WriteFailure::BadNetworkCode},
        {"network code of three numbers",
         coded("1 2 3"),
         PictureFormat::Nol,
         {},
         WriteFailure::BadNetworkCode},
        {"no cells", sized(0, 0), PictureFormat::Otb, {}, WriteFailure::NoCells},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Calls writePicture itself, because written() would report the expected refusal as a test
        // failure.
        const auto result = lumetta::writePicture(c.picture, c.format, c.options);
        const WriteFailure *failure = std::get_if<WriteFailure>(&result);
        // Must stop the test when the picture was accepted, as the pointer is followed on the next
        // line.
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(*failure, c.failure);
    }

    // The largest each holds, from the formats' fields.
    const struct
    {
        PictureFormat format;
        lumetta::WriteOptions options;
        int width;
        int height;
    } largest[] = {{PictureFormat::Nol, {}, 65535, 65535}, {PictureFormat::Ngg, kText, 72, 14},
                   {PictureFormat::Nlm, {}, 255, 255},     {PictureFormat::Nsl, {}, 96, 65},
                   {PictureFormat::Npm, {}, 255, 255},     {PictureFormat::Otb, {}, 4096, 4096}};
    for (const auto &l : largest) {
        const lumetta::PictureSize size = lumetta::largestPicture(l.format, l.options);
        EXPECT_EQ(size.width, l.width) << static_cast<int>(l.format);
        EXPECT_EQ(size.height, l.height) << static_cast<int>(l.format);
    }
}
