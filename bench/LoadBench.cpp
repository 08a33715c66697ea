#include "DirectoryPath.h"
#include "FullLogo.h"
#include "LogoFile.h"
#include "PeakMemory.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <array>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace lumetta;

namespace {

constexpr std::size_t kSmallFileSize = 1024;
constexpr std::uintmax_t kHugeFileSize = std::uintmax_t{1} << 30;

// A logo file as they come: the line, CR LF, and a little more after it.
std::string smallLogoFile()
{
    std::string bytes = bench::fullLogoLine() + "\r\n";
    bytes.resize(kSmallFileSize, 'x');
    return bytes;
}

// The limit: opening the file, reading its bytes and closing it, nothing more.
void bareRead(const char *path)
{
    std::array<char, kSmallFileSize> buffer;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
    benchmark::DoNotOptimize(buffer);
}

// The load action as File1's click runs it, without the draw.
void loadAction(const TempDirectory &dir, const std::string &fileName)
{
    Result<std::string> read = readLogoLine(joinPath(dir.path().string(), fileName));
    benchmark::DoNotOptimize(read);
}

bool loadsFullLine(const TempDirectory &dir, const std::string &fileName)
{
    const Result<std::string> read = readLogoLine(joinPath(dir.path().string(), fileName));
    return read.ok() && read.value() == bench::fullLogoLine();
}

void load(benchmark::State &state)
{
    const TempDirectory dir;
    const std::string path = dir.write("logo.nol", smallLogoFile()).string();
    if (!loadsFullLine(dir, "logo.nol")) {
        state.SkipWithError("the 1 KiB logo file does not load");
        return;
    }
    bench::timeSideBySide(
        state, 16, 1.5, [&] { loadAction(dir, "logo.nol"); }, [&] { bareRead(path.c_str()); });
}

// The peak resident memory of a phase of many loads of one file.
double peakOfLoads(const TempDirectory &dir, const std::string &fileName)
{
    return bench::peakMemoryOfPhase([&] {
        for (int i = 0; i < 1000; ++i)
            loadAction(dir, fileName);
    });
}

void loadHuge(benchmark::State &state)
{
    const TempDirectory dir;
    dir.write("logo.nol", smallLogoFile());
    // No CR anywhere: the first line is the whole gibibyte.
    dir.write("huge.nol", bench::fullLogoLine());
    std::filesystem::resize_file(dir.path() / "huge.nol", kHugeFileSize);
    if (!loadsFullLine(dir, "huge.nol")) {
        state.SkipWithError("the 1 GiB logo file does not load");
        return;
    }

    const double smallPeak = peakOfLoads(dir, "logo.nol");
    const double hugePeak = peakOfLoads(dir, "huge.nol");
    if (smallPeak < 0 || hugePeak < 0) {
        state.SkipWithError("this system does not tell the peak resident memory");
        return;
    }

    bench::timeSideBySide(
        state, 16, 1.5, [&] { loadAction(dir, "huge.nol"); }, [&] { loadAction(dir, "logo.nol"); });
    bench::reportRatio(state, "peak_kib", hugePeak, smallPeak, 1.0);
}

} // namespace

BENCHMARK(load);
BENCHMARK(loadHuge)->Name("load_huge");
