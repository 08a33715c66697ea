#pragma once

#include <cstdint>
#include <cstdio>
#include <png.h>
#include <string>
#include <vector>

// A PNG file read back with libpng into 8-bit RGBA, whatever its own format.
struct DecodedPng
{
    bool ok = false;
    std::string error;
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> rgba;

    // pixels false: only the size, from the header.
    static DecodedPng of(const std::string &file, bool pixels = true)
    {
        DecodedPng png;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str())) {
            png.error = image.message;
            return png;
        }
        if (!pixels) {
            png.ok = true;
            png.width = image.width;
            png.height = image.height;
            png_image_free(&image);
            return png;
        }
        image.format = PNG_FORMAT_RGBA;
        png.rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr)) {
            png.error = image.message;
            png_image_free(&image);
            return png;
        }
        png.ok = true;
        png.width = image.width;
        png.height = image.height;
        return png;
    }

    // "black", "green", "transparent" or the pixel's RGBA in hexadecimal.
    std::string colourAt(unsigned x, unsigned y) const
    {
        const std::uint8_t *p = &rgba[(std::size_t{y} * width + x) * 4];
        if (p[3] == 0)
            return "transparent";
        if (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0)
            return "black";
        if (p[3] == 255 && p[0] == 0 && p[1] == 255 && p[2] == 0)
            return "green";
        char text[16];
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", p[0], p[1], p[2], p[3]);
        return text;
    }
};
