#include "TableReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char *argv[])
{
    // Real widgets, but no screen needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    QApplication app(argc, argv);

    lumetta::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A benchmark that cannot run any more is a failure; a slow one is not.
    return reporter.anyFailed() ? 1 : 0;
}
