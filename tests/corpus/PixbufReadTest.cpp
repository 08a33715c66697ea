// The corpus through gdk-pixbuf as its programs use it, with the loaders and
// MIME database the stage fixture made from the build's staged install
// (tests/pixbuf_loader/stage.sh): by file name, as an animation, fed in
// pieces to the incremental loader the way Geeqie draws, and through
// gdk-pixbuf's own thumbnailer among the system's loaders too. A pixel a
// cell, set black, clear green, no value transparent; the kind, network code
// and text as the pixbuf's options.

#include "CorpusCase.h"
#include "GeeqieLoad.h"
#include "Pieces.h"
#include "PixbufCells.h"
#include "PngReading.h"
#include "ProgramRun.h"
#include "Reading.h"
#include "TempDirectory.h"

#include <algorithm>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

namespace {

class CorpusPixbuf : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const std::string stage = LUMETTA_PIXBUF_STAGE;
        setenv("GDK_PIXBUF_MODULE_FILE", (stage + "/loaders.cache").c_str(), 1);
        setenv("XDG_DATA_DIRS", (stage + "/usr/share").c_str(), 1);
        setenv("XDG_DATA_HOME", (stage + "/home").c_str(), 1);
    }
};

std::string optionOf(GdkPixbuf *pixbuf, const char *key)
{
    const gchar *value = gdk_pixbuf_get_option(pixbuf, key);
    return value == nullptr ? "" : value;
}

// A file gdk-pixbuf refuses before any loader of ours sees it: it holds no
// byte, or nothing in its name or its bytes tells one of our formats.
bool refusedByGdkPixbufItself(const CorpusCase &c)
{
    return c.refused && (c.bytes.empty() || (!namedFormat(c.name) && !hasSignature(c.bytes)));
}

// A picture as the options and first frame of a pixbuf, or its refusal.
Reading expectedPixbuf(const CorpusCase &c, bool givenByType)
{
    if (c.refused)
        return Reading::refused(refusedByGdkPixbufItself(c) && !givenByType
                                    ? "gdk-pixbuf's own refusal"
                                    : "Impossibile leggere il logo: " + c.reason + ".");
    Reading expected = shownReading(c);
    expected.frames.resize(1);
    expected.kind = c.kind == "unstated" ? "" : c.kind;
    expected.networkCode = c.networkCode;
    expected.text = c.text;
    return expected;
}

Reading pixbufReading(GdkPixbuf *pixbuf)
{
    Reading reading;
    reading.width = gdk_pixbuf_get_width(pixbuf);
    reading.height = gdk_pixbuf_get_height(pixbuf);
    reading.frames = {pixbufCells(pixbuf)};
    reading.kind = optionOf(pixbuf, "kind");
    reading.networkCode = optionOf(pixbuf, "network-code");
    reading.text = optionOf(pixbuf, "text");
    if (const std::string remark = alphaRemark(pixbuf); !remark.empty())
        reading.remarks.push_back(remark);
    return reading;
}

// The loader a program picks for the file: by the type of its content (which
// the MIME database tells), else of its name, else none.
std::string typeOf(const CorpusCase &c)
{
    if (!c.refused)
        return mimeTypeOf(c.format);
    return mimeTypeOf(namedFormat(c.name).value_or(""));
}

} // namespace

TEST_F(CorpusPixbuf, NewFromFile)
{
    for (const CorpusCase &c : corpus()) {
        const Reading expected = expectedPixbuf(c, false);
        GError *error = nullptr;
        GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(c.path.c_str(), &error);
        Reading got;
        if (pixbuf == nullptr) {
            got.refusal = refusalOf(error, expected.refusal != "gdk-pixbuf's own refusal");
        } else {
            got = pixbufReading(pixbuf);
            g_object_unref(pixbuf);
        }
        expectReading(c, "gdk_pixbuf_new_from_file", expected, got);
    }
}

// Every frame as a program plays it, from the iterator's own delays: a still
// picture says -1, an animation 250 ms a frame and starts again after its last.
TEST_F(CorpusPixbuf, AnimationFromFileFrameByFrame)
{
    for (const CorpusCase &c : corpus()) {
        Reading expected = expectedPixbuf(c, false);
        if (!c.refused) {
            expected = shownReading(c);
            if (c.frames.size() > 1)
                expected.frames.push_back(c.frames[0]);
            expected.delays.assign(expected.frames.size(), c.frames.size() > 1 ? 250 : -1);
        }
        GError *error = nullptr;
        GdkPixbufAnimation *animation = gdk_pixbuf_animation_new_from_file(c.path.c_str(), &error);
        Reading got;
        if (animation == nullptr) {
            got.refusal = refusalOf(error, expected.refusal != "gdk-pixbuf's own refusal");
        } else {
            got.width = gdk_pixbuf_animation_get_width(animation);
            got.height = gdk_pixbuf_animation_get_height(animation);
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            GTimeVal time{1000, 0};
            GdkPixbufAnimationIter *iter = gdk_pixbuf_animation_get_iter(animation, &time);
            for (std::size_t f = 0; f <= c.frames.size(); ++f) {
                GdkPixbuf *frame = gdk_pixbuf_animation_iter_get_pixbuf(iter);
                got.frames.push_back(pixbufCells(frame));
                if (const std::string remark = alphaRemark(frame); !remark.empty())
                    got.remarks.push_back("frame " + std::to_string(f) + ": " + remark);
                const int delay = gdk_pixbuf_animation_iter_get_delay_time(iter);
                got.delays.push_back(delay);
                if (delay < 0)
                    break;
                g_time_val_add(&time, 1000L * delay);
                gdk_pixbuf_animation_iter_advance(iter, &time);
            }
            G_GNUC_END_IGNORE_DEPRECATIONS
            g_object_unref(iter);
            g_object_unref(animation);
        }
        expectReading(c, "gdk_pixbuf_animation_new_from_file", expected, got);
    }
}

TEST_F(CorpusPixbuf, LoaderFedInPiecesDrawnAsGeeqieDrawsIt)
{
    for (const CorpusCase &c : corpus()) {
        const std::string type = typeOf(c);
        Reading expected = expectedPixbuf(c, !type.empty());
        if (!c.refused)
            expected.frames = c.frames;
        const bool ownWords = expected.refusal != "gdk-pixbuf's own refusal";
        for (const Pieces &pieces : Pieces::of(c.bytes.size())) {
            GeeqieLoad load(type);
            std::size_t at = 0;
            for (const std::size_t end : pieces.ends) {
                if (!load.write(std::string_view(c.bytes).substr(at, end - at), ownWords))
                    break;
                at = end;
            }
            load.close(ownWords);
            Reading got = load.reading(c.frames.size());
            // A picture the bytes do not hold is refused before any pixbuf
            // is made for it.
            if (c.refused && !c.afterFrame && load.prepared())
                got.remarks.push_back("a pixbuf prepared for a picture it then refused");
            expectReading(
                c, "GdkPixbufLoader for " + (type.empty() ? "any type" : type) + " " + pieces.name,
                expected, got);
        }
    }
}

// As a file manager makes thumbnails on a desktop without ours: the first
// frame, at its own size when that is the size asked for. On the desktop the
// system's loaders and MIME types are there too, whose guesses a logo must
// not be taken for.
TEST_F(CorpusPixbuf, GdkPixbufThumbnailerBesideTheSystemsLoaders)
{
    ASSERT_NE(std::string(LUMETTA_PIXBUF_THUMBNAILER), "")
        << "libgdk-pixbuf2.0-bin is a test package";
    const std::string stage = LUMETTA_PIXBUF_STAGE;
    const TempDirectory dir;
    const std::string png = (dir.path() / "thumbnail.png").string();
    for (const CorpusCase &c : corpus()) {
        Reading expected = shownReading(c);
        expected.frames.resize(1);
        if (c.refused)
            expected = Reading::refused("refused");
        const std::string size = std::to_string(std::max({c.width, c.height, 1}));
        const ProgramRun run = ProgramRun::of(
            LUMETTA_PIXBUF_THUMBNAILER, dir.path(), {"-s", size, c.path, png},
            {std::string("LD_PRELOAD=") + LUMETTA_PIXBUF_PRELOAD, "ASAN_OPTIONS=detect_leaks=0",
             "GDK_PIXBUF_MODULE_FILE=" + stage + "/desktop.cache",
             "XDG_DATA_DIRS=" + stage + "/usr/share:/usr/share"});
        Reading got = Reading::refused("refused");
        if (run.exitCode == 0) {
            const DecodedPng decoded = DecodedPng::of(png);
            got = decoded.ok ? pngReading(decoded, 1) : Reading::refused(decoded.error);
        }
        expectReading(c, "gdk-pixbuf-thumbnailer beside the system's loaders", expected, got);
        std::filesystem::remove(png);
    }
}
