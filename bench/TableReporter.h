#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace lumetta::bench {

// The console output, followed by the table of every figure beside its
// baseline, its ratio and its target, in Markdown for the README. A figure
// without a target is only reported. Each row says which run it comes from
// (when the run began), the machine, and the machine's load average over the
// minute before the figure was taken, which moves every figure.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // A benchmark stopped with an error: its figure is missing.
    bool anyFailed() const { return failed; }

private:
    struct Row
    {
        std::string figure;
        std::string measure;
        double ours;
        double baseline;
        bool hasBaseline;
        double target;
        bool hasTarget;
        // The load average, -1 where the system does not tell it.
        double load;
    };

    std::vector<Row> rows;
    std::string machine;
    std::string run;
    bool failed = false;
};

} // namespace lumetta::bench
