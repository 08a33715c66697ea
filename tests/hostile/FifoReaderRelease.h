#pragma once

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unistd.h>

// Watches a FIFO that has no writer while an action runs. Opened for reading
// without O_NONBLOCK, such a FIFO waits for a writer for ever; after patience
// this opens the writing end for a moment, which lets that reader go on (to
// the end of the file), and tells that one was waiting.
class FifoReaderRelease
{
public:
    FifoReaderRelease(std::filesystem::path fifo, std::chrono::milliseconds patience)
        : watcher([this, fifo = std::move(fifo), patience] {
              std::unique_lock lock(mutex);
              if (ended.wait_for(lock, patience, [this] { return finished; }))
                  return;
              // Without blocking, the writing end opens only while a reader
              // holds the FIFO open.
              const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                  released = true;
                  ::close(fd);
              }
          })
    {
    }
    ~FifoReaderRelease() { stop(); }
    FifoReaderRelease(const FifoReaderRelease &) = delete;
    FifoReaderRelease &operator=(const FifoReaderRelease &) = delete;

    // Ends the watch; true when a reader was waiting and had to be let go.
    bool readerWaited()
    {
        stop();
        return released;
    }

private:
    void stop()
    {
        {
            std::lock_guard lock(mutex);
            finished = true;
        }
        ended.notify_all();
        if (watcher.joinable())
            watcher.join();
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    bool released = false;
    // Last: it starts once everything it uses is there.
    std::thread watcher;
};
