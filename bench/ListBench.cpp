#include "FileList.h"
#include "Form1.h"
#include "ScratchDir.h"
#include "SideBySide.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFiles = 100000;
constexpr int kMatching = 1000;

// 100,000 files, of which 1,000 match "*.nol;*.ngg" in either case; made
// once, since making them takes far longer than listing them. Null when they
// cannot be made.
const lumetta::bench::ScratchDir *folder()
{
    static const lumetta::bench::ScratchDir dir;
    static const bool made = [] {
        char name[64];
        for (int i = 0; i < kFiles; ++i) {
            const char *suffix = i % 100 != 0   ? (i % 3 == 0 ? "nol.bak" : "txt")
                                 : i % 200 == 0 ? "nol"
                                                : "NGG";
            std::snprintf(name, sizeof name, "file%06d.%s", i, suffix);
            const int fd =
                ::open((dir.path() / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0)
                return false;
            ::close(fd);
        }
        return true;
    }();
    return made ? &dir : nullptr;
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

} // namespace

namespace {

struct Fill
{
    bool ok = false;
    double ns = 0;
    // The longest time the event loop went without a turn.
    double longestStallNs = 0;
};

// Fills File1 from the event loop, with a timer that fires on every turn of
// the loop to find the longest stretch without one.
Fill fillFile1(FileList &file1, const std::string &path)
{
    QEventLoop loop;
    bool done = false;
    bool ok = false;
    const auto finish = [&](bool filled) {
        done = true;
        ok = filled;
        loop.quit();
    };
    const QMetaObject::Connection filled =
        QObject::connect(&file1, &FileList::filled, &loop, [&] { finish(true); });
    const QMetaObject::Connection failed =
        QObject::connect(&file1, &FileList::failed, &loop, [&] { finish(false); });
    const QMetaObject::Connection refused =
        QObject::connect(&file1, &FileList::openFailed, &loop, [&] { finish(false); });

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

    file1.setPath(path);
    if (!done)
        loop.exec();
    const Clock::time_point end = Clock::now();
    longest = std::max(longest, end - last);
    QObject::disconnect(filled);
    QObject::disconnect(failed);
    QObject::disconnect(refused);

    using Ns = std::chrono::duration<double, std::nano>;
    return {done && ok, Ns(end - start).count(), Ns(longest).count()};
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

void list(benchmark::State &state)
{
    if (folder() == nullptr) {
        state.SkipWithError("cannot make the folder of 100,000 files");
        return;
    }
    const std::string path = folder()->path().string();
    const std::vector<std::string> expected = bareListing(path.c_str());
    Form1 form;
    form.show();
    FileList &file1 = *form.file1();
    // Both must list the same 1,000 names in the same order.
    if (expected.size() != kMatching || !fillFile1(file1, path).ok || !sameNames(file1, expected)) {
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
    lumetta::bench::reportRatio(state, "time_ns", median(oursNs), median(baselineNs), 1.5);
    // The longest over every fill.
    lumetta::bench::reportLimit(state, "stall_ms",
                                *std::max_element(stallsNs.begin(), stallsNs.end()) / 1e6, 50);
}

} // namespace

BENCHMARK(list)->Unit(benchmark::kMillisecond)->UseRealTime();
