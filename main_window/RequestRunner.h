#pragma once

#include "Failure.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Runs work that may wait on a file system on a thread of its own and hands
// what it finds to this object's thread through the event loop. Only the
// newest request is heard: what a request started before it hands over is
// dropped. No thread is ever joined, so a request that hangs holds nothing
// up, not other requests and not the end of the program. The threads waiting
// on one mount are bounded, for all runners together: a mount that hangs
// holds at most that many, while requests for other mounts start at once.
class RequestRunner : public QObject
{
    Q_OBJECT

    struct Mailbox;
    struct Threads;

public:
    // What the work of one request is given, on its own thread.
    class Reply
    {
    public:
        // Runs apply on the runner's thread, in the order posted, while this
        // request is still the newest and the runner still exists.
        void post(std::function<void()> apply) const;
        // False once a newer request has started: the work may stop early.
        bool wanted() const;

    private:
        friend class RequestRunner;
        Reply(std::shared_ptr<Mailbox> mailbox, std::uint64_t request);

        std::shared_ptr<Mailbox> mailbox;
        std::uint64_t request;
    };
    using Work = std::function<void(const Reply &)>;
    // Told on the runner's thread, as a post is, when the system gave no
    // thread for the request: its work never ran.
    using Refusal = std::function<void(const lumetta::Failure &)>;

    explicit RequestRunner(QObject *parent = nullptr);
    ~RequestRunner() override;

    // Starts work for a new request on path, a file or a folder as subject
    // says (for the failure a refusal tells), and the one under way is no
    // longer heard. While the threads on path's mount are all taken, the
    // request waits for one, in place of any older request of this runner
    // still waiting. An empty path stands for work on several mounts in turn;
    // such requests share one bound.
    void start(const std::string &path, lumetta::Subject subject, Work work, Refusal refused);
    // Stops hearing the request under way.
    void cancel();

private:
    // What a thread does: work for mount, then the requests that wait for it.
    static void serve(const std::string &mount, std::function<void()> job);
    static Threads &threads();
    // This runner's request that waits for a thread no longer does.
    void stopWaiting();

    std::shared_ptr<Mailbox> mailbox;
};
