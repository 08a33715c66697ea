#include "DirectoryList.h"
#include "FileList.h"
#include "Form1.h"
#include "ListCompletion.h"
#include "RunSettings.h"
#include "SideBySide.h"
#include "SpinUntil.h"
#include "TempDirectory.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The longest the event loop may go without a turn while a list fills.
constexpr double kStallLimitMs = 10;

int filesInFolder()
{
    return lumetta::bench::smokeRun() ? 10000 : 100000;
}

// A folder in which percent of the names match "*.nol;*.ngg", in either
// case; each made once, since making one takes far longer than listing it.
// Null when it cannot be made.
const TempDirectory *folder(int percent)
{
    static std::map<int, std::unique_ptr<TempDirectory>> made;
    auto &dir = made[percent];
    if (dir)
        return dir.get();
    dir = std::make_unique<TempDirectory>();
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
    const TempDirectory *dir = folder(percent);
    if (dir == nullptr) {
        state.SkipWithError("cannot make the folder of files");
        return;
    }
    const std::string path = dir->path().string();
    const std::vector<std::string> expected = bareListing(path.c_str());
    Form1 form;
    form.show();
    // The start folder first, so that its listing cannot follow the folder's.
    if (!lumetta::bench::spinUntil([&] { return !form.isBusy(); }, std::chrono::minutes(1))) {
        state.SkipWithError("Form1 did not settle on its start folder");
        return;
    }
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
                                *std::max_element(stallsNs.begin(), stallsNs.end()) / 1e6,
                                kStallLimitMs);
}

// Starts an action and runs the event loop until done() holds, with a timer
// that fires on every turn of the loop to find the longest stretch without
// one. A minute without an end is a failure.
Fill timeUntil(const std::function<void()> &action, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer probe;
    probe.setInterval(0);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    Clock::duration longest{};
    bool ended = false;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
        ended = done();
        if (ended || now - start > std::chrono::minutes(1))
            loop.quit();
    });
    probe.start();
    action();
    loop.exec();
    const Clock::time_point end = Clock::now();
    longest = std::max(longest, end - last);
    using Ns = std::chrono::duration<double, std::nano>;
    return {ended, Ns(end - start).count(), Ns(longest).count()};
}

// Two wide folders, made once: "folders" holds 100,000 subdirectories,
// "logos" 100,000 logo files.
const TempDirectory *wideFolders()
{
    static const TempDirectory dir;
    static const bool made = [] {
        const std::filesystem::path folders = dir.path() / "folders";
        const std::filesystem::path logos = dir.path() / "logos";
        if (::mkdir(folders.c_str(), 0755) != 0 || ::mkdir(logos.c_str(), 0755) != 0)
            return false;
        char name[64];
        for (int i = 0; i < filesInFolder(); ++i) {
            std::snprintf(name, sizeof name, "folder%06d", i);
            if (::mkdir((folders / name).c_str(), 0755) != 0)
                return false;
            std::snprintf(name, sizeof name, "logo%06d.nol", i);
            const int fd = ::open((logos / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                return false;
            ::close(fd);
        }
        return true;
    }();
    return made ? &dir : nullptr;
}

// Form1 moving between a folder and one of its wide subdirectories, opened in
// Dir1: entering fills Dir1 with 100,000 subdirectories or File1 with
// 100,000 names, leaving empties it again. Only the move named is timed; the
// other sets up the next.
void wideMove(benchmark::State &state, const std::string &subdirectory, bool entering)
{
    if (wideFolders() == nullptr) {
        state.SkipWithError("cannot make the folders of 100,000 entries");
        return;
    }
    const std::string top = wideFolders()->path().string();
    const std::string wide = top + "/" + subdirectory;
    Form1 form;
    form.show();
    timeUntil([] {}, [&] { return !form.isBusy(); });
    DirectoryList &dir1 = *form.dir1();
    const auto moveTo = [&](const std::string &path) {
        Fill fill = timeUntil([&] { dir1.setPath(path); }, [&] { return !form.isBusy(); });
        fill.ok = fill.ok && dir1.path() == path && form.file1()->path() == path;
        return fill;
    };
    // Rows of both lists but the ancestors, as many in the wide folder as it
    // holds entries, and the two wide folders above it.
    const auto entries = [&] {
        return dir1.model()->rowCount() - dir1.pathIndex().row() - 1 + form.file1()->count();
    };
    if (!moveTo(entering ? top : wide).ok) {
        state.SkipWithError("Dir1 could not open the folders");
        return;
    }
    std::vector<double> stallsNs;
    for (auto _ : state) {
        const Fill timed = moveTo(entering ? wide : top);
        if (!timed.ok || entries() != (entering ? filesInFolder() : 2) ||
            !moveTo(entering ? top : wide).ok) {
            state.SkipWithError("the lists did not show the folders");
            return;
        }
        stallsNs.push_back(timed.longestStallNs);
        state.SetIterationTime(timed.ns / 1e9);
    }
    lumetta::bench::reportLimit(state, "stall_ms",
                                *std::max_element(stallsNs.begin(), stallsNs.end()) / 1e6,
                                kStallLimitMs);
}

void dir1Enter(benchmark::State &state)
{
    wideMove(state, "folders", true);
}

void dir1Leave(benchmark::State &state)
{
    wideMove(state, "folders", false);
}

void file1Enter(benchmark::State &state)
{
    wideMove(state, "logos", true);
}

void file1Leave(benchmark::State &state)
{
    wideMove(state, "logos", false);
}

} // namespace

BENCHMARK(list)
    ->ArgName("matching")
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(dir1Enter)->Name("dir1_enter_wide")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(dir1Leave)->Name("dir1_leave_wide")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(file1Enter)->Name("file1_enter_wide")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(file1Leave)->Name("file1_leave_wide")->Unit(benchmark::kMillisecond)->UseManualTime();
