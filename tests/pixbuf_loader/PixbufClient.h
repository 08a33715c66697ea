#pragma once

#include "Drawing.h"

#include <algorithm>
#include <cstdlib>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>
#include <vector>

// gdk-pixbuf as a program uses it, through the loaders and MIME database the
// stage fixture made from the build's staged install (stage.sh).

inline void useStagedLoaders()
{
    static const bool set = [] {
        const std::string stage = LUMETTA_PIXBUF_STAGE;
        setenv("GDK_PIXBUF_MODULE_FILE", (stage + "/loaders.cache").c_str(), 1);
        setenv("XDG_DATA_DIRS", (stage + "/usr/share").c_str(), 1);
        setenv("XDG_DATA_HOME", (stage + "/home").c_str(), 1);
        return true;
    }();
    (void)set;
}

// What a picture's cells should be, row by row.
struct Cells
{
    int width;
    int height;
    std::vector<lumetta::CellValue> values;

    // The drawing at (dx, dy) on width x height clear cells.
    static Cells of(const Drawing &drawing, int width, int height, int dx = 0, int dy = 0)
    {
        Cells cells{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int px = x - dx;
                const int py = y - dy;
                const bool inside = px >= 0 && py >= 0 && px < drawing.width && py < drawing.height;
                cells.values.push_back(inside && drawing.set(px, py) ? lumetta::CellValue::Set
                                                                     : lumetta::CellValue::Clear);
            }
        return cells;
    }
    static Cells of(const Drawing &drawing) { return of(drawing, drawing.width, drawing.height); }

    // A logo: the drawing at the top left of 72 x 14 cells, those past it
    // without a value.
    static Cells logo(const Drawing &drawing)
    {
        Cells cells{72, 14, {}};
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 72; ++x)
                cells.values.push_back(x >= drawing.width || y >= drawing.height
                                           ? lumetta::CellValue::None
                                       : drawing.set(x, y) ? lumetta::CellValue::Set
                                                           : lumetta::CellValue::Clear);
        return cells;
    }
};

// Where a pixbuf differs from the cells, a pixel a cell: set black, clear
// green, both opaque, no value transparent; 8-bit RGB, with an alpha
// channel only where some cell has no value. Empty when all agree.
inline std::string wrongPixels(GdkPixbuf *pixbuf, const Cells &cells)
{
    if (pixbuf == nullptr)
        return "no pixbuf";
    const int width = gdk_pixbuf_get_width(pixbuf);
    const int height = gdk_pixbuf_get_height(pixbuf);
    if (width != cells.width || height != cells.height)
        return "size " + std::to_string(width) + " x " + std::to_string(height) + ", not " +
               std::to_string(cells.width) + " x " + std::to_string(cells.height);
    const bool transparent =
        std::ranges::find(cells.values, lumetta::CellValue::None) != cells.values.end();
    const int channels = transparent ? 4 : 3;
    if (gdk_pixbuf_get_n_channels(pixbuf) != channels ||
        gdk_pixbuf_get_has_alpha(pixbuf) != transparent ||
        gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
        return transparent ? "not 8-bit RGBA" : "not 8-bit RGB";
    const guchar *pixels = gdk_pixbuf_read_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    std::string wrong;
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar *p = pixels + y * stride + channels * x;
            const bool opaque = !transparent || p[3] == 255;
            bool right = false;
            switch (cells.values[static_cast<std::size_t>(y * width + x)]) {
            case lumetta::CellValue::Set:
                right = p[0] == 0 && p[1] == 0 && p[2] == 0 && opaque;
                break;
            case lumetta::CellValue::Clear:
                right = p[0] == 0 && p[1] == 255 && p[2] == 0 && opaque;
                break;
            case lumetta::CellValue::None:
                right = p[3] == 0;
                break;
            }
            if (!right && ++count <= 5)
                wrong += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return count == 0 ? "" : std::to_string(count) + " wrong pixels:" + wrong;
}

// A GError's message, and the error freed; empty for none.
inline std::string takeError(GError *&error)
{
    if (error == nullptr)
        return "";
    std::string message = error->message;
    g_clear_error(&error);
    return message;
}

// The frames of an animation as a program plays it, the first at the
// start, then one every quarter of a second; borrowed from it.
inline std::vector<GdkPixbuf *> framesOf(GdkPixbufAnimation *animation, std::size_t count)
{
    std::vector<GdkPixbuf *> frames;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GTimeVal time{1000, 0};
    GdkPixbufAnimationIter *iter = gdk_pixbuf_animation_get_iter(animation, &time);
    for (std::size_t i = 0; i < count; ++i) {
        frames.push_back(gdk_pixbuf_animation_iter_get_pixbuf(iter));
        g_time_val_add(&time, 250000);
        gdk_pixbuf_animation_iter_advance(iter, &time);
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_object_unref(iter);
    return frames;
}
