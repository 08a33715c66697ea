#include "PictureFile.h"

#include "Drawing.h"
#include "ExpectedLogo.h"
#include "FailureTextOf.h"
#include "LogoLine.h"
#include "PictureFiles.h"
#include "RealExample.h"
#include "TempDirectory.h"
#include "Viewer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

using lumetta::CellValue;
using lumetta::FailureKind;
using lumetta::Picture;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

Picture readOk(const std::filesystem::path &path)
{
    lumetta::Result<Picture> read = lumetta::readPicture(path.string());
    if (!read.ok()) {
        ADD_FAILURE() << path << ": " << loadMessage(read.failure());
        return Picture{PictureFormat::Nol, PictureKind::Unstated, 0, 0, 0};
    }
    return std::move(read).value();
}

} // namespace

TEST(ReadPicture, EachFormatsLayoutGivesItsCellsItsSizeAndWhatTheFileSays)
{
    const Drawing small{10, 3, {"#........#", ".##....##.", "...####..."}};
    const Drawing other = Drawing::random(10, 3, 7);
    const Drawing start = Drawing::random(84, 48, 1);
    const Drawing wide60 = Drawing::random(96, 60, 2);
    const Drawing wide65 = Drawing::random(96, 65, 3);
    const Drawing message = Drawing::random(72, 28, 4);
    const Drawing ragged = Drawing::random(13, 5, 5);

    struct Case
    {
        const char *name;
        std::string bytes;
        PictureFormat format;
        PictureKind kind;
        std::vector<const Drawing *> frames;
        std::string text = {};
    };
    const Case cases[] = {
        {"operator.nlm", nlm(0, {small}), PictureFormat::Nlm, PictureKind::OperatorLogo, {&small}},
        {"group.nlm", nlm(1, {small}), PictureFormat::Nlm, PictureKind::CallerGroupLogo, {&small}},
        {"start.nlm", nlm(2, {start}), PictureFormat::Nlm, PictureKind::StartUpLogo, {&start}},
        {"picture.nlm",
         nlm(3, {message}),
         PictureFormat::Nlm,
         PictureKind::PictureImage,
         {&message}},
        {"two.nlm",
         nlm(1, {small, other}),
         PictureFormat::Nlm,
         PictureKind::CallerGroupLogo,
         {&small, &other}},
        {"ragged.nlm", nlm(0, {ragged}), PictureFormat::Nlm, PictureKind::OperatorLogo, {&ragged}},
        {"start.nsl", nsl(start.columns()), PictureFormat::Nsl, PictureKind::StartUpLogo, {&start}},
        {"after-chunks.nsl",
         nsl(start.columns(), chunk("VERS", "1.0") + chunk("MODL", "NSE-3") + chunk("COMM", "1")),
         PictureFormat::Nsl,
         PictureKind::StartUpLogo,
         {&start}},
        {"six-ten.nsl",
         nsl(wide60.columns()),
         PictureFormat::Nsl,
         PictureKind::StartUpLogo,
         {&wide60}},
        {"seven.nsl",
         nsl(wide65.columns()),
         PictureFormat::Nsl,
         PictureKind::StartUpLogo,
         {&wide65}},
        {"message.npm",
         npm("Ciao a tutti", message),
         PictureFormat::Npm,
         PictureKind::PictureImage,
         {&message},
         "Ciao a tutti"},
        {"silent.npm", npm("", ragged), PictureFormat::Npm, PictureKind::PictureImage, {&ragged}},
        {"padded.otb", otb(ragged, true), PictureFormat::Otb, PictureKind::Unstated, {&ragged}},
        {"unpadded.otb", otb(ragged, false), PictureFormat::Otb, PictureKind::Unstated, {&ragged}},
        {"message.otb", otb(message, true), PictureFormat::Otb, PictureKind::Unstated, {&message}},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Picture picture = readOk(dir.write(c.name, c.bytes));
        EXPECT_EQ(picture.format, c.format);
        EXPECT_EQ(picture.kind, c.kind);
        ASSERT_EQ(picture.frameCount, c.frames.size());
        ASSERT_EQ(picture.cells.size(), picture.cellsPerFrame() * c.frames.size());
        ASSERT_EQ(picture.width, c.frames[0]->width);
        ASSERT_EQ(picture.height, c.frames[0]->height);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            EXPECT_EQ(wrongCells(picture, f, *c.frames[f]), "") << "frame " << f;
        }
        EXPECT_EQ(picture.text, c.text);
        EXPECT_EQ(picture.networkCode, "");
    }
}

TEST(ReadPicture, BitsLandWhereTheLayoutsPutThem)
{
    // Read off the descriptions by hand, so that a layout the test helpers
    // and the readers got wrong alike still shows.
    const TempDirectory dir;
    // NLM 10 x 2: row 0 is 0x80 0x40 (cells 0 and 9), row 1 is 0x01 0x00 (cell 7).
    const Picture nlmPicture =
        readOk(dir.write("bits.nlm", std::string("NLM \1\0\0\x0A\x02\1\x80\x40\x01\x00", 14)));
    // NSL: byte 0 bit 0 is (0, 0); byte 84 + 3 bit 7 is (3, 15); byte 5 x 84 + 83 bit 7 is (83,
    // 47).
    std::string columns(504, '\0');
    columns[0] = 1;
    columns[84 + 3] = static_cast<char>(0x80);
    columns[5 * 84 + 83] = static_cast<char>(0x80);
    const Picture nslPicture = readOk(dir.write("bits.nsl", nsl(columns)));
    // OTB 3 x 3 unpadded: 9 bits 101 010 001 = 0xA8 0x80; padded it would need 3 bytes.
    const Picture otbPicture = readOk(dir.write("bits.otb", std::string("\0\3\3\1\xA8\x80", 6)));

    std::string nlmSet, nslSet, otbSet;
    for (int y = 0; y < nlmPicture.height; ++y)
        for (int x = 0; x < nlmPicture.width; ++x)
            if (nlmPicture.cell(0, x, y) == CellValue::Set)
                nlmSet += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    for (int y = 0; y < nslPicture.height; ++y)
        for (int x = 0; x < nslPicture.width; ++x)
            if (nslPicture.cell(0, x, y) == CellValue::Set)
                nslSet += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    for (int y = 0; y < otbPicture.height; ++y)
        for (int x = 0; x < otbPicture.width; ++x)
            if (otbPicture.cell(0, x, y) == CellValue::Set)
                otbSet += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    EXPECT_EQ(nlmSet, "(0,0)(9,0)(7,1)");
    EXPECT_EQ(nslSet, "(0,0)(3,15)(83,47)");
    EXPECT_EQ(otbSet, "(0,0)(2,0)(1,1)(2,2)");
}

TEST(ReadPicture, CutAndMalformedFilesAreRefusedEachForItsReason)
{
    const Drawing d = Drawing::random(12, 5, 9);
    const std::string goodNlm = nlm(0, {d});
    const std::string goodNpm = npm("hi", d);
    const std::string goodOtb = otb(d, true);
    const std::string goodNsl = nsl(std::string(504, '\x55'));
    std::string zeroWidthNlm = goodNlm;
    zeroWidthNlm[7] = 0;
    std::string zeroHeightNpm = goodNpm;
    zeroHeightNpm[6 + 2 + 1] = 0;
    std::string unknownKind = goodNlm;
    unknownKind[5] = 4;
    std::string twoFramesDeclared = goodNlm;
    twoFramesDeclared[6] = 1;
    std::string deepOtb = goodOtb;
    deepOtb[3] = 2;
    // Several colours or pictures; 10 would be sides of two bytes.
    std::string infoOtb = goodOtb;
    infoOtb[0] = 0x20;
    std::string deepWideOtb = otbTwoByteSides(d);
    deepWideOtb[5] = 2;

    struct Case
    {
        const char *name;
        std::string bytes;
        FailureKind kind;
    };
    const Case cases[] = {
        {"header.nlm", goodNlm.substr(0, 9), FailureKind::IncompleteHeader},
        {"no-frames.nlm", goodNlm.substr(0, 10), FailureKind::NoFrames},
        {"cut.nlm", goodNlm.substr(0, goodNlm.size() - 1), FailureKind::Truncated},
        {"second-frame.nlm", twoFramesDeclared, FailureKind::Truncated},
        {"zero.nlm", zeroWidthNlm, FailureKind::ZeroSize},
        {"kind.nlm", unknownKind, FailureKind::Malformed},
        {"header.npm", goodNpm.substr(0, 5), FailureKind::IncompleteHeader},
        {"text.npm", goodNpm.substr(0, 7), FailureKind::IncompleteHeader},
        {"size.npm", goodNpm.substr(0, 6 + 2 + 4), FailureKind::IncompleteHeader},
        {"no-picture.npm", goodNpm.substr(0, 6 + 2 + 5), FailureKind::NoFrames},
        {"cut.npm", goodNpm.substr(0, goodNpm.size() - 1), FailureKind::Truncated},
        {"zero.npm", zeroHeightNpm, FailureKind::ZeroSize},
        {"header.otb", goodOtb.substr(0, 3), FailureKind::IncompleteHeader},
        {"no-cells.otb", goodOtb.substr(0, 4), FailureKind::NoFrames},
        // 12 x 5: 10 bytes padded, 8 unpadded; 9 fits neither.
        {"between.otb", goodOtb.substr(0, 4 + 9), FailureKind::Truncated},
        {"short.otb", goodOtb.substr(0, 4 + 7), FailureKind::Truncated},
        {"zero.otb", std::string("\0\0\5\1", 4), FailureKind::ZeroSize},
        {"depth.otb", deepOtb, FailureKind::Malformed},
        {"info.otb", infoOtb, FailureKind::Malformed},
        {"header-two-bytes.otb", otbTwoByteSides(d).substr(0, 5), FailureKind::IncompleteHeader},
        {"depth-two-bytes.otb", deepWideOtb, FailureKind::Malformed},
        {"cut-two-bytes.otb", otbTwoByteSides(d).substr(0, 6 + 9), FailureKind::Truncated},
        // Sides past 4096: 65535 x 65535 declared in seven bytes.
        {"huge.otb", std::string("\x10\xFF\xFF\xFF\xFF\x01\x00", 7), FailureKind::Malformed},
        {"wide.otb", std::string("\x10\x10\x01\x00\x01\x01\x00", 7), FailureKind::Malformed},
        {"form.nsl", "FORM", FailureKind::NoStartUpPicture},
        {"bare.nsl", "FORM" + bigEndian16(0), FailureKind::NoStartUpPicture},
        {"other-chunks.nsl", "FORM" + bigEndian16(13) + chunk("VERS", "1.0") + chunk("COMM", ""),
         FailureKind::NoStartUpPicture},
        {"ilbm.nsl", "FORM" + std::string("\0\0\0\x20ILBMBMHD", 12) + std::string(20, '\0'),
         FailureKind::NoStartUpPicture},
        {"chunk-header.nsl", goodNsl.substr(0, 6 + 4), FailureKind::NoStartUpPicture},
        {"cut.nsl", goodNsl.substr(0, goodNsl.size() - 1), FailureKind::Truncated},
        {"chunk-past-end.nsl", nsl("", chunk("VERS", "1.0")).substr(0, 6 + 8),
         FailureKind::NoStartUpPicture},
        {"size.nsl", nsl(std::string(500, '\0')), FailureKind::Malformed},
        {"empty.nsl", "", FailureKind::Empty},
        {"empty.otb", "", FailureKind::Empty},
        // A name of a format with a signature, without it; and a name no
        // format has.
        {"text.nlm", "NLN " + goodNlm.substr(4), FailureKind::Unrecognised},
        {"iff.nsl", "FORX" + goodNsl.substr(4), FailureKind::Unrecognised},
        {"text.npm", "npm" + goodNpm.substr(3), FailureKind::Unrecognised},
        {"logo.txt", std::string(1019, '1'), FailureKind::Unrecognised},
        {"logo", std::string(1019, '1'), FailureKind::Unrecognised},
        // The containers' own refusals are kept.
        {"header.nol", std::string("NOL\0\1\0\0\0", 8), FailureKind::IncompleteHeader},
        {"zero.ngg", std::string("NGG\0\1\0", 6) + std::string(10, '\0'), FailureKind::ZeroSize},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.name, c.bytes).string();
        for (const auto read : {lumetta::readPicture, lumetta::readFirstFrame}) {
            const lumetta::Result<Picture> picture = read(path);
            ASSERT_FALSE(picture.ok());
            EXPECT_EQ(picture.failure().kind, c.kind);
            EXPECT_EQ(picture.failure().path, path);
            const std::string message = loadMessage(picture.failure());
            EXPECT_NE(message.find(path), std::string::npos) << message;
        }
    }
}

TEST(ReadPicture, ContentWinsOverTheNameAndOnlyLogoNamesGetTheTextLayout)
{
    const Drawing d = Drawing::random(16, 4, 11);
    // An IFF picture whose first chunks hold no NSLD, as a text logo.
    const std::string iffText = "FORM" + chunk("ILBM", "") + "\r\n";
    struct Case
    {
        const char *name;
        std::string bytes;
        PictureFormat format;
    };
    const Case cases[] = {
        {"logo.dat", nlm(1, {d}), PictureFormat::Nlm},
        {"logo.nol", nlm(1, {d}), PictureFormat::Nlm},
        {"picture.otb", npm("x", d), PictureFormat::Npm},
        {"start.bin", nsl(std::string(504, '\0')), PictureFormat::Nsl},
        {"start.NSL", nsl(std::string(504, '\0')), PictureFormat::Nsl},
        {"BITMAP.OTB", otb(d, true), PictureFormat::Otb},
        {"bitmap.Otb", otb(d, false), PictureFormat::Otb},
        {"phone.dat", std::string("NGG\0\1\0", 6) + std::string(10, '\1'), PictureFormat::Ngg},
        {"phone.nlm", std::string("NOL\0\1\0", 6) + std::string(14, '\1'), PictureFormat::Nol},
        {"TEXT.NOL", std::string(1019, '1'), PictureFormat::Nol},
        {"text.Ngg", std::string(1019, '0'), PictureFormat::Ngg},
        {"iff.nol", iffText, PictureFormat::Nol},
        {"form.ngg", std::string("FORM"), PictureFormat::Ngg},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readOk(dir.write(c.name, c.bytes)).format, c.format);
    }
}

TEST(ReadPicture, OperatorAndCallerGroupLogosGiveTheCellsAndTheLineTheViewerShows)
{
    std::vector<std::filesystem::path> files{std::filesystem::path(kRealExampleDirectory) /
                                             kRealExampleName};
    for (const auto &entry : std::filesystem::directory_iterator(LUMETTA_SAMPLES_DIR))
        files.push_back(entry.path());
    ASSERT_GT(files.size(), 4u);
    bool text = false, container = false;
    for (const auto &file : files) {
        SCOPED_TRACE(file);
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const std::optional<ExpectedLogo> expected = expectedLogo(bytes);
        ASSERT_TRUE(expected);
        (expected->textLine ? text : container) = true;

        const Picture picture = readOk(file);
        const bool group = file.extension() == ".ngg";
        EXPECT_EQ(picture.kind, group ? PictureKind::CallerGroupLogo : PictureKind::OperatorLogo);
        ASSERT_EQ(picture.width, lumetta::kLogoColumns);
        ASSERT_EQ(picture.height, lumetta::kLogoRows);
        ASSERT_EQ(picture.frameCount, 1u);
        EXPECT_EQ(picture.cells, expected->cells);
        if (expected->textLine) {
            EXPECT_EQ(picture.logoLine, *expected->textLine);
        }
        // The window draws the line its read gives.
        const lumetta::Result<std::string> line =
            lumetta::Viewer::readLogo(file.parent_path().string(), file.filename().string());
        ASSERT_TRUE(line.ok()) << loadMessage(line.failure());
        for (int r = 1; r <= lumetta::kLogoRows; ++r)
            for (int c = 1; c <= lumetta::kLogoColumns; ++c)
                ASSERT_EQ(lumetta::cellValue(line.value(), c, r),
                          expected->cells[static_cast<std::size_t>((r - 1) * 72 + c - 1)])
                    << c << ", " << r;
    }
    EXPECT_TRUE(text && container) << "both layouts are among the files";
}

TEST(ReadPicture, AnOperatorLogosContainerGivesItsNetworkCode)
{
    // gnokii.nol holds E6 00 01 00: country 230, network 1.
    const Picture real = readOk(std::filesystem::path(kRealExampleDirectory) / kRealExampleName);
    EXPECT_EQ(real.networkCode, "230 01");
    EXPECT_EQ(real.frameCount, 1u);

    const TempDirectory dir;
    // Both halves of each number: 0x0136 is 310, 0x0104 260.
    const Picture wide = readOk(dir.write(
        "us.nol", std::string("NOL\0\1\0\x36\x01\x04\x01\x48\0\x0E\0\1\0\1\0\0\0", 20) + "01"));
    EXPECT_EQ(wide.networkCode, "310 260");
    // A caller-group container and a text line hold none.
    EXPECT_EQ(readOk(dir.write("g.nol", std::string("NGG\0\1\0\x48\0\x0E\0", 10) +
                                            std::string(6, '\0') + "0101"))
                  .networkCode,
              "");
    EXPECT_EQ(readOk(dir.write("t.nol", std::string(1019, '1'))).networkCode, "");
}

TEST(ReadFirstFrame, GivesTheFirstFrameOfEveryFormatAsAPictureOfOneFrame)
{
    const Drawing first = Drawing::random(12, 5, 21);
    const Drawing second = Drawing::random(12, 5, 22);
    const Drawing start = Drawing::random(84, 48, 23);
    const Drawing ragged = Drawing::random(9, 7, 24);
    const Drawing logo = Drawing::random(72, 14, 25);
    std::vector<Drawing> many;
    for (unsigned f = 0; f < 256; ++f)
        many.push_back(Drawing::random(20, 10, 200 + f));
    struct Case
    {
        const char *name;
        std::string bytes;
        const Drawing &frame;
        // NOL and NGG: the drawing at the top left of 72 x 14 cells.
        bool logo = false;
    };
    const Case cases[] = {
        {"two.nlm", nlm(1, {first, second}), first},
        {"many.nlm", nlm(0, many), many[0]},
        {"one.nlm", nlm(3, {second}), second},
        {"start.nsl", nsl(start.columns()), start},
        {"message.npm", npm("Ciao", ragged), ragged},
        {"padded.otb", otb(ragged, true), ragged},
        {"unpadded.otb", otb(ragged, false), ragged},
        {"container.nol", logoContainer(true, logo), logo, true},
        {"text.ngg", logoText(logo), logo, true},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir.write(c.name, c.bytes);
        const lumetta::Result<Picture> read = lumetta::readFirstFrame(path.string());
        ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
        const Picture &picture = read.value();
        ASSERT_EQ(picture.frameCount, 1u);
        ASSERT_EQ(picture.cells.size(), picture.cellsPerFrame());
        if (c.logo) {
            EXPECT_EQ(wrongLogoCells(picture, c.frame), "");
        } else {
            ASSERT_EQ(picture.width, c.frame.width);
            ASSERT_EQ(picture.height, c.frame.height);
            EXPECT_EQ(wrongCells(picture, 0, c.frame), "");
        }
        // All else as the whole picture has it.
        const Picture whole = readOk(path);
        EXPECT_EQ(picture.format, whole.format);
        EXPECT_EQ(picture.kind, whole.kind);
        EXPECT_EQ(picture.networkCode, whole.networkCode);
        EXPECT_EQ(picture.text, whole.text);
        EXPECT_EQ(picture.logoLine, whole.logoLine);
    }
}

TEST(ReadFirstFrame, ALogoManagerFileCutAnywhereIsRefusedThoughItsFirstFrameIsThere)
{
    // Three frames of 20 x 10: 3 bytes a row, 30 a frame, after 10 bytes of
    // header; 256 frames of 255 x 255, 8160 bytes a frame.
    const Drawing d = Drawing::random(20, 10, 26);
    const std::string three = nlm(0, {d, d, d});
    ASSERT_EQ(three.size(), 100u);
    std::string largest("NLM \1\0\xFF\xFF\xFF\1", 10);
    largest.resize(10 + 256 * 8160, '\x55');
    struct Case
    {
        const char *name;
        std::string bytes;
        FailureKind kind;
    };
    const Case cases[] = {
        {"header.nlm", three.substr(0, 10), FailureKind::NoFrames},
        {"in-first.nlm", three.substr(0, 25), FailureKind::Truncated},
        {"first-only.nlm", three.substr(0, 40), FailureKind::Truncated},
        {"in-last.nlm", three.substr(0, 99), FailureKind::Truncated},
        {"largest-first-only.nlm", largest.substr(0, 10 + 8160), FailureKind::Truncated},
        {"largest-but-one-byte.nlm", largest.substr(0, largest.size() - 1), FailureKind::Truncated},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.name, c.bytes).string();
        const lumetta::Result<Picture> read = lumetta::readFirstFrame(path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.failure().kind, c.kind);
        EXPECT_EQ(read.failure().path, path);
    }
    // Whole, or with more after the frames.
    for (const std::string &bytes : {three, three + "more", largest})
        EXPECT_TRUE(lumetta::readFirstFrame(dir.write("whole.nlm", bytes).string()).ok());
}
