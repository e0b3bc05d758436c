// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace zeltravdos {
namespace {

// Writes a picture as a PNG through a temporary file beside the target, so the target changes only
// by a rename after all data is written and closed. writePng checks the target, Temporary creates
// the file, writeRows fills it through libpng, and close and renameTo finish it; an exception on
// the way leaves the deletion to the destructor. The name is also kept in pendingTemporary,
// flagged by temporaryPending, so that the signal handler can delete the file. That pair holds a
// single name, so only one Temporary may exist at a time.
constexpr int cleanedSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The temporary file being written, for the signal handler; changed only
// while those signals are blocked.
char pendingTemporary[PATH_MAX];
volatile std::sig_atomic_t temporaryPending = 0;

// Calls just unlink and _exit, which are allowed in a signal handler; exit would flush streams and
// run exit handlers in the middle of interrupted code. SIGTERM, 15, ends the process with 143.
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
    // Puts back the earlier mask instead of unblocking, so signals the caller had blocked stay
    // blocked. A signal held back meanwhile can arrive here.
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

std::string reason(int error) { return std::strerror(error); }

// A new file next to the target, created exclusively: never an existing
// file or a link someone put there.
class Temporary {
public:
    explicit Temporary(const std::string& target) {
        const std::size_t slash = target.rfind('/');
        // The slash stays with the folder: "out/a.png" splits into "out/" and "a.png". Without a
        // slash the folder is empty and the file goes to the current directory.
        const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        // Room for the suffix within a name's 255 bytes.
        const std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1, 200);
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::random_device entropy;
        // sizeof counts the closing null byte too: 63 - 2 = 61 is the index of the last of the 62
        // letters.
        std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
        // Held from before the file is created until its name is recorded; otherwise a signal in
        // between would leave a file the handler does not know of.
        SignalsBlocked blocked;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = folder + "." + base + ".";
            for (int i = 0; i < 6; ++i) name += letters[pick(entropy)];
            if (name.size() >= sizeof pendingTemporary) throw PngWriteError(target, reason(ENAMETOOLONG));
            const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            // Only a name already taken is worth another try with new letters; other errors would
            // repeat.
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) throw PngWriteError(target, reason(errno));
            file_ = fdopen(fd, "wb");
            if (file_ == nullptr) {
                // Saved first, as close and unlink can overwrite errno. The cleanup is done by
                // hand because the destructor does not run when a constructor throws.
                const int error = errno;
                ::close(fd);
                unlink(name.c_str());
                throw PngWriteError(target, reason(error));
            }
            name_ = std::move(name);
            std::memcpy(pendingTemporary, name_.c_str(), name_.size() + 1);
            temporaryPending = 1;
            return;
        }
        throw PngWriteError(target, reason(EEXIST));
    }
    ~Temporary() {
        if (file_ != nullptr) std::fclose(file_);
        // The name is empty after renameTo, which has already moved or deleted the file.
        if (!name_.empty()) {
            SignalsBlocked blocked;
            unlink(name_.c_str());
            temporaryPending = 0;
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    std::FILE* file() const { return file_; }

    // Returns 0 or the error of the close.
    int close() {
        // fclose writes out what is still buffered, so a full disk may show only here. The stream
        // is gone even on failure, hence the reset that keeps the destructor from closing it
        // twice.
        const int result = std::fclose(file_);
        file_ = nullptr;
        return result == 0 ? 0 : errno;
    }

    // Returns 0 or the error of the rename; the file is gone either way.
    int renameTo(const std::string& target) {
        SignalsBlocked blocked;
        const int error = std::rename(name_.c_str(), target.c_str()) == 0 ? 0 : errno;
        if (error != 0) unlink(name_.c_str());
        name_.clear();
        temporaryPending = 0;
        return error;
    }

private:
    std::string name_;
    std::FILE* file_ = nullptr;
};

// libpng's own handlers print to standard error; the error is reported by the caller.
extern "C" void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Returning lets libpng carry on after a warning, whereas pngError must not return and jumps back
// to the setjmp in writeRows.
extern "C" void pngWarning(png_structp, png_const_charp) {}

void writeRows(const Canvas& canvas, const std::string& path, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw PngWriteError(path, "out of memory");
    }
    // Created before setjmp, so that a longjmp out of libpng skips no destructor and the row is
    // freed normally.
    std::vector<png_byte> row(screenWidth * 3);
    volatile bool ok = false;  // set after setjmp, read after a possible longjmp
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, screenWidth, screenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < screenHeight; ++y) {
            const std::uint8_t* source = canvas.row(y);
            for (int x = 0; x < screenWidth; ++x) {
                // The mask keeps the palette index within 0 to 15 whatever the canvas byte holds.
                const Rgb& c = vgaPalette[source[x] & 0x0F];
                row[static_cast<std::size_t>(3 * x)] = c.r;
                row[static_cast<std::size_t>(3 * x + 1)] = c.g;
                row[static_cast<std::size_t>(3 * x + 2)] = c.b;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    // Reached after success and after a longjmp alike, so libpng's structures are freed before the
    // throw below.
    png_destroy_write_struct(&png, &info);
    if (!ok) throw PngWriteError(path, std::ferror(file) ? reason(errno) : "write error");
}

}  // namespace

void writePng(const Canvas& canvas, const std::string& path) {
    struct stat existing {};
    // lstat looks at a link itself, so a link is refused here and not replaced by the rename. A
    // missing target is the one error that lets the write go on.
    if (lstat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) throw PngWriteError(path, "not a regular file");
    } else if (errno != ENOENT) {
        throw PngWriteError(path, reason(errno));
    }
    Temporary temporary(path);
    writeRows(canvas, path, temporary.file());
    if (const int error = temporary.close()) throw PngWriteError(path, reason(error));
    if (const int error = temporary.renameTo(path)) throw PngWriteError(path, reason(error));
}

void installPngSignalCleanup() {
    struct sigaction action {};
    action.sa_handler = removeTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    // Blocks the other cleaned signals while the handler runs, so one cleanup is not interrupted
    // by another.
    for (const int s : cleanedSignals) sigaddset(&action.sa_mask, s);
    for (const int s : cleanedSignals) {
        struct sigaction previous {};
        sigaction(s, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(s, &action, nullptr);  // nohup and the like stay in force
    }
}

}  // namespace zeltravdos
