// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string>

struct stat;

namespace zeltravdos::files {

// Why a file was not written: a refusal of the target as it is, or the
// system's error (`error`, an errno value) for `kind` == system.
struct WriteFailure {
    enum class Kind {
        system,
        notRegular,        // a folder, a fifo, a device...
        linkOfOtherUser,   // a symbolic link that someone else made
        linkToMissing,     // a symbolic link to nothing
        linkToFolder,      // a symbolic link to a folder
        linkToNonRegular,  // a symbolic link to a fifo, a device...
        linkOnTheWay,      // a link of another user in a sticky folder open to all, on the way
    } kind = Kind::system;
    int error = 0;
};

// A file that appears under its name whole or not at all, by the policy of
// ARCHITECTURE.md's "Writing files". The new file is made unnamed in the
// target's folder (O_TMPFILE) and linked into place by commit(); where the
// file system cannot, it is a named file beside the target, created
// exclusively, and renamed onto it.
// The path is walked one name at a time from a folder's descriptor, so
// that every symbolic link on it is judged, whatever the kernel's
// protected_symlinks: a link standing for a folder is followed as the
// kernel's rule has it (in a sticky folder that all may write, only the
// user's own or the folder owner's), the target's own link, and each link
// it leads to, only when it is the user's. An existing target must be a
// regular file the user may write; it keeps its mode (and its owner, where
// the user may give it); a followed link stays and the file it leads to is
// replaced. Uncommitted, nothing is left; a named file is removed also when
// a signal that installWriteSignalCleanup() handles ends the process (for
// up to four files being written at once).
class NewFile {
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // False, with failure(), when the target is refused or the new file
    // cannot be made.
    bool open(const std::string& target);
    // The new file, open for writing; the caller writes and closes its own copies.
    int descriptor() const { return fd_; }
    // Puts the new file in place; false with failure().
    bool commit();
    const WriteFailure& failure() const { return failure_; }

private:
    bool fail(WriteFailure::Kind kind, int error = 0);
    bool walk(const std::string& target, struct stat& existing);
    bool openNamed();
    bool linkUnder(const std::string& name);
    void forget();

    int folder_ = -1;     // the target's folder, reached by the walk (O_PATH)
    std::string name_;    // the target's name in it: the last link's aim for a followed link
    std::string named_;   // the named new file in folder_, if any
    int slot_ = -1;       // its place in the signal handler's list
    bool existed_ = false;
    int fd_ = -1;
    WriteFailure failure_;
};

// Ignores SIGXFSZ, so that a file size limit is a failed write with its
// reason, and makes every other signal whose default ends the process
// remove a named new file first: a signal sent ends it with exit code
// 128 + N, a fault the process made itself ends it as it would have. A
// signal already ignored or handled stays so.
void installWriteSignalCleanup();

}  // namespace zeltravdos::files
