#include "FramePixbuf.h"

#include "CellColour.h"

#include <algorithm>

namespace lumetta {
namespace {

const char *kindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::OperatorLogo:
        return "operator-logo";
    case PictureKind::CallerGroupLogo:
        return "caller-group-logo";
    case PictureKind::StartUpLogo:
        return "startup-logo";
    case PictureKind::PictureImage:
        return "picture";
    case PictureKind::Unstated:
        break;
    }
    return nullptr;
}

// Options are read as UTF-8 text: a message's bytes in another encoding
// keep what can be read of them.
void setTextOption(GdkPixbuf *pixbuf, const char *key, const std::string &bytes)
{
    if (bytes.empty())
        return;
    gchar *valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
    gdk_pixbuf_set_option(pixbuf, key, valid);
    g_free(valid);
}

} // namespace

GdkPixbuf *framePixbuf(const PictureHeader &header, std::span<const CellValue> cells)
{
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, header.width, header.height);
    if (pixbuf == nullptr)
        return nullptr;
    guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
    const auto width = static_cast<std::size_t>(header.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(header.height); ++y) {
        guchar *row = pixels + y * stride;
        for (std::size_t x = 0; x < width; ++x) {
            const Rgba colour = cellColour(cells[y * width + x]);
            std::copy(colour.begin(), colour.end(), row + 4 * x);
        }
    }
    if (const char *kind = kindName(header.kind))
        gdk_pixbuf_set_option(pixbuf, "kind", kind);
    setTextOption(pixbuf, "network-code", header.networkCode);
    setTextOption(pixbuf, "text", header.text);
    return pixbuf;
}

} // namespace lumetta
