#include "FullLogo.h"
#include "RunToEnd.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace lumetta;

namespace {

// File managers ask for 256 pixels for large thumbnails: zoom 3, 216 x 42.
constexpr int kZoom = 3;

// The same picture as a binary PBM, the baseline's input: 1 is black.
std::string pbmOf(const std::string &line)
{
    const int width = kLogoColumns * kZoom;
    const int height = kLogoRows * kZoom;
    const int rowBytes = (width + 7) / 8;
    std::string bytes = "P4\n" + std::to_string(width) + " " + std::to_string(height) + "\n";
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<std::size_t>(rowBytes), '\0');
        for (int x = 0; x < width; ++x)
            if (cellValue(line, x / kZoom + 1, y / kZoom + 1) == CellValue::Set)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
        bytes += row;
    }
    return bytes;
}

// The whole process, one logo each, started in turns and the order swapped
// every time, beside netpbm's pnmtopng converting the same picture.
void thumbnail(benchmark::State &state)
{
    if (std::string(LUMETTA_PNMTOPNG).empty()) {
        state.SkipWithError("pnmtopng (netpbm) is not installed");
        return;
    }
    const TempDirectory dir;
    const std::string logo = dir.write("logo.nol", bench::fullLogoLine() + "\r\n").string();
    const std::string pbm = dir.write("logo.pbm", pbmOf(bench::fullLogoLine())).string();
    const std::string oursPng = (dir.path() / "ours.png").string();
    const std::string baselinePng = (dir.path() / "baseline.png").string();
    const std::vector<std::string> ours = {LUMETTA_THUMBNAILER, "-s", "256", logo, oursPng};
    const std::vector<std::string> baseline = {LUMETTA_PNMTOPNG, pbm};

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

} // namespace

// Real time: the work is in other processes.
BENCHMARK(thumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();
