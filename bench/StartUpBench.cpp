#include "Launch.h"
#include "SideBySide.h"

#include <vector>

namespace {

// Where both start: a folder of logos, as the viewer is meant to be started.
constexpr const char *kFolder = LUMETTA_SAMPLES_DIR;

// One launch of each per iteration, the order swapped every time, so that
// neither always meets a cache the other has just warmed.
void startUp(benchmark::State &state)
{
    std::vector<double> oursNs, baselineNs, oursKib, baselineKib;
    bool oursFirst = true;
    for (auto _ : state) {
        const lumetta::bench::Launch first = lumetta::bench::launchUntilPainted(
            oursFirst ? LUMETTA_START_FORM1 : LUMETTA_START_EMPTY, kFolder);
        const lumetta::bench::Launch second = lumetta::bench::launchUntilPainted(
            oursFirst ? LUMETTA_START_EMPTY : LUMETTA_START_FORM1, kFolder);
        for (const lumetta::bench::Launch *launch : {&first, &second}) {
            if (!launch->ok) {
                state.SkipWithError(launch->error.c_str());
                return;
            }
        }
        const lumetta::bench::Launch &ours = oursFirst ? first : second;
        const lumetta::bench::Launch &baseline = oursFirst ? second : first;
        oursNs.push_back(ours.untilPaintedNs);
        baselineNs.push_back(baseline.untilPaintedNs);
        oursKib.push_back(ours.peakKib);
        baselineKib.push_back(baseline.peakKib);
        oursFirst = !oursFirst;
    }
    using lumetta::bench::median;
    lumetta::bench::reportRatio(state, "time_ns", median(oursNs), median(baselineNs), 1.2);
    lumetta::bench::reportRatio(state, "peak_kib", median(oursKib), median(baselineKib), 1.2);
}

} // namespace

// Real time: the work is in other processes.
BENCHMARK(startUp)->Name("start_up")->Unit(benchmark::kMillisecond)->UseRealTime();
