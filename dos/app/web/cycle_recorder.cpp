// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/cycle_recorder.h"

#include <emscripten.h>

#include <cstdio>
#include <vector>

#include "platform/errors.h"
#include "platform/web/page.h"

namespace zeltravdos {
namespace {

// Why a recording ended without a file, each a key of the page's catalogues
// (catalogues.js): no room in the module's memory.
constexpr const char* fileFailure = "recordFileFailed";

CycleRecorder* active = nullptr;

}  // namespace

CycleRecorder::CycleRecorder(WebDevice& device) : device_(device) {
    device_.addFrameListener(this);
    active = this;
}

CycleRecorder::~CycleRecorder() {
    if (recording_ || asked_) cutShort("recordEnded");
    device_.removeFrameListener(this);
    active = nullptr;
}

CycleRecorder* CycleRecorder::current() { return active; }

void CycleRecorder::recordNextCycle() {
    if (!recording_) asked_ = true;
}

void CycleRecorder::cancel() {
    asked_ = false;
    recording_.reset();  // its temporary file goes with it
}

void CycleRecorder::cutShort(const char* reason) {
    cancel();
    web::Page::recordFailed(reason);
}

void CycleRecorder::cycleBegins(std::int64_t frames) {
    if (recording_) cutShort("recordKey");
    cycleFrames_ = frames;
}

void CycleRecorder::waitsForKey() {
    if (recording_) cutShort("recordWaits");
}

void CycleRecorder::framePolled(std::int64_t frame, const Canvas& canvas) {
    if (cycleFrames_ >= 0) {  // the first frame of a cycle
        const std::int64_t frames = cycleFrames_;
        cycleFrames_ = -1;
        if (asked_) {
            asked_ = false;
            try {
                recording_ = std::make_unique<Recording>(file, frames, framesPerPicture, device_.palette());
            } catch (const FileWriteError&) {
                web::Page::recordFailed(fileFailure);
                return;
            }
            shownPercent_ = -1;
            if (onBegin) onBegin(frame);
        }
    }
    if (!recording_) return;
    std::vector<unsigned char> bytes;
    try {
        recording_->frame(canvas);
        if (recording_->seen() < recording_->frames()) {
            // The page shows whole per cents (as its Math.floor(100 * seen / frames)):
            // told only when that changes.
            const auto percent = static_cast<std::int64_t>(100.0 * double(recording_->seen()) / double(recording_->frames()));
            if (percent != shownPercent_) {
                shownPercent_ = percent;
                web::Page::recordProgress(double(recording_->seen()), double(recording_->frames()));
            }
            return;
        }
        recording_->frame(canvas);  // past the cycle's last frame: puts the file in place
        recording_.reset();
        std::FILE* in = std::fopen(file, "rb");
        if (in == nullptr) throw FileWriteError(file, "cannot read it back");
        unsigned char chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(in);
        std::remove(file);
    } catch (const FileWriteError&) {
        recording_.reset();
        std::remove(file);
        web::Page::recordFailed(fileFailure);
        return;
    }
    web::Page::recordDone(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace zeltravdos

extern "C" EMSCRIPTEN_KEEPALIVE int zeltravdos_record() {
    zeltravdos::CycleRecorder* recorder = zeltravdos::CycleRecorder::current();
    if (recorder == nullptr) return 0;
    recorder->recordNextCycle();
    return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_record_cancel() {
    if (zeltravdos::CycleRecorder* recorder = zeltravdos::CycleRecorder::current()) recorder->cancel();
}
