#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>

namespace lumetta::bench {

// Runs the event loop until done() holds or the time is up; done()'s value
// at the end.
template <typename Done> bool spinUntil(Done done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

} // namespace lumetta::bench
