// Raw bytes through gdk-pixbuf's incremental loader, named by MIME type as a
// program names it, in pieces of random sizes (one byte among them) drawn
// from the input's own hash, so that a reproducer replays its splits. The
// first byte picks the type; the rest is the file. A refusal without a
// sentence, a picture the core reads otherwise from the same bytes, or a
// success the core refuses is a finding.

#include "CellColour.h"
#include "FuzzCheck.h"
#include "PictureBytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace {

struct Type
{
    const char *mime;
    lumetta::PictureFormat format;
};

constexpr Type kTypes[] = {
    {"image/x-nokia-operator-logo", lumetta::PictureFormat::Nol},
    {"image/x-nokia-group-graphic", lumetta::PictureFormat::Ngg},
    {"image/x-nokia-logo-manager", lumetta::PictureFormat::Nlm},
    {"image/x-nokia-startup-logo", lumetta::PictureFormat::Nsl},
    {"image/x-nokia-picture-message", lumetta::PictureFormat::Npm},
    {"image/x-nokia-ota-bitmap", lumetta::PictureFormat::Otb},
};

std::uint64_t hashOf(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

bool samePixels(GdkPixbuf *pixbuf, const lumetta::Picture &picture, std::size_t frame)
{
    if (gdk_pixbuf_get_width(pixbuf) != picture.width ||
        gdk_pixbuf_get_height(pixbuf) != picture.height)
        return false;
    // An alpha channel only for cells without a value.
    const std::span<const lumetta::CellValue> cells = picture.frame(frame);
    const bool transparent = std::ranges::find(cells, lumetta::CellValue::None) != cells.end();
    if (gdk_pixbuf_get_has_alpha(pixbuf) != transparent)
        return false;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar *pixels = gdk_pixbuf_read_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const lumetta::Rgba colour = lumetta::cellColour(picture.cell(frame, x, y));
            const guchar *p = pixels + y * stride + channels * x;
            if (!std::equal(colour.begin(), colour.begin() + channels, p))
                return false;
        }
    return true;
}

bool anyValue(const lumetta::Picture &picture)
{
    for (const lumetta::CellValue cell : picture.frame(0))
        if (cell != lumetta::CellValue::None)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The fuzz build's own loaders, listed at build time.
    setenv("GDK_PIXBUF_MODULE_FILE", LUMETTA_FUZZ_LOADERS_CACHE, 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Type &type = kTypes[data[0] % std::size(kTypes)];
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);

    GError *error = nullptr;
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new_with_mime_type(type.mime, &error);
    check(loader != nullptr, "no loader for the type");
    std::mt19937_64 random(hashOf(bytes));
    bool refused = false;
    for (std::size_t at = 0; at < bytes.size() && !refused;) {
        const std::size_t piece = random() % 3 == 0 ? 1 : 1 + random() % (bytes.size() - at);
        const std::size_t taken = std::min(piece, bytes.size() - at);
        refused = !gdk_pixbuf_loader_write(
            loader, reinterpret_cast<const guchar *>(bytes.data() + at), taken, &error);
        at += taken;
    }
    if (!refused)
        refused = !gdk_pixbuf_loader_close(loader, &error);
    else
        gdk_pixbuf_loader_close(loader, nullptr);

    const lumetta::PictureParse<lumetta::Picture> core =
        lumetta::pictureOfBytes(bytes, true, type.format);
    const lumetta::Picture *picture = std::get_if<lumetta::Picture>(&core);
    const bool coreReads = picture != nullptr && anyValue(*picture);
    if (refused) {
        check(error != nullptr && error->message[0] != '\0', "a refusal without a sentence");
        check(!coreReads, "a picture the core reads, refused");
        g_clear_error(&error);
    } else {
        check(coreReads, "a picture the core refuses, read");
        GdkPixbufAnimation *animation = gdk_pixbuf_loader_get_animation(loader);
        check(animation != nullptr, "read, and no picture");
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GTimeVal time{1000, 0};
        GdkPixbufAnimationIter *iter = gdk_pixbuf_animation_get_iter(animation, &time);
        for (std::size_t f = 0; f < picture->frameCount; ++f) {
            check(samePixels(gdk_pixbuf_animation_iter_get_pixbuf(iter), *picture, f),
                  "a frame that differs from the core's");
            g_time_val_add(&time, 250000);
            gdk_pixbuf_animation_iter_advance(iter, &time);
        }
        G_GNUC_END_IGNORE_DEPRECATIONS
        g_object_unref(iter);
    }
    g_object_unref(loader);
    return 0;
}
