#include "FileList.h"
#include "Form1.h"
#include "ListCompletion.h"
#include "RunSettings.h"
#include "ScratchDir.h"
#include "SideBySide.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <strings.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int filesInFolder()
{
    return lumetta::bench::smokeRun() ? 10000 : 100000;
}

// A folder in which percent of the names match "*.nol;*.ngg", in either
// case; each made once, since making one takes far longer than listing it.
// Null when it cannot be made.
const lumetta::bench::ScratchDir *folder(int percent)
{
    static std::map<int, std::unique_ptr<lumetta::bench::ScratchDir>> made;
    auto &dir = made[percent];
    if (dir)
        return dir.get();
    dir = std::make_unique<lumetta::bench::ScratchDir>();
    char name[64];
    for (int i = 0; i < filesInFolder(); ++i) {
        const bool matches = i % 100 < percent;
        const char *suffix = !matches     ? (i % 3 == 0 ? "nol.bak" : "txt")
                             : i % 2 == 0 ? "nol"
                                          : "NGG";
        std::snprintf(name, sizeof name, "file%06d.%s", i, suffix);
        const int fd = ::open((dir->path() / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            dir.reset();
            return nullptr;
        }
        ::close(fd);
    }
    return dir.get();
}

bool hasLogoSuffix(const char *name)
{
    const std::size_t length = std::strlen(name);
    return length >= 4 && (::strcasecmp(name + length - 4, ".nol") == 0 ||
                           ::strcasecmp(name + length - 4, ".ngg") == 0);
}

// The limit: the directory read in one loop, the names matched and sorted.
std::vector<std::string> bareListing(const char *directory)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(directory);
    while (const dirent *entry = ::readdir(dir))
        if (hasLogoSuffix(entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

struct Fill
{
    bool ok = false;
    double ns = 0;
    // The longest time the event loop went without a turn.
    double longestStallNs = 0;
};

// Fills File1 as the event loop runs, with a timer that fires on every turn
// of the loop to find the longest stretch without one.
Fill fillFile1(FileList &file1, const std::string &path)
{
    QTimer probe;
    probe.setInterval(0);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::duration longest{};
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    probe.start();
    const bool ok = lumetta::bench::fillAndWait(file1, path);
    const Clock::time_point end = Clock::now();
    longest = std::max(longest, end - last);

    using Ns = std::chrono::duration<double, std::nano>;
    return {ok, Ns(end - start).count(), Ns(longest).count()};
}

bool sameNames(const FileList &file1, const std::vector<std::string> &names)
{
    if (file1.count() != static_cast<int>(names.size()))
        return false;
    for (int row = 0; row < file1.count(); ++row)
        if (file1.name(row) != names[static_cast<std::size_t>(row)])
            return false;
    return true;
}

// File1 of a shown Form1 filling for a large folder, until it says the list
// is complete, beside a bare readdir loop with the same match, sorted.
void list(benchmark::State &state)
{
    const int percent = static_cast<int>(state.range(0));
    const lumetta::bench::ScratchDir *dir = folder(percent);
    if (dir == nullptr) {
        state.SkipWithError("cannot make the folder of files");
        return;
    }
    const std::string path = dir->path().string();
    const std::vector<std::string> expected = bareListing(path.c_str());
    Form1 form;
    form.show();
    FileList &file1 = *form.file1();
    // Both must list the same names in the same order.
    if (expected.size() != static_cast<std::size_t>(filesInFolder() / 100 * percent) ||
        !fillFile1(file1, path).ok || !sameNames(file1, expected)) {
        state.SkipWithError("File1 and the bare listing do not list the same names");
        return;
    }

    std::vector<double> oursNs, baselineNs, stallsNs;
    for (auto _ : state) {
        const Fill fill = fillFile1(file1, path);
        if (!fill.ok) {
            state.SkipWithError("File1 could not list the folder");
            return;
        }
        oursNs.push_back(fill.ns);
        stallsNs.push_back(fill.longestStallNs);
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(bareListing(path.c_str()));
        baselineNs.push_back(
            std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    using lumetta::bench::median;
    lumetta::bench::reportRatio(state, "time_ns", median(oursNs), median(baselineNs),
                                percent == 100 ? 1.25 : 1.15);
    // The longest over every fill.
    lumetta::bench::reportLimit(state, "stall_ms",
                                *std::max_element(stallsNs.begin(), stallsNs.end()) / 1e6, 10);
}

} // namespace

BENCHMARK(list)
    ->ArgName("matching")
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
