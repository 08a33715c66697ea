#pragma once

#include <string>

// A text's bytes as a REG_SZ holds them with its terminating NUL.
inline std::string withNul(std::string text)
{
    text.push_back('\0');
    return text;
}
