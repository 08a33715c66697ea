#include "ScanRunner.h"

#include <chrono>

namespace {

// Short enough that input and painting never wait noticeably, also when
// the directory and the file list both read a directory at once.
constexpr auto kSlice = std::chrono::milliseconds(2);

} // namespace

ScanRunner::ScanRunner(QObject *parent) : QObject(parent)
{
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, &ScanRunner::step);
}

bool ScanRunner::open(const std::string &directory, lumetta::DirectoryScan::Select select,
                      const std::string &patterns)
{
    auto opened = std::make_unique<lumetta::DirectoryScan>(directory, select, patterns);
    if (!opened->ok()) {
        problem = opened->failure();
        return false;
    }
    timer.stop();
    scan = std::move(opened);
    problem.reset();
    return true;
}

void ScanRunner::run()
{
    step();
    if (scan && !scan->finished())
        timer.start();
}

void ScanRunner::step()
{
    if (!scan || !scan->readFor(kSlice))
        return;
    timer.stop();
    if (!scan->ok())
        problem = scan->failure();
    emit finished(scan->ok());
}

std::vector<std::string> ScanRunner::takeNames()
{
    return scan ? scan->takeNames() : std::vector<std::string>{};
}
