#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct fuse_session;

// A FUSE file system held in memory and mounted by a test, whose operations
// on chosen names wait at a gate until the test opens it: a file system that
// hangs, as a network share or a failing disk does, when the test says so.
// A call that waits gives up with EINTR when its caller is interrupted (a
// process ending), and any gate opens by itself after a safety time, so that
// a test that would otherwise hang fails instead.
class GatedFileSystem
{
public:
    // The name of every thread that serves the file system.
    static constexpr const char *kThreadName = "lumetta-gated";

    enum class Operation
    {
        // stat() of the name.
        Attributes,
        // Reading a directory's entries.
        Listing,
        // Reading a file's bytes.
        Reading,
    };

    // Mounts an empty root at mountPoint, an empty directory; ok() tells
    // whether that worked, and problem() why not.
    explicit GatedFileSystem(const std::string &mountPoint);
    ~GatedFileSystem();
    GatedFileSystem(const GatedFileSystem &) = delete;
    GatedFileSystem &operator=(const GatedFileSystem &) = delete;

    bool ok() const { return session != nullptr; }
    const std::string &problem() const { return failure; }
    const std::string &mountPoint() const { return root; }

    // Paths relative to the root, such as "a/b"; the parent must exist.
    void addDirectory(const std::string &path);
    void addFile(const std::string &path, std::string bytes);

    // Calls of operation on path wait from now until open().
    void close(Operation operation, const std::string &path);
    void open(Operation operation, const std::string &path);
    // Calls of operation on path waiting at its gate now, and calls that
    // have passed it (answered or given up).
    int waiting(Operation operation, const std::string &path) const;
    int passed(Operation operation, const std::string &path) const;

private:
    struct Node
    {
        std::string path;
        bool directory = false;
        std::string bytes;
        std::vector<unsigned long> children;
    };
    struct Gate
    {
        bool closed = false;
        int waiting = 0;
        int passed = 0;
    };
    using Key = std::pair<Operation, std::string>;
    struct Operations;

    void add(const std::string &path, bool directory, std::string bytes);
    // Waits at the gate of operation on the node; false when the caller was
    // interrupted meanwhile.
    bool pass(void *request, Operation operation, unsigned long node);
    void wake();

    std::string root;
    std::string failure;
    fuse_session *session = nullptr;
    std::thread loop;
    mutable std::mutex mutex;
    std::condition_variable changed;
    // Node n has inode number n + 1; the root is the first.
    std::vector<Node> nodes;
    std::map<Key, Gate> gates;
    bool stopping = false;
};
