// Files nobody checked, as the programs that load them meet them: each is a
// GError of gdk-pixbuf's domain with the reason in a sentence, by file name
// and from the incremental loader, and a picture the bytes do not hold is
// refused before any pixbuf is made for it.

#include "PictureFiles.h"
#include "PixbufClient.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace {

struct BadFile
{
    const char *what;
    const char *mimeType;
    const char *extension;
    std::string bytes;
    // The reason the sentence gives.
    const char *reason;
    // A whole frame is in before the bytes fail.
    bool frameIn = false;
};

const Drawing kSmall = Drawing::random(9, 7, 41);

std::vector<BadFile> badFiles()
{
    std::string cutAnimation = nlm(0, {kSmall, kSmall});
    cutAnimation.pop_back();
    return {
        {"a logo manager header cut short", "image/x-nokia-logo-manager", "nlm",
         std::string("NLM \1\0\0", 7), "l'intestazione è incompleta"},
        {"a kind no writer gives", "image/x-nokia-logo-manager", "nlm",
         "NLM " + byte(1) + byte(7) + byte(0) + byte(8) + byte(1) + byte(1) + byte(0xFF),
         "l'intestazione contiene valori non validi"},
        {"a width of zero", "image/x-nokia-logo-manager", "nlm",
         "NLM " + byte(1) + byte(0) + byte(0) + byte(0) + byte(1) + byte(1),
         "il logo ha larghezza o altezza zero"},
        // 256 frames of 255 x 255 declared in a file of 16 bytes.
        {"a huge animation declared", "image/x-nokia-logo-manager", "nlm",
         "NLM " + byte(1) + byte(3) + byte(255) + byte(255) + byte(255) + byte(1) +
             std::string(6, '\xAA'),
         "il file è più corto dell'immagine che dichiara"},
        {"the last frame one byte short", "image/x-nokia-logo-manager", "nlm", cutAnimation,
         "il file è più corto dell'immagine che dichiara", true},
        {"a header and no frame", "image/x-nokia-logo-manager", "nlm",
         "NLM " + byte(1) + byte(0) + byte(0) + byte(8) + byte(8) + byte(1),
         "il file non contiene nessuna immagine"},
        {"an operator logo container's header cut short", "image/x-nokia-operator-logo", "nol",
         logoContainer(true, kSmall).substr(0, 12), "l'intestazione è incompleta"},
        {"a text with no cell", "image/x-nokia-operator-logo", "nol",
         "Nothing here but words, and no logo at all.\n",
         "nessuna cella del logo vale \"0\" o \"1\""},
        {"an IFF file without the picture's chunk", "image/x-nokia-startup-logo", "nsl",
         "FORM" + bigEndian16(9) + chunk("VERS", "1.0"), "manca il blocco NSLD con l'immagine"},
        // The text is part of the header.
        {"a picture message cut in its text", "image/x-nokia-picture-message", "npm",
         std::string("NPM\0", 4) + byte(40) + byte(0) + "Auguri", "l'intestazione è incompleta"},
        {"an over-the-air bitmap of two bits a cell", "image/x-nokia-ota-bitmap", "otb",
         byte(0) + byte(8) + byte(1) + byte(2) + byte(0xFF) + byte(0xFF),
         "l'intestazione contiene valori non validi"},
    };
}

std::string sentence(const char *reason)
{
    return std::string("Impossibile leggere il logo: ") + reason + ".";
}

class PixbufRefusal : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { useStagedLoaders(); }
};

int prepared = 0;

void countPrepared(GdkPixbufLoader *, gpointer)
{
    ++prepared;
}

} // namespace

TEST_F(PixbufRefusal, ByFileNameASentenceAndNoPixbuf)
{
    const TempDirectory dir;
    for (const BadFile &bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        const std::string file = dir.write(std::string("bad.") + bad.extension, bad.bytes);
        GError *error = nullptr;
        EXPECT_EQ(gdk_pixbuf_new_from_file(file.c_str(), &error), nullptr);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->domain, GDK_PIXBUF_ERROR);
        // gdk-pixbuf puts the file's name before the loader's sentence.
        EXPECT_TRUE(std::string(error->message).ends_with(": " + sentence(bad.reason)))
            << error->message;
        g_clear_error(&error);
        EXPECT_EQ(gdk_pixbuf_animation_new_from_file(file.c_str(), &error), nullptr);
        EXPECT_EQ(takeError(error), sentence(bad.reason)) << "as an animation";
    }
}

// Whole, in two pieces at every split point and one byte at a time: the
// same sentence, and no pixbuf unless a frame's bytes were all in.
TEST_F(PixbufRefusal, IncrementallyTheSameSentenceWhereverTheBytesAreCut)
{
    for (const BadFile &bad : badFiles()) {
        SCOPED_TRACE(bad.what);
        const std::size_t size = bad.bytes.size();
        std::vector<std::vector<std::size_t>> splits = {{size}};
        for (std::size_t split = 1; split < size; ++split)
            splits.push_back({split, size});
        std::vector<std::size_t> bytes;
        for (std::size_t end = 1; end <= size; ++end)
            bytes.push_back(end);
        splits.push_back(bytes);
        for (const std::vector<std::size_t> &ends : splits) {
            GError *error = nullptr;
            GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_mime_type(bad.mimeType, &error);
            ASSERT_NE(loader, nullptr) << takeError(error);
            prepared = 0;
            g_signal_connect(loader, "area-prepared", G_CALLBACK(countPrepared), nullptr);
            std::size_t at = 0;
            bool refused = false;
            for (std::size_t end : ends) {
                const auto *data = reinterpret_cast<const guchar *>(bad.bytes.data());
                refused = !gdk_pixbuf_loader_write(loader, data + at, end - at, &error);
                at = end;
                if (refused)
                    break;
            }
            if (!refused)
                EXPECT_FALSE(gdk_pixbuf_loader_close(loader, &error));
            else
                gdk_pixbuf_loader_close(loader, nullptr);
            EXPECT_EQ(takeError(error), sentence(bad.reason)) << ends.size() << " pieces";
            if (!bad.frameIn) {
                EXPECT_EQ(prepared, 0) << "a pixbuf made for a frame the bytes do not hold";
            }
            g_object_unref(loader);
        }
    }
}

TEST_F(PixbufRefusal, AnEmptyInputAndAnotherFormatsBytes)
{
    GError *error = nullptr;
    GdkPixbufLoader *loader =
        gdk_pixbuf_loader_new_with_mime_type("image/x-nokia-ota-bitmap", &error);
    ASSERT_NE(loader, nullptr) << takeError(error);
    EXPECT_FALSE(gdk_pixbuf_loader_close(loader, &error));
    EXPECT_EQ(takeError(error), sentence("il file è vuoto"));
    g_object_unref(loader);

    // A logo manager's loader handed a text logo: no signature, no picture.
    loader = gdk_pixbuf_loader_new_with_mime_type("image/x-nokia-logo-manager", &error);
    ASSERT_NE(loader, nullptr) << takeError(error);
    const std::string text = logoText(Drawing::random(72, 14, 43));
    EXPECT_FALSE(gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar *>(text.data()),
                                         text.size(), &error));
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(g_error_matches(error, GDK_PIXBUF_ERROR, GDK_PIXBUF_ERROR_UNKNOWN_TYPE));
    EXPECT_EQ(takeError(error),
              sentence("il contenuto non è in nessun formato di logo conosciuto"));
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
}
