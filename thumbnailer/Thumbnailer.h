#pragma once

namespace lumetta {

// Exit statuses of lumetta-thumbnailer.
inline constexpr int kThumbnailWritten = 0;
inline constexpr int kThumbnailFailed = 1;
inline constexpr int kThumbnailUsage = 2;

// The whole program: reads the logo as the viewer does and writes its PNG
// beside the output, renaming it into place only when complete. A refusal
// is one line on stderr, the viewer's own sentence.
int runThumbnailer(int argc, const char *const argv[]);

} // namespace lumetta
