// gdk_pixbuf_save through the staged loaders: every format written from a
// pixbuf, thresholded as lumetta-convert does by default, with the options
// kind, network-code and text, to a file and through a callback; what does
// not fit, and an option the format has not, refused with the core's
// sentence. Read back by the picture library.

#include "Drawing.h"
#include "PictureBytes.h"
#include "PixbufClient.h"
#include "TempDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <variant>

using lumetta::Picture;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

// Makes the pixbuf a save starts from: a set cell is opaque black, a clear one opaque white. The
// caller owns the reference and must unref it.
GdkPixbuf *pixbufOf(const Drawing &drawing)
{
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, drawing.width, drawing.height);
    guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < drawing.height; ++y)
        for (int x = 0; x < drawing.width; ++x) {
            // Rows are stepped by the rowstride, since a row may be padded past its cells. With
            // alpha each pixel takes four bytes, so cell (2, 1) starts at stride + 8.
            guchar *pixel = pixels + y * stride + x * 4;
            const guchar value = drawing.set(x, y) ? 0 : 255;
            pixel[0] = pixel[1] = pixel[2] = value;
            // gdk_pixbuf_new leaves the pixels uninitialised, so the alpha has to be written too.
            pixel[3] = 255;
        }
    return pixbuf;
}

// Bytes that don't parse are recorded as a failure and give a picture of no size, so the caller's
// own checks still run on something.
Picture readBack(const std::string &bytes, PictureFormat format)
{
    auto parsed = lumetta::wholePictureOfBytes(bytes, true, format);
    if (!std::holds_alternative<Picture>(parsed)) {
        // Not an ASSERT: googletest's fatal assertions return without a value, which a function
        // returning a Picture can't do.
        ADD_FAILURE() << "not read back";
        return Picture{format, PictureKind::Unstated, 0, 0, 0};
    }
    return std::get<Picture>(std::move(parsed));
}

// Saved through the loader's callback, into memory.
std::string savedToBuffer(GdkPixbuf *pixbuf, const char *type, char **keys, char **values,
                          std::string &error)
{
    gchar *buffer = nullptr;
    gsize size = 0;
    GError *failure = nullptr;
    if (!gdk_pixbuf_save_to_bufferv(pixbuf, &buffer, &size, type, keys, values, &failure)) {
        // Written only on failure, so the caller passes an empty string, and one string can gather
        // the outcome of several saves.
        error = failure ? failure->message : "no error";
        g_clear_error(&failure);
        return {};
    }
    // Built with its size, since picture bytes may hold zeros that would end a C string early.
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

} // namespace

TEST(PixbufSave, EveryFormatToAFileAndThroughACallbackGivesTheCells)
{
    // Called in each test: a plain TEST has no suite set-up here, and a filter may run any of them
    // alone.
    useStagedLoaders();
    const TempDirectory dir;
    GdkPixbuf *face = pixbufOf(kFace);
    const struct
    {
        const char *type;
        PictureFormat format;
        PictureKind kind;
        int width;
        int height;
        // Gammu's place on a start-up logo's screen.
        int dx;
        int dy;
    } cases[] = {
        {"nol", PictureFormat::Nol, PictureKind::OperatorLogo, 12, 5, 0, 0},
        {"ngg", PictureFormat::Ngg, PictureKind::CallerGroupLogo, 12, 5, 0, 0},
        {"nlm", PictureFormat::Nlm, PictureKind::PictureImage, 12, 5, 0, 0},
        {"nsl", PictureFormat::Nsl, PictureKind::StartUpLogo, 84, 48, 36, 21},
        {"npm", PictureFormat::Npm, PictureKind::PictureImage, 12, 5, 0, 0},
        {"otb", PictureFormat::Otb, PictureKind::Unstated, 12, 5, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const std::string file = (dir.path() / (std::string("face.") + c.type)).string();
        GError *error = nullptr;
        // The last nullptr ends the variable list of options: nothing but the format's defaults is
        // asked for.
        ASSERT_TRUE(gdk_pixbuf_save(face, file.c_str(), c.type, &error, nullptr))
            << (error ? error->message : "");
        std::ifstream in(file, std::ios::binary);
        const std::string fromFile{std::istreambuf_iterator<char>(in), {}};
        std::string failure;
        const std::string fromCallback = savedToBuffer(face, c.type, nullptr, nullptr, failure);
        ASSERT_EQ(failure, "");
        EXPECT_EQ(fromCallback, fromFile);
        const Picture picture = readBack(fromFile, c.format);
        EXPECT_EQ(picture.kind, c.kind);
        // The size is asserted before the cells are compared, so a picture of another size ends
        // the test here.
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, c.height);
        // For nsl the 12 by 5 face is expected in the middle of the screen: (84 - 12) / 2 = 36
        // across, and (48 - 5) / 2 = 21.5, rounded down to 21, down.
        EXPECT_EQ(wrongCells(picture, 0, kFace, c.dx, c.dy), "");
    }
    g_object_unref(face);
}

TEST(PixbufSave, TheOptionsGiveTheKindTheNetworkCodeAndTheText)
{
    useStagedLoaders();
    GdkPixbuf *face = pixbufOf(kFace);
    std::string failure;
    // Arrays, not literals, because the save takes plain char pointers. Keys and values run in
    // parallel, each list ended by a null.
    char kind[] = "kind", caller[] = "caller-group-logo";
    char *kindKeys[] = {kind, nullptr}, *kindValues[] = {caller, nullptr};
    // Without the option an nlm is a picture image, as the test above expects, so this kind can
    // only come from the key.
    EXPECT_EQ(
        readBack(savedToBuffer(face, "nlm", kindKeys, kindValues, failure), PictureFormat::Nlm)
            .kind,
        PictureKind::CallerGroupLogo);
    // The network's number loses its leading zero: "010" is read back as "10".
    char network[] = "network-code", code[] = "722 010";
    char *networkKeys[] = {network, nullptr}, *networkValues[] = {code, nullptr};
    EXPECT_EQ(readBack(savedToBuffer(face, "nol", networkKeys, networkValues, failure),
                       PictureFormat::Nol)
                  .networkCode,
              "722 10");
    // The option is UTF-8, where the last letter is the two bytes C3 A8; the picture's text holds
    // it as the single ISO 8859-1 byte E8.
    char text[] = "text", caffe[] = "Caff\xC3\xA8";
    char *textKeys[] = {text, nullptr}, *textValues[] = {caffe, nullptr};
    EXPECT_EQ(
        readBack(savedToBuffer(face, "npm", textKeys, textValues, failure), PictureFormat::Npm)
            .text,
        "Caff\xE8");
    // One check covers all three saves, as none of them clears the string.
    EXPECT_EQ(failure, "");
    g_object_unref(face);
}

TEST(PixbufSave, WhatDoesNotFitIsRefusedWithTheCoresSentence)
{
    useStagedLoaders();
    GdkPixbuf *face = pixbufOf(kFace);
    // One cell wider than the 255 the format holds, while the height of 1 fits, so the width alone
    // is refused.
    GdkPixbuf *wide = pixbufOf(Drawing::random(256, 1, 3));
    char kind[] = "kind", boot[] = "boot-logo", text[] = "text", euro[] = "\xE2\x82\xAC",
         network[] = "network-code", bad[] = "722";
    char *bootKeys[] = {kind, nullptr}, *bootValues[] = {boot, nullptr};
    // Used for two formats: npm takes a text and refuses the character, while ngg refuses the key
    // itself.
    char *textKeys[] = {text, nullptr}, *euroValues[] = {euro, nullptr};
    char *networkKeys[] = {network, nullptr}, *badValues[] = {bad, nullptr};
    const struct
    {
        GdkPixbuf *pixbuf;
        const char *type;
        char **keys;
        char **values;
        std::string error;
    } cases[] = {
        {wide, "nlm", nullptr, nullptr,
         "Impossibile scrivere l'immagine: l'immagine è di 256\u00A0×\u00A01 punti e il formato "
         "NLM ne tiene al più 255\u00A0×\u00A0255."},
        {face, "nol", networkKeys, badValues,
         "Impossibile scrivere l'immagine: il codice di rete \"722\" non è fatto di due numeri "
         "(\"MCC MNC\")."},
        {face, "nlm", bootKeys, bootValues, "tipo sconosciuto: \"boot-logo\""},
        {face, "npm", textKeys, euroValues, "il testo ha caratteri fuori da ISO 8859-1"},
        {face, "ngg", textKeys, euroValues, "opzione sconosciuta per il formato ngg: text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Fresh for each case, so an earlier refusal's message can't pass for this one's.
        std::string failure;
        EXPECT_EQ(savedToBuffer(c.pixbuf, c.type, c.keys, c.values, failure), "");
        EXPECT_EQ(failure, c.error);
    }
    g_object_unref(face);
    g_object_unref(wide);
}
