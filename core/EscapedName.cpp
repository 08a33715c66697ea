#include "EscapedName.h"

namespace lumetta {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Marks that change the order or the lines of the text without a glyph of
// their own.
bool isLayoutControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C || c == 0x2028 || c == 0x2029;
}

// The code point that starts at bytes[at] and how many bytes it takes; an
// overlong form, a surrogate or a sequence cut short is no code point.
char32_t decodeAt(std::string_view bytes, std::size_t at, std::size_t &length)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t more = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    if (bytes.size() - at <= more)
        return kReplacement;
    for (std::size_t i = 1; i <= more; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kReplacement;
    length = more + 1;
    return c;
}

void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendEscape(std::string &text, char32_t c)
{
    switch (c) {
    case U'\t':
        text += "\\t";
        return;
    case U'\n':
        text += "\\n";
        return;
    case U'\r':
        text += "\\r";
        return;
    default:
        break;
    }
    const bool byte = c <= 0xFF;
    text += byte ? "\\x" : "\\u";
    constexpr const char *kDigits = "0123456789ABCDEF";
    for (int shift = byte ? 4 : 12; shift >= 0; shift -= 4)
        text += kDigits[(c >> shift) & 0xF];
}

} // namespace

std::string escapedName(std::string_view utf8)
{
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        const char32_t c = decodeAt(utf8, at, length);
        at += length;
        if (isControl(c) || isLayoutControl(c))
            appendEscape(shown, c);
#ifndef _WIN32
        // On Windows it only separates folders.
        else if (c == U'\\')
            shown += "\\\\";
#endif
        else
            appendUtf8(shown, c);
    }
    return shown;
}

} // namespace lumetta
