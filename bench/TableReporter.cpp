#include "TableReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>

namespace lumetta::bench {
namespace {

// The value of "key: value" or key=value in the first line of a system file
// that has it.
std::string systemValue(const char *file, std::string_view key, char separator)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0)
            continue;
        const std::size_t at = line.find(separator);
        if (at == std::string::npos)
            continue;
        std::string value = line.substr(at + 1);
        value.erase(0, value.find_first_not_of(" \t\""));
        value.erase(value.find_last_not_of(" \t\"") + 1);
        return value;
    }
    return {};
}

double loadAverage()
{
    double load = -1;
    return ::getloadavg(&load, 1) == 1 ? load : -1;
}

// Now, as the rows name their run.
std::string runStart()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc = {};
    char text[32] = "unknown time";
    if (::gmtime_r(&now, &utc))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

std::string printed(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A measure's name ends in its unit: _ns, _ms, _kib, _count, or _flag for a
// yes or no.
std::string inUnit(const std::string &measure, double value)
{
    if (endsWith(measure, "_ns")) {
        if (value < 1e3)
            return printed("%.0f ns", value);
        if (value < 1e6)
            return printed("%.2f µs", value / 1e3);
        return printed("%.1f ms", value / 1e6);
    }
    if (endsWith(measure, "_ms"))
        return printed("%.1f ms", value);
    if (endsWith(measure, "_kib"))
        return printed("%.0f KiB", value);
    if (endsWith(measure, "_count"))
        return printed("%.0f", value);
    if (endsWith(measure, "_flag"))
        return value != 0 ? "yes" : "no";
    return printed("%g", value);
}

// In the order a figure's rows are printed.
constexpr std::pair<const char *, const char *> kMeasureNames[] = {
    {"time_ns", "time"},
    {"private_kib", "private memory"},
    {"peak_kib", "peak memory"},
    {"peak_growth_kib", "peak memory above the baseline's"},
    {"empty_time_ns", "time beside an empty window"},
    {"empty_private_kib", "private memory beside an empty window"},
    {"stall_ms", "longest stall"},
    {"median_ms", "median"},
    {"p99_ms", "99th percentile"},
    {"painted_count", "logos painted"},
    {"misordered_count", "pictures out of order"},
    {"last_flag", "last logo shown"},
};

std::string measureName(const std::string &measure)
{
    for (const auto &[key, name] : kMeasureNames)
        if (measure == key)
            return name;
    return measure;
}

std::size_t measureOrder(const std::string &measure)
{
    std::size_t order = 0;
    while (order < std::size(kMeasureNames) && measure != kMeasureNames[order].first)
        ++order;
    return order;
}

} // namespace

bool TableReporter::ReportContext(const Context &context)
{
    const std::string cpu = systemValue("/proc/cpuinfo", "model name", ':');
    const std::string system = systemValue("/etc/os-release", "PRETTY_NAME", '=');
    machine = (cpu.empty() ? std::string("unknown processor") : cpu) + ", " +
              std::to_string(context.cpu_info.num_cpus) + " CPUs" +
              (system.empty() ? "" : ", " + system);
    run = runStart();
    return ConsoleReporter::ReportContext(context);
}

void TableReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred) {
            failed = true;
            continue;
        }
        if (run.run_type != Run::RT_Iteration)
            continue;
        const std::size_t first = rows.size();
        const double load = loadAverage();
        const std::string suffix = "_ours";
        for (const auto &[name, counter] : run.counters) {
            if (!endsWith(name, suffix))
                continue;
            const std::string measure = name.substr(0, name.size() - suffix.size());
            const auto baseline = run.counters.find(measure + "_baseline");
            const auto target = run.counters.find(measure + "_target");
            std::string figure = run.run_name.function_name;
            if (!run.run_name.args.empty())
                figure += "/" + run.run_name.args;
            Row row{figure, measure, counter.value, 0, false, 0, false, load};
            if (baseline != run.counters.end()) {
                row.baseline = baseline->second.value;
                row.hasBaseline = true;
            }
            if (target != run.counters.end()) {
                row.target = target->second.value;
                row.hasTarget = true;
            }
            rows.push_back(row);
        }
        std::stable_sort(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
                         [](const Row &a, const Row &b) {
                             return measureOrder(a.measure) < measureOrder(b.measure);
                         });
    }
}

void TableReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << "\n| figure | ours | baseline | ratio | target | met | run | machine | load |\n"
        << "|---|---|---|---|---|---|---|---|---|\n";
    for (const Row &row : rows) {
        std::string ratio = "-";
        std::string target = "-";
        std::string met = "-";
        const bool flag = endsWith(row.measure, "_flag");
        if (row.hasBaseline) {
            const double r = row.baseline > 0 ? row.ours / row.baseline : 0;
            ratio = printed(row.measure == "peak_kib" && row.target == 1 ? "%.3fx" : "%.2fx", r);
            if (row.hasTarget) {
                target = printed("at most %gx", row.target);
                met = row.baseline > 0 && r <= row.target ? "yes" : "no";
            }
        } else if (row.hasTarget && flag) {
            target = inUnit(row.measure, row.target);
            met = row.ours == row.target ? "yes" : "no";
        } else if (row.hasTarget) {
            target = "at most " + inUnit(row.measure, row.target);
            met = row.ours <= row.target ? "yes" : "no";
        }
        out << "| " << row.figure << ", " << measureName(row.measure) << " | "
            << inUnit(row.measure, row.ours) << " | "
            << (row.hasBaseline ? inUnit(row.measure, row.baseline) : "-") << " | " << ratio
            << " | " << target << " | " << met << " | " << run << " | " << machine << " | "
            << (row.load < 0 ? std::string("-") : printed("%.1f", row.load)) << " |\n";
    }
    if (failed)
        out << "\nSome benchmarks stopped with an error; their figures are missing.\n";
}

} // namespace lumetta::bench
