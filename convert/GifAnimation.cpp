/*
 * Encodes a picture's frames as a GIF, through giflib, onto a C stream the caller has opened and
 * still owns afterwards. writeGifAnimation opens the encoder, putFrames sends the screen, the loop
 * extension and the frames in the order the format needs, and closing completes the file. giflib
 * hands its bytes to writeBytes, which keeps the first write error in the shared Output. On
 * failure, error is that errno, or 0 when the encoder itself failed.
 */
#include "GifAnimation.h"

#include "CellColour.h"

#include <cerrno>
#include <gif_lib.h>
#include <vector>

namespace lumetta {
namespace {

// The palette's entries: a cell's value is its index, less one; none is
// the transparent entry. Four, as a GIF's palette is a power of two.
constexpr GifPixelType kSetIndex = 0;
constexpr GifPixelType kClearIndex = 1;
constexpr GifPixelType kNoneIndex = 2;
constexpr int kPaletteSize = 4;

struct Output
{
    std::FILE *file;
    int error = 0;
};

int writeBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    auto *output = static_cast<Output *>(gif->UserData);
    const std::size_t written =
        std::fwrite(bytes, 1, static_cast<std::size_t>(length), output->file);
    // Only the first failure is kept, as closing the encoder may write again and fail for a later
    // reason.
    if (written != static_cast<std::size_t>(length) && output->error == 0)
        output->error = errno;
    // giflib takes a count other than length as a failed write and makes its own call fail.
    return static_cast<int>(written);
}

GifColorType colourOf(CellValue value)
{
    const Rgba rgba = cellColour(value);
    return GifColorType{rgba[0], rgba[1], rgba[2]};
}

GifPixelType indexOf(CellValue value)
{
    return value == CellValue::Set     ? kSetIndex
           : value == CellValue::Clear ? kClearIndex
                                       : kNoneIndex;
}

// The application extension that makes an animation loop: 0 times is for ever.
bool putLoop(GifFileType *gif)
{
    static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kForever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kForever, kForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrames(GifFileType *gif, const Picture &picture, int frameDelayMs)
{
    // The last two entries only fill the palette up: index 2 is transparent, and indexOf never
    // gives 3.
    const GifColorType colours[kPaletteSize] = {
        colourOf(CellValue::Set), colourOf(CellValue::Clear), {0, 0, 0}, {0, 0, 0}};
    ColorMapObject *palette = GifMakeMapObject(kPaletteSize, colours);
    if (palette == nullptr)
        return false;
    const bool described =
        EGifPutScreenDesc(gif, picture.width, picture.height, 2, kClearIndex, palette) == GIF_OK;
    // giflib has made its own copy of the palette, so this one is freed whether the call went or
    // not.
    GifFreeMapObject(palette);
    if (!described || (picture.frameCount > 1 && !putLoop(gif)))
        return false;

    GraphicsControlBlock control{};
    // Each frame replaces the one before, its transparent cells too.
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    // GIF counts delays in hundredths of a second: 250 ms gives 25, 255 ms also 25, and less than
    // 10 ms gives 0. A single frame has no delay.
    control.DelayTime = picture.frameCount > 1 ? frameDelayMs / 10 : 0;
    control.TransparentColor = kNoneIndex;
    GifByteType extension[4];
    const auto extensionLength = static_cast<int>(EGifGCBToExtension(&control, extension));
    std::vector<GifPixelType> line(static_cast<std::size_t>(picture.width));
    for (std::size_t f = 0; f < picture.frameCount; ++f) {
        // The control block applies to the image that follows it, so it is sent again before each
        // frame. The null palette makes the frame use the screen's.
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extensionLength, extension) != GIF_OK ||
            EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) != GIF_OK)
            return false;
        const auto cells = picture.frame(f);
        for (int y = 0; y < picture.height; ++y) {
            // Cells lie row by row: in a picture 72 wide, x = 3 and y = 2 is cell 147.
            for (int x = 0; x < picture.width; ++x)
                line[static_cast<std::size_t>(x)] = indexOf(
                    cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                          static_cast<std::size_t>(x)]);
            if (EGifPutLine(gif, line.data(), picture.width) != GIF_OK)
                return false;
        }
    }
    return true;
}

} // namespace

bool writeGifAnimation(std::FILE *file, const Picture &picture, int frameDelayMs, int &error)
{
    Output output{file};
    int gifError = 0;
    GifFileType *gif = EGifOpen(&output, writeBytes, &gifError);
    if (gif == nullptr) {
        error = 0;
        return false;
    }
    // Must come before putFrames, as the version is written with the screen's description; the
    // extensions need GIF89a.
    EGifSetGifVersion(gif, true);
    const bool framed = putFrames(gif, picture, frameDelayMs);
    // Closing writes the trailer, and frees the encoder whatever happened.
    const bool closed = EGifCloseFile(gif, &gifError) == GIF_OK;
    // Looked at first, because a failed write also makes framed or closed false, and its errno
    // says more than 0.
    if (output.error != 0) {
        error = output.error;
        return false;
    }
    if (!framed || !closed) {
        error = 0;
        return false;
    }
    // Bytes still in the stream's buffer can fail only now, after giflib has reported success.
    if (std::fflush(file) != 0) {
        error = errno;
        return false;
    }
    return true;
}

} // namespace lumetta
