#include "SideBySide.h"

#include <algorithm>
#include <cmath>

namespace lumetta::bench {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The nearest rank: the smallest value with at least that share at or below it.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void reportRatio(benchmark::State &state, const std::string &measure, double ours, double baseline,
                 double target)
{
    state.counters[measure + "_ours"] = ours;
    state.counters[measure + "_baseline"] = baseline;
    state.counters[measure + "_ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters[measure + "_target"] = target;
}

void reportBeside(benchmark::State &state, const std::string &measure, double ours, double baseline)
{
    state.counters[measure + "_ours"] = ours;
    state.counters[measure + "_baseline"] = baseline;
    state.counters[measure + "_ratio"] = baseline > 0 ? ours / baseline : 0;
}

void reportLimit(benchmark::State &state, const std::string &measure, double ours, double limit)
{
    state.counters[measure + "_ours"] = ours;
    state.counters[measure + "_target"] = limit;
}

void reportValue(benchmark::State &state, const std::string &measure, double ours)
{
    state.counters[measure + "_ours"] = ours;
}

} // namespace lumetta::bench
