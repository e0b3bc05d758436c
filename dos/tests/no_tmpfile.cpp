// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Preloaded (LD_PRELOAD) into a program under test: open() and openat()
// refuse unnamed files as a file system without them does, and openat2 is
// missing as on a kernel before 5.6, so that the named fallback of a whole
// file and its walk of a path name by name are what run.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstdarg>

namespace {

using OpenAt = int (*)(int, const char*, int, ...);
using Syscall = long (*)(long, ...);

bool unnamed(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || unnamed(flags) ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (unnamed(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat"))(folder, path, flags, mode);
}

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openat(AT_FDCWD, path, flags, mode);
}

// The same functions under the names of their large-file twins.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
extern "C" int openat64(int folder, const char* path, int flags, ...) __attribute__((alias("openat")));

// Every other system call as it is: the six words a call takes at most.
extern "C" long syscall(long number, ...) {
#ifdef SYS_openat2
    if (number == SYS_openat2) {
        errno = ENOSYS;
        return -1;
    }
#endif
    va_list arguments;
    va_start(arguments, number);
    long word[6];
    for (long& w : word) w = va_arg(arguments, long);
    va_end(arguments);
    return reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"))(number, word[0], word[1], word[2], word[3], word[4],
                                                                  word[5]);
}
