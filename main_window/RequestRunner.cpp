#include "RequestRunner.h"

#include "MountOf.h"
#include "MountSlots.h"

#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Enough for the lists and a load to go on while a few older requests still
// hang, few enough that clicks on a hung mount cost next to nothing.
constexpr std::size_t kThreadsPerMount = 4;

} // namespace

// Shared by the runner and the threads of its requests, each holding it as
// long as it needs it: a thread may outlive the runner.
struct RequestRunner::Mailbox
{
    std::mutex mutex;
    // Null once the runner has gone; the mutex keeps it from going while a
    // thread posts to it.
    RequestRunner *runner = nullptr;
    std::atomic<std::uint64_t> newest = 0;
    // The request waiting for a thread, if any; under the lock of Threads.
    std::function<void()> waiting;
};

// The slots of every mount, for all runners: the bound is on the threads a
// mount holds, whoever started them.
struct RequestRunner::Threads
{
    std::mutex mutex;
    lumetta::MountSlots<Mailbox *> mounts{kThreadsPerMount};
};

RequestRunner::Reply::Reply(std::shared_ptr<Mailbox> mailbox, std::uint64_t request)
    : mailbox(std::move(mailbox)), request(request)
{
}

void RequestRunner::Reply::post(std::function<void()> apply) const
{
    const std::lock_guard lock(mailbox->mutex);
    RequestRunner *runner = mailbox->runner;
    if (!runner)
        return;
    // Queued to the runner, so Qt drops it should the runner go before it runs.
    QMetaObject::invokeMethod(
        runner,
        [runner, request = request, apply = std::move(apply)] {
            if (runner->mailbox->newest == request)
                apply();
        },
        Qt::QueuedConnection);
}

bool RequestRunner::Reply::wanted() const
{
    return mailbox->newest == request;
}

RequestRunner::RequestRunner(QObject *parent) : QObject(parent), mailbox(new Mailbox)
{
    mailbox->runner = this;
}

RequestRunner::~RequestRunner()
{
    stopWaiting();
    const std::lock_guard lock(mailbox->mutex);
    mailbox->runner = nullptr;
}

RequestRunner::Threads &RequestRunner::threads()
{
    // Never destroyed: a thread still waiting when the program ends uses it
    // when it wakes.
    static Threads *const all = new Threads;
    return *all;
}

void RequestRunner::start(const std::string &path, lumetta::Subject subject, Work work,
                          Refusal refused)
{
    const Reply reply(mailbox, ++mailbox->newest);
    std::function<void()> job = [reply, work = std::move(work)] { work(reply); };
    const std::string mount = path.empty() ? path : lumetta::mountOf(path);
    Threads &all = threads();
    std::function<void()> older;
    {
        const std::lock_guard lock(all.mutex);
        // A request waiting before this one is no longer wanted, wherever it waits.
        older = std::exchange(mailbox->waiting, nullptr);
        if (!all.mounts.take(mount, mailbox.get())) {
            mailbox->waiting = std::move(job);
            return;
        }
        try {
            // Detached: nothing waits for it, whatever it waits for.
            std::thread(serve, mount, std::move(job)).detach();
            return;
        } catch (const std::system_error &) {
            // Nobody waits on a mount that had a slot free: nobody is handed it.
            all.mounts.release(mount);
        }
    }
    // Never read here instead: that would hold the window up.
    reply.post([refused = std::move(refused),
                failure = lumetta::Failure{lumetta::FailureKind::NoThread, subject, 0, path}] {
        refused(failure);
    });
}

void RequestRunner::serve(const std::string &mount, std::function<void()> job)
{
    Threads &all = threads();
    while (job) {
        job();
        // Let go of the request's reply before the lock is taken.
        job = nullptr;
        const std::lock_guard lock(all.mutex);
        if (const std::optional<Mailbox *> next = all.mounts.release(mount))
            job = std::exchange((*next)->waiting, nullptr);
    }
}

void RequestRunner::stopWaiting()
{
    std::function<void()> dropped;
    Threads &all = threads();
    const std::lock_guard lock(all.mutex);
    all.mounts.withdraw(mailbox.get());
    dropped = std::exchange(mailbox->waiting, nullptr);
}

void RequestRunner::cancel()
{
    ++mailbox->newest;
    stopWaiting();
}
