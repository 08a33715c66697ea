#define FUSE_USE_VERSION 312

#include "GatedFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fuse_lowlevel.h>
#include <pthread.h>
#include <sys/stat.h>

namespace {

// Long enough for any test to open a gate itself, short enough that a test
// that never does fails in reasonable time.
constexpr auto kSafetyOpening = std::chrono::seconds(30);

} // namespace

struct GatedFileSystem::Operations
{
    static GatedFileSystem &of(fuse_req_t request)
    {
        return *static_cast<GatedFileSystem *>(fuse_req_userdata(request));
    }

    static struct stat attributes(const GatedFileSystem &fs, fuse_ino_t inode)
    {
        const Node &node = fs.nodes[inode - 1];
        struct stat info = {};
        info.st_ino = inode;
        info.st_mode = node.directory ? (S_IFDIR | 0755) : (S_IFREG | 0644);
        info.st_nlink = node.directory ? 2 : 1;
        info.st_size = static_cast<off_t>(node.bytes.size());
        return info;
    }

    static void lookup(fuse_req_t request, fuse_ino_t parent, const char *name)
    {
        GatedFileSystem &fs = of(request);
        std::unique_lock lock(fs.mutex);
        for (unsigned long child : fs.nodes[parent - 1].children) {
            const std::string &path = fs.nodes[child].path;
            if (path.substr(path.rfind('/') + 1) != name)
                continue;
            fuse_entry_param entry = {};
            entry.ino = child + 1;
            // Nothing is cached: every call reaches the gates.
            entry.attr = attributes(fs, entry.ino);
            lock.unlock();
            fuse_reply_entry(request, &entry);
            return;
        }
        lock.unlock();
        fuse_reply_err(request, ENOENT);
    }

    static void getattr(fuse_req_t request, fuse_ino_t inode, fuse_file_info *)
    {
        GatedFileSystem &fs = of(request);
        if (!fs.pass(request, Operation::Attributes, inode - 1)) {
            fuse_reply_err(request, EINTR);
            return;
        }
        std::unique_lock lock(fs.mutex);
        const struct stat info = attributes(fs, inode);
        lock.unlock();
        fuse_reply_attr(request, &info, 0);
    }

    static void opendir(fuse_req_t request, fuse_ino_t inode, fuse_file_info *file)
    {
        GatedFileSystem &fs = of(request);
        std::unique_lock lock(fs.mutex);
        const bool directory = fs.nodes[inode - 1].directory;
        lock.unlock();
        if (directory)
            fuse_reply_open(request, file);
        else
            fuse_reply_err(request, ENOTDIR);
    }

    static void readdir(fuse_req_t request, fuse_ino_t inode, size_t size, off_t offset,
                        fuse_file_info *)
    {
        GatedFileSystem &fs = of(request);
        if (offset == 0 && !fs.pass(request, Operation::Listing, inode - 1)) {
            fuse_reply_err(request, EINTR);
            return;
        }
        std::unique_lock lock(fs.mutex);
        std::vector<std::pair<std::string, fuse_ino_t>> entries = {{".", inode}, {"..", 1}};
        for (unsigned long child : fs.nodes[inode - 1].children) {
            const std::string &path = fs.nodes[child].path;
            entries.emplace_back(path.substr(path.rfind('/') + 1), child + 1);
        }
        std::vector<char> buffer(size);
        std::size_t used = 0;
        for (auto i = static_cast<std::size_t>(offset); i < entries.size(); ++i) {
            struct stat info = attributes(fs, entries[i].second);
            const std::size_t length =
                fuse_add_direntry(request, buffer.data() + used, size - used,
                                  entries[i].first.c_str(), &info, static_cast<off_t>(i + 1));
            if (length > size - used)
                break;
            used += length;
        }
        lock.unlock();
        fuse_reply_buf(request, buffer.data(), used);
    }

    static void open(fuse_req_t request, fuse_ino_t inode, fuse_file_info *file)
    {
        GatedFileSystem &fs = of(request);
        std::unique_lock lock(fs.mutex);
        const bool directory = fs.nodes[inode - 1].directory;
        lock.unlock();
        if (directory) {
            fuse_reply_err(request, EISDIR);
            return;
        }
        // Every read comes here, none from the page cache.
        file->direct_io = 1;
        fuse_reply_open(request, file);
    }

    static void read(fuse_req_t request, fuse_ino_t inode, size_t size, off_t offset,
                     fuse_file_info *)
    {
        GatedFileSystem &fs = of(request);
        if (!fs.pass(request, Operation::Reading, inode - 1)) {
            fuse_reply_err(request, EINTR);
            return;
        }
        std::unique_lock lock(fs.mutex);
        const std::string &bytes = fs.nodes[inode - 1].bytes;
        const std::string part = static_cast<std::size_t>(offset) < bytes.size()
                                     ? bytes.substr(static_cast<std::size_t>(offset), size)
                                     : std::string();
        lock.unlock();
        fuse_reply_buf(request, part.data(), part.size());
    }

    static void interrupted(fuse_req_t request, void *) { of(request).wake(); }
};

GatedFileSystem::GatedFileSystem(const std::string &mountPoint) : root(mountPoint)
{
    nodes.push_back({"", true, {}, {}});
    static const fuse_lowlevel_ops operations = [] {
        fuse_lowlevel_ops ops = {};
        ops.lookup = Operations::lookup;
        ops.getattr = Operations::getattr;
        ops.opendir = Operations::opendir;
        ops.readdir = Operations::readdir;
        ops.open = Operations::open;
        ops.read = Operations::read;
        return ops;
    }();
    const char *arguments[] = {"lumetta-gated", "-o", "fsname=lumetta-gated,subtype=gated"};
    fuse_args args = FUSE_ARGS_INIT(3, const_cast<char **>(arguments));
    session = fuse_session_new(&args, &operations, sizeof operations, this);
    fuse_opt_free_args(&args);
    if (!session) {
        failure = "the FUSE session could not be made";
        return;
    }
    if (fuse_session_mount(session, root.c_str()) != 0) {
        failure = "FUSE cannot mount here (" + root + "): " + std::strerror(errno);
        fuse_session_destroy(session);
        session = nullptr;
        return;
    }
    loop = std::thread([this] {
        // Every thread of the loop starts from this one and takes its name:
        // the test tells them from the window's by it.
        ::pthread_setname_np(::pthread_self(), kThreadName);
        fuse_loop_config *config = fuse_loop_cfg_create();
        // Room for every call a test holds at once, and for the interrupts.
        fuse_loop_cfg_set_max_threads(config, 64);
        fuse_session_loop_mt(session, config);
        fuse_loop_cfg_destroy(config);
    });
}

GatedFileSystem::~GatedFileSystem()
{
    if (!session)
        return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    fuse_session_exit(session);
    // Ends the connection, and with it the loop's reads of it.
    fuse_session_unmount(session);
    loop.join();
    fuse_session_destroy(session);
}

void GatedFileSystem::add(const std::string &path, bool directory, std::string bytes)
{
    const std::lock_guard lock(mutex);
    const std::size_t slash = path.rfind('/');
    const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
    const auto found =
        std::find_if(nodes.begin(), nodes.end(), [&](const Node &n) { return n.path == parent; });
    if (found == nodes.end())
        return;
    const auto index = static_cast<std::size_t>(found - nodes.begin());
    nodes[index].children.push_back(nodes.size());
    nodes.push_back({path, directory, std::move(bytes), {}});
}

void GatedFileSystem::addDirectory(const std::string &path)
{
    add(path, true, {});
}

void GatedFileSystem::addFile(const std::string &path, std::string bytes)
{
    add(path, false, std::move(bytes));
}

void GatedFileSystem::close(Operation operation, const std::string &path)
{
    const std::lock_guard lock(mutex);
    gates[{operation, path}].closed = true;
}

void GatedFileSystem::open(Operation operation, const std::string &path)
{
    {
        const std::lock_guard lock(mutex);
        gates[{operation, path}].closed = false;
    }
    changed.notify_all();
}

int GatedFileSystem::waiting(Operation operation, const std::string &path) const
{
    const std::lock_guard lock(mutex);
    const auto gate = gates.find({operation, path});
    return gate == gates.end() ? 0 : gate->second.waiting;
}

int GatedFileSystem::passed(Operation operation, const std::string &path) const
{
    const std::lock_guard lock(mutex);
    const auto gate = gates.find({operation, path});
    return gate == gates.end() ? 0 : gate->second.passed;
}

void GatedFileSystem::wake()
{
    {
        const std::lock_guard lock(mutex);
    }
    changed.notify_all();
}

bool GatedFileSystem::pass(void *request, Operation operation, unsigned long node)
{
    const auto req = static_cast<fuse_req_t>(request);
    // Registered before the lock is taken: libfuse may call it at once, and
    // it takes the lock itself.
    fuse_req_interrupt_func(req, Operations::interrupted, nullptr);
    std::unique_lock lock(mutex);
    Gate &gate = gates[{operation, nodes[node].path}];
    ++gate.waiting;
    const bool opened = changed.wait_for(lock, kSafetyOpening, [&] {
        return !gate.closed || stopping || fuse_req_interrupted(req);
    });
    if (!opened)
        gate.closed = false;
    --gate.waiting;
    ++gate.passed;
    const bool interrupted = fuse_req_interrupted(req) != 0;
    lock.unlock();
    fuse_req_interrupt_func(req, nullptr, nullptr);
    return !interrupted;
}
