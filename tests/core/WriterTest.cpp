// Files written at test time by the programs that write these formats on
// Debian (gammu, netpbm's pbmtonokia, ImageMagick), from small pictures drawn
// here, read back by the core cell for cell.

#include "Drawing.h"
#include "FailureTextOf.h"
#include "PictureFile.h"
#include "PictureFiles.h"
#include "TempDirectory.h"
#include "WriterRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using lumetta::Picture;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

const std::string kGammu = LUMETTA_GAMMU;
const std::string kPbmToNokia = LUMETTA_PBMTONOKIA;
const std::string kConvert = LUMETTA_CONVERT;

// A 12 x 5 face, a width that is no multiple of 8, and a full operator logo.
const Drawing kFace{
    12, 5, {"..##....##..", ".#..#..#..#.", "............", "#..........#", ".##########."}};
const Drawing kRagged = Drawing::random(9, 7, 21);
const Drawing kFull = Drawing::random(72, 14, 22);
const Drawing *const kDrawings[] = {&kFace, &kRagged, &kFull};

class Writers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const std::string *program : {&kGammu, &kPbmToNokia, &kConvert})
            ASSERT_FALSE(program->empty()) << "gammu, pbmtonokia and convert are test packages";
    }

    void run(const std::vector<std::string> &words, const std::string &output = {})
    {
        runWriter(words, dir.path() / "errors", output);
    }

    std::string path(const std::string &name) const { return (dir.path() / name).string(); }

    // The drawing as a PBM, and as the one-bit BMP gammu takes.
    std::string pbmOf(const Drawing &drawing, const std::string &stem)
    {
        const std::string pbm = dir.write(stem + ".pbm", drawing.pbm()).string();
        return pbm;
    }
    std::string bmpOf(const Drawing &drawing, const std::string &stem)
    {
        const std::string bmp = path(stem + ".bmp");
        run({kConvert, pbmOf(drawing, stem), "-type", "bilevel", "BMP3:" + bmp});
        return bmp;
    }

    Picture read(const std::string &file)
    {
        lumetta::Result<Picture> picture = lumetta::readPicture(file);
        if (!picture.ok()) {
            ADD_FAILURE() << loadMessage(picture.failure());
            return Picture{PictureFormat::Nol, PictureKind::Unstated, 0, 0, {{}}};
        }
        return std::move(picture).value();
    }

    TempDirectory dir;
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
        const std::string bmp = bmpOf(*drawing, stem);
        for (const auto &kind : kinds) {
            SCOPED_TRACE(kind.argument);
            const std::string nlmFile = path(stem + "-" + kind.argument + ".nlm");
            run({kGammu, "copybitmap", bmp, nlmFile, kind.argument});
            const Picture picture = read(nlmFile);
            EXPECT_EQ(picture.format, PictureFormat::Nlm);
            EXPECT_EQ(picture.kind, kind.kind);
            ASSERT_EQ(picture.width, drawing->width);
            ASSERT_EQ(picture.height, drawing->height);
            ASSERT_EQ(picture.frames.size(), 1u);
            EXPECT_EQ(wrongCells(picture, 0, *drawing), "");
        }

        // Gammu puts a smaller picture in the middle of the 84 x 48 screen.
        const std::string nslFile = path(stem + ".nsl");
        run({kGammu, "copybitmap", bmp, nslFile});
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
            const std::string logoFile = path(stem + extension);
            run({kGammu, "copybitmap", bmp, logoFile});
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
    const std::string copied = path("copied.nlm");
    run({kGammu, "copybitmap", built, copied});
    const Picture picture = read(copied);
    EXPECT_EQ(picture.kind, PictureKind::CallerGroupLogo);
    ASSERT_EQ(picture.frames.size(), 2u);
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
        const std::string pbm = pbmOf(*drawing, stem);

        const std::string message = path(stem + ".npm");
        run({kPbmToNokia, "-fmt", "NPM", "-txt", "Auguri da Lumetta", pbm}, message);
        const Picture picture = read(message);
        EXPECT_EQ(picture.format, PictureFormat::Npm);
        EXPECT_EQ(picture.kind, PictureKind::PictureImage);
        EXPECT_EQ(picture.text, "Auguri da Lumetta");
        ASSERT_EQ(picture.width, drawing->width);
        ASSERT_EQ(picture.height, drawing->height);
        EXPECT_EQ(wrongCells(picture, 0, *drawing), "");

        for (const char *format : {"NOL", "NGG"}) {
            SCOPED_TRACE(format);
            const std::string logoFile = path(stem + "." + format);
            run({kPbmToNokia, "-fmt", format, pbm}, logoFile);
            EXPECT_EQ(wrongLogoCells(read(logoFile), *drawing), "");
        }
    }
}

TEST_F(Writers, TheNetworkCodePbmToNokiaWritesSurvivesGammu)
{
    // pbmtonokia's operator logos hold 04 01 01 00: country 0x0104, network 1.
    const std::string written = path("net.nol");
    run({kPbmToNokia, "-fmt", "NOL", pbmOf(kFace, "net")}, written);
    EXPECT_EQ(read(written).networkCode, "260 01");
    const std::string copied = path("copied.nol");
    run({kGammu, "copybitmap", written, copied, "OPERATOR"});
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
        const std::string bitmap = path(stem + ".otb");
        run({kConvert, pbmOf(*drawing, stem), "otb:" + bitmap});
        const Picture picture = read(bitmap);
        EXPECT_EQ(picture.format, PictureFormat::Otb);
        ASSERT_EQ(picture.width, drawing->width);
        ASSERT_EQ(picture.height, drawing->height);
        EXPECT_EQ(wrongCells(picture, 0, *drawing), "");
    }
}
