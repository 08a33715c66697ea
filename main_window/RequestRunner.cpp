#include "RequestRunner.h"

#include <system_error>
#include <thread>
#include <utility>

// Shared by the runner and the threads of its requests, each holding it as
// long as it needs it: a thread may outlive the runner.
struct RequestRunner::Mailbox
{
    std::mutex mutex;
    // Null once the runner has gone; the mutex keeps it from going while a
    // thread posts to it.
    RequestRunner *runner = nullptr;
    std::atomic<std::uint64_t> newest = 0;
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
    const std::lock_guard lock(mailbox->mutex);
    mailbox->runner = nullptr;
}

void RequestRunner::start(Work work)
{
    const Reply reply(mailbox, ++mailbox->newest);
    const auto run = [reply, work = std::move(work)] { work(reply); };
    try {
        // Detached: nothing waits for it, whatever it waits for.
        std::thread(run).detach();
    } catch (const std::system_error &) {
        // No thread to be had: the work runs here, late but not lost.
        run();
    }
}

void RequestRunner::cancel()
{
    ++mailbox->newest;
}
