#pragma once

#include "Picture.h"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// A picture drawn by a test, row by row, '#' a set cell, and its cells laid
// out as the picture formats' own descriptions put them, written here from
// those descriptions and not from the readers.
struct Drawing
{
    int width;
    int height;
    std::vector<std::string> rows;

    bool set(int x, int y) const
    {
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
    }

    // Cells at random, so that a cell read from a wrong place shows.
    static Drawing random(int width, int height, unsigned seed)
    {
        std::mt19937 generator(seed);
        Drawing drawing{width, height, {}};
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x)
                row += generator() % 2 ? '#' : '.';
            drawing.rows.push_back(row);
        }
        return drawing;
    }

    // Each row on whole bytes, the most significant bit the leftmost cell.
    std::string paddedRows() const
    {
        std::string bytes;
        for (int y = 0; y < height; ++y)
            for (int x0 = 0; x0 < width; x0 += 8) {
                unsigned byte = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (x0 + bit < width && set(x0 + bit, y))
                        byte |= 0x80u >> bit;
                bytes += static_cast<char>(byte);
            }
        return bytes;
    }

    // All rows as one run of bits, most significant first.
    std::string unpaddedRows() const
    {
        std::string bytes((static_cast<std::size_t>(width * height) + 7) / 8, '\0');
        for (int i = 0; i < width * height; ++i)
            if (set(i % width, i / width))
                bytes[static_cast<std::size_t>(i / 8)] |= static_cast<char>(0x80u >> (i % 8));
        return bytes;
    }

    // A start-up logo's columns: byte (y / 8) x width + x, bit y % 8.
    std::string columns() const
    {
        std::string bytes(static_cast<std::size_t>((height + 7) / 8 * width), '\0');
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (set(x, y))
                    bytes[static_cast<std::size_t>(y / 8 * width + x)] |=
                        static_cast<char>(1u << (y % 8));
        return bytes;
    }

    // As a plain PBM, for the writers to take.
    std::string pbm() const
    {
        std::string text = "P1\n" + std::to_string(width) + " " + std::to_string(height) + "\n";
        for (const std::string &row : rows) {
            for (const char c : row)
                text += c == '#' ? '1' : '0';
            text += '\n';
        }
        return text;
    }
};

// A face drawn by hand, 12 x 5: a width that is no multiple of 8.
inline const Drawing kFace{
    12, 5, {"..##....##..", ".#..#..#..#.", "............", "#..........#", ".##########."}};

// The cells of a frame that differ from the drawing, placed at (dx, dy) in
// it, the rest to be clear; empty when all agree.
inline std::string wrongCells(const lumetta::Picture &picture, std::size_t frame,
                              const Drawing &drawing, int dx = 0, int dy = 0)
{
    std::string wrong;
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int px = x - dx;
            const int py = y - dy;
            const bool inside = px >= 0 && py >= 0 && px < drawing.width && py < drawing.height;
            const auto expected =
                inside && drawing.set(px, py) ? lumetta::CellValue::Set : lumetta::CellValue::Clear;
            if (picture.cell(frame, x, y) != expected && ++count <= 10)
                wrong += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return count == 0 ? "" : std::to_string(count) + " wrong cells:" + wrong;
}

// An operator or caller-group logo: the drawing at the top left of the 72 x
// 14 cells, the cells past its size without a value.
inline std::string wrongLogoCells(const lumetta::Picture &picture, const Drawing &drawing)
{
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto expected = x >= drawing.width || y >= drawing.height
                                      ? lumetta::CellValue::None
                                  : drawing.set(x, y) ? lumetta::CellValue::Set
                                                      : lumetta::CellValue::Clear;
            wrong += picture.cell(0, x, y) != expected;
        }
    return wrong == 0 ? "" : std::to_string(wrong) + " wrong cells";
}
