// The corpus through the built lumetta-thumbnailer, as a file manager runs
// it: the first frame as a PNG, each cell a square of z x z pixels, z the
// largest whole number with the longest side x z at most the size asked for
// (at least 1); set cells black, clear ones green, cells without a value
// transparent; a refused file gives its sentence, exit status 1 and no PNG.

#include "CorpusCase.h"
#include "PngReading.h"
#include "ProgramRun.h"
#include "Reading.h"
#include "TempDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr int kSize = 256;

} // namespace

TEST(Corpus, TheThumbnailersPng)
{
    const TempDirectory dir;
    const std::string png = (dir.path() / "thumbnail.png").string();
    for (const CorpusCase &c : corpus()) {
        const ProgramRun run = ProgramRun::of(LUMETTA_THUMBNAILER, dir.path(),
                                              {"-s", std::to_string(kSize), c.path, png});
        Reading expected = shownReading(c);
        if (!expected.frames.empty())
            expected.frames.resize(1);
        const int zoom = std::max(1, kSize / std::max({c.width, c.height, 1}));
        if (c.refused)
            expected = Reading::refused("exit status 1: Impossibile leggere il logo \"" + c.path +
                                        "\": " + c.reason + ".\n");
        Reading got;
        if (run.exitCode != 0) {
            got.refusal = "exit status " + std::to_string(run.exitCode) + ": " + run.err;
            if (std::filesystem::exists(png))
                got.remarks.push_back("a PNG beside the refusal");
        } else {
            const DecodedPng decoded = DecodedPng::of(png);
            got = decoded.ok ? pngReading(decoded, zoom) : Reading::refused(decoded.error);
            if (!run.err.empty())
                got.remarks.push_back("said: " + run.err);
        }
        expectReading(c, "lumetta-thumbnailer", expected, got);
        std::filesystem::remove(png);
    }
}
