#pragma once

#include <QString>
#include <string_view>

// File and directory names travel through the program as the system's bytes
// and are decoded only to be shown, so a name that is not valid in the
// system's encoding still opens.
//
// The text shown never lies about the name: bytes that are not valid show as
// the system's decoding shows them (U+FFFD), and the characters that would
// break a row or reorder the text around them are written out as escapes
// (lumetta::escapedName, which the thumbnailer's messages use too), "\n", "\t", "\r", "\xHH" for
// the other C0 and C1 controls and DEL, and
// "\uHHHH" for the bidirectional controls and the line and paragraph
// separators; a backslash in a POSIX name is written "\\", so that no name
// shows as another. A name holding right-to-left text is wrapped in an
// isolate (U+2068 ... U+2069), so that its direction cannot reach the text
// beside it.
QString displayName(std::string_view bytes);
