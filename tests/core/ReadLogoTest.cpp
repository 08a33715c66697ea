// The window's load of a logo file in its two halves: Viewer::readLogo, the
// read on the load's thread, and Viewer::showLogo, the line put in Text1
// and drawn back on the window's.

#include "DirectoryPath.h"
#include "Drawing.h"
#include "FailureTextOf.h"
#include "LogoText.h"
#include "MemoryPicture.h"
#include "PictureFiles.h"
#include "RealExample.h"
#include "RefusedFile.h"
#include "TempDirectory.h"
#include "Viewer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using lumetta::Viewer;

namespace {

// A container's header for a logo of this size, as phone suites write it:
// width and height two bytes each, least significant first.
std::string containerHeader(bool operatorLogo, int width, int height)
{
    std::string bytes(operatorLogo ? std::string("NOL\0\1\0", 6) : std::string("NGG\0\1\0", 6));
    bytes.resize(operatorLogo ? 20 : 16, '\0');
    const std::size_t widthAt = operatorLogo ? 10 : 6;
    bytes[widthAt] = static_cast<char>(width & 0xFF);
    bytes[widthAt + 1] = static_cast<char>(width >> 8);
    bytes[widthAt + 2] = static_cast<char>(height & 0xFF);
    bytes[widthAt + 3] = static_cast<char>(height >> 8);
    return bytes;
}

} // namespace

TEST(ReadLogo, ReadsOnlyWhatTheCellsCanUse)
{
    TempDirectory dir;
    const std::string line = logoLine('1');
    dir.write("a.nol", line + "0000\r\nsecond line");
    auto read = Viewer::readLogo(dir.native(), "a.nol");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    EXPECT_EQ(read.value(), line);

    // Without a CR the line is the whole file, but only its first 1019 bytes
    // are ever read or held.
    dir.write("long.nol", std::string(5000, '1'));
    read = Viewer::readLogo(dir.native(), "long.nol");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    EXPECT_EQ(read.value(), std::string(lumetta::kLogoLineUsefulLength, '1'));

    // A sparse 256 MiB file: its NUL bytes end the line after the first byte.
    const fs::path huge = dir.path() / "huge.nol";
    std::ofstream(huge).put('0');
    fs::resize_file(huge, 256u << 20);
    read = Viewer::readLogo(dir.native(), "huge.nol");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    EXPECT_EQ(read.value(), "0");
}

TEST(ReadLogo, RefusesAMissingOrEmptyFileAndAFolderWithAMessageNamingIt)
{
    TempDirectory dir;
    dir.write("empty.nol", "");
    fs::create_directory(dir.path() / "folder.nol");
    for (const char *name : {"missing.nol", "empty.nol", "folder.nol"})
        expectRefused(dir.native(), name);
}

TEST(ReadLogo, ABrokenContainerHeaderIsRefusedWithItsReason)
{
    TempDirectory dir;
    const std::string cells(1008, '0');
    struct Case
    {
        std::string bytes, reason;
    };
    const Case cases[] = {
        {containerHeader(true, 72, 14).substr(0, 6), "incompleta"},
        {containerHeader(true, 72, 14).substr(0, 13), "incompleta"},
        {containerHeader(true, 72, 14).substr(0, 19), "incompleta"},
        {containerHeader(false, 72, 14).substr(0, 15), "incompleta"},
        {containerHeader(true, 0, 14) + cells, "zero"},
        {containerHeader(false, 72, 0) + cells, "zero"},
        {containerHeader(false, 0, 0), "zero"},
    };
    for (const Case &c : cases) {
        const std::string name = dir.write("broken", c.bytes).filename().string();
        const auto read = Viewer::readLogo(dir.native(), name);
        ASSERT_FALSE(read.ok());
        const std::string message = loadMessage(read.failure());
        EXPECT_NE(message.find((dir.path() / name).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(ShowLogo, DrawsOverThePictureWithoutClearingIt)
{
    TempDirectory dir;
    MemoryPicture picture;
    Viewer viewer(picture);
    viewer.startUp();

    dir.write("full.nol", logoLine('1') + "\r\n");
    dir.write("part.ngg", withCell(logoLine('0'), 72, 14, 'x').substr(0, 100) + "\r\n");
    auto read = Viewer::readLogo(dir.native(), "full.nol");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    viewer.showLogo(std::move(read).value());
    EXPECT_EQ(picture.at(2, 2), viewer.colore1piano());

    read = Viewer::readLogo(dir.native() + lumetta::kPathSeparator, "part.ngg");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    viewer.showLogo(std::move(read).value());
    EXPECT_EQ(picture.at(2, 2), viewer.coloreSfondo()) << "cell (1, 1) is a 0 now";
    EXPECT_EQ(picture.at(215, 41), viewer.colore1piano()) << "cell (72, 14) keeps the old logo";
    EXPECT_EQ(picture.count(MemoryPicture::Call::Clear), 1u) << "loading never clears";
    EXPECT_EQ(viewer.zoomFactor(), 3);
    EXPECT_EQ(viewer.coloreSfondo(), lumetta::rgb(0, 255, 0));
}

TEST(ShowLogo, TheReadTouchesNothingAndTheLineIsDrawnWithTheZoomAndColoursSetWhenShown)
{
    TempDirectory dir;
    MemoryPicture picture;
    Viewer viewer(picture);
    viewer.startUp();
    picture.calls.clear();
    const std::string line = withCell(logoLine('0'), 1, 1, '1');
    dir.write("a.nol", line + "\r\n");

    lumetta::Result<std::string> read = Viewer::readLogo(dir.native(), "a.nol");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), line);
    EXPECT_TRUE(picture.calls.empty()) << "the read draws nothing";
    EXPECT_EQ(viewer.text1(), "Text1");

    // Chosen while the file was being read.
    viewer.setZoomFactor(2);
    viewer.setColore1piano(lumetta::rgb(255, 0, 0));
    viewer.setColoreSfondo(lumetta::rgb(0, 0, 255));
    viewer.showLogo(std::move(read).value());
    EXPECT_EQ(viewer.text1(), line);
    EXPECT_EQ(viewer.zoomOfLastDraw(), 2);
    // At zoom 2, cell (c, 1) is the dot centred on (2c - 1, 1).
    EXPECT_EQ(picture.at(1, 1), lumetta::rgb(255, 0, 0));
    EXPECT_EQ(picture.at(3, 1), lumetta::rgb(0, 0, 255));
}

TEST(ShowLogo, ASmallContainerPaintsOverThePreviousLogoWhichShowsAroundIt)
{
    TempDirectory dir;
    MemoryPicture picture;
    Viewer viewer(picture);
    viewer.startUp();
    viewer.setZoomFactor(1);
    dir.write("before.nol", logoLine('1'));
    auto read = Viewer::readLogo(dir.native(), "before.nol");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    viewer.showLogo(std::move(read).value());
    const std::size_t clearsBefore = picture.count(MemoryPicture::Call::Clear);

    const Drawing small = Drawing::random(30, 5, 7);
    dir.write("small.ngg", logoContainer(false, small));
    read = Viewer::readLogo(dir.native(), "small.ngg");
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    viewer.showLogo(std::move(read).value());
    std::string wrong;
    for (int r = 1; r <= lumetta::kLogoRows; ++r) {
        for (int c = 1; c <= lumetta::kLogoColumns; ++c) {
            const bool clear = c <= small.width && r <= small.height && !small.set(c - 1, r - 1);
            const lumetta::Colour expected = clear ? viewer.coloreSfondo() : viewer.colore1piano();
            if (picture.at(c - 1, r - 1) != expected)
                wrong += " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
        }
    }
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(picture.count(MemoryPicture::Call::Clear), clearsBefore) << "loading never clears";
}

TEST(ShowLogo, TheRealExampleShowsItsPenguinAndWord)
{
    MemoryPicture picture;
    Viewer viewer(picture);
    viewer.startUp();
    auto read = Viewer::readLogo(kRealExampleDirectory, kRealExampleName);
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    viewer.showLogo(std::move(read).value());
    for (const KnownCell &cell : kRealExampleCells) {
        const lumetta::Colour expected = cell.set ? viewer.colore1piano() : viewer.coloreSfondo();
        EXPECT_EQ(picture.at(3 * cell.column - 1, 3 * cell.row - 1), expected)
            << cell.column << ", " << cell.row;
    }
}
