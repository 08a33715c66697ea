#pragma once

#include "PictureBox.h"
#include "Twips.h"

#include <algorithm>
#include <functional>
#include <vector>

// An in-memory picture box: a raster of colour values sized by setBounds, and a
// log of the calls made on it, so tests can check both order and result.
class MemoryPicture : public lumetta::PictureBox
{
public:
    enum class Call
    {
        SetBounds,
        SetPenWidth,
        Plot,
        Clear,
    };

    static constexpr lumetta::Colour kBackground = lumetta::kSystemWindowBackground;

    void setPenWidth(int pixels) override
    {
        calls.push_back(Call::SetPenWidth);
        penWidth = pixels;
    }

    void plot(float x, float y, lumetta::Colour colour) override
    {
        calls.push_back(Call::Plot);
        const lumetta::DotSpan dot = lumetta::dotSpan(x, y, penWidth);
        for (int py = dot.top; py < dot.top + dot.size; ++py) {
            for (int px = dot.left; px < dot.left + dot.size; ++px) {
                if (px < 0 || py < 0 || px >= width || py >= height) {
                    ++pixelsOutside;
                    continue;
                }
                pixels[static_cast<std::size_t>(py * width + px)] = colour;
            }
        }
    }

    void clear() override
    {
        calls.push_back(Call::Clear);
        if (onClear)
            onClear();
        std::fill(pixels.begin(), pixels.end(), kBackground);
    }

    void setBounds(float l, float t, float w, float h) override
    {
        calls.push_back(Call::SetBounds);
        left = l;
        top = t;
        width = lumetta::toPixels(w);
        height = lumetta::toPixels(h);
        pixels.assign(static_cast<std::size_t>(width * height), kBackground);
    }

    lumetta::Colour at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }

    std::size_t count(Call call) const
    {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    float left = 0;
    float top = 0;
    int width = 0;
    int height = 0;
    int penWidth = 1;
    int pixelsOutside = 0;
    std::vector<lumetta::Colour> pixels;
    std::vector<Call> calls;
    std::function<void()> onClear;
};
