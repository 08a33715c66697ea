/*
 * Turns each byte of a string into the UTF-8 of the code point it numbers.
 */
#include "PictureText.h"

namespace lumetta {

std::string utf8OfLatin1(std::string_view bytes)
{
    std::string text;
    text.reserve(2 * bytes.size());
    for (const char c : bytes) {
        const auto point = static_cast<unsigned char>(c);
        if (point < 0x80) {
            text += c;
        } else {
            // E9 gives C3, then A9.
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

} // namespace lumetta
