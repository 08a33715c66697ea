#include "LogoAnimation.h"

#include <string>

namespace lumetta {
namespace {

struct LogoAnimation
{
    GdkPixbufAnimation parent;
    GPtrArray *frames;
    int width;
    int height;
    int frameDelayMs;
    bool complete;
};

struct LogoAnimationIter
{
    GdkPixbufAnimationIter parent;
    LogoAnimation *animation;
    gint64 startMs;
    gint64 nowMs;
};

// Set once, by the first animation made (registerTypes).
GType animationType = 0;
GType iterType = 0;

LogoAnimation *asLogo(gpointer animation)
{
    return G_TYPE_CHECK_INSTANCE_CAST(animation, animationType, LogoAnimation);
}

LogoAnimationIter *asLogoIter(gpointer iter)
{
    return G_TYPE_CHECK_INSTANCE_CAST(iter, iterType, LogoAnimationIter);
}

GObjectClass *animationParent = nullptr;
GObjectClass *iterParent = nullptr;

// gdk-pixbuf's animation interface still hands times as GTimeVal.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS
gint64 millisecondsOf(const GTimeVal *time)
{
    if (time == nullptr)
        return g_get_real_time() / 1000;
    return static_cast<gint64>(time->tv_sec) * 1000 + time->tv_usec / 1000;
}
G_GNUC_END_IGNORE_DEPRECATIONS

// The frame shown at the iterator's time: while loading, the animation plays
// once up to the last frame in and waits there.
guint frameAt(const LogoAnimationIter *iter)
{
    const guint count = iter->animation->frames->len;
    if (count <= 1)
        return 0;
    const auto step =
        static_cast<guint64>((iter->nowMs - iter->startMs) / iter->animation->frameDelayMs);
    if (!iter->animation->complete)
        return static_cast<guint>(MIN(step, static_cast<guint64>(count - 1)));
    return static_cast<guint>(step % count);
}

void animationFinalize(GObject *object)
{
    g_ptr_array_unref(asLogo(object)->frames);
    animationParent->finalize(object);
}

gboolean isStaticImage(GdkPixbufAnimation *animation)
{
    const LogoAnimation *logo = asLogo(animation);
    return logo->complete && logo->frames->len == 1;
}

GdkPixbuf *staticImage(GdkPixbufAnimation *animation)
{
    const LogoAnimation *logo = asLogo(animation);
    if (logo->frames->len == 0)
        return nullptr;
    return GDK_PIXBUF(g_ptr_array_index(logo->frames, 0));
}

void sizeOf(GdkPixbufAnimation *animation, int *width, int *height)
{
    const LogoAnimation *logo = asLogo(animation);
    if (width != nullptr)
        *width = logo->width;
    if (height != nullptr)
        *height = logo->height;
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS
GdkPixbufAnimationIter *iterOf(GdkPixbufAnimation *animation, const GTimeVal *startTime)
{
    LogoAnimationIter *iter = asLogoIter(g_object_new(iterType, nullptr));
    iter->animation = asLogo(g_object_ref(animation));
    iter->startMs = millisecondsOf(startTime);
    iter->nowMs = iter->startMs;
    return GDK_PIXBUF_ANIMATION_ITER(iter);
}
G_GNUC_END_IGNORE_DEPRECATIONS

void animationClassInit(gpointer klass, gpointer)
{
    animationParent = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = animationFinalize;
    auto *animation = GDK_PIXBUF_ANIMATION_CLASS(klass);
    animation->is_static_image = isStaticImage;
    animation->get_static_image = staticImage;
    animation->get_size = sizeOf;
    animation->get_iter = iterOf;
}

void iterFinalize(GObject *object)
{
    g_object_unref(asLogoIter(object)->animation);
    iterParent->finalize(object);
}

int delayTime(GdkPixbufAnimationIter *iter)
{
    const LogoAnimationIter *logo = asLogoIter(iter);
    const int delay = logo->animation->frameDelayMs;
    // A picture of one frame never moves on, even while its frame loads.
    if (delay == 0 || isStaticImage(GDK_PIXBUF_ANIMATION(logo->animation)))
        return -1;
    return delay - static_cast<int>((logo->nowMs - logo->startMs) % delay);
}

GdkPixbuf *iterPixbuf(GdkPixbufAnimationIter *iter)
{
    const LogoAnimationIter *logo = asLogoIter(iter);
    if (logo->animation->frames->len == 0)
        return nullptr;
    return GDK_PIXBUF(g_ptr_array_index(logo->animation->frames, frameAt(logo)));
}

gboolean onLoadingFrame(GdkPixbufAnimationIter *iter)
{
    const LogoAnimationIter *logo = asLogoIter(iter);
    return !logo->animation->complete && frameAt(logo) + 1 >= logo->animation->frames->len;
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS
gboolean advance(GdkPixbufAnimationIter *iter, const GTimeVal *currentTime)
{
    LogoAnimationIter *logo = asLogoIter(iter);
    const guint before = frameAt(logo);
    const gint64 now = millisecondsOf(currentTime);
    // A clock set back starts the loop again rather than run it backwards.
    if (now < logo->startMs)
        logo->startMs = now;
    logo->nowMs = now;
    return frameAt(logo) != before;
}
G_GNUC_END_IGNORE_DEPRECATIONS

void iterClassInit(gpointer klass, gpointer)
{
    iterParent = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = iterFinalize;
    auto *iter = GDK_PIXBUF_ANIMATION_ITER_CLASS(klass);
    iter->get_delay_time = delayTime;
    iter->get_pixbuf = iterPixbuf;
    iter->on_currently_loading_frame = onLoadingFrame;
    iter->advance = advance;
}

void registerTypes(std::string_view typeStem)
{
    static const bool registered = [typeStem] {
        const std::string stem(typeStem);
        animationType =
            g_type_register_static_simple(GDK_TYPE_PIXBUF_ANIMATION, (stem + "Animation").c_str(),
                                          sizeof(GdkPixbufAnimationClass), animationClassInit,
                                          sizeof(LogoAnimation), nullptr, GTypeFlags{});
        iterType = g_type_register_static_simple(GDK_TYPE_PIXBUF_ANIMATION_ITER,
                                                 (stem + "AnimationIter").c_str(),
                                                 sizeof(GdkPixbufAnimationIterClass), iterClassInit,
                                                 sizeof(LogoAnimationIter), nullptr, GTypeFlags{});
        return true;
    }();
    (void)registered;
}

} // namespace

GdkPixbufAnimation *logoAnimationNew(std::string_view typeStem, int width, int height,
                                     int frameDelayMs)
{
    registerTypes(typeStem);
    LogoAnimation *logo = asLogo(g_object_new(animationType, nullptr));
    logo->frames = g_ptr_array_new_with_free_func(g_object_unref);
    logo->width = width;
    logo->height = height;
    logo->frameDelayMs = frameDelayMs;
    logo->complete = false;
    return GDK_PIXBUF_ANIMATION(logo);
}

void logoAnimationAddFrame(GdkPixbufAnimation *animation, GdkPixbuf *frame)
{
    g_ptr_array_add(asLogo(animation)->frames, g_object_ref(frame));
}

void logoAnimationComplete(GdkPixbufAnimation *animation)
{
    asLogo(animation)->complete = true;
}

} // namespace lumetta
