#include "ThumbnailZoom.h"

#include "DecodedPng.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <gtest/gtest.h>

namespace {

struct ZoomCase
{
    int size;
    int zoom;
    unsigned width, height;
};

// z = floor(SIZE / 72), at least 1; the picture is 72 z x 14 z.
constexpr ZoomCase kZoomCases[] = {
    {1, 1, 72, 14},       {71, 1, 72, 14},       {72, 1, 72, 14},           {143, 1, 72, 14},
    {144, 2, 144, 28},    {215, 2, 144, 28},     {216, 3, 216, 42},         {256, 3, 216, 42},
    {288, 4, 288, 56},    {359, 4, 288, 56},     {360, 5, 360, 70},         {512, 7, 504, 98},
    {1000, 13, 936, 182}, {1024, 14, 1008, 196}, {16384, 227, 16344, 3178},
};

} // namespace

TEST(ThumbnailZoom, IsTheLargestWholeFactorThatFitsTheSizeAndAtLeastOne)
{
    for (const ZoomCase &c : kZoomCases)
        EXPECT_EQ(lumetta::thumbnailZoom(c.size), c.zoom) << "SIZE " << c.size;
}

TEST(ThumbnailZoom, GivesThePngItsSize)
{
    TempDirectory dir;
    const std::string logo = dir.write("logo.nol", "LEADINGXXXX1").string();
    for (const ZoomCase &c : kZoomCases) {
        const std::string png = (dir.path() / "logo.png").string();
        const ThumbnailerRun run =
            ThumbnailerRun::of(dir.path(), {"-s", std::to_string(c.size), logo, png});
        ASSERT_EQ(run.exitCode, 0) << "SIZE " << c.size << ": " << run.err;
        const DecodedPng decoded = DecodedPng::of(png, false);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.width, c.width) << "SIZE " << c.size;
        EXPECT_EQ(decoded.height, c.height) << "SIZE " << c.size;
    }
}
