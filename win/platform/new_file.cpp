// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/new_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace zeltrav4::files {
namespace {

// The signals whose default action ends the process, but SIGXFSZ, which is
// ignored instead, and SIGKILL and SIGSTOP, which cannot be caught.
std::vector<int> endingSignals() {
    std::vector<int> out = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV,
                            SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,  SIGSYS};
#ifdef SIGSTKFLT
    out.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    out.push_back(SIGPWR);
#endif
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) out.push_back(s);
#endif
    return out;
}

// The named new files, for the signal handler: a slot's name is written
// only while the signals are blocked and its flag is 0. Enough for a
// picture saved while a recording runs; a file past them goes without.
struct Pending {
    char name[PATH_MAX];
    std::atomic<int> used{0};
};
Pending pending[4];
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

extern "C" void removeNamedAndEnd(int signal, siginfo_t* info, void*) {
    for (Pending& p : pending) {
        if (p.used.load() != 0) unlink(p.name);
    }
    const bool fault = info != nullptr && info->si_code > 0 &&
                       (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL || signal == SIGTRAP);
    if (!fault) _exit(128 + signal);
    // The faulting instruction runs again and ends the process the default way (a core dump).
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
}

class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : endingSignals()) sigaddset(&set, s);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

// Whether a descriptor can be linked by its /proc name, as an O_TMPFILE file is.
bool procLinks() {
    static const bool usable = access("/proc/self/fd", X_OK) == 0;
    return usable;
}

std::string procName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// A name beside `base` in `folder` no one uses yet, for an exclusive create.
std::string randomName(const std::string& folder, const std::string& base) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    // Room for the suffix within a name's 255 bytes.
    std::string name = folder + "." + base.substr(0, 200) + ".";
    for (int i = 0; i < 6; ++i) name += letters[pick(entropy)];
    return name;
}

// The slot that now holds `name`, or -1 when none is free.
int setPending(const std::string& name) {
    for (Pending& p : pending) {
        if (p.used.load() != 0) continue;
        std::memcpy(p.name, name.c_str(), name.size() + 1);
        p.used.store(1);
        return int(&p - pending);
    }
    return -1;
}

void clearPending(int slot) {
    if (slot >= 0) pending[slot].used.store(0);
}

}  // namespace

NewFile::~NewFile() { forget(); }

void NewFile::forget() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!named_.empty()) {
        SignalsBlocked blocked;
        unlink(named_.c_str());
        clearPending(slot_);
        slot_ = -1;
        named_.clear();
    }
}

bool NewFile::fail(WriteFailure::Kind kind, int error) {
    forget();
    failure_ = {kind, error};
    return false;
}

bool NewFile::open(const std::string& target) {
    forget();
    target_ = target;
    struct stat existing {};
    existed_ = lstat(target.c_str(), &existing) == 0;
    if (!existed_ && errno != ENOENT) return fail(WriteFailure::Kind::system, errno);
    if (existed_ && S_ISLNK(existing.st_mode)) {
        // As the kernel's protected symlinks: only the user's own link is followed.
        if (existing.st_uid != geteuid()) return fail(WriteFailure::Kind::linkOfOtherUser);
        if (stat(target.c_str(), &existing) != 0) {
            return errno == ENOENT ? fail(WriteFailure::Kind::linkToMissing) : fail(WriteFailure::Kind::system, errno);
        }
        if (S_ISDIR(existing.st_mode)) return fail(WriteFailure::Kind::linkToFolder);
        if (!S_ISREG(existing.st_mode)) return fail(WriteFailure::Kind::linkToNonRegular);
        char* resolved = realpath(target.c_str(), nullptr);
        if (resolved == nullptr) return fail(WriteFailure::Kind::system, errno);
        target_ = resolved;
        std::free(resolved);
    } else if (existed_ && !S_ISREG(existing.st_mode)) {
        return fail(WriteFailure::Kind::notRegular);
    }
    // A file the user may not write is not replaced, though the folder would allow it.
    if (existed_ && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return fail(WriteFailure::Kind::system, errno);

    const std::size_t slash = target_.rfind('/');
    folder_ = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
#ifdef O_TMPFILE
    if (procLinks()) {
        fd_ = ::open(folder_.empty() ? "." : folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        // Kernels and file systems without unnamed files say so in one of these.
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(WriteFailure::Kind::system, errno);
    }
#endif
    if (fd_ < 0 && !openNamed()) return false;
    if (existed_) {
        // The owner's protection: its mode, and its owner and group where this user may give them.
        if (fchmod(fd_, existing.st_mode & 07777) != 0) return fail(WriteFailure::Kind::system, errno);
        if ((existing.st_uid != geteuid() || existing.st_gid != getegid()) &&
            fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = fchown(fd_, uid_t(-1), existing.st_gid);
        }
    }
    return true;
}

bool NewFile::openNamed() {
    const std::string base = target_.substr(folder_.size());
    SignalsBlocked blocked;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = randomName(folder_, base);
        if (name.size() >= PATH_MAX) return fail(WriteFailure::Kind::system, ENAMETOOLONG);
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno == EEXIST) continue;
        if (fd_ < 0) return fail(WriteFailure::Kind::system, errno);
        named_ = std::move(name);
        slot_ = setPending(named_);
        return true;
    }
    return fail(WriteFailure::Kind::system, EEXIST);
}

// Links the unnamed file under `name`; false with errno.
bool NewFile::linkUnder(const std::string& name) {
    return linkat(AT_FDCWD, procName(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool NewFile::commit() {
    if (fd_ < 0) return fail(WriteFailure::Kind::system, EBADF);
    SignalsBlocked blocked;
    if (named_.empty()) {
        // A new name takes the file at once; a replaced one needs a name beside it first.
        if (!existed_) {
            if (linkUnder(target_)) {
                forget();
                return true;
            }
            if (errno != EEXIST) return fail(WriteFailure::Kind::system, errno);
        }
        const std::string base = target_.substr(folder_.size());
        for (int attempt = 0; attempt < 100 && named_.empty(); ++attempt) {
            std::string name = randomName(folder_, base);
            if (name.size() >= PATH_MAX) return fail(WriteFailure::Kind::system, ENAMETOOLONG);
            if (linkUnder(name)) {
                named_ = std::move(name);
                slot_ = setPending(named_);
            } else if (errno != EEXIST) {
                return fail(WriteFailure::Kind::system, errno);
            }
        }
        if (named_.empty()) return fail(WriteFailure::Kind::system, EEXIST);
    }
    if (std::rename(named_.c_str(), target_.c_str()) != 0) return fail(WriteFailure::Kind::system, errno);
    named_.clear();
    clearPending(slot_);
    slot_ = -1;
    forget();
    return true;
}

void installWriteSignalCleanup() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
    const std::vector<int> signals = endingSignals();
    struct sigaction action {};
    action.sa_sigaction = removeNamedAndEnd;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (const int s : signals) sigaddset(&action.sa_mask, s);
    for (const int s : signals) {
        struct sigaction previous {};
        sigaction(s, nullptr, &previous);
        // nohup's ignored hangup, a sanitizer's fault handler and the like stay in force.
        if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_DFL) sigaction(s, &action, nullptr);
    }
}

}  // namespace zeltrav4::files
