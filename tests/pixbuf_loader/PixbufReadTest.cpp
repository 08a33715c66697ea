// Every format, kind and frame through gdk-pixbuf as programs use it: by
// file name (gdk_pixbuf_new_from_file, and the animation of it), and through
// the incremental loader named by MIME type, at every split point of the
// file, one byte at a time and in random pieces, to a program that shows
// only what the loader's updates report, pixel for pixel against the
// expected cells.

#include "PictureCases.h"
#include "PixbufClient.h"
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

// A program that shows a picture while it loads, as image viewers do: once
// the pixbuf is prepared it paints it over in a background of its own, then
// copies to its screen only the areas each update reports, from the frame
// that is loading (the one an animation's iterator waits on). It sees the
// whole picture only where the loader prepares the pixbuf before drawing it
// and reports every area it draws.
class ShowingClient
{
public:
    explicit ShowingClient(GdkPixbufLoader *loader) : loader_(loader)
    {
        g_signal_connect(loader, "size-prepared", G_CALLBACK(onSize), this);
        g_signal_connect(loader, "area-prepared", G_CALLBACK(onPrepared), this);
        g_signal_connect(loader, "area-updated", G_CALLBACK(onUpdated), this);
    }
    ~ShowingClient()
    {
        for (GdkPixbuf *screen : screens_)
            g_object_unref(screen);
    }
    ShowingClient(const ShowingClient &) = delete;
    ShowingClient &operator=(const ShowingClient &) = delete;

    // Empty when the signals came as they should and the screens show the
    // frames, once the loader is closed.
    std::string wrongSeen(const PictureCase &picture) const
    {
        const Cells &first = picture.frames[0];
        if (!wrong_.empty())
            return wrong_;
        if (sizes_ != 1 || width_ != first.width || height_ != first.height)
            return "size told " + std::to_string(sizes_) + " times, or not the picture's";
        if (prepared_ == nullptr)
            return "never prepared";
        if (gdk_pixbuf_loader_get_pixbuf(loader_) != prepared_)
            return "the pixbuf prepared is not the picture";
        if (screens_.size() != picture.frames.size())
            return std::to_string(screens_.size()) + " frames updated";
        // A quarter of a second a frame; a still picture never moves on.
        for (const int delay : delays_)
            if (picture.frames.size() == 1 ? delay != -1 : delay <= 0 || delay > 250)
                return "a delay of " + std::to_string(delay) + " ms while loading";
        for (std::size_t f = 0; f < screens_.size(); ++f) {
            const std::string pixels = wrongPixels(screens_[f], picture.frames[f]);
            if (!pixels.empty())
                return "on the screen of frame " + std::to_string(f) + ": " + pixels;
        }
        return "";
    }

private:
    // Opaque magenta: no cell's colour.
    static constexpr guint32 kBackground = 0xFF00FFFF;

    static void onSize(GdkPixbufLoader *, int width, int height, gpointer data)
    {
        auto *client = static_cast<ShowingClient *>(data);
        ++client->sizes_;
        client->width_ = width;
        client->height_ = height;
    }

    static void onPrepared(GdkPixbufLoader *loader, gpointer data)
    {
        auto *client = static_cast<ShowingClient *>(data);
        if (client->sizes_ != 1 || client->prepared_ != nullptr)
            client->wrong_ = "prepared twice, or before the size";
        client->prepared_ = gdk_pixbuf_loader_get_pixbuf(loader);
        gdk_pixbuf_fill(client->prepared_, kBackground);
    }

    static void onUpdated(GdkPixbufLoader *loader, int x, int y, int width, int height,
                          gpointer data)
    {
        auto *client = static_cast<ShowingClient *>(data);
        if (client->prepared_ == nullptr) {
            client->wrong_ = "updated before prepared";
            return;
        }
        std::size_t index = 0;
        int delay = 0;
        GdkPixbuf *frame = loadingFrame(gdk_pixbuf_loader_get_animation(loader), index, delay);
        client->delays_.push_back(delay);
        if (frame == nullptr) {
            client->wrong_ = "no frame is loading";
            return;
        }
        if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > gdk_pixbuf_get_width(frame) ||
            y + height > gdk_pixbuf_get_height(frame)) {
            client->wrong_ = "an update outside the picture";
            return;
        }
        while (client->screens_.size() <= index) {
            GdkPixbuf *screen =
                gdk_pixbuf_new(GDK_COLORSPACE_RGB, gdk_pixbuf_get_has_alpha(frame), 8,
                               gdk_pixbuf_get_width(frame), gdk_pixbuf_get_height(frame));
            gdk_pixbuf_fill(screen, kBackground);
            client->screens_.push_back(screen);
        }
        GdkPixbuf *screen = client->screens_[index];
        if (gdk_pixbuf_get_has_alpha(screen) != gdk_pixbuf_get_has_alpha(frame)) {
            client->wrong_ = "a frame changed its channels while loading";
            return;
        }
        gdk_pixbuf_copy_area(frame, x, y, width, height, screen, x, y);
    }

    // The frame an iterator from the start comes to and waits on, with its
    // index and how long a player would show it; borrowed from the animation.
    static GdkPixbuf *loadingFrame(GdkPixbufAnimation *animation, std::size_t &index, int &delay)
    {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GTimeVal time{1000, 0};
        GdkPixbufAnimationIter *iter = gdk_pixbuf_animation_get_iter(animation, &time);
        index = 0;
        while (!gdk_pixbuf_animation_iter_on_currently_loading_frame(iter)) {
            delay = gdk_pixbuf_animation_iter_get_delay_time(iter);
            if (delay < 0 || index > 256) {
                g_object_unref(iter);
                return nullptr;
            }
            g_time_val_add(&time, 1000L * delay);
            gdk_pixbuf_animation_iter_advance(iter, &time);
            ++index;
        }
        G_GNUC_END_IGNORE_DEPRECATIONS
        delay = gdk_pixbuf_animation_iter_get_delay_time(iter);
        GdkPixbuf *frame = gdk_pixbuf_animation_iter_get_pixbuf(iter);
        g_object_unref(iter);
        return frame;
    }

    GdkPixbufLoader *loader_;
    int sizes_ = 0;
    int width_ = 0;
    int height_ = 0;
    GdkPixbuf *prepared_ = nullptr;
    std::vector<GdkPixbuf *> screens_;
    std::vector<int> delays_;
    std::string wrong_;
};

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
