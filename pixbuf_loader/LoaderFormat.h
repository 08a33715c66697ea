#pragma once

#include "Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

// What each loader module tells gdk-pixbuf of its format, from its row of
// the format table (PictureFormats.h): the MIME types of the desktop's MIME
// package, the extension, the patterns. Each module serves one format, since
// gdk-pixbuf never tells a module which type it picked it for, and logos in
// the text layout and over-the-air bitmaps have no signature to tell them
// by.

namespace lumetta {

struct LoaderFormat
{
    PictureFormat format;
    // The format's name in gdk-pixbuf.
    const char *name;
    const char *description;
    // Both end with a null pointer.
    const char *const *mimeTypes;
    const char *const *extensions;
    // Ends with a null prefix.
    const GdkPixbufModulePattern *signature;
};

const LoaderFormat &loaderFormat(PictureFormat format);

// Fills gdk-pixbuf's description of the format.
void describeFormat(const LoaderFormat &format, GdkPixbufFormat *info);

} // namespace lumetta
