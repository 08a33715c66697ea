#pragma once

#include "PictureCases.h"
#include "PixbufClient.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>
#include <vector>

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
