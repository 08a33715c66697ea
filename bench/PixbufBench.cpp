// A logo read by a gdk-pixbuf program, beside gdk-pixbuf reading the same
// picture from a PNG: the loader's whole path, from the file name to the
// pixbuf, and gdk-pixbuf's thumbnailer, the whole process, as file managers
// start it for every logo in a folder.

#include "Drawing.h"
#include "PictureFiles.h"
#include "RunToEnd.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <cstdlib>
#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <optional>
#include <string>
#include <vector>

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

// The logo read through the loader and its pixels written by gdk-pixbuf
// itself as a PNG, read back and compared; empty when they are the same,
// else what went wrong.
std::string writeLogoAndPng(const std::string &nol, const std::string &png)
{
    GdkPixbuf *logo = firstRead(nol);
    if (logo == nullptr || gdk_pixbuf_get_width(logo) != 72 || gdk_pixbuf_get_height(logo) != 14) {
        if (logo != nullptr)
            g_object_unref(logo);
        return "the logo does not read through the loader";
    }
    const bool saved = gdk_pixbuf_save(logo, png.c_str(), "png", nullptr, nullptr);
    GdkPixbuf *again = saved ? pixbufOf(png) : nullptr;
    const bool same = samePixels(logo, again);
    g_object_unref(logo);
    if (again != nullptr)
        g_object_unref(again);
    return same ? "" : "the PNG does not read back as the same picture";
}

void pixbufRead(benchmark::State &state)
{
    const TempDirectory dir;
    const std::string nol =
        dir.write("logo.nol", logoContainer(true, Drawing::random(72, 14, 1))).string();
    const std::string png = (dir.path() / "logo.png").string();
    const std::string wrong = writeLogoAndPng(nol, png);
    if (!wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    lumetta::bench::timeSideBySide(
        state, 16, 1.1, [&] { readThrough(nol); }, [&] { readThrough(png); });
}

// Sets a variable for the programs started from here on; gives what it was.
std::optional<std::string> setVariable(const char *name, const char *value)
{
    const char *before = std::getenv(name);
    std::optional<std::string> was;
    if (before != nullptr)
        was = before;
    setenv(name, value, 1);
    return was;
}

void restoreVariable(const char *name, const std::optional<std::string> &was)
{
    if (was)
        setenv(name, was->c_str(), 1);
    else
        unsetenv(name);
}

// gdk-pixbuf-thumbnailer -s 256, as file managers ask for large thumbnails,
// on the logo and on the PNG of the same pixels, the whole process each,
// started in turns and the order swapped every time. Both programs see the
// desktop as the package's install leaves it: the system's loaders and the
// operator logo's in one cache, one MIME database of the system's packages
// and the build's. Both thumbnails must come out the same.
void pixbufThumbnail(benchmark::State &state)
{
    if (std::string(LUMETTA_BENCH_PIXBUF_THUMBNAILER).empty()) {
        state.SkipWithError("gdk-pixbuf-thumbnailer (libgdk-pixbuf2.0-bin) is not installed");
        return;
    }
    const TempDirectory dir;
    const std::string nol =
        dir.write("logo.nol", logoContainer(true, Drawing::random(72, 14, 1))).string();
    const std::string png = (dir.path() / "logo.png").string();
    const std::string wrong = writeLogoAndPng(nol, png);
    if (!wrong.empty()) {
        state.SkipWithError(wrong.c_str());
        return;
    }
    const std::string oursPng = (dir.path() / "ours.png").string();
    const std::string baselinePng = (dir.path() / "baseline.png").string();
    const std::vector<std::string> ours = {LUMETTA_BENCH_PIXBUF_THUMBNAILER, "-s", "256", nol,
                                           oursPng};
    const std::vector<std::string> baseline = {LUMETTA_BENCH_PIXBUF_THUMBNAILER, "-s", "256", png,
                                               baselinePng};

    const std::optional<std::string> cache =
        setVariable("GDK_PIXBUF_MODULE_FILE", LUMETTA_BENCH_DESKTOP_LOADERS_CACHE);
    const std::optional<std::string> dirs = setVariable("XDG_DATA_DIRS", LUMETTA_BENCH_DATA_DIR);
    std::vector<double> oursNs, baselineNs;
    std::string failed;
    bool oursFirst = true;
    for (auto _ : state) {
        const lumetta::bench::Run first = lumetta::bench::runToEnd(oursFirst ? ours : baseline);
        const lumetta::bench::Run second = lumetta::bench::runToEnd(oursFirst ? baseline : ours);
        if (!first.ok || !second.ok) {
            failed = first.ok ? second.error : first.error;
            break;
        }
        oursNs.push_back((oursFirst ? first : second).elapsedNs);
        baselineNs.push_back((oursFirst ? second : first).elapsedNs);
        oursFirst = !oursFirst;
    }
    restoreVariable("GDK_PIXBUF_MODULE_FILE", cache);
    restoreVariable("XDG_DATA_DIRS", dirs);
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        return;
    }
    GdkPixbuf *oursThumbnail = pixbufOf(oursPng);
    GdkPixbuf *baselineThumbnail = pixbufOf(baselinePng);
    const bool same = samePixels(oursThumbnail, baselineThumbnail);
    for (GdkPixbuf *thumbnail : {oursThumbnail, baselineThumbnail})
        if (thumbnail != nullptr)
            g_object_unref(thumbnail);
    if (!same) {
        state.SkipWithError("the two thumbnails differ");
        return;
    }
    lumetta::bench::reportRatio(state, "time_ns", lumetta::bench::median(oursNs),
                                lumetta::bench::median(baselineNs), 1.2);
}

} // namespace

BENCHMARK(pixbufRead)->Name("pixbuf_read/nol");
// Real time: the work is in other processes.
BENCHMARK(pixbufThumbnail)
    ->Name("pixbuf_thumbnail/nol")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
