#include "FramePixbuf.h"

#include "CellColour.h"
#include "PictureFormats.h"
#include "PictureText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace lumetta {
namespace {

// A pixel's bytes of a fixed size copy without a call.
template <std::size_t Channels> void drawRows(GdkPixbuf *pixbuf, std::span<const CellValue> cells)
{
    std::array<std::array<guchar, Channels>, 3> colours{};
    for (const CellValue value : {CellValue::None, CellValue::Clear, CellValue::Set})
        std::copy_n(cellColour(value).begin(), Channels,
                    colours[static_cast<std::size_t>(value)].begin());
    guchar *pixels = gdk_pixbuf_get_pixels(pixbuf);
    const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
    const auto width = static_cast<std::size_t>(gdk_pixbuf_get_width(pixbuf));
    const auto height = static_cast<std::size_t>(gdk_pixbuf_get_height(pixbuf));
    for (std::size_t y = 0; y < height; ++y) {
        guchar *pixel = pixels + y * stride;
        for (const CellValue cell : cells.subspan(y * width, width)) {
            std::memcpy(pixel, colours[static_cast<std::size_t>(cell)].data(), Channels);
            pixel += Channels;
        }
    }
}

} // namespace

GdkPixbuf *framePixbuf(const PictureHeader &header, bool cellsWithoutValue)
{
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, cellsWithoutValue ? TRUE : FALSE, 8,
                                       header.width, header.height);
    if (pixbuf == nullptr)
        return nullptr;
    const std::string kind(kindWords(header.kind).optionValue);
    if (!kind.empty())
        gdk_pixbuf_set_option(pixbuf, "kind", kind.c_str());
    // Digits and a space.
    if (!header.networkCode.empty())
        gdk_pixbuf_set_option(pixbuf, "network-code", header.networkCode.c_str());
    if (!header.text.empty())
        gdk_pixbuf_set_option(pixbuf, "text", utf8OfLatin1(header.text).c_str());
    return pixbuf;
}

void drawFrame(GdkPixbuf *pixbuf, std::span<const CellValue> cells)
{
    if (gdk_pixbuf_get_has_alpha(pixbuf))
        drawRows<4>(pixbuf, cells);
    else
        drawRows<3>(pixbuf, cells);
}

} // namespace lumetta
