#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

// Every figure is measured beside its baseline in the same run and reported as
// a ratio, because the machines that run this are shared and noisy. The
// counters follow one naming scheme, which TableReporter reads back:
// "<measure>_ours", "<measure>_baseline", "<measure>_ratio" and
// "<measure>_target", where the measure's name ends in its unit (_ns, _ms,
// _kib, _count, or _flag for a yes as 1 or a no as 0).

namespace lumetta::bench {

double median(std::vector<double> values);
// The value that share (0 to 1) of the values do not exceed.
double percentile(std::vector<double> values, double share);

// The target is the largest ratio of ours to the baseline that is acceptable.
void reportRatio(benchmark::State &state, const std::string &measure, double ours, double baseline,
                 double target);

// Beside a baseline, with no target: only reported.
void reportBeside(benchmark::State &state, const std::string &measure, double ours,
                  double baseline);

// A figure with an absolute limit instead of a baseline.
void reportLimit(benchmark::State &state, const std::string &measure, double ours, double limit);

// A figure with neither: only reported.
void reportValue(benchmark::State &state, const std::string &measure, double ours);

template <typename Action> double nanosecondsPerCall(int calls, Action &action)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        action();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / calls;
}

// Runs ours and the baseline in alternating batches for as long as the
// benchmark runs, so that both meet the same load, and reports the median time
// of a call of each. Batches keep the clock's own cost out of short calls.
template <typename Ours, typename Baseline>
void timeSideBySide(benchmark::State &state, int batch, double target, Ours ours, Baseline baseline)
{
    std::vector<double> oursNs;
    std::vector<double> baselineNs;
    for (auto _ : state) {
        oursNs.push_back(nanosecondsPerCall(batch, ours));
        baselineNs.push_back(nanosecondsPerCall(batch, baseline));
    }
    reportRatio(state, "time_ns", median(oursNs), median(baselineNs), target);
}

} // namespace lumetta::bench
