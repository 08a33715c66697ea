// gdk-pixbuf's own side of a refusal: the GError's domain and code, by file
// name, as an animation and from the incremental loader. Which files are
// refused, with which sentence, and that no pixbuf is made for them, is the
// corpus's (tests/corpus).

#include "Drawing.h"
#include "PictureFiles.h"
#include "PixbufClient.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace {

class PixbufRefusal : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { useStagedLoaders(); }
};

struct Refused
{
    const char *what;
    const char *mimeType;
    const char *extension;
    std::string bytes;
    // As gdk-pixbuf names its codes.
    const char *code;
};

// The code each way of reading gives: by file name, as an animation, and
// from the loader named by its type, fed all the bytes and closed.
std::string codes(const TempDirectory &dir, const Refused &refused)
{
    const std::string file = dir.write(std::string("bad.") + refused.extension, refused.bytes);
    GError *error = nullptr;
    std::string all;
    if (gdk_pixbuf_new_from_file(file.c_str(), &error) == nullptr)
        all += takeError(error);
    all += "; ";
    if (gdk_pixbuf_animation_new_from_file(file.c_str(), &error) == nullptr)
        all += takeError(error);
    all += "; ";
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_mime_type(refused.mimeType, &error);
    if (loader == nullptr)
        return all + "no loader: " + takeError(error);
    if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar *>(refused.bytes.data()),
                                 refused.bytes.size(), &error) ||
        !gdk_pixbuf_loader_close(loader, &error))
        all += takeError(error);
    g_object_unref(loader);
    return all;
}

} // namespace

TEST_F(PixbufRefusal, ABrokenPictureIsACorruptImageAndOtherBytesAnUnknownType)
{
    const Drawing small = Drawing::random(9, 7, 41);
    std::string cut = nlm(0, {small, small});
    cut.pop_back();
    const Refused cases[] = {
        {"a logo manager header cut short", "image/x-nokia-logo-manager", "nlm",
         std::string("NLM \1\0\0", 7), "corrupt image"},
        {"the last frame one byte short", "image/x-nokia-logo-manager", "nlm", cut,
         "corrupt image"},
        {"an over-the-air bitmap of two bits a cell", "image/x-nokia-ota-bitmap", "otb",
         byte(0) + byte(8) + byte(1) + byte(2) + byte(0xFF) + byte(0xFF), "corrupt image"},
        {"a text with no cell", "image/x-nokia-operator-logo", "nol",
         "Nothing here but words, and no logo at all.\n", "corrupt image"},
        // A logo manager's name on a text logo: no signature, no picture.
        {"a text logo named as a logo manager file", "image/x-nokia-logo-manager", "nlm",
         logoText(Drawing::random(72, 14, 43)), "unknown type"},
    };
    const TempDirectory dir;
    for (const Refused &refused : cases) {
        SCOPED_TRACE(refused.what);
        const std::string code = std::string("gdk-pixbuf-error-quark, ") + refused.code;
        EXPECT_EQ(codes(dir, refused), code + "; " + code + "; " + code);
    }
}
