/*
 * Feeds a picture's bytes to a GdkPixbufLoader and keeps the cells that a program following its
 * signals would show. The caller writes the pieces in order, closes, and then asks for the
 * reading. During those calls the loader's signals reach the static handlers, which fill `shown`
 * and note signals out of order or out of bounds in `remarks`. The first refusal is kept: it stops
 * further writes and is what reading() gives in place of a picture.
 */
#pragma once

#include "PixbufCells.h"
#include "Reading.h"

#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>
#include <string_view>
#include <vector>

// gdk-pixbuf's incremental loader driven as Geeqie drives it: when the
// loader has prepared its pixbuf, the pixbuf is cleared (Geeqie zeroes its
// memory, for loaders that leave it as it came), and only what each
// area-updated reports is copied from it to what is shown.
class GeeqieLoad
{
public:
    // An empty type: the loader tells the format from the bytes.
    explicit GeeqieLoad(const std::string &mimeType)
    {
        GError *error = nullptr;
        loader = mimeType.empty() ? gdk_pixbuf_loader_new()
                                  : gdk_pixbuf_loader_new_with_mime_type(mimeType.c_str(), &error);
        // The refusal set here makes write() return before it touches the null loader; close() and
        // the destructor test the pointer themselves.
        if (loader == nullptr) {
            refusal = "no loader for " + mimeType + ": " + refusalOf(error, true);
            return;
        }
        // Each handler gets this object's address as its data, so the object must stay where it is
        // while the loader can still send signals.
        g_signal_connect(loader, "size-prepared", G_CALLBACK(onSize), this);
        g_signal_connect(loader, "area-prepared", G_CALLBACK(onPrepared), this);
        g_signal_connect(loader, "area-updated", G_CALLBACK(onUpdated), this);
    }
    ~GeeqieLoad()
    {
        if (loader != nullptr) {
            // gdk-pixbuf wants a loader closed before its last reference goes. Closing can still
            // send signals, which is fine here because the members outlive the destructor's body.
            if (!closed)
                gdk_pixbuf_loader_close(loader, nullptr);
            g_object_unref(loader);
        }
    }
    // A copy would share the loader and release it twice, and the signals would still go to the
    // first object.
    GeeqieLoad(const GeeqieLoad &) = delete;
    GeeqieLoad &operator=(const GeeqieLoad &) = delete;

    // False once the loader has refused the bytes.
    bool write(std::string_view piece, bool ownWordsWanted)
    {
        if (!refusal.empty())
            return false;
        GError *error = nullptr;
        if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar *>(piece.data()),
                                     piece.size(), &error))
            refusal = refusalOf(error, ownWordsWanted);
        return refusal.empty();
    }

    void close(bool ownWordsWanted)
    {
        if (loader == nullptr)
            return;
        GError *error = nullptr;
        // Set before the call, so the destructor does not close again even when this close reports
        // an error.
        closed = true;
        // An error on closing counts when no write was refused before it; otherwise the earlier
        // refusal stands.
        if (!gdk_pixbuf_loader_close(loader, &error) && refusal.empty())
            refusal = refusalOf(error, ownWordsWanted);
        g_clear_error(&error);
    }

    // What was shown, then the animation's later frames, `frames` in all; or
    // the refusal.
    Reading reading(std::size_t frames) const
    {
        Reading reading;
        // The remarks go along with a refusal too, since signals may have come in the wrong order
        // before it.
        reading.remarks = remarks;
        if (!refusal.empty()) {
            reading.refusal = refusal;
            return reading;
        }
        // The loader took the bytes without an error but prepared no pixbuf. Returning here also
        // keeps the calls below from being handed a null pixbuf.
        if (shown.empty()) {
            reading.refusal = "no area prepared";
            return reading;
        }
        reading.width = width;
        reading.height = height;
        reading.frames.push_back(shown);
        // The loader keeps ownership of this pixbuf, so it is not released here, unlike the
        // iterator below.
        GdkPixbuf *pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        if (const std::string remark = alphaRemark(pixbuf); !remark.empty())
            reading.remarks.push_back(remark);
        // An option the loader did not set comes back null, and the field keeps its initial value.
        if (const gchar *kind = gdk_pixbuf_get_option(pixbuf, "kind"))
            reading.kind = kind;
        if (const gchar *code = gdk_pixbuf_get_option(pixbuf, "network-code"))
            reading.networkCode = code;
        if (const gchar *text = gdk_pixbuf_get_option(pixbuf, "text"))
            reading.text = text;
        if (frames > 1) {
            // GTimeVal is deprecated in GLib but this iterator's interface still takes it, hence
            // the silenced warnings.
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            GTimeVal time{1000, 0};
            GdkPixbufAnimationIter *iter =
                gdk_pixbuf_animation_get_iter(gdk_pixbuf_loader_get_animation(loader), &time);
            for (std::size_t f = 1; f < frames; ++f) {
                // The clock is made up, so nothing waits: it starts at 1000 s and moves on by
                // 250000 microseconds, which puts frame 2 at 1000.5 s. The iterator gives the
                // frame due at that time. Frame 0 is already in, from `shown`.
                g_time_val_add(&time, 250000);
                gdk_pixbuf_animation_iter_advance(iter, &time);
                reading.frames.push_back(pixbufCells(gdk_pixbuf_animation_iter_get_pixbuf(iter)));
            }
            G_GNUC_END_IGNORE_DEPRECATIONS
            g_object_unref(iter);
        }
        return reading;
    }

    // Whether the loader prepared a pixbuf, and so a program showed it.
    bool prepared() const { return preparedCount > 0; }

private:
    static void onSize(GdkPixbufLoader *, int w, int h, gpointer data)
    {
        auto *load = static_cast<GeeqieLoad *>(data);
        // The size is kept for onPrepared to compare with the pixbuf; a repeated signal is noted
        // and its size replaces the earlier one.
        if (++load->sizes > 1)
            load->remarks.push_back("size-prepared again");
        load->width = w;
        load->height = h;
    }

    static void onPrepared(GdkPixbufLoader *loader, gpointer data)
    {
        auto *load = static_cast<GeeqieLoad *>(data);
        if (++load->preparedCount > 1)
            load->remarks.push_back("area-prepared again");
        if (load->sizes == 0)
            load->remarks.push_back("area-prepared before size-prepared");
        GdkPixbuf *pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        if (gdk_pixbuf_get_width(pixbuf) != load->width ||
            gdk_pixbuf_get_height(pixbuf) != load->height)
            load->remarks.push_back("a pixbuf of another size than size-prepared told");
        std::memset(gdk_pixbuf_get_pixels(pixbuf), 0,
                    static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf)) *
                        static_cast<std::size_t>(gdk_pixbuf_get_height(pixbuf)));
        // Nothing updated yet: what a program shows before any update.
        load->shown.assign(static_cast<std::size_t>(gdk_pixbuf_get_width(pixbuf)) *
                               static_cast<std::size_t>(gdk_pixbuf_get_height(pixbuf)),
                           '?');
    }

    static void onUpdated(GdkPixbufLoader *loader, int x, int y, int w, int h, gpointer data)
    {
        auto *load = static_cast<GeeqieLoad *>(data);
        if (load->shown.empty()) {
            load->remarks.push_back("area-updated before area-prepared");
            return;
        }
        GdkPixbuf *pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
        const int width = gdk_pixbuf_get_width(pixbuf);
        const int height = gdk_pixbuf_get_height(pixbuf);
        // The rectangle is checked before anything is copied, because its coordinates index
        // `shown` directly below.
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height) {
            load->remarks.push_back("area-updated outside the pixbuf");
            return;
        }
        // The whole pixbuf is turned into letters, but just the reported rectangle is copied, so
        // pixels changed without a signal stay unseen.
        const std::string cells = pixbufCells(pixbuf);
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column) {
                // Cells lie row by row: in a pixbuf 72 wide, row 2 and column 5 are at 2 * 72 + 5
                // = 149.
                const auto at = static_cast<std::size_t>(row * width + column);
                load->shown[at] = cells[at];
            }
    }

    // Owned by this object, and null when no loader could be made for the MIME type.
    GdkPixbufLoader *loader = nullptr;
    bool closed = false;
    std::string refusal;
    int sizes = 0;
    int preparedCount = 0;
    int width = 0;
    int height = 0;
    // Empty until area-prepared comes, which is how reading() and onUpdated tell that there is
    // nothing to show yet.
    std::string shown;
    std::vector<std::string> remarks;
};
