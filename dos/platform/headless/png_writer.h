// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <stdexcept>
#include <string>

#include "canvas.h"

namespace zeltravdos {

// "cannot write PATH: REASON".
class PngWriteError : public std::runtime_error {
public:
    PngWriteError(const std::string& path, const std::string& reason)
        : std::runtime_error("cannot write " + path + ": " + reason), reason_(reason) {}
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// Writes the canvas as a 640x480 RGB PNG in the exact palette colours.
// The file appears whole or not at all: it is written to a new temporary
// file in the same folder and renamed onto the target, which must be a
// regular file if it exists. Throws PngWriteError on failure.
void writePng(const Canvas& canvas, const std::string& path);

// Makes SIGTERM, SIGINT and SIGHUP end the process with exit code 128 + N,
// removing the temporary file of a picture being written. A signal already
// ignored stays ignored.
void installPngSignalCleanup();

}  // namespace zeltravdos
