#include "BareRead.h"
#include "FullLogo.h"
#include "PeakMemory.h"
#include "SideBySide.h"
#include "TempDirectory.h"
#include "Viewer.h"

#include <array>
#include <cstdint>
#include <filesystem>

using namespace lumetta;

namespace {

constexpr std::size_t kSmallFileSize = 1024;
constexpr std::uintmax_t kHugeFileSize = std::uintmax_t{4} << 30;

// A logo file as they come: the line, CR LF, and a little more after it.
std::string smallLogoFile()
{
    std::string bytes = bench::fullLogoLine() + "\r\n";
    bytes.resize(kSmallFileSize, 'x');
    return bytes;
}

// The limit, on a logo file's first kibibyte.
void bareRead(const char *path)
{
    std::array<char, kSmallFileSize> buffer;
    bench::bareRead(path, buffer);
}

// The window's read and decode of the file, on the calling thread.
void loadAction(const std::string &folder, const std::string &name)
{
    Result<std::string> read = Viewer::readLogo(folder, name);
    benchmark::DoNotOptimize(read);
}

bool loadsFullLine(const std::string &folder, const std::string &name)
{
    const Result<std::string> read = Viewer::readLogo(folder, name);
    return read.ok() && read.value() == bench::fullLogoLine();
}

void load(benchmark::State &state)
{
    const TempDirectory dir;
    const std::string path = dir.write("logo.nol", smallLogoFile()).string();
    if (!loadsFullLine(dir.native(), "logo.nol")) {
        state.SkipWithError("the 1 KiB logo file does not load");
        return;
    }
    bench::timeSideBySide(
        state, 16, bench::kReadTarget, [&] { loadAction(dir.native(), "logo.nol"); },
        [&] { bareRead(path.c_str()); });
}

// The peak resident memory of a phase of many loads of one file.
double peakOfLoads(const std::string &folder, const std::string &name)
{
    return bench::peakMemoryOfPhase([&] {
        for (int i = 0; i < 1000; ++i)
            loadAction(folder, name);
    });
}

void loadHuge(benchmark::State &state)
{
    const TempDirectory dir;
    dir.write("logo.nol", smallLogoFile());
    // No CR anywhere: the first line is all four gibibytes, of which only
    // the first block holds data.
    const std::string huge = dir.write("huge.nol", bench::fullLogoLine()).string();
    std::filesystem::resize_file(huge, kHugeFileSize);
    if (!loadsFullLine(dir.native(), "huge.nol")) {
        state.SkipWithError("the 4 GiB logo file does not load");
        return;
    }

    // No growth: as much memory as for the small file.
    const double smallPeak = peakOfLoads(dir.native(), "logo.nol");
    const double hugePeak = peakOfLoads(dir.native(), "huge.nol");
    if (smallPeak < 0 || hugePeak < 0) {
        state.SkipWithError("this system does not tell the peak resident memory");
        return;
    }

    bench::timeSideBySide(
        state, 16, bench::kReadTarget, [&] { loadAction(dir.native(), "huge.nol"); },
        [&] { bareRead(huge.c_str()); });
    bench::reportRatio(state, "peak_kib", hugePeak, smallPeak, 1.0);
}

} // namespace

BENCHMARK(load);
BENCHMARK(loadHuge)->Name("load_huge");
