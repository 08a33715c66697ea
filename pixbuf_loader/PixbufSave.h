#pragma once

#include "Picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <string>

namespace lumetta {

// The pixbuf as a file of the format, for gdk_pixbuf_save: a pixel at least
// half opaque and darker than the middle grey is a set cell, any other
// clear, as lumetta-convert thresholds by default. The options (keys and
// values end with a null pointer, or are null): "kind" for an NLM
// (operator-logo, caller-group-logo, startup-logo, picture), "network-code"
// for an operator logo ("MCC MNC"), "text" for a picture message. False with
// the error set when an option is unknown or the picture does not fit.
bool pixbufBytes(PictureFormat format, GdkPixbuf *pixbuf, char **keys, char **values,
                 std::string &bytes, GError **error);

} // namespace lumetta
