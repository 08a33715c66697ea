#include "Eye.h"
#include "FileList.h"
#include "Form1.h"
#include "IndexedLogo.h"
#include "ListCompletion.h"
#include "RunSettings.h"
#include "SideBySide.h"
#include "SpinUntil.h"
#include "TempDirectory.h"
#include "XProbe.h"

#include <QApplication>
#include <QEventLoop>
#include <QWindow>
#include <cstdio>
#include <filesystem>
#include <thread>

using namespace lumetta;
using Clock = bench::XProbe::Clock;
using bench::Eye;

namespace {

constexpr std::uint32_t kDownKeysym = 0xff54;
constexpr std::uint32_t kHomeKeysym = 0xff50;
// Holding a key down repeats it about this often.
constexpr auto kRepeat = std::chrono::microseconds(1000000 / 30);
// A picture that has not come by then is not coming.
constexpr auto kPatience = std::chrono::seconds(5);

struct Results
{
    std::string error;
    std::vector<double> keyMs;
    // While Down is held.
    int painted = 0;
    int misordered = 0;
    bool lastShown = false;
};

// Single Down keys, one after another once the picture of the last one is
// shown, each timed from the key leaving for the X server to the new
// picture on it; then Home, and Down held over every logo.
void typeAndWatch(bench::XProbe &probe, Eye &eye, int keys, int logos, Results &results)
{
    const std::uint8_t down = probe.keycodeOf(kDownKeysym);
    const std::uint8_t home = probe.keycodeOf(kHomeKeysym);
    if (down == 0 || home == 0) {
        results.error = "the X server's keyboard has no Down or Home key";
        return;
    }
    const auto ignore = [](int) {};
    probe.tap(home);
    if (!eye.awaitLogo(0, Clock::now() + kPatience, ignore)) {
        results.error = "Home does not show the first logo";
        return;
    }
    for (int key = 1; key <= keys; ++key) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const Clock::time_point start = Clock::now();
        probe.tap(down);
        if (!eye.awaitLogo(key, start + kPatience, ignore)) {
            results.error = "a Down key does not show the next logo";
            return;
        }
        results.keyMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    probe.tap(home);
    if (!eye.awaitLogo(0, Clock::now() + kPatience, ignore)) {
        results.error = "Home does not show the first logo";
        return;
    }
    int last = 0;
    results.painted = 1;
    const auto seen = [&](int index) {
        if (index == last)
            return;
        if (index < last)
            ++results.misordered;
        else
            ++results.painted;
        last = index;
    };
    const Clock::time_point start = Clock::now();
    for (int key = 1; key < logos; ++key) {
        const Clock::time_point due = start + key * kRepeat;
        // Every change on the way is looked at; -1 waits for the time only.
        eye.awaitLogo(-1, due, seen);
        probe.tap(down);
    }
    eye.awaitLogo(logos - 1, Clock::now() + kPatience, seen);
    results.lastShown = eye.shown() == logos - 1;
}

// A Down key in File1 of the shown Form1 until the new picture is on the X
// server, end to end: the key goes in through XTEST and the picture is read
// back from the server, while this thread only runs the event loop.
void keyToPicture(benchmark::State &state)
{
    if (bench::xDisplay().empty()) {
        state.SkipWithError(bench::xDisplayError().c_str());
        return;
    }
    const int keys = bench::smokeRun() ? 20 : 300;
    const int logos = bench::smokeRun() ? 40 : 1000;
    const TempDirectory dir;
    char name[32];
    for (int i = 0; i < logos; ++i) {
        std::snprintf(name, sizeof name, "logo%04d.nol", i);
        dir.write(name, bench::indexedLogoLine(i) + "\r\n");
    }

    // Started in the folder, as a user would start it there.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Form1 form;
    form.show();
    std::filesystem::current_path(before);
    if (!bench::spinUntil(
            [&] { return form.windowHandle()->isExposed() && bench::listsFilled(form); },
            std::chrono::seconds(30)) ||
        form.file1()->count() != logos) {
        state.SkipWithError("Form1 does not show the folder of logos");
        return;
    }
    bench::XProbe probe(bench::xDisplay());
    if (!probe.error().empty()) {
        state.SkipWithError(probe.error().c_str());
        return;
    }
    probe.focus(static_cast<std::uint32_t>(form.winId()));
    form.file1()->setFocus();
    if (!bench::spinUntil([&] { return QApplication::focusWidget() == form.file1(); },
                          std::chrono::seconds(10))) {
        state.SkipWithError("File1 does not get the keyboard");
        return;
    }
    probe.watch(static_cast<std::uint32_t>(form.winId()));
    Eye eye(probe, form);

    Results results;
    for (auto _ : state) {
        QEventLoop loop;
        std::thread person([&] {
            typeAndWatch(probe, eye, keys, logos, results);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        person.join();
    }
    if (!results.error.empty()) {
        state.SkipWithError(results.error.c_str());
        return;
    }
    bench::reportValue(state, "median_ms", bench::median(results.keyMs));
    bench::reportLimit(state, "p99_ms", bench::percentile(results.keyMs, 0.99), 16);
    bench::reportValue(state, "painted_count", results.painted);
    bench::reportLimit(state, "misordered_count", results.misordered, 0);
    bench::reportLimit(state, "last_flag", results.lastShown ? 1 : 0, 1);
}

} // namespace

// Real time: the work is in the event loop and the X server.
BENCHMARK(keyToPicture)
    ->Name("key_to_picture")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
