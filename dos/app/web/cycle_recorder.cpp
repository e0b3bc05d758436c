// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/cycle_recorder.h"

#include <emscripten.h>

#include <cstdio>
#include <vector>

#include "platform/errors.h"

namespace zeltravdos {
namespace {

// Why a recording ended without a file, each a key of the page's catalogues
// (language.js): no room in the module's memory.
constexpr const char* fileFailure = "recordFileFailed";

CycleRecorder* active = nullptr;

// clang-format off
// The recording's progress in frames, its file, or why it ended without one
// (a catalogue key).
EM_JS(void, pageRecordProgress, (double seen, double frames), {
    if (Module.recordProgress) Module.recordProgress(seen, frames);
});
EM_JS(void, pageRecordDone, (const void* bytes, int length), {
    if (Module.recordDone) Module.recordDone(HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, pageRecordFailed, (const char* reason), {
    if (Module.recordFailed) Module.recordFailed(UTF8ToString(reason));
});
// clang-format on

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
    pageRecordFailed(reason);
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
                recording_ = std::make_unique<Recording>(file, frames, framesPerPicture);
            } catch (const FileWriteError&) {
                pageRecordFailed(fileFailure);
                return;
            }
            if (onBegin) onBegin(frame);
        }
    }
    if (!recording_) return;
    std::vector<unsigned char> bytes;
    try {
        recording_->frame(canvas);
        if (recording_->seen() < recording_->frames()) {
            pageRecordProgress(double(recording_->seen()), double(recording_->frames()));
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
        pageRecordFailed(fileFailure);
        return;
    }
    pageRecordDone(bytes.data(), static_cast<int>(bytes.size()));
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
