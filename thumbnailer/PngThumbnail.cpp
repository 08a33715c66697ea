#include "PngThumbnail.h"

#include "CellColour.h"

#include <cerrno>
#include <csetjmp>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace lumetta {
namespace {

// Two bits a pixel: the palette has just these three entries.
constexpr int kBitDepth = 2;
constexpr int kPixelsPerByte = 8 / kBitDepth;
constexpr png_byte kTransparent = 0;
constexpr png_byte kBackground = 1;
constexpr png_byte kForeground = 2;

png_color paletteColour(CellValue value)
{
    const Rgba colour = cellColour(value);
    return {colour[0], colour[1], colour[2]};
}

png_byte paletteIndex(CellValue value)
{
    switch (value) {
    case CellValue::Set:
        return kForeground;
    case CellValue::Clear:
        return kBackground;
    case CellValue::None:
        break;
    }
    return kTransparent;
}

// One packed pixel row for each row of cells, one after another; each is
// written zoom times.
struct PackedRows
{
    png_uint_32 width;
    png_uint_32 height;
    std::size_t rowBytes;
    std::vector<png_byte> bytes;
};

PackedRows packedRows(std::span<const CellValue> cells, int width, int height, int zoom)
{
    const auto columns = static_cast<std::size_t>(width);
    const std::size_t pixels = columns * static_cast<std::size_t>(zoom);
    PackedRows rows{static_cast<png_uint_32>(pixels),
                    static_cast<png_uint_32>(height * zoom),
                    (pixels + kPixelsPerByte - 1) / kPixelsPerByte,
                    {}};
    rows.bytes.assign(rows.rowBytes * static_cast<std::size_t>(height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        png_byte *row = rows.bytes.data() + y * rows.rowBytes;
        std::size_t x = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const png_byte index = paletteIndex(cells[y * columns + c]);
            for (int i = 0; i < zoom; ++i, ++x) {
                const int shift = 8 - kBitDepth * static_cast<int>(x % kPixelsPerByte + 1);
                row[x / kPixelsPerByte] |= static_cast<png_byte>(index << shift);
            }
        }
    }
    return rows;
}

struct Output
{
    std::FILE *file;
    int error;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto *output = static_cast<Output *>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, output->file) != length) {
        output->error = errno;
        png_error(png, "write");
    }
}

void flushBytes(png_structp png)
{
    auto *output = static_cast<Output *>(png_get_io_ptr(png));
    if (std::fflush(output->file) != 0) {
        output->error = errno;
        png_error(png, "flush");
    }
}

// Quiet: the caller tells the user in one line of its own.
void fail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Nothing here may need a destructor: a libpng error jumps back to setjmp.
bool encode(Output &output, const PackedRows &rows, int zoom)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &output, writeBytes, flushBytes);
    png_set_IHDR(png, info, rows.width, rows.height, kBitDepth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[3];
    palette[kTransparent] = paletteColour(CellValue::None);
    palette[kBackground] = paletteColour(CellValue::Clear);
    palette[kForeground] = paletteColour(CellValue::Set);
    png_set_PLTE(png, info, palette, 3);
    // Entries past the end of tRNS are opaque, as set and clear cells are.
    png_byte alpha[1] = {cellColour(CellValue::None)[3]};
    png_set_tRNS(png, info, alpha, 1, nullptr);
    // The rows repeat and hold long runs: run-length coding at the fastest
    // level finds them without the cost of filters.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (std::size_t at = 0; at < rows.bytes.size(); at += rows.rowBytes)
        for (int i = 0; i < zoom; ++i)
            png_write_row(png, rows.bytes.data() + at);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePngThumbnail(std::FILE *file, std::span<const CellValue> cells, int width, int height,
                       int zoom, int &error)
{
    const PackedRows rows = packedRows(cells, width, height, zoom);
    Output output{file, 0};
    const bool written = encode(output, rows, zoom);
    error = output.error;
    return written;
}

} // namespace lumetta
