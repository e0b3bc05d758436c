// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zeltrav4 {
namespace {

// giflib takes any count other than the one it asked for as a failed write, so a refused write
// answers 0. UserData is the WholeFile that begin() hands to EGifOpen.
extern "C" int writeToFile(GifFileType* gif, const GifByteType* bytes, int length) {
    return static_cast<WholeFile*>(gif->UserData)->write(reinterpret_cast<const char*>(bytes), length) ? length : 0;
}

// Bits for a colour map of at least `colours` entries (GIF maps hold 2^n).
int bitsFor(int colours) {
    // Starts at 1 because a map has at least two entries: 1 or 2 colours give 1 bit, 5 give 3 bits
    // (8 entries), 256 give 8.
    int bits = 1;
    while ((1 << bits) < colours) ++bits;
    return bits;
}

// giflib's codes for a failed write of the stream, whose reason the file has.
bool writeFailed(int code) { return code == E_GIF_ERR_WRITE_FAILED || code == E_GIF_ERR_DISK_IS_FULL; }

// Holds only for 32-bit pixels, which add() ensures by converting. constScanLine reads without
// detaching a shared image.
const QRgb* row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

}  // namespace

// Closes a GIF that finish() did not. Closing still writes the end of the stream, so the WholeFile
// must outlive this object until then.
GifWriter::~GifWriter() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

bool GifWriter::fail(const QString& reason) {
    error_ = reason;
    return false;
}

// Reads the code from the open handle, so it serves only while gif_ is set; begin() and finish()
// take theirs from a local variable instead.
bool GifWriter::failGif() {
    const int code = gif_->Error;
    return fail(writeFailed(code) ? out_->error() : QString::fromLatin1(GifErrorString(code)));
}

bool GifWriter::begin(WholeFile* out, QSize size, const QList<QRgb>& colours) {
    out_ = out;
    if (colours.isEmpty() || colours.size() > 256) return fail(QStringLiteral("%1 kleuren").arg(colours.size()));
    int error = 0;
    gif_ = EGifOpen(out, writeToFile, &error);
    if (gif_ == nullptr) return fail(QString::fromLatin1(GifErrorString(error)));
    EGifSetGifVersion(gif_, true);
    const int bits = bitsFor(int(colours.size()));
    // Entries past the given colours stay black and are not in index_, so no pixel uses them and
    // add() can take one as transparent: 5 colours leave indices 5 to 7 free.
    std::vector<GifColorType> map(std::size_t(1) << bits, GifColorType{0, 0, 0});
    index_.clear();
    for (int i = 0; i < colours.size(); ++i) {
        // Full alpha makes the key the same whatever the caller's top byte; add() looks colours up
        // in the same form.
        const QRgb c = colours[i] | 0xFF000000u;
        map[std::size_t(i)] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        index_.insert(c, i);
    }
    colourCount_ = int(map.size());
    ColorMapObject* colourMap = GifMakeMapObject(colourCount_, map.data());
    if (colourMap == nullptr) return fail(QStringLiteral("geen geheugen"));
    const int put = EGifPutScreenDesc(gif_, size.width(), size.height(), bits, 0, colourMap);
    // giflib keeps its own copy of the map, so this one is freed whether or not the write
    // succeeded.
    GifFreeMapObject(colourMap);
    if (put != GIF_OK) return failGif();
    static const GifByteType loop[] = {1, 0, 0};  // for ever
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") != GIF_OK || EGifPutExtensionBlock(gif_, 3, loop) != GIF_OK ||
        EGifPutExtensionTrailer(gif_) != GIF_OK) {
        return failGif();
    }
    // The pixels are uninitialised here; first_ keeps add() from comparing with them until a whole
    // picture has been copied in.
    shown_ = QImage(size, QImage::Format_RGB32);
    first_ = true;
    return true;
}

bool GifWriter::add(const QImage& source, int centiseconds) {
    const QImage picture = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    if (picture.size() != shown_.size()) return fail(QStringLiteral("het beeld veranderde van grootte"));
    const bool first = first_;

    // The rectangle that differs from the picture so far.
    QRect changed = picture.rect();
    if (!first) {
        int top = -1, bottom = -1, left = picture.width(), right = -1;
        const auto rowBytes = std::size_t(picture.width()) * sizeof(QRgb);
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb* now = row(picture, y);
            const QRgb* before = row(shown_, y);
            // Past this line the row has at least one differing pixel, so both scans below stop
            // inside it.
            if (std::memcmp(now, before, rowBytes) == 0) continue;
            if (top < 0) top = y;
            bottom = y;
            int x = 0;
            while (now[x] == before[x]) ++x;
            left = std::min(left, x);
            x = picture.width() - 1;
            while (now[x] == before[x]) --x;
            right = std::max(right, x);
        }
        // An unchanged picture still needs an image to carry its delay, so one pixel is written.
        // Otherwise the corners are inclusive: left 3 and right 5 give a width of 3.
        changed = top < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
    }

    // The changed pixels as indices, unchanged ones marked -1 until a free index is known.
    std::vector<int> indices(std::size_t(changed.width()) * std::size_t(changed.height()));
    std::vector<bool> used(std::size_t(colourCount_), false);
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const QRgb* now = row(picture, y);
        const QRgb* before = row(shown_, y);
        for (int x = changed.left(); x <= changed.right(); ++x) {
            int& at = indices[std::size_t(y - changed.top()) * std::size_t(changed.width()) + std::size_t(x - changed.left())];
            if (!first && now[x] == before[x]) {
                at = -1;
                continue;
            }
            const auto found = index_.constFind(now[x] | 0xFF000000u);
            if (found == index_.cend()) {
                // Nothing of this picture has been written yet and shown_ is untouched, so a
                // missing colour leaves the stream as it was after the previous picture.
                return fail(QStringLiteral("kleur #%1 staat niet in het palet").arg(now[x] & 0xFFFFFF, 6, 16, QLatin1Char('0')));
            }
            at = found.value();
            used[std::size_t(at)] = true;
        }
    }
    int transparent = NO_TRANSPARENT_COLOR;
    // Needs the finished scan above, since an index is free only if no changed pixel uses it. The
    // first picture has no unchanged pixels and needs none.
    for (int i = 0; i < colourCount_ && !first && transparent == NO_TRANSPARENT_COLOR; ++i)
        if (!used[std::size_t(i)]) transparent = i;
    // Without a free index the unchanged pixels keep their own colours.
    std::vector<GifPixelType> line(std::size_t(changed.width()));

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = centiseconds;
    control.TransparentColor = transparent;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
        EGifPutImageDesc(gif_, changed.left(), changed.top(), changed.width(), changed.height(), false, nullptr) != GIF_OK) {
        return failGif();
    }
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const QRgb* now = row(picture, y);
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const int at = indices[std::size_t(y - changed.top()) * std::size_t(changed.width()) + std::size_t(x - changed.left())];
            // The lookup in the last case finds its colour: an unchanged pixel equals one in
            // shown_, which passed the palette check in an earlier picture.
            line[std::size_t(x - changed.left())] =
                GifPixelType(at >= 0 ? at : transparent != NO_TRANSPARENT_COLOR ? transparent : index_.value(now[x] | 0xFF000000u));
        }
        if (EGifPutLine(gif_, line.data(), changed.width()) != GIF_OK) return failGif();
        // Brings shown_ up to date for the next comparison; pixels outside the rectangle are equal
        // already.
        std::memcpy(reinterpret_cast<QRgb*>(shown_.scanLine(y)) + changed.left(), now + changed.left(),
                    std::size_t(changed.width()) * sizeof(QRgb));
    }
    first_ = false;
    return true;
}

bool GifWriter::finish() {
    GifFileType* gif = gif_;
    // Cleared before closing so that the destructor does not close the same handle again, also
    // when the close fails.
    gif_ = nullptr;
    int error = 0;
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        return fail(writeFailed(error) ? out_->error() : QString::fromLatin1(GifErrorString(error)));
    }
    return true;
}

}  // namespace zeltrav4
