#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string_view>

// A picture's frames as a gdk-pixbuf animation, filled in as the frames are
// decoded: a picture of one frame is a still image, an animation loops for
// ever. An animation still loading shows the frames it has, and waits on the
// last of them.

namespace lumetta {

// typeStem names this module's own GObject types: the same code in another
// module registers its own. frameDelayMs: the format's time between two
// frames; 0 for a picture of one frame.
GdkPixbufAnimation *logoAnimationNew(std::string_view typeStem, int width, int height,
                                     int frameDelayMs);

// The animation takes a reference to the frame.
void logoAnimationAddFrame(GdkPixbufAnimation *animation, GdkPixbuf *frame);

// Every frame is in: until then the last frame added is the one loading.
void logoAnimationComplete(GdkPixbufAnimation *animation);

} // namespace lumetta
