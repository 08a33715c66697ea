#pragma once

#include "Picture.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// Everything that is one picture format's, in one row: what the readers,
// the image plug-ins, the loaders, the MIME package and the desktop entries
// say of it. Adding a format is a row here, a reader and its corpus files.

namespace lumetta {

// How gdk-pixbuf tells a format by its first bytes where it has no MIME
// database to ask: the mask's ' ' asks for the prefix's byte, 'x' for any
// byte, 'z' for a zero byte (a prefix cannot hold a NUL), 'n' for any other;
// an empty mask for the prefix's bytes throughout. Relevance 100 is certain.
struct PixbufPattern
{
    std::string_view prefix;
    std::string_view mask;
    int relevance;
};

// What the window does with a picture of the format.
enum class WindowUse
{
    // Drawn over the logo's 72 x 14 cells.
    Draws,
    // Refused with a message that says what it is.
    Names,
    // Drawn when its kind is an operator or caller-group logo, else named.
    ByKind,
};

// Marks a text another program shows through the lumetta domain's
// catalogue (gdk-pixbuf's formats' descriptions), so that its template lists
// it; the library itself translates nothing.
constexpr std::string_view shownText(std::string_view text)
{
    return text;
}

struct FormatRow
{
    PictureFormat format;
    // Qt's format key, the gdk-pixbuf format's name and the files' suffix
    // without its dot, in lower case.
    std::string_view key;
    std::string_view mimeType;
    // Older names the MIME package keeps as aliases.
    std::span<const std::string_view> mimeAliases;
    // In English, as the MIME package and gdk-pixbuf describe it, and the
    // MIME package's Italian comment.
    std::string_view description;
    std::string_view italianDescription;
    // The body of the MIME package's <magic> element, one match a line, and
    // its priority.
    std::string_view mimeMagic;
    int mimeMagicPriority;
    // gdk-pixbuf's patterns; none where only the name tells.
    std::span<const PixbufPattern> pixbufPatterns;
    // The stem of the loader's GObject type names.
    std::string_view pixbufTypeStem;
    // Between two frames of an animation, in milliseconds; 0 for a format
    // of one frame.
    int frameDelayMs;
    WindowUse window;
    // Whether the window's file list shows files of this suffix.
    bool listed;
    // Whether some of its files carry no signature the readers know, so that
    // only their name tells them: logos in the text layout, over-the-air
    // bitmaps.
    bool toldByName;
    // The largest picture a file of the format holds, as its fields give
    // it (a start-up logo's largest screen), and its most frames.
    int largestWidth;
    int largestHeight;
    std::size_t largestFrameCount;
    // The bytes of text it holds; 0 where it holds none.
    std::size_t largestTextLength;
};

// The words for a kind where a program shows them: gdk-pixbuf's option
// value and Qt's image text. Both are public and stay as they are.
struct KindWords
{
    PictureKind kind;
    std::string_view optionValue;
    std::string_view text;
};

std::span<const FormatRow> pictureFormats();
const FormatRow &formatRow(PictureFormat format);
std::optional<PictureFormat> formatOfKey(std::string_view key);

// Empty for Unstated: an over-the-air bitmap does not say.
const KindWords &kindWords(PictureKind kind);
// The kinds a file can state, in the order of an NLM's kind byte.
std::span<const KindWords> statedKinds();
// The kind whose option value or text is these words.
std::optional<PictureKind> kindOfWords(std::string_view words);
// The kind a picture written in the format is: its own, or for an NLM,
// which holds any, a picture unless it says otherwise.
PictureKind writtenKind(PictureFormat format);

// The format a file's name gives by its suffix, in any letter case.
std::optional<PictureFormat> formatOfName(std::string_view name);

// Whether the window draws a picture of this format and kind.
bool windowDraws(PictureFormat format, PictureKind kind);

} // namespace lumetta
