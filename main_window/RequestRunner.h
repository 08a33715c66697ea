#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// Runs work that may wait on a file system on a thread of its own, one thread
// per request, and hands what it finds to this object's thread through the
// event loop. Only the newest request is heard: what a request started before
// it hands over is dropped. No thread is ever joined, so a request that hangs
// holds nothing up, not other requests and not the end of the program, and a
// hung mount leaves reads elsewhere free.
class RequestRunner : public QObject
{
    Q_OBJECT

    struct Mailbox;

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

    explicit RequestRunner(QObject *parent = nullptr);
    ~RequestRunner() override;

    // Starts work for a new request; the one under way is no longer heard.
    void start(Work work);
    // Stops hearing the request under way.
    void cancel();

private:
    std::shared_ptr<Mailbox> mailbox;
};
