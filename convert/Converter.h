#pragma once

namespace lumetta {

// Exit statuses of lumetta-convert.
inline constexpr int kConverted = 0;
inline constexpr int kConversionRefused = 1;
inline constexpr int kConvertUsage = 2;

// The whole program: each INPUT read (the phones' formats by the picture
// library, any other picture by Qt's readers) and written as its OUTPUT, or
// refused with one line on stderr that says why.
int runConvert(int argc, const char *const argv[]);

} // namespace lumetta
