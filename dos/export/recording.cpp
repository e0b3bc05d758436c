// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "export/recording.h"

#include <algorithm>

namespace zeltravdos {

std::int64_t nextPictureFrame(std::int64_t frame, std::int64_t frames, std::int64_t every) {
    const std::int64_t start = centisecondsAt(frame), end = centisecondsAt(frames);
    for (std::int64_t next = (frame / every + 1) * every; next < frames; next += every) {
        const std::int64_t at = centisecondsAt(next);
        if (end - at < shortestDelay) break;
        if (at - start >= shortestDelay) return next;
    }
    return frames;
}

Recording::Recording(const std::string& path, std::int64_t frames, std::int64_t every, const Palette& palette)
    : gif_(path, palette), frames_(frames), every_(every) {}

bool Recording::frame(const Canvas& canvas) {
    const std::int64_t k = seen_++;
    if (k == frames_) {
        gif_.finish();
        return true;
    }
    if (k == nextPicture_) {
        nextPicture_ = nextPictureFrame(k, frames_, every_);
        // GIF delays stop at 65535 cs; a longer stretch shows the picture that
        // long. Only a recording shorter than shortestDelay has a shorter
        // stretch: its one picture lasts shortestDelay.
        const auto delay = std::clamp<std::int64_t>(centisecondsAt(nextPicture_) - centisecondsAt(k), shortestDelay, 65535);
        gif_.add(canvas, static_cast<int>(delay));
    }
    return false;
}

}  // namespace zeltravdos
