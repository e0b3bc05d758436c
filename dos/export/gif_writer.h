// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/palette.h"
#include "export/whole_file.h"

struct GifFileType;

namespace zeltravdos {

// An animated GIF of the canvas, 640x480 in the exact 16 palette colours,
// looping, written picture by picture into a WholeFile. The first picture
// is the whole screen; each later one only the rectangle that changed since
// the one before, shown over it ("do not dispose"), its unchanged pixels
// transparent where a colour index is free for that. Throws FileWriteError.
class GifWriter {
public:
    // Its colour map is the palette.
    explicit GifWriter(const std::string& path, const Palette& palette = vgaPalette);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // The canvas as it is now, shown for `centiseconds` (0 to 65535).
    void add(const Canvas& canvas, int centiseconds);
    // Ends the stream and puts the file in place; without it nothing appears.
    void finish();

private:
    [[noreturn]] void fail();

    WholeFile out_;
    GifFileType* gif_ = nullptr;
    bool first_ = true;
    std::array<std::uint8_t, screenWidth * screenHeight> shown_{};
};

}  // namespace zeltravdos
