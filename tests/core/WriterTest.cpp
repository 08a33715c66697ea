// Files written at test time by the programs that write these formats on
// Debian (gammu, netpbm's pbmtonokia, ImageMagick), from small pictures drawn
// here, read back by the core cell for cell.

#include "Drawing.h"
#include "FailureTextOf.h"
#include "PictureFile.h"
#include "PictureFiles.h"
#include "TempDirectory.h"
#include "WriterPrograms.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using lumetta::Picture;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

// Beside the face, a ragged size and a full operator logo.
const Drawing kRagged = Drawing::random(9, 7, 21);
const Drawing kFull = Drawing::random(72, 14, 22);
const Drawing *const kDrawings[] = {&kFace, &kRagged, &kFull};

class Writers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriterPrograms::installed())
            << "gammu, pbmtonokia and convert are test packages";
    }

    Picture read(const std::string &file)
    {
        lumetta::Result<Picture> picture = lumetta::readPicture(file);
        if (!picture.ok()) {
            ADD_FAILURE() << loadMessage(picture.failure());
            return Picture{PictureFormat::Nol, PictureKind::Unstated, 0, 0, 0};
        }
        return std::move(picture).value();
    }

    TempDirectory dir;
    const WriterPrograms writers{dir};
};

} // namespace

TEST_F(Writers, GammusLogoManagerFilesOfEachKindAndItsStartUpLogos)
{
    const struct
    {
        const char *argument;
        PictureKind kind;
    } kinds[] = {{"OPERATOR", PictureKind::OperatorLogo},
                 {"CALLER", PictureKind::CallerGroupLogo},
                 {"STARTUP", PictureKind::StartUpLogo},
                 {"PICTURE", PictureKind::PictureImage}};
    int n = 0;
    for (const Drawing *drawing : kDrawings) {
        const std::string stem = "d" + std::to_string(n++);
        SCOPED_TRACE(stem + " " + std::to_string(drawing->width) + " x " +
                     std::to_string(drawing->height));
        const std::string bmp = writers.bmpOf(*drawing, stem);
        for (const auto &kind : kinds) {
            SCOPED_TRACE(kind.argument);
            const std::string nlmFile = writers.path(stem + "-" + kind.argument + ".nlm");
            writers.run({WriterPrograms::gammu, "copybitmap", bmp, nlmFile, kind.argument});
            const Picture picture = read(nlmFile);
            EXPECT_EQ(picture.format, PictureFormat::Nlm);
            EXPECT_EQ(picture.kind, kind.kind);
            ASSERT_EQ(picture.width, drawing->width);
            ASSERT_EQ(picture.height, drawing->height);
            ASSERT_EQ(picture.frameCount, 1u);
            EXPECT_EQ(wrongCells(picture, 0, *drawing), "");
        }

        // Gammu puts a smaller picture in the middle of the 84 x 48 screen.
        const std::string nslFile = writers.path(stem + ".nsl");
        writers.run({WriterPrograms::gammu, "copybitmap", bmp, nslFile});
        const Picture startUp = read(nslFile);
        EXPECT_EQ(startUp.format, PictureFormat::Nsl);
        EXPECT_EQ(startUp.kind, PictureKind::StartUpLogo);
        ASSERT_EQ(startUp.width, 84);
        ASSERT_EQ(startUp.height, 48);
        EXPECT_EQ(
            wrongCells(startUp, 0, *drawing, (84 - drawing->width) / 2, (48 - drawing->height) / 2),
            "");

        for (const char *extension : {".nol", ".ngg"}) {
            SCOPED_TRACE(extension);
            const std::string logoFile = writers.path(stem + extension);
            writers.run({WriterPrograms::gammu, "copybitmap", bmp, logoFile});
            const Picture logo = read(logoFile);
            EXPECT_EQ(logo.format,
                      extension == std::string(".nol") ? PictureFormat::Nol : PictureFormat::Ngg);
            EXPECT_EQ(wrongLogoCells(logo, *drawing), "");
        }
    }
}

TEST_F(Writers, AnAnimationGammuCopiesKeepsItsFrames)
{
    const Drawing second = Drawing::random(kFace.width, kFace.height, 23);
    const std::string built = dir.write("two.nlm", nlm(1, {kFace, second})).string();
    const std::string copied = writers.path("copied.nlm");
    writers.run({WriterPrograms::gammu, "copybitmap", built, copied});
    const Picture picture = read(copied);
    EXPECT_EQ(picture.kind, PictureKind::CallerGroupLogo);
    ASSERT_EQ(picture.frameCount, 2u);
    ASSERT_EQ(picture.width, kFace.width);
    ASSERT_EQ(picture.height, kFace.height);
    EXPECT_EQ(wrongCells(picture, 0, kFace), "");
    EXPECT_EQ(wrongCells(picture, 1, second), "");
}

TEST_F(Writers, PbmToNokiasPictureMessagesAndLogos)
{
    int n = 0;
    for (const Drawing *drawing : kDrawings) {
        const std::string stem = "p" + std::to_string(n++);
        SCOPED_TRACE(stem);
        const std::string pbm = writers.pbmOf(*drawing, stem);

        const std::string message = writers.path(stem + ".npm");
        writers.run({WriterPrograms::pbmToNokia, "-fmt", "NPM", "-txt", "Auguri da Lumetta", pbm},
                    message);
        const Picture picture = read(message);
        EXPECT_EQ(picture.format, PictureFormat::Npm);
        EXPECT_EQ(picture.kind, PictureKind::PictureImage);
        EXPECT_EQ(picture.text, "Auguri da Lumetta");
        ASSERT_EQ(picture.width, drawing->width);
        ASSERT_EQ(picture.height, drawing->height);
        EXPECT_EQ(wrongCells(picture, 0, *drawing), "");

        for (const char *format : {"NOL", "NGG"}) {
            SCOPED_TRACE(format);
            const std::string logoFile = writers.path(stem + "." + format);
            writers.run({WriterPrograms::pbmToNokia, "-fmt", format, pbm}, logoFile);
            EXPECT_EQ(wrongLogoCells(read(logoFile), *drawing), "");
        }
    }
}

TEST_F(Writers, TheNetworkCodePbmToNokiaWritesSurvivesGammu)
{
    // pbmtonokia's operator logos hold 04 01 01 00: country 0x0104, network 1.
    const std::string written = writers.path("net.nol");
    writers.run({WriterPrograms::pbmToNokia, "-fmt", "NOL", writers.pbmOf(kFace, "net")}, written);
    EXPECT_EQ(read(written).networkCode, "260 01");
    const std::string copied = writers.path("copied.nol");
    writers.run({WriterPrograms::gammu, "copybitmap", written, copied, "OPERATOR"});
    const Picture picture = read(copied);
    EXPECT_EQ(picture.networkCode, "260 01");
    EXPECT_EQ(wrongLogoCells(picture, kFace), "");
}

TEST_F(Writers, ImageMagicksOverTheAirBitmaps)
{
    int n = 0;
    for (const Drawing *drawing : kDrawings) {
        const std::string stem = "o" + std::to_string(n++);
        SCOPED_TRACE(stem);
        const std::string bitmap = writers.path(stem + ".otb");
        writers.run({WriterPrograms::convert, writers.pbmOf(*drawing, stem), "otb:" + bitmap});
        const Picture picture = read(bitmap);
        EXPECT_EQ(picture.format, PictureFormat::Otb);
        ASSERT_EQ(picture.width, drawing->width);
        ASSERT_EQ(picture.height, drawing->height);
        EXPECT_EQ(wrongCells(picture, 0, *drawing), "");
    }
}
