#pragma once

#include "Drawing.h"

#include <string>
#include <vector>

// Picture files laid out as the formats' descriptions give them, byte by byte.

inline std::string byte(int value)
{
    return std::string(1, static_cast<char>(value));
}

inline std::string bigEndian16(std::size_t value)
{
    return byte(static_cast<int>(value >> 8)) + byte(static_cast<int>(value & 0xFF));
}

inline std::string nlm(int kind, const std::vector<Drawing> &frames)
{
    std::string bytes = "NLM " + byte(1) + byte(kind) + byte(static_cast<int>(frames.size()) - 1) +
                        byte(frames[0].width) + byte(frames[0].height) + byte(1);
    for (const Drawing &frame : frames)
        bytes += frame.paddedRows();
    return bytes;
}

inline std::string npm(const std::string &text, const Drawing &drawing)
{
    return std::string("NPM\0", 4) + byte(static_cast<int>(text.size())) + byte(0) + text +
           byte(drawing.width) + byte(drawing.height) + byte(1) + byte(1) + byte(0) +
           drawing.paddedRows();
}

inline std::string otb(const Drawing &drawing, bool padded)
{
    return byte(0) + byte(drawing.width) + byte(drawing.height) + byte(1) +
           (padded ? drawing.paddedRows() : drawing.unpaddedRows());
}

inline std::string chunk(const std::string &name, const std::string &data)
{
    return name + bigEndian16(data.size()) + data;
}

inline std::string nsl(const std::string &pictureData, const std::string &before = {})
{
    const std::string chunks = before + chunk("NSLD", pictureData);
    return "FORM" + bigEndian16(chunks.size()) + chunks;
}
