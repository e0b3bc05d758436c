// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "export/gif_writer.h"

namespace zeltravdos {

// A frame of the animation stands for 2 ms, as the window paces it; GIF
// delays count whole centiseconds. Picture times are rounded from the
// recording's start, so the rounding never adds up.
inline constexpr std::int64_t msPerFrame = 2;
// Browsers show a picture of a shorter delay for 100 ms.
inline constexpr std::int64_t shortestDelay = 2;  // centiseconds

// Centiseconds from the start to the start of frame `frame`, rounded.
constexpr std::int64_t centisecondsAt(std::int64_t frame) { return (frame * msPerFrame + 5) / 10; }

// The frame of the picture that follows the one of frame `frame`, or
// `frames` when it is the last: the next multiple of `every` that comes at
// least shortestDelay later and leaves at least that much to the end.
// Candidates in between are left out (the next picture shows their change).
std::int64_t nextPictureFrame(std::int64_t frame, std::int64_t frames, std::int64_t every);

// Records frames 0 to frames - 1 into an animated GIF: the picture of
// frame 0, then those nextPictureFrame picks, each shown until the next.
// `frames` and `every` are at most 10^18, so that their sums in 2 ms frames
// stay inside 64 bits.
class Recording {
public:
    // Throws FileWriteError.
    Recording(const std::string& path, std::int64_t frames, std::int64_t every, const Palette& palette = vgaPalette);

    // The canvas as frame number seen() shows it; at frame `frames` the file
    // is finished instead. True once finished.
    bool frame(const Canvas& canvas);
    std::int64_t seen() const { return seen_; }
    std::int64_t frames() const { return frames_; }

private:
    GifWriter gif_;
    std::int64_t frames_, every_;
    std::int64_t seen_ = 0;
    std::int64_t nextPicture_ = 0;
};

}  // namespace zeltravdos
