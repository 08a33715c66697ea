#include "SideBySide.h"

#include <algorithm>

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

void reportRatio(benchmark::State &state, const std::string &measure, double ours, double baseline,
                 double target)
{
    state.counters[measure + "_ours"] = ours;
    state.counters[measure + "_baseline"] = baseline;
    state.counters[measure + "_ratio"] = baseline > 0 ? ours / baseline : 0;
    state.counters[measure + "_target"] = target;
}

void reportLimit(benchmark::State &state, const std::string &measure, double ours, double limit)
{
    state.counters[measure + "_ours"] = ours;
    state.counters[measure + "_target"] = limit;
}

} // namespace lumetta::bench
