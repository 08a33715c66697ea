#include "TableReporter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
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

std::string printed(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string inUnit(const std::string &measure, double value)
{
    if (measure == "time_ns") {
        if (value < 1e3)
            return printed("%.0f ns", value);
        if (value < 1e6)
            return printed("%.2f µs", value / 1e3);
        return printed("%.1f ms", value / 1e6);
    }
    if (measure == "peak_kib")
        return printed("%.0f KiB", value);
    if (measure == "stall_ms")
        return printed("%.1f ms", value);
    return printed("%g", value);
}

std::string measureName(const std::string &measure)
{
    if (measure == "time_ns")
        return "time";
    if (measure == "peak_kib")
        return "peak memory";
    if (measure == "stall_ms")
        return "longest stall";
    return measure;
}

} // namespace

bool TableReporter::ReportContext(const Context &context)
{
    const std::string cpu = systemValue("/proc/cpuinfo", "model name", ':');
    const std::string system = systemValue("/etc/os-release", "PRETTY_NAME", '=');
    machine = (cpu.empty() ? std::string("unknown processor") : cpu) + ", " +
              std::to_string(context.cpu_info.num_cpus) + " CPUs" +
              (system.empty() ? "" : ", " + system);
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
        const std::string suffix = "_ours";
        for (const auto &[name, counter] : run.counters) {
            if (name.size() <= suffix.size() ||
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string measure = name.substr(0, name.size() - suffix.size());
            const auto baseline = run.counters.find(measure + "_baseline");
            const auto target = run.counters.find(measure + "_target");
            std::string figure = run.run_name.function_name;
            if (!run.run_name.args.empty())
                figure += "/" + run.run_name.args;
            rows.push_back({figure, measure, counter.value,
                            baseline == run.counters.end() ? 0 : baseline->second.value,
                            baseline != run.counters.end(),
                            target == run.counters.end() ? 0 : target->second.value});
        }
    }
}

void TableReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << "\n| figure | ours | baseline | ratio | target | met | machine |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Row &row : rows) {
        std::string ratio = "-";
        std::string target = "at most " + inUnit(row.measure, row.target);
        bool met = row.ours <= row.target;
        if (row.hasBaseline) {
            const double r = row.baseline > 0 ? row.ours / row.baseline : 0;
            ratio = printed(row.measure == "peak_kib" ? "%.3fx" : "%.2fx", r);
            target = printed("at most %gx", row.target);
            met = row.baseline > 0 && r <= row.target;
        }
        out << "| " << row.figure << ", " << measureName(row.measure) << " | "
            << inUnit(row.measure, row.ours) << " | "
            << (row.hasBaseline ? inUnit(row.measure, row.baseline) : "-") << " | " << ratio
            << " | " << target << " | " << (met ? "yes" : "no") << " | " << machine << " |\n";
    }
    if (failed)
        out << "\nSome benchmarks stopped with an error; their figures are missing.\n";
}

} // namespace lumetta::bench
