#pragma once

namespace lumetta {

// ASCII letters to lower case, every other byte as it is: file names are
// compared without regard to case only where the bytes mean the same letter
// in every encoding.
constexpr char asciiFolded(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace lumetta
