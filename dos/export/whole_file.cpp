// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "export/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>

namespace zeltravdos {
namespace {

constexpr int cleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The temporary file being written, for the signal handler; changed only
// while those signals are blocked.
char pendingTemporary[PATH_MAX];
volatile std::sig_atomic_t temporaryPending = 0;

extern "C" void removeTemporaryAndEnd(int signal) {
    if (temporaryPending) unlink(pendingTemporary);
    _exit(128 + signal);
}

class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (const int s : cleanedSignals) sigaddset(&set, s);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

std::string reason(int error) { return std::strerror(error); }

}  // namespace

// A new file next to the target, created exclusively: never an existing
// file or a link someone put there.
WholeFile::WholeFile(const std::string& target) : target_(target) {
    struct stat existing {};
    if (lstat(target.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) throw FileWriteError(target, "not a regular file");
    } else if (errno != ENOENT) {
        throw FileWriteError(target, reason(errno));
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    // Room for the suffix within a name's 255 bytes.
    const std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1, 200);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    SignalsBlocked blocked;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + "." + base + ".";
        for (int i = 0; i < 6; ++i) name += letters[pick(entropy)];
        if (name.size() >= sizeof pendingTemporary) throw FileWriteError(target, reason(ENAMETOOLONG));
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) throw FileWriteError(target, reason(errno));
        file_ = fdopen(fd, "wb");
        if (file_ == nullptr) {
            const int error = errno;
            ::close(fd);
            unlink(name.c_str());
            throw FileWriteError(target, reason(error));
        }
        name_ = std::move(name);
        std::memcpy(pendingTemporary, name_.c_str(), name_.size() + 1);
        temporaryPending = 1;
        return;
    }
    throw FileWriteError(target, reason(EEXIST));
}

WholeFile::~WholeFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!name_.empty()) {
        SignalsBlocked blocked;
        unlink(name_.c_str());
        temporaryPending = 0;
    }
}

std::string WholeFile::writeErrorReason() const {
    return file_ != nullptr && std::ferror(file_) && errno != 0 ? reason(errno) : "write error";
}

void WholeFile::commit() {
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) throw FileWriteError(target_, reason(errno));
    SignalsBlocked blocked;
    const int error = std::rename(name_.c_str(), target_.c_str()) == 0 ? 0 : errno;
    if (error != 0) unlink(name_.c_str());
    name_.clear();
    temporaryPending = 0;
    if (error != 0) throw FileWriteError(target_, reason(error));
}

void installWriteSignalCleanup() {
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int s : cleanedSignals) sigaddset(&action.sa_mask, s);
    for (const int s : cleanedSignals) {
        struct sigaction previous {};
        sigaction(s, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(s, &action, nullptr);  // nohup and the like stay in force
    }
}

}  // namespace zeltravdos
