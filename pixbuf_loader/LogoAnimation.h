#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

// A picture's frames as a gdk-pixbuf animation, filled in as the frames are
// decoded: a picture of one frame is a still image, an animation loops for
// ever. An animation still loading shows the frames it has, and waits on the
// last of them.

namespace lumetta {

// The file stores no delay: a quarter of a second lets the eye take in each
// frame of a small monochrome picture, where a phone's slow screen would
// blur anything faster.
inline constexpr int kFrameDelayMs = 250;

// typeStem names this module's own GObject types: the same code in another
// module registers its own.
GdkPixbufAnimation *logoAnimationNew(const char *typeStem, int width, int height);

// The animation takes a reference to the frame.
void logoAnimationAddFrame(GdkPixbufAnimation *animation, GdkPixbuf *frame);

// Every frame is in.
void logoAnimationComplete(GdkPixbufAnimation *animation);

} // namespace lumetta
