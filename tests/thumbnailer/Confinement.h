#pragma once

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

// What a thumbnailer run is started without, as some systems are; set up in
// the child after fork() and before exec, where apply() returning false
// means it cannot be made here (the child then exits with kNotStarted).
struct Confinement
{
    static constexpr int kNotStarted = 125;

    // The file systems that lack O_TMPFILE answer EOPNOTSUPP: a filter of
    // system calls gives that answer to every open with it.
    bool noTmpfile = false;
    // No /proc, in a mount namespace of its own: no unnamed file can be
    // linked then.
    bool noProc = false;
    // The largest file it may write (RLIMIT_FSIZE), SIGXFSZ ignored so that
    // the write says EFBIG; 0 for no limit.
    std::uintmax_t largestFile = 0;

    bool apply() const
    {
        if (noProc && (::unshare(CLONE_NEWNS) != 0 ||
                       ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                       ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0))
            return false;
        if (largestFile != 0) {
            const rlimit limit{largestFile, largestFile};
            if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return false;
        }
        return !noTmpfile || refuseTmpfile();
    }

private:
    static bool refuseTmpfile()
    {
#if defined(__x86_64__)
        constexpr std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
        constexpr std::uint32_t arch = AUDIT_ARCH_AARCH64;
#else
        constexpr std::uint32_t arch = 0;
#endif
        if (arch == 0)
            return false;
        // openat(dirfd, path, flags, mode): O_TMPFILE's own bit (without the
        // O_DIRECTORY it comes with) in the flags' low word.
        constexpr std::uint32_t tmpfile = O_TMPFILE & ~O_DIRECTORY;
        sock_filter program[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
            BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, tmpfile, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]),
                                program};
        return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
    }
};
