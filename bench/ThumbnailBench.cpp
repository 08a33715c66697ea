#include "Drawing.h"
#include "FullLogo.h"
#include "PictureFiles.h"
#include "RunToEnd.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace lumetta;

namespace {

// File managers ask for 256 pixels for large thumbnails.
constexpr int kSize = 256;

using IsSet = std::function<bool(int column, int row)>;

// The same picture as a binary PBM, the baseline's input, each cell a square
// of as many pixels as the thumbnailer gives it: 1 is black.
std::string pbmOf(int columns, int rows, const IsSet &isSet)
{
    const int zoom = std::max(1, kSize / std::max(columns, rows));
    const int width = columns * zoom;
    const int height = rows * zoom;
    const int rowBytes = (width + 7) / 8;
    std::string bytes = "P4\n" + std::to_string(width) + " " + std::to_string(height) + "\n";
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < width; ++x)
            if (isSet(x / zoom, y / zoom))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        bytes += row;
    }
    return bytes;
}

// The whole process, one picture each, started in turns and the order
// swapped every time, beside netpbm's pnmtopng converting the same picture.
void thumbnailOf(benchmark::State &state, const std::string &name, const std::string &file,
                 const std::string &pbm)
{
    if (std::string(LUMETTA_PNMTOPNG).empty()) {
        state.SkipWithError("pnmtopng (netpbm) is not installed");
        return;
    }
    const TempDirectory dir;
    const std::string logo = dir.write(name, file).string();
    const std::string pbmPath = dir.write("picture.pbm", pbm).string();
    const std::string oursPng = (dir.path() / "ours.png").string();
    const std::string baselinePng = (dir.path() / "baseline.png").string();
    const std::vector<std::string> ours = {LUMETTA_THUMBNAILER, "-s", std::to_string(kSize), logo,
                                           oursPng};
    const std::vector<std::string> baseline = {LUMETTA_PNMTOPNG, pbmPath};

    std::vector<double> oursNs, baselineNs;
    bool oursFirst = true;
    for (auto _ : state) {
        const bench::Run first =
            oursFirst ? bench::runToEnd(ours) : bench::runToEnd(baseline, baselinePng);
        const bench::Run second =
            oursFirst ? bench::runToEnd(baseline, baselinePng) : bench::runToEnd(ours);
        for (const bench::Run *run : {&first, &second}) {
            if (!run->ok) {
                state.SkipWithError(run->error.c_str());
                return;
            }
        }
        oursNs.push_back((oursFirst ? first : second).elapsedNs);
        baselineNs.push_back((oursFirst ? second : first).elapsedNs);
        oursFirst = !oursFirst;
    }
    if (std::filesystem::file_size(oursPng) == 0 || std::filesystem::file_size(baselinePng) == 0) {
        state.SkipWithError("a PNG came out empty");
        return;
    }
    bench::reportRatio(state, "time_ns", bench::median(oursNs), bench::median(baselineNs), 1.2);
}

// An operator logo in the text layout (216 x 42 pixels).
void thumbnail(benchmark::State &state)
{
    const std::string line = bench::fullLogoLine();
    const IsSet isSet = [&](int column, int row) {
        return cellValue(line, column + 1, row + 1) == CellValue::Set;
    };
    thumbnailOf(state, "logo.nol", line + "\r\n", pbmOf(kLogoColumns, kLogoRows, isSet));
}

// A drawing as the picture file that holds it, at the size its phones show.
void thumbnailOfDrawing(benchmark::State &state, const char *name)
{
    const bool startUp = std::string(name) == "start.nsl";
    const Drawing drawing = startUp ? Drawing::random(84, 48, 2) : Drawing::random(72, 14, 1);
    const std::string file = startUp ? nsl(drawing.columns()) : nlm(0, {drawing});
    const IsSet isSet = [&](int column, int row) { return drawing.set(column, row); };
    thumbnailOf(state, name, file, pbmOf(drawing.width, drawing.height, isSet));
}

// The high-water mark of a whole run's resident memory, in KiB, through the
// small program that runs it; negative where it cannot be told.
double peakKibOfRun(const std::vector<std::string> &argv, const std::string &figureFile)
{
    std::vector<std::string> words{LUMETTA_PEAK_OF};
    words.insert(words.end(), argv.begin(), argv.end());
    if (!bench::runToEnd(words, figureFile).ok)
        return -1;
    double kib = -1;
    std::ifstream(figureFile) >> kib;
    return kib;
}

// The most a logo manager file holds, 256 frames of 255 x 255, beside a file
// of its first frame alone: the thumbnail draws that frame only, so the
// frames after it should cost neither time nor memory.
void thumbnailOfFrames(benchmark::State &state)
{
    const TempDirectory dir;
    std::vector<Drawing> frames(256, Drawing::random(255, 255, 4));
    frames[0] = Drawing::random(255, 255, 3);
    const std::string all = dir.write("frames.nlm", nlm(0, frames)).string();
    const std::string first = dir.write("first.nlm", nlm(0, {frames[0]})).string();
    const std::string png = (dir.path() / "out.png").string();
    const std::string figure = (dir.path() / "peak").string();
    const auto thumbnailer = [&](const std::string &logo) {
        return std::vector<std::string>{LUMETTA_THUMBNAILER, "-s", std::to_string(kSize), logo,
                                        png};
    };

    std::vector<double> allNs, firstNs;
    bool allFirst = true;
    for (auto _ : state) {
        const bench::Run one = bench::runToEnd(thumbnailer(allFirst ? all : first));
        const bench::Run other = bench::runToEnd(thumbnailer(allFirst ? first : all));
        if (!one.ok || !other.ok) {
            state.SkipWithError((one.ok ? other : one).error.c_str());
            return;
        }
        (allFirst ? allNs : firstNs).push_back(one.elapsedNs);
        (allFirst ? firstNs : allNs).push_back(other.elapsedNs);
        allFirst = !allFirst;
    }
    std::vector<double> allKib, firstKib;
    for (int i = 0; i < 5; ++i) {
        allKib.push_back(peakKibOfRun(thumbnailer(all), figure));
        firstKib.push_back(peakKibOfRun(thumbnailer(first), figure));
    }
    if (std::ranges::min(allKib) <= 0 || std::ranges::min(firstKib) <= 0) {
        state.SkipWithError("the thumbnailer's peak memory could not be told");
        return;
    }
    const double allPeak = bench::median(allKib);
    const double firstPeak = bench::median(firstKib);
    bench::reportRatio(state, "time_ns", bench::median(allNs), bench::median(firstNs), 1.1);
    bench::reportBeside(state, "peak_kib", allPeak, firstPeak);
    // 2.5 MiB: about a whole run's own peak on the first frame.
    bench::reportLimit(state, "peak_growth_kib", allPeak - firstPeak, 2560);
}

} // namespace

// Real time: the work is in other processes.
BENCHMARK(thumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();
// A start-up logo, 252 x 144 pixels, and a logo manager file's operator logo.
BENCHMARK_CAPTURE(thumbnailOfDrawing, nsl, "start.nsl")
    ->Name("thumbnail/nsl")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(thumbnailOfDrawing, nlm, "logo.nlm")
    ->Name("thumbnail/nlm")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(thumbnailOfFrames)
    ->Name("thumbnail/nlm_256_frames")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
