#include "OwnPicturesStyle.h"
#include "PixelsWithoutSharedMemory.h"
#include "RunSettings.h"
#include "StartUpBench.h"
#include "TableReporter.h"
#include "XServer.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

namespace {

// --benchmark_min_time=0, as the test command runs it.
bool asksForNoTime(int argc, char *argv[])
{
    constexpr const char *kFlag = "--benchmark_min_time=";
    bool none = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            none = std::strtod(argv[i] + std::strlen(kFlag), nullptr) == 0;
    return none;
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before Initialize takes the benchmark's flags out.
    lumetta::bench::setSmokeRun(asksForNoTime(argc, argv));
    lumetta::bench::registerStartUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // The windows of this process go to an X server of its own, as a user's
    // would; the figures that need one fail where none can be started.
    const lumetta::bench::XServer server;
    lumetta::bench::setXDisplay(server.display(), server.error());
    if (server.running()) {
        qputenv("DISPLAY", server.display().c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // As the program does: the windows measured here are its own.
    sendPixelsWithoutSharedMemory();
    QApplication app(argc, argv);
    useOwnPictures();

    lumetta::bench::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A benchmark that cannot run any more is a failure; a slow one is not.
    return reporter.anyFailed() ? 1 : 0;
}
