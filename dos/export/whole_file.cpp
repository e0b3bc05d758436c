// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "export/whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zeltravdos {

// Puts a stdio stream in front of NewFile: the constructor opens the new file, callers write to
// the stream, and commit() closes that before NewFile moves the file into place. Failures on the
// way become a FileWriteError, worded here for a refused target and by strerror for a system
// error. Without commit() the destructors close the stream and discard the new file.
std::string failureReason(const files::WriteFailure& failure) {
    using Kind = files::WriteFailure::Kind;
    switch (failure.kind) {
        case Kind::system: break;
        case Kind::notRegular: return "not a regular file";
        case Kind::linkOfOtherUser: return "a symbolic link of another user";
        case Kind::linkToMissing: return "a symbolic link to a missing file";
        case Kind::linkToFolder: return "a symbolic link to a folder";
        case Kind::linkToNonRegular: return "a symbolic link to something other than a regular file";
        case Kind::linkOnTheWay: return "its path passes a symbolic link of another user in a folder open to all";
    }
    return std::strerror(failure.error);
}

WholeFile::WholeFile(const std::string& target) : target_(target) {
    if (!file_.open(target)) throw FileWriteError(target, failureReason(file_.failure()));
    // A stream of its own over a copy of the descriptor, which commit() still needs after closing the stream.
    const int copy = dup(file_.descriptor());
    stream_ = copy < 0 ? nullptr : fdopen(copy, "wb");
    if (stream_ == nullptr) {
        // Saved first, since close() may overwrite errno.
        const int error = errno;
        if (copy >= 0) ::close(copy);
        throw FileWriteError(target, std::strerror(error));
    }
}

WholeFile::~WholeFile() {
    if (stream_ != nullptr) std::fclose(stream_);
}

std::string WholeFile::writeErrorReason() const {
    // errno counts only when the stream's error flag is set; an encoder's failure without a failed
    // write gives the general text.
    return stream_ != nullptr && std::ferror(stream_) && errno != 0 ? std::strerror(errno) : "write error";
}

void WholeFile::commit() {
    // Buffered bytes are flushed here, so a full disk may show only now. stream_ is cleared before
    // the throw, or the destructor would close it twice.
    const int closed = std::fclose(stream_);
    stream_ = nullptr;
    if (closed != 0) throw FileWriteError(target_, std::strerror(errno));
    if (!file_.commit()) throw FileWriteError(target_, failureReason(file_.failure()));
}

void installWriteSignalCleanup() { files::installWriteSignalCleanup(); }

}  // namespace zeltravdos
