// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "export/new_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#if defined(SYS_openat2) && __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#define ZELTRAV_OPENAT2 1
#endif

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace zeltravdos::files {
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

// The named new files, for the signal handler: a slot's folder and name
// are written only while the signals are blocked and its flag is 0. Enough
// for a picture saved while a recording runs; a file past them goes without.
struct Pending {
    int folder = -1;
    char name[NAME_MAX + 1];
    std::atomic<int> used{0};
};
Pending pending[4];
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

extern "C" void removeNamedAndEnd(int signal, siginfo_t* info, void*) {
    for (Pending& p : pending) {
        if (p.used.load() != 0) unlinkat(p.folder, p.name, 0);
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

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        reset(other.release());
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// As Linux resolves a path: at most 40 links in all.
constexpr int mostLinks = 40;

// The names of `path` pushed onto `names`, whose back is walked first; a
// trailing slash stands for ".", so that only a folder satisfies it.
void pushNames(std::string_view path, std::vector<std::string>& names) {
    std::vector<std::string> ahead;
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t slash = std::min(path.find('/', i), path.size());
        if (slash > i) ahead.emplace_back(path.substr(i, slash - i));
        i = slash + 1;
    }
    if (path.size() > 1 && path.back() == '/') ahead.emplace_back(".");
    names.insert(names.end(), ahead.rbegin(), ahead.rend());
}

// The folder `path` (names, no leading slash) below `base` opened in one
// call where the kernel has openat2 and the path holds no symbolic link;
// else -1, and the walk goes name by name.
int openWithoutLinks([[maybe_unused]] int base, [[maybe_unused]] const std::string& path) {
#ifdef ZELTRAV_OPENAT2
    static std::atomic<bool> absent{false};
    if (absent.load()) return -1;
    open_how how{};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = syscall(SYS_openat2, base, path.c_str(), &how, sizeof how);
    // Older kernels, and sandboxes that filter the call.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM)) absent.store(true);
    return int(fd);
#else
    return -1;
#endif
}

// The kernel's rule for links with protected_symlinks on: in a sticky folder
// that all may write, a link is followed only by its owner or when the
// folder's owner owns it too. The user's fsuid is its euid here.
bool mayFollow(int folder, const struct stat& link) {
    struct stat here {};
    if (fstat(folder, &here) != 0) return false;
    if ((here.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
    return link.st_uid == geteuid() || link.st_uid == here.st_uid;
}

// What the link opened at `link` holds; false with errno.
bool readLink(int link, std::string& aim) {
    char text[PATH_MAX];
    const ssize_t n = readlinkat(link, "", text, sizeof text);
    if (n < 0) return false;
    if (std::size_t(n) == sizeof text) {
        errno = ENAMETOOLONG;
        return false;
    }
    aim.assign(text, std::size_t(n));
    return true;
}

// Whether a descriptor can be linked by its /proc name, as an O_TMPFILE file is.
bool procLinks() {
    static const bool usable = access("/proc/self/fd", X_OK) == 0;
    return usable;
}

std::string procName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// A name beside `base` no one uses yet, for an exclusive create.
std::string randomName(const std::string& base) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    // Room for the suffix within a name's 255 bytes.
    std::string name(1, '.');
    name.append(base, 0, 200);
    name += '.';
    for (int i = 0; i < 6; ++i) name += letters[pick(entropy)];
    return name;
}

// The slot that now holds `name` in `folder`, or -1 when none is free.
int setPending(int folder, const std::string& name) {
    for (Pending& p : pending) {
        if (p.used.load() != 0) continue;
        p.folder = folder;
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
        unlinkat(folder_, named_.c_str(), 0);
        clearPending(slot_);
        slot_ = -1;
        named_.clear();
    }
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
}

bool NewFile::fail(WriteFailure::Kind kind, int error) {
    forget();
    failure_ = {kind, error};
    return false;
}

// Finds the target's folder and name, judging every link on the way; the
// target as it is in `existing`.
bool NewFile::walk(const std::string& target, struct stat& existing) {
    if (target.empty()) return fail(WriteFailure::Kind::system, ENOENT);
    std::vector<std::string> names;  // still to walk, the next one last
    pushNames(target, names);
    if (names.empty()) names.emplace_back(".");  // "/"
    const auto root = [] { return Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); };
    Descriptor folder = target.front() == '/' ? root() : Descriptor(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return fail(WriteFailure::Kind::system, errno);
    if (names.size() > 1) {
        std::string way;
        for (std::size_t i = names.size() - 1; i > 0; --i) way += (way.empty() ? "" : "/") + names[i];
        if (const int fd = openWithoutLinks(folder.get(), way); fd >= 0) {
            folder.reset(fd);
            names.erase(names.begin() + 1, names.end());
        }
    }
    bool followed = false;  // the target's own name was a link
    int links = 0;
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        const bool last = names.empty();
        Descriptor next(openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat found {};
        if (next.get() < 0 || fstat(next.get(), &found) != 0) {
            const int error = errno;
            if (error == ENOENT && followed) return fail(WriteFailure::Kind::linkToMissing);
            if (error != ENOENT || !last) return fail(WriteFailure::Kind::system, error);
            existed_ = false;
        } else if (S_ISLNK(found.st_mode)) {
            if (last && found.st_uid != geteuid()) return fail(WriteFailure::Kind::linkOfOtherUser);
            if (!last && !mayFollow(folder.get(), found)) return fail(WriteFailure::Kind::linkOnTheWay);
            followed = followed || last;
            std::string aim;
            if (++links > mostLinks) return fail(WriteFailure::Kind::system, ELOOP);
            if (!readLink(next.get(), aim)) return fail(WriteFailure::Kind::system, errno);
            if (!aim.empty() && aim.front() == '/') {
                folder = root();
                if (folder.get() < 0) return fail(WriteFailure::Kind::system, errno);
            }
            const std::size_t before = names.size();
            pushNames(aim, names);
            if (names.size() == before) names.emplace_back(".");  // a link to "/"
            continue;
        } else if (!last) {
            if (!S_ISDIR(found.st_mode)) return fail(WriteFailure::Kind::system, ENOTDIR);
            folder = std::move(next);
            continue;
        } else if (S_ISDIR(found.st_mode)) {
            return fail(followed ? WriteFailure::Kind::linkToFolder : WriteFailure::Kind::notRegular);
        } else if (!S_ISREG(found.st_mode)) {
            return fail(followed ? WriteFailure::Kind::linkToNonRegular : WriteFailure::Kind::notRegular);
        } else {
            existed_ = true;
            existing = found;
        }
        folder_ = folder.release();
        name_ = name;
    }
    return true;
}

bool NewFile::open(const std::string& target) {
    forget();
    struct stat existing {};
    if (!walk(target, existing)) return false;
    // A file the user may not write is not replaced, though the folder would allow it.
    if (existed_ && faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) != 0) return fail(WriteFailure::Kind::system, errno);
#ifdef O_TMPFILE
    if (procLinks()) {
        fd_ = openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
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
    SignalsBlocked blocked;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = randomName(name_);
        fd_ = openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno == EEXIST) continue;
        if (fd_ < 0) return fail(WriteFailure::Kind::system, errno);
        named_ = std::move(name);
        slot_ = setPending(folder_, named_);
        return true;
    }
    return fail(WriteFailure::Kind::system, EEXIST);
}

// Links the unnamed file under `name` in the target's folder; false with errno.
bool NewFile::linkUnder(const std::string& name) {
    return linkat(AT_FDCWD, procName(fd_).c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool NewFile::commit() {
    if (fd_ < 0) return fail(WriteFailure::Kind::system, EBADF);
    SignalsBlocked blocked;
    if (named_.empty()) {
        // A new name takes the file at once; a replaced one needs a name beside it first.
        if (!existed_) {
            if (linkUnder(name_)) {
                forget();
                return true;
            }
            if (errno != EEXIST) return fail(WriteFailure::Kind::system, errno);
        }
        for (int attempt = 0; attempt < 100 && named_.empty(); ++attempt) {
            std::string name = randomName(name_);
            if (linkUnder(name)) {
                named_ = std::move(name);
                slot_ = setPending(folder_, named_);
            } else if (errno != EEXIST) {
                return fail(WriteFailure::Kind::system, errno);
            }
        }
        if (named_.empty()) return fail(WriteFailure::Kind::system, EEXIST);
    }
    if (renameat(folder_, named_.c_str(), folder_, name_.c_str()) != 0) return fail(WriteFailure::Kind::system, errno);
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

}  // namespace zeltravdos::files
