#pragma once

// Every position and size of the windows, in twips as they were designed.
// The widgets convert them once, through toPixels().

namespace lumetta {

inline constexpr int kTwipsPerPixel = 15;

struct TwipPoint
{
    int x;
    int y;
};

struct TwipSize
{
    int width;
    int height;
};

struct TwipRect
{
    int left;
    int top;
    int width;
    int height;
};

// Rounds half away from zero, as the original toolkit did for twip values
// that fall between two pixels.
constexpr int toPixels(double twips)
{
    const double pixels = twips / kTwipsPerPixel;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

namespace layout {

// The controls' font size, in points.
inline constexpr int kControlFontPoints = 8;

// Form1
inline constexpr TwipSize kForm1Client{4590, 3600};
// Form1's outer width counts its two 3-pixel dialog borders; the picture is
// centred on that width, not on the client width.
inline constexpr int kForm1BorderWidth = 2 * 3 * kTwipsPerPixel;
inline constexpr TwipRect kFrame1{0, 0, 4575, 2415};
inline constexpr TwipRect kDrive1{120, 240, 1815, 315};
inline constexpr TwipRect kDir1{120, 600, 1815, 1665};
inline constexpr TwipRect kFile1{2040, 120, 2415, 2235};
inline constexpr TwipRect kFrame3{0, 2400, 4575, 1215};
inline constexpr TwipRect kPicture1{120, 120, 2295, 855};
// Picture1's outer size per unit of zoom, and the fixed top it keeps.
inline constexpr TwipSize kPicture1PerZoom{1095, 225};
inline constexpr int kPicture1Top = 140;

// frmAbout
inline constexpr TwipPoint kAboutPosition{2340, 1935};
inline constexpr TwipSize kAboutClient{5730, 3555};
inline constexpr TwipRect kPicIcon{120, 120, 510, 510};
inline constexpr TwipRect kLblTitle{1680, 120, 3885, 480};
inline constexpr TwipRect kLblDisclaimer{120, 2280, 3870, 1065};
inline constexpr TwipRect kCmdOK{4245, 2625, 1260, 345};
inline constexpr TwipRect kCmdSysInfo{4260, 3075, 1245, 345};
inline constexpr TwipPoint kLine1From[2]{{105, 1200}, {240, 1200}};
inline constexpr TwipPoint kLine1To[2]{{5654, 1200}, {5804, 1200}};

} // namespace layout
} // namespace lumetta
