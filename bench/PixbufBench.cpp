// A logo read by a gdk-pixbuf program, beside gdk-pixbuf reading the same
// picture from a PNG: the loader's whole path, from the file name to the
// pixbuf.

#include "Drawing.h"
#include "PictureFiles.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <cstdlib>
#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

namespace {

GdkPixbuf *pixbufOf(const std::string &path)
{
    GError *error = nullptr;
    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    g_clear_error(&error);
    return pixbuf;
}

// The first read through gdk-pixbuf, with this build's loader and a MIME
// database compiled from the system's packages and the build's into one, as
// the install's trigger compiles it: GIO reads the data folders at its first
// look and keeps them, so the programs other figures start get the usual
// folders back. (A cache of the package's own beside the system's would
// have every logo sniffed through all of the system's signatures first.)
GdkPixbuf *firstRead(const std::string &path)
{
    setenv("GDK_PIXBUF_MODULE_FILE", LUMETTA_BENCH_LOADERS_CACHE, 1);
    const char *dirs = std::getenv("XDG_DATA_DIRS");
    const std::string before = dirs != nullptr ? dirs : "";
    setenv("XDG_DATA_DIRS", LUMETTA_BENCH_DATA_DIR, 1);
    GdkPixbuf *pixbuf = pixbufOf(path);
    if (dirs != nullptr)
        setenv("XDG_DATA_DIRS", before.c_str(), 1);
    else
        unsetenv("XDG_DATA_DIRS");
    return pixbuf;
}

bool samePixels(GdkPixbuf *a, GdkPixbuf *b)
{
    if (a == nullptr || b == nullptr || gdk_pixbuf_get_width(a) != gdk_pixbuf_get_width(b) ||
        gdk_pixbuf_get_height(a) != gdk_pixbuf_get_height(b) ||
        gdk_pixbuf_get_n_channels(a) != gdk_pixbuf_get_n_channels(b) ||
        gdk_pixbuf_get_rowstride(a) != gdk_pixbuf_get_rowstride(b))
        return false;
    return std::memcmp(gdk_pixbuf_read_pixels(a), gdk_pixbuf_read_pixels(b),
                       gdk_pixbuf_get_byte_length(a)) == 0;
}

void readThrough(const std::string &path)
{
    GdkPixbuf *pixbuf = pixbufOf(path);
    benchmark::DoNotOptimize(pixbuf);
    g_object_unref(pixbuf);
}

void pixbufRead(benchmark::State &state)
{
    const TempDirectory dir;
    const std::string nol =
        dir.write("logo.nol", logoContainer(true, Drawing::random(72, 14, 1))).string();
    const std::string png = (dir.path() / "logo.png").string();
    GdkPixbuf *logo = firstRead(nol);
    if (logo == nullptr || gdk_pixbuf_get_width(logo) != 72 || gdk_pixbuf_get_height(logo) != 14) {
        if (logo != nullptr)
            g_object_unref(logo);
        state.SkipWithError("the logo does not read through the loader");
        return;
    }
    // The same pixels, as gdk-pixbuf itself writes them in a PNG.
    const bool saved = gdk_pixbuf_save(logo, png.c_str(), "png", nullptr, nullptr);
    GdkPixbuf *again = saved ? pixbufOf(png) : nullptr;
    const bool same = samePixels(logo, again);
    g_object_unref(logo);
    if (again != nullptr)
        g_object_unref(again);
    if (!same) {
        state.SkipWithError("the PNG does not read back as the same picture");
        return;
    }
    lumetta::bench::timeSideBySide(
        state, 16, 1.1, [&] { readThrough(nol); }, [&] { readThrough(png); });
}

} // namespace

BENCHMARK(pixbufRead)->Name("pixbuf_read/nol");
