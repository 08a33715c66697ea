#include "ScanRunner.h"

#include "Result.h"

#include <chrono>
#include <memory>
#include <utility>

namespace {

// How long a scan reads before it looks whether it is still wanted.
constexpr auto kReadBetweenChecks = std::chrono::milliseconds(20);

} // namespace

ScanRunner::ScanRunner(QObject *parent) : QObject(parent) {}

void ScanRunner::start(const std::string &directory, lumetta::DirectoryScan::Select select,
                       const std::string &patterns)
{
    running = true;
    // The work touches nothing of this object on its own thread; `this` only
    // rides along to the posts, which run here.
    const auto refused = [this](const lumetta::Failure &failure) { openFailed(failure); };
    const auto work = [this, directory, select, patterns](const RequestRunner::Reply &reply) {
        auto scan = std::make_unique<lumetta::DirectoryScan>(directory, select, patterns);
        if (!scan->ok()) {
            reply.post([this, failure = scan->failure()] { openFailed(failure); });
            return;
        }
        reply.post([this] { emit opened(true); });
        while (!scan->readFor(kReadBetweenChecks))
            if (!reply.wanted())
                return;
        lumetta::Result<std::vector<std::string>> read =
            scan->ok() ? lumetta::Result(scan->takeNames())
                       : lumetta::Result<std::vector<std::string>>(scan->failure());
        // Closed before anything is handed over: a directory that has been
        // listed keeps nothing of its mount busy.
        scan.reset();
        reply.post([this, read = std::move(read)]() mutable {
            running = false;
            if (!read.ok()) {
                problem = read.failure();
                emit finished(false);
                return;
            }
            problem.reset();
            names = std::move(read).value();
            emit finished(true);
        });
    };
    runner.start(directory, lumetta::Subject::Folder, work, refused);
}

void ScanRunner::openFailed(const lumetta::Failure &failure)
{
    problem = failure;
    running = false;
    emit opened(false);
}

void ScanRunner::cancel()
{
    runner.cancel();
    running = false;
}
