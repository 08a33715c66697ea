#pragma once

#include "Drawing.h"
#include "TempDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The programs that write the phones' picture formats on Debian (gammu,
// netpbm's pbmtonokia, ImageMagick's convert), run at test time on small
// drawings in a test's folder. Found by the build; empty where one is not
// installed.
struct PictureWriters
{
    inline static const std::string gammu = LUMETTA_GAMMU;
    inline static const std::string pbmToNokia = LUMETTA_PBMTONOKIA;
    inline static const std::string convert = LUMETTA_CONVERT;

    static bool installed() { return !gammu.empty() && !pbmToNokia.empty() && !convert.empty(); }

    explicit PictureWriters(const TempDirectory &folder) : dir(folder) {}

    std::string path(const std::string &name) const { return (dir.path() / name).string(); }

    // Runs a command line of quoted words; its output, if any, to `output`.
    // A failed run is a failure of the test.
    void run(const std::vector<std::string> &words, const std::string &output = {}) const
    {
        std::string line;
        for (const std::string &word : words)
            line += "'" + word + "' ";
        line += output.empty() ? ">/dev/null" : ">'" + output + "'";
        line += " 2>'" + path("errors") + "'";
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
    }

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

    const TempDirectory &dir;
};
