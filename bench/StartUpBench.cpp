#include "StartUpBench.h"

#include "Launch.h"
#include "RunSettings.h"
#include "SideBySide.h"

#include <array>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Where all start: a folder of logos, as the viewer is meant to be started.
constexpr const char *kFolder = LUMETTA_SAMPLES_DIR;

enum class Screen
{
    X,
    Offscreen,
};

struct Sample
{
    std::vector<double> ns, privateKib, peakKib;

    void add(const lumetta::bench::Launch &launch)
    {
        ns.push_back(launch.untilPaintedNs);
        privateKib.push_back(launch.privateKib);
        peakKib.push_back(launch.peakKib);
    }
};

// A program just built has pages in the page cache that are still to be
// written, and smaps counts such pages, mapped by one process, among its
// private memory; an installed program's were written long ago.
bool writeOut(const char *program)
{
    const int fd = ::open(program, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::fsync(fd) == 0;
    ::close(fd);
    return written;
}

// Form1 until its first paint with both lists filled, beside a window of the
// same size with one label and, reported too, one with nothing in it. One
// launch of each per iteration, the first of them changed every time, so
// that none always meets a cache another has just warmed.
void startUp(benchmark::State &state, Screen screen)
{
    std::vector<std::string> settings = {"QT_QPA_PLATFORM=offscreen", "DISPLAY"};
    if (screen == Screen::X) {
        if (lumetta::bench::xDisplay().empty()) {
            state.SkipWithError(lumetta::bench::xDisplayError().c_str());
            return;
        }
        settings = {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + lumetta::bench::xDisplay()};
    }
    const std::array<const char *, 3> programs = {LUMETTA_START_FORM1, LUMETTA_START_LABEL,
                                                  LUMETTA_START_EMPTY};
    for (const char *program : programs)
        if (!writeOut(program)) {
            state.SkipWithError("cannot write a program out to its disk");
            return;
        }
    std::array<Sample, 3> samples;
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::size_t which = (first + i) % programs.size();
            const lumetta::bench::Launch launch =
                lumetta::bench::launchUntilPainted(programs[which], kFolder, settings);
            if (!launch.ok || launch.privateKib <= 0) {
                state.SkipWithError(launch.ok ? "no private memory figure" : launch.error.c_str());
                return;
            }
            samples[which].add(launch);
        }
        first = (first + 1) % programs.size();
    }
    using lumetta::bench::median;
    const Sample &ours = samples[0];
    const Sample &label = samples[1];
    const Sample &empty = samples[2];
    lumetta::bench::reportRatio(state, "time_ns", median(ours.ns), median(label.ns), 1.2);
    lumetta::bench::reportRatio(state, "private_kib", median(ours.privateKib),
                                median(label.privateKib), 1.2);
    lumetta::bench::reportBeside(state, "peak_kib", median(ours.peakKib), median(label.peakKib));
    lumetta::bench::reportBeside(state, "empty_time_ns", median(ours.ns), median(empty.ns));
    lumetta::bench::reportBeside(state, "empty_private_kib", median(ours.privateKib),
                                 median(empty.privateKib));
}

} // namespace

namespace lumetta::bench {

// A start varies by several milliseconds from launch to launch, more on X:
// a fixed number of launches gives the medians enough of them, where a
// time would give a few. On a busy machine forty let the ratio wander by a
// tenth from run to run; a hundred keep it within a few hundredths.
void registerStartUp()
{
    const int launches = smokeRun() ? 1 : 100;
    // Real time: the work is in other processes.
    benchmark::RegisterBenchmark("start_up/xvfb", startUp, Screen::X)
        ->Iterations(launches)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("start_up/offscreen", startUp, Screen::Offscreen)
        ->Iterations(launches)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace lumetta::bench
