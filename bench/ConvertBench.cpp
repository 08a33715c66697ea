#include "Drawing.h"
#include "PictureFiles.h"
#include "RunToEnd.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The whole process each, started in turns and the order swapped every
// time, beside ImageMagick converting the same pictures.
void convertBeside(benchmark::State &state, const std::vector<std::string> &ours,
                   const std::vector<std::string> &baseline, const std::string &oursOutput,
                   const std::string &baselineOutput)
{
    std::vector<double> oursNs, baselineNs;
    bool oursFirst = true;
    for (auto _ : state) {
        const lumetta::bench::Run first = lumetta::bench::runToEnd(oursFirst ? ours : baseline);
        const lumetta::bench::Run second = lumetta::bench::runToEnd(oursFirst ? baseline : ours);
        for (const lumetta::bench::Run *run : {&first, &second}) {
            if (!run->ok) {
                state.SkipWithError(run->error.c_str());
                return;
            }
        }
        oursNs.push_back((oursFirst ? first : second).elapsedNs);
        baselineNs.push_back((oursFirst ? second : first).elapsedNs);
        oursFirst = !oursFirst;
    }
    if (std::filesystem::file_size(oursOutput) == 0 ||
        std::filesystem::file_size(baselineOutput) == 0) {
        state.SkipWithError("an output came out empty");
        return;
    }
    lumetta::bench::reportRatio(state, "time_ns", lumetta::bench::median(oursNs),
                                lumetta::bench::median(baselineNs), 1.0);
}

bool magickMissing(benchmark::State &state)
{
    if (!std::string(LUMETTA_MAGICK).empty())
        return false;
    state.SkipWithError("ImageMagick's convert is not installed");
    return true;
}

// A 72 x 14 black and white PNG to an operator logo. ImageMagick writes no
// NOL: it writes the same PNG as the phones' format it has, an OTB.
void pngToNol(benchmark::State &state)
{
    if (magickMissing(state))
        return;
    const TempDirectory dir;
    const Drawing drawing = Drawing::random(72, 14, 11);
    QImage image(drawing.width, drawing.height, QImage::Format_RGB32);
    for (int y = 0; y < drawing.height; ++y)
        for (int x = 0; x < drawing.width; ++x)
            image.setPixel(x, y, drawing.set(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    const std::string png = (dir.path() / "logo.png").string();
    image.save(QString::fromStdString(png), "PNG");
    const std::string nol = (dir.path() / "logo.nol").string();
    const std::string otb = (dir.path() / "logo.otb").string();
    convertBeside(state, {LUMETTA_CONVERT_PROGRAM, "--force", png, nol},
                  {LUMETTA_MAGICK, png, "otb:" + otb}, nol, otb);
}

// An NLM of four 72 x 14 frames to an animated GIF; ImageMagick reads no
// NLM, so it makes the same animation of the same frames as PBMs.
void nlmToGif(benchmark::State &state)
{
    if (magickMissing(state))
        return;
    const TempDirectory dir;
    std::vector<Drawing> frames;
    std::vector<std::string> baseline{LUMETTA_MAGICK, "-delay", "25", "-loop", "0"};
    for (unsigned f = 0; f < 4; ++f) {
        frames.push_back(Drawing::random(72, 14, 20 + f));
        baseline.push_back(
            dir.write("frame" + std::to_string(f) + ".pbm", frames.back().pbm()).string());
    }
    const std::string nlmFile = dir.write("logo.nlm", nlm(0, frames)).string();
    const std::string ours = (dir.path() / "ours.gif").string();
    const std::string theirs = (dir.path() / "theirs.gif").string();
    baseline.push_back(theirs);
    convertBeside(state, {LUMETTA_CONVERT_PROGRAM, "--force", nlmFile, ours}, baseline, ours,
                  theirs);
}

} // namespace

// Real time: the work is in other processes.
BENCHMARK(pngToNol)->Name("convert/png_to_nol")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(nlmToGif)->Name("convert/nlm_to_gif")->Unit(benchmark::kMillisecond)->UseRealTime();
