// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "export/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zeltravdos {
namespace {

// giflib calls this for its output, with the stream it was given in EGifOpen as UserData. A short
// count returned here is how it learns that a write failed.
extern "C" int writeToStream(GifFileType* gif, const GifByteType* bytes, int length) {
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length), static_cast<std::FILE*>(gif->UserData)));
}

// giflib's codes for a failed write of the stream, whose reason the stream has.
bool writeFailed(int error) { return error == E_GIF_ERR_WRITE_FAILED || error == E_GIF_ERR_DISK_IS_FULL; }

constexpr int colourBits = 4;  // 16 colours: the colour map holds exactly the palette
static_assert(colourCount == 1 << colourBits);

}  // namespace

GifWriter::GifWriter(const std::string& path, const Palette& palette) : out_(path) {
    int error = 0;
    gif_ = EGifOpen(out_.stream(), writeToStream, &error);
    if (gif_ == nullptr) throw FileWriteError(path, GifErrorString(error));
    // The loop and graphics control extensions used below belong to GIF89a, so the version is set
    // before the header is written.
    EGifSetGifVersion(gif_, true);
    GifColorType colours[colourCount];
    for (int i = 0; i < colourCount; ++i) colours[i] = {palette[std::size_t(i)].r, palette[std::size_t(i)].g, palette[std::size_t(i)].b};
    ColorMapObject* map = GifMakeMapObject(colourCount, colours);
    if (map == nullptr) throw FileWriteError(path, "out of memory");
    // giflib keeps its own copy of the map, so ours is freed at once, and before the result is
    // checked, so that a failure frees it too.
    const int put = EGifPutScreenDesc(gif_, screenWidth, screenHeight, colourBits, 0, map);
    GifFreeMapObject(map);
    if (put != GIF_OK) fail();
    // Loop for ever.
    static const GifByteType loop[] = {1, 0, 0};
    // The four calls write one extension and must keep this order. The chain stops at the first
    // failure, so the error that fail() reads is that call's.
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") != GIF_OK || EGifPutExtensionBlock(gif_, 3, loop) != GIF_OK ||
        EGifPutExtensionTrailer(gif_) != GIF_OK) {
        fail();
    }
}

GifWriter::~GifWriter() {
    // Reached with gif_ still set only if finish() was not called. The close result is dropped, as
    // a destructor should not throw, and the output is not committed.
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

// Does not return. For a failed write the stream knows the reason, such as a full disk, while
// giflib only knows that writing failed; other errors are described by giflib.
void GifWriter::fail() {
    const int error = gif_->Error;
    throw FileWriteError(out_.target(), writeFailed(error) ? out_.writeErrorReason() : GifErrorString(error));
}

void GifWriter::add(const Canvas& canvas, int centiseconds) {
    // The rectangle of pixels that differ from the picture shown so far:
    // rows compared whole first, since most of a picture stays as it was.
    PixelRect changed = PixelRect::whole();
    if (!first_) {
        changed = PixelRect{};
        for (int y = 0; y < screenHeight; ++y) {
            const std::uint8_t* now = canvas.row(y);
            const std::uint8_t* before = shown_.data() + std::size_t(y) * screenWidth;
            // Beyond saving time, this test bounds the two scans below: a row that gets past it
            // has a differing pixel, so both stop inside the row.
            if (std::memcmp(now, before, screenWidth) == 0) continue;
            int left = 0, right = screenWidth - 1;
            while (now[left] == before[left]) ++left;
            while (now[right] == before[right]) --right;
            changed.left = std::min(changed.left, left);
            changed.right = std::max(changed.right, right);
            if (changed.top > y) changed.top = y;
            // Rows are visited from the top down, so the last one that differs leaves its number
            // here.
            changed.bottom = y;
        }
        // A picture needs at least one pixel.
        if (changed.empty()) changed = {0, 0, 0, 0};
    }
    // The edges are inclusive: columns 10 to 19 make a width of 10, and the rectangle 0, 0, 0, 0
    // is one pixel.
    const int width = changed.right - changed.left + 1, height = changed.bottom - changed.top + 1;

    // A colour that no changed pixel takes stands for "unchanged".
    int transparent = NO_TRANSPARENT_COLOR;
    // Only changed pixels count as using a colour. If they take 0, 1 and 3, the transparent colour
    // is 2, even where unchanged pixels have colour 2, as those are written as transparent anyway.
    // If all 16 are taken there is none, and unchanged pixels are written in their own colour.
    if (!first_) {
        bool used[colourCount] = {};
        for (int y = changed.top; y <= changed.bottom; ++y) {
            const std::uint8_t* now = canvas.row(y);
            const std::uint8_t* before = shown_.data() + std::size_t(y) * screenWidth;
            for (int x = changed.left; x <= changed.right; ++x)
                if (now[x] != before[x]) used[now[x] & 0x0F] = true;
        }
        for (int i = 0; i < colourCount && transparent == NO_TRANSPARENT_COLOR; ++i)
            if (!used[i]) transparent = i;
    }

    GraphicsControlBlock control{};
    // The previous picture has to stay in place, because the transparent pixels and everything
    // outside the rectangle show it through.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = centiseconds;
    control.TransparentColor = transparent;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    // A graphics control extension applies to the image after it, so it is written first.
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
        EGifPutImageDesc(gif_, changed.left, changed.top, width, height, false, nullptr) != GIF_OK) {
        fail();
    }
    std::vector<GifPixelType> line(std::size_t(width), 0);
    for (int y = changed.top; y <= changed.bottom; ++y) {
        const std::uint8_t* now = canvas.row(y);
        std::uint8_t* before = shown_.data() + std::size_t(y) * screenWidth;
        for (int x = changed.left; x <= changed.right; ++x) {
            const std::uint8_t colour = now[x] & 0x0F;
            // Writing unchanged pixels as one value gives long runs, which GIF's compression packs
            // well.
            line[std::size_t(x - changed.left)] =
                transparent != NO_TRANSPARENT_COLOR && colour == before[x] ? GifPixelType(transparent) : colour;
            // Overwritten only after the comparison above, so that shown_ holds this picture when
            // the next one is compared. The first picture fills it whole.
            before[x] = colour;
        }
        if (EGifPutLine(gif_, line.data(), width) != GIF_OK) fail();
    }
    first_ = false;
}

void GifWriter::finish() {
    GifFileType* gif = gif_;
    // Cleared before the close, so that the destructor does not close the file again if this
    // throws. No picture can be added from here on.
    gif_ = nullptr;
    int error = 0;
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        throw FileWriteError(out_.target(), writeFailed(error) ? out_.writeErrorReason() : GifErrorString(error));
    }
    // Closing writes the end of the GIF, so the file is committed only once that has succeeded.
    out_.commit();
}

}  // namespace zeltravdos
