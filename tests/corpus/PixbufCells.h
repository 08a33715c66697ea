#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

// A pixbuf's pixels as cells, one a pixel: '1' opaque black, '0' opaque
// green, '-' transparent, '?' any other. A pixbuf without alpha is opaque.
inline std::string pixbufCells(GdkPixbuf *pixbuf)
{
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels != (alpha ? 4 : 3))
        return "not 8-bit RGB";
    const guchar *pixels = gdk_pixbuf_read_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    std::string cells;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar *p = pixels + y * stride + channels * x;
            const int a = alpha ? p[3] : 255;
            cells += a == 0                                              ? '-'
                     : a == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0   ? '1'
                     : a == 255 && p[0] == 0 && p[1] == 255 && p[2] == 0 ? '0'
                                                                         : '?';
        }
    return cells;
}

// An opaque picture comes as RGB: an alpha channel only where a cell has no
// value. A remark where that is not so, else empty.
inline std::string alphaRemark(GdkPixbuf *pixbuf)
{
    if (!gdk_pixbuf_get_has_alpha(pixbuf) || pixbufCells(pixbuf).find('-') != std::string::npos)
        return "";
    return "an alpha channel where every cell has a value";
}

// gdk-pixbuf's sentence, and the error freed: the loaders' own sentence
// where it holds one (gdk-pixbuf may put the file's name before it), else
// gdk-pixbuf's own refusal, with its words where they are wanted.
inline std::string refusalOf(GError *&error, bool ownWordsWanted)
{
    if (error == nullptr)
        return "refused without a GError";
    const std::string message = error->message;
    g_clear_error(&error);
    const std::size_t ours = message.find("Impossibile leggere il logo: ");
    if (ours != std::string::npos)
        return message.substr(ours);
    return ownWordsWanted ? "gdk-pixbuf's own refusal: " + message : "gdk-pixbuf's own refusal";
}
