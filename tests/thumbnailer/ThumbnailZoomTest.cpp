#include "ThumbnailZoom.h"

#include "DecodedPng.h"
#include "Drawing.h"
#include "PictureFiles.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <gtest/gtest.h>

namespace {

struct ZoomCase
{
    int size;
    int longestSide;
    int zoom;
};

// z = floor(SIZE / the longest side), at least 1.
constexpr ZoomCase kZoomCases[] = {
    {1, 72, 1},    {71, 72, 1},   {72, 72, 1},      {143, 72, 1},   {144, 72, 2},
    {215, 72, 2},  {216, 72, 3},  {256, 72, 3},     {288, 72, 4},   {359, 72, 4},
    {360, 72, 5},  {512, 72, 7},  {1000, 72, 13},   {1024, 72, 14}, {16384, 72, 227},
    {256, 84, 3},  {251, 84, 2},  {95, 96, 1},      {128, 96, 1},   {192, 96, 2},
    {254, 255, 1}, {510, 255, 2}, {16384, 255, 64}, {1, 1, 1},      {16384, 1, 16384},
};

} // namespace

TEST(ThumbnailZoom, IsTheLargestWholeFactorThatFitsTheLongestSideInTheSizeAndAtLeastOne)
{
    for (const ZoomCase &c : kZoomCases)
        EXPECT_EQ(lumetta::thumbnailZoom(c.size, c.longestSide), c.zoom)
            << "SIZE " << c.size << ", side " << c.longestSide;
}

TEST(ThumbnailZoom, GivesThePngOfEachFormatItsSize)
{
    TempDirectory dir;
    const struct
    {
        std::string logo;
        int size;
        unsigned width, height;
    } cases[] = {
        // Only the first of 256 frames is drawn.
        {dir.write("frames.nlm", nlm(3, std::vector<Drawing>(256, Drawing::random(255, 255, 4))))
             .string(),
         256, 255, 255},
        {dir.write("logo.nol", "LEADINGXXXX1").string(), 1, 72, 14},
        {dir.write("logo.nol", "LEADINGXXXX1").string(), 256, 216, 42},
        {dir.write("logo.nol", "LEADINGXXXX1").string(), 16384, 16344, 3178},
        {dir.write("start.nsl", nsl(std::string(504, '\x0F'))).string(), 256, 252, 144},
        {dir.write("tall.nsl", nsl(std::string(864, '\x0F'))).string(), 95, 96, 65},
        {dir.write("message.npm", npm("", Drawing::random(72, 28, 1))).string(), 128, 72, 28},
        {dir.write("large.nlm", nlm(0, {Drawing::random(255, 255, 2)})).string(), 510, 510, 510},
        {dir.write("dot.otb", otb(Drawing{1, 1, {"#"}}, true)).string(), 1000, 1000, 1000},
        {dir.write("bar.otb", otb(Drawing::random(16, 2, 3), false)).string(), 100, 96, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.logo + " at " + std::to_string(c.size));
        const std::string png = (dir.path() / "logo.png").string();
        const ThumbnailerRun run =
            ThumbnailerRun::of(dir.path(), {"-s", std::to_string(c.size), c.logo, png});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const DecodedPng decoded = DecodedPng::of(png, false);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
    }
}
