#pragma once

namespace lumetta {

// Exit statuses of lumetta-thumbnailer.
inline constexpr int kThumbnailWritten = 0;
inline constexpr int kThumbnailFailed = 1;
inline constexpr int kThumbnailUsage = 2;

// The whole program: reads the first frame of a picture in any format the
// core reads, refusing what the viewer refuses, and writes it as a PNG
// beside the output, putting it in place only when complete. A logo none of whose cells has a value
// is refused, and so is an output that is there and is not a regular file, or is the logo. A
// refusal is one line on stderr, the viewer's own sentence, names shown as the window shows them.
int runThumbnailer(int argc, const char *const argv[]);

} // namespace lumetta
