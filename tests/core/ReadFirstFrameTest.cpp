#include "Drawing.h"
#include "ExpectedLogo.h"
#include "FailureTextOf.h"
#include "LogoLine.h"
#include "PictureFile.h"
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
