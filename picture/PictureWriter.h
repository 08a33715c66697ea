#pragma once

#include "Picture.h"

#include <string>
#include <variant>

// Every format the readers read, written: bytes out of cells, exactly what
// the format's reader reads back (NOL and NGG containers at their own size
// through wholePictureOfBytes, PictureBytes.h). No file, no system call.

namespace lumetta {

// How an operator or caller-group logo is laid out.
enum class LogoLayout
{
    // A phone suite's container, of any size its fields hold.
    Container,
    // The viewer's text layout: a line of 72 x 14 cells.
    Text,
};

struct WriteOptions
{
    LogoLayout layout = LogoLayout::Container;
};

enum class WriteFailure
{
    // Wider or higher than the format holds (largestPicture).
    TooLarge,
    // More frames than the format holds.
    TooManyFrames,
    // A picture message's text longer than the format holds.
    TextTooLong,
    // An operator logo's network code that is not two groups of digits,
    // each at most 65535, as the header's two fields hold them.
    BadNetworkCode,
    // A width or height of 0.
    NoCells,
};

struct PictureSize
{
    int width;
    int height;
};

// The largest picture the format holds in that layout.
PictureSize largestPicture(PictureFormat format, const WriteOptions &options = {});

// The picture as a file of the format; the picture's own format is not
// looked at. Its kind says an NLM's kind (Unstated is written as a picture),
// its network code ("MCC MNC", none for 0 and 0) goes in a NOL container,
// its text (the bytes, ISO 8859-1) in an NPM. A picture smaller than a
// format of fixed sizes (the start-up logos' screens, the text layout's 72 x
// 14) is centred on the smallest that holds it, as Gammu places it, the
// cells around it clear. Cells without a value are written clear, except in
// the text layout, which holds them.
std::variant<std::string, WriteFailure> writePicture(const Picture &picture, PictureFormat format,
                                                     const WriteOptions &options = {});

} // namespace lumetta
