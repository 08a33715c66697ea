#include "LogoFile.h"

#include "DirectoryPath.h"
#include "FailureTextOf.h"
#include "LogoText.h"
#include "MemoryPicture.h"
#include "RefusedFile.h"
#include "TempDirectory.h"
#include "Viewer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using lumetta::firstLine;
using lumetta::joinPath;

TEST(FirstLine, EndsAtTheFirstCarriageReturnAndAtTheFirstNul)
{
    using namespace std::string_view_literals;
    struct Case
    {
        std::string_view bytes, line;
    };
    for (const Case &c : {
             Case{"abc\r\ndef"sv, "abc"sv},
             Case{"abc\rdef\r"sv, "abc"sv},
             Case{"abc\ndef"sv, "abc\ndef"sv},
             Case{"no line end"sv, "no line end"sv},
             Case{"ab\0cd\r\n"sv, "ab"sv},
             Case{"\0abc"sv, ""sv},
             Case{"\r\nabc"sv, ""sv},
             Case{""sv, ""sv},
         }) {
        EXPECT_EQ(firstLine(c.bytes), c.line);
    }
}

TEST(JoinPath, PutsExactlyOneSeparatorBetweenDirectoryAndName)
{
    const std::string sep(1, lumetta::kPathSeparator);
    struct Case
    {
        std::string directory, full;
    };
    for (const Case &c : {
             Case{sep, sep + "a.nol"},
             Case{"C:" + sep, "C:" + sep + "a.nol"},
             Case{sep + "logos", sep + "logos" + sep + "a.nol"},
             Case{sep + "logos" + sep, sep + "logos" + sep + "a.nol"},
             Case{"logos/", "logos/a.nol"},
         }) {
        EXPECT_EQ(joinPath(c.directory, "a.nol"), c.full) << c.directory;
    }
}

TEST(ReadLogoLine, ReadsOnlyWhatTheCellsCanUse)
{
    TempDirectory dir;
    const std::string line = logoLine('1');
    dir.write("a.nol", line + "0000\r\nsecond line");
    auto read = lumetta::readLogoLine((dir.path() / "a.nol").string());
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    EXPECT_EQ(read.value(), line);

    // Without a CR the line is the whole file, but only its first 1019 bytes
    // are ever read or held.
    dir.write("long.nol", std::string(5000, '1'));
    read = lumetta::readLogoLine((dir.path() / "long.nol").string());
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    EXPECT_EQ(read.value(), std::string(lumetta::kLogoLineUsefulLength, '1'));

    // A sparse 256 MiB file: its NUL bytes end the line after the first byte.
    const fs::path huge = dir.path() / "huge.nol";
    std::ofstream(huge).put('0');
    fs::resize_file(huge, 256u << 20);
    read = lumetta::readLogoLine(huge.string());
    ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
    EXPECT_EQ(read.value(), "0");
}

TEST(ReadLogoLine, RefusesAMissingOrEmptyFileAndAFolderWithAMessageNamingIt)
{
    TempDirectory dir;
    dir.write("empty.nol", "");
    fs::create_directory(dir.path() / "folder.nol");
    for (const char *name : {"missing.nol", "empty.nol", "folder.nol"})
        expectRefused((dir.path() / name).string());
}

TEST(ViewerLoad, DrawsOverThePictureAndAFailureChangesNothing)
{
    TempDirectory dir;
    MemoryPicture picture;
    lumetta::Viewer viewer(picture);
    viewer.startUp();

    dir.write("full.nol", logoLine('1') + "\r\n");
    dir.write("part.ngg", withCell(logoLine('0'), 72, 14, 'x').substr(0, 100) + "\r\n");
    ASSERT_TRUE(viewer.load(dir.native(), "full.nol"));
    const auto full = picture.pixels;
    EXPECT_EQ(picture.at(2, 2), viewer.colore1piano());

    ASSERT_TRUE(viewer.load(dir.native() + lumetta::kPathSeparator, "part.ngg"));
    EXPECT_EQ(picture.at(2, 2), viewer.coloreSfondo()) << "cell (1, 1) is a 0 now";
    EXPECT_EQ(picture.at(215, 41), viewer.colore1piano()) << "cell (72, 14) keeps the old logo";
    EXPECT_EQ(picture.count(MemoryPicture::Call::Clear), 1u) << "loading never clears";

    const std::string lineBefore = viewer.text1();
    const auto pixelsBefore = picture.pixels;
    dir.write("empty.nol", "");
    for (const char *name : {"empty.nol", "gone.nol"}) {
        const auto result = viewer.load(dir.native(), name);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(loadMessage(result.failure()).find(name), std::string::npos);
        EXPECT_EQ(viewer.text1(), lineBefore);
        EXPECT_EQ(picture.pixels, pixelsBefore);
    }
    EXPECT_EQ(viewer.zoomFactor(), 3);
    EXPECT_EQ(viewer.coloreSfondo(), lumetta::rgb(0, 255, 0));
}

TEST(ViewerLoad, TheReadTouchesNothingAndTheLineIsDrawnWithTheZoomAndColoursSetWhenShown)
{
    TempDirectory dir;
    MemoryPicture picture;
    lumetta::Viewer viewer(picture);
    viewer.startUp();
    picture.calls.clear();
    const std::string line = withCell(logoLine('0'), 1, 1, '1');
    dir.write("a.nol", line + "\r\n");

    lumetta::Result<std::string> read = lumetta::Viewer::readLogo(dir.native(), "a.nol");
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
