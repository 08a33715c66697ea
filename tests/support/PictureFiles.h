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

// A side over 255 needs the info field 10 and sides of two bytes each, the
// most significant first; ImageMagick writes a small picture so too.
inline std::string otbTwoByteSides(const Drawing &drawing)
{
    return byte(0x10) + bigEndian16(static_cast<std::size_t>(drawing.width)) +
           bigEndian16(static_cast<std::size_t>(drawing.height)) + byte(1) + drawing.paddedRows();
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

// A phone suite's operator logo (network 244 05) or caller-group container of
// the drawing: its header, then a byte "0" or "1" a cell.
inline std::string logoContainer(bool operatorLogo, const Drawing &drawing)
{
    const std::string size =
        byte(drawing.width) + byte(0) + byte(drawing.height) + byte(0) + byte(1) + byte(0);
    std::string bytes =
        (operatorLogo ? std::string("NOL\0\1\0\xF4\0\5\0", 10) : std::string("NGG\0\1\0", 6)) +
        size + std::string("\1\0\0\0", 4);
    for (const std::string &row : drawing.rows)
        for (const char c : row)
            bytes += c == '#' ? '1' : '0';
    return bytes;
}

// A logo line in the text layout: 11 leading characters, then the cells of a
// 72 x 14 drawing, then CR LF.
inline std::string logoText(const Drawing &drawing)
{
    std::string line = "LUMETTA    ";
    for (const std::string &row : drawing.rows)
        for (const char c : row)
            line += c == '#' ? '1' : '0';
    return line + "\r\n";
}
