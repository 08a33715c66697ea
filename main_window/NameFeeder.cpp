#include "NameFeeder.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// A slice's rows and the view's layout of them after it, together, stay well
// inside the longest a turn of the event loop may take.
constexpr auto kSliceTime = std::chrono::milliseconds(1);
// Rows are inserted in batches of this many, each checked against the clock.
constexpr std::size_t kBatch = 256;

} // namespace

NameFeeder::NameFeeder(QObject *parent) : QObject(parent)
{
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, &NameFeeder::step);
}

void NameFeeder::start(std::vector<std::string> newNames, Sink newSink)
{
    timer.stop();
    names = std::move(newNames);
    next = 0;
    sink = std::move(newSink);
    timer.start();
    step();
}

void NameFeeder::cancel()
{
    timer.stop();
    names.clear();
    sink = {};
}

void NameFeeder::step()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kSliceTime;
    while (next < names.size()) {
        const std::size_t count = std::min(kBatch, names.size() - next);
        sink(std::span(names).subspan(next, count));
        next += count;
        if (Clock::now() >= deadline)
            break;
    }
    if (next < names.size())
        return;
    timer.stop();
    names.clear();
    // Emitted last: a receiver may start the next feed.
    emit done();
}
