#pragma once

#include "Drawing.h"
#include "TempDirectory.h"
#include "WriterRun.h"

#include <string>
#include <vector>

// The programs that write these formats on Debian (gammu, netpbm's
// pbmtonokia, ImageMagick's convert; tools/packages/test.txt), and gnokii,
// which draws a logo, run on files in a test's folder. Link
// lumetta_test_writers for their paths.
class WriterPrograms
{
public:
    inline static const std::string gammu = LUMETTA_GAMMU;
    inline static const std::string pbmToNokia = LUMETTA_PBMTONOKIA;
    inline static const std::string convert = LUMETTA_CONVERT;
    inline static const std::string gnokii = LUMETTA_GNOKII;

    explicit WriterPrograms(const TempDirectory &dir) : dir(dir) {}

    static bool installed() { return !gammu.empty() && !pbmToNokia.empty() && !convert.empty(); }

    // Runs a command line of quoted words; its output, if any, to `output`.
    void run(const std::vector<std::string> &words, const std::string &output = {}) const
    {
        runWriter(words, path("errors"), output);
    }

    std::string path(const std::string &name) const { return (dir.path() / name).string(); }

    // The drawing as a PBM, and as the one-bit BMP gammu takes.
    std::string pbmOf(const Drawing &drawing, const std::string &stem) const
    {
        return dir.write(stem + ".pbm", drawing.pbm()).string();
    }
    std::string bmpOf(const Drawing &drawing, const std::string &stem) const
    {
        const std::string bmp = path(stem + ".bmp");
        run({convert, pbmOf(drawing, stem), "-type", "bilevel", "BMP3:" + bmp});
        return bmp;
    }

private:
    const TempDirectory &dir;
};
