#include "Drawing.h"
#include "NetworkLookup.h"
#include "PictureFile.h"
#include "PictureFiles.h"
#include "SideBySide.h"
#include "TempDirectory.h"

#include <memory>
#include <vector>

using namespace lumetta;

namespace {

// A program's first network name: both databases read and the code looked
// up, beside the read of an operator logo, which never reads them.
void firstNetworkLookup(benchmark::State &state)
{
    const TempDirectory dir;
    const std::string path =
        dir.write("logo.nol", logoContainer(true, Drawing::random(72, 14, 1))).string();
    if (!NetworkLookup().namesAvailable()) {
        state.SkipWithError("mobile-broadband-provider-info is not installed");
        return;
    }
    std::vector<double> lookupNs;
    std::vector<double> readNs;
    auto lookUp = [] {
        const auto lookup = std::make_unique<NetworkLookup>();
        auto facts = lookup->facts("222 01");
        benchmark::DoNotOptimize(facts);
    };
    auto read = [&] {
        Result<Picture> picture = readPicture(path);
        benchmark::DoNotOptimize(picture);
    };
    for (auto _ : state) {
        lookupNs.push_back(bench::nanosecondsPerCall(1, lookUp));
        readNs.push_back(bench::nanosecondsPerCall(16, read));
    }
    bench::reportBeside(state, "time_ns", bench::median(lookupNs), bench::median(readNs));
}

} // namespace

BENCHMARK(firstNetworkLookup)->Name("network/first_lookup");
