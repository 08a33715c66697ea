// Every format, kind and frame through gdk-pixbuf as programs use it: by
// file name (gdk_pixbuf_new_from_file, and the animation of it), and through
// the incremental loader named by MIME type, at every split point of the
// file, one byte at a time and in random pieces, to a program that shows
// only what the loader's updates report, pixel for pixel against the
// expected cells.

#include "PictureCases.h"
#include "PixbufClient.h"
#include "ShowingClient.h"
#include "TempDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

std::string optionOf(GdkPixbuf *pixbuf, const char *key)
{
    const gchar *value = gdk_pixbuf_get_option(pixbuf, key);
    return value == nullptr ? "" : value;
}

void expectOptions(GdkPixbuf *pixbuf, const PictureCase &picture)
{
    EXPECT_EQ(optionOf(pixbuf, "kind"), picture.kind);
    EXPECT_EQ(optionOf(pixbuf, "network-code"), picture.networkCode);
    EXPECT_EQ(optionOf(pixbuf, "text"), picture.text);
}

// The file fed to a loader named by its MIME type in pieces that end at the
// given offsets (and at the end); empty when the showing client sees every
// frame, and the animation plays them, as expected.
std::string wrongIncremental(const PictureCase &picture, const std::vector<std::size_t> &ends)
{
    GError *error = nullptr;
    GdkPixbufLoader *loader =
        gdk_pixbuf_loader_new_with_mime_type(picture.mimeType.c_str(), &error);
    if (loader == nullptr)
        return "no loader for " + picture.mimeType + ": " + takeError(error);
    const ShowingClient client(loader);
    std::string wrong;
    std::size_t at = 0;
    for (std::size_t end : ends) {
        const auto *bytes = reinterpret_cast<const guchar *>(picture.bytes.data());
        if (!gdk_pixbuf_loader_write(loader, bytes + at, end - at, &error))
            wrong = "write to " + std::to_string(end) + " refused: " + takeError(error);
        at = end;
    }
    if (!gdk_pixbuf_loader_close(loader, &error) && wrong.empty())
        wrong = "close refused: " + takeError(error);
    if (wrong.empty())
        wrong = client.wrongSeen(picture);
    if (wrong.empty()) {
        GdkPixbufAnimation *animation = gdk_pixbuf_loader_get_animation(loader);
        const std::vector<GdkPixbuf *> frames = framesOf(animation, picture.frames.size() + 1);
        for (std::size_t f = 0; f <= picture.frames.size() && wrong.empty(); ++f) {
            // One frame past the last, the animation has looped to the first.
            const std::size_t expected = f % picture.frames.size();
            const std::string pixels = wrongPixels(frames[f], picture.frames[expected]);
            if (!pixels.empty())
                wrong = "frame " + std::to_string(f) + ": " + pixels;
        }
        if (wrong.empty() &&
            gdk_pixbuf_animation_is_static_image(animation) != (picture.frames.size() == 1))
            wrong = "a still image is an animation, or the other way round";
        if (wrong.empty())
            expectOptions(gdk_pixbuf_loader_get_pixbuf(loader), picture);
    }
    g_object_unref(loader);
    return wrong;
}

// Pieces of random sizes, one byte often among them, in a repeatable order.
std::vector<std::size_t> randomPieces(std::size_t size, std::mt19937 &random)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < size;) {
        const std::size_t left = size - at;
        at += random() % 3 == 0 ? 1 : 1 + random() % left;
        ends.push_back(std::min(at, size));
    }
    return ends;
}

class PixbufRead : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite() { useStagedLoaders(); }

    static std::vector<PictureCase> cases()
    {
        return GetParam() ? writtenCases() : handMadeCases();
    }
};

} // namespace

TEST_P(PixbufRead, ByFileNameEveryFrame)
{
    const TempDirectory dir;
    for (const PictureCase &picture : cases()) {
        SCOPED_TRACE(picture.name);
        const std::string file = dir.write("picture." + picture.extension, picture.bytes).string();
        GError *error = nullptr;
        GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(file.c_str(), &error);
        ASSERT_NE(pixbuf, nullptr) << takeError(error);
        EXPECT_EQ(wrongPixels(pixbuf, picture.frames[0]), "");
        expectOptions(pixbuf, picture);
        g_object_unref(pixbuf);

        int width = 0;
        int height = 0;
        ASSERT_NE(gdk_pixbuf_get_file_info(file.c_str(), &width, &height), nullptr);
        EXPECT_EQ(width, picture.frames[0].width);
        EXPECT_EQ(height, picture.frames[0].height);

        GdkPixbufAnimation *animation = gdk_pixbuf_animation_new_from_file(file.c_str(), &error);
        ASSERT_NE(animation, nullptr) << takeError(error);
        // The README's quarter of a second a frame, and a still picture for ever.
        GdkPixbufAnimationIter *iter = gdk_pixbuf_animation_get_iter(animation, nullptr);
        EXPECT_EQ(gdk_pixbuf_animation_iter_get_delay_time(iter),
                  picture.frames.size() > 1 ? 250 : -1);
        g_object_unref(iter);
        const std::vector<GdkPixbuf *> frames = framesOf(animation, picture.frames.size());
        for (std::size_t f = 0; f < frames.size(); ++f)
            EXPECT_EQ(wrongPixels(frames[f], picture.frames[f]), "") << "frame " << f;
        g_object_unref(animation);
    }
}

TEST_P(PixbufRead, InTwoPiecesAtEverySplitPointAndOneByteAtATime)
{
    for (const PictureCase &picture : cases()) {
        SCOPED_TRACE(picture.name);
        const std::size_t size = picture.bytes.size();
        for (std::size_t split = 1; split < size; ++split) {
            const std::string wrong = wrongIncremental(picture, {split, size});
            ASSERT_EQ(wrong, "") << "split at " << split << " of " << size;
        }
        std::vector<std::size_t> bytes;
        for (std::size_t end = 1; end <= size; ++end)
            bytes.push_back(end);
        EXPECT_EQ(wrongIncremental(picture, bytes), "") << "one byte at a time";
    }
}

TEST_P(PixbufRead, InRandomPieces)
{
    std::mt19937 random(5);
    for (const PictureCase &picture : cases()) {
        SCOPED_TRACE(picture.name);
        for (int round = 0; round < 50; ++round) {
            const std::vector<std::size_t> ends = randomPieces(picture.bytes.size(), random);
            ASSERT_EQ(wrongIncremental(picture, ends), "") << "round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PixbufRead, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "WrittenByPhoneSuites" : "LaidOutByHand";
                         });

// As a file manager makes thumbnails on a desktop without ours: the first
// frame, at its own size when that is the size asked for.
TEST_P(PixbufRead, GdkPixbufThumbnailerDrawsTheFirstFrame)
{
    ASSERT_NE(std::string(LUMETTA_PIXBUF_THUMBNAILER), "")
        << "libgdk-pixbuf2.0-bin is a test package";
    const TempDirectory dir;
    for (const PictureCase &picture : cases()) {
        SCOPED_TRACE(picture.name);
        const std::string file = dir.write("picture." + picture.extension, picture.bytes).string();
        const std::string png = (dir.path() / "thumbnail.png").string();
        const Cells &first = picture.frames[0];
        const std::string line = std::string("LD_PRELOAD='") + LUMETTA_PIXBUF_PRELOAD +
                                 "' ASAN_OPTIONS=detect_leaks=0 '" + LUMETTA_PIXBUF_THUMBNAILER +
                                 "' -s " + std::to_string(std::max(first.width, first.height)) +
                                 " '" + file + "' '" + png + "'";
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
        // By its type: the staged MIME database knows only the logos.
        gchar *contents = nullptr;
        gsize length = 0;
        ASSERT_TRUE(g_file_get_contents(png.c_str(), &contents, &length, nullptr));
        GError *error = nullptr;
        GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_type("png", &error);
        ASSERT_NE(loader, nullptr) << takeError(error);
        EXPECT_TRUE(gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar *>(contents),
                                            length, &error) &&
                    gdk_pixbuf_loader_close(loader, &error))
            << takeError(error);
        g_free(contents);
        EXPECT_EQ(wrongPixels(gdk_pixbuf_loader_get_pixbuf(loader), first), "");
        g_object_unref(loader);
    }
}
