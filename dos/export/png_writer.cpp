// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "export/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace zeltravdos {
namespace {

// libpng's own handlers print to standard error; the error is reported by the caller.
extern "C" void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
extern "C" void pngWarning(png_structp, png_const_charp) {}

void writeRows(const Canvas& canvas, const Palette& palette, const WholeFile& out) {
    const std::string& path = out.target();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since info stays null when png is null; the destroy call
    // accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw FileWriteError(path, "out of memory");
    }
    // Allocated before setjmp, so that a longjmp out of the block passes over neither its
    // construction nor its destruction.
    std::vector<png_byte> row(screenWidth * 3);
    volatile bool ok = false;  // set after setjmp, read after a possible longjmp
    // A libpng error in the block comes back here through pngError with 1, which skips to the
    // cleanup with ok still false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out.stream());
        png_set_IHDR(png, info, screenWidth, screenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < screenHeight; ++y) {
            const std::uint8_t* source = canvas.row(y);
            for (int x = 0; x < screenWidth; ++x) {
                // The mask keeps the index within the 16 colours: 0x1F reads entry 15. Pixel 639
                // fills bytes 1917 to 1919, the end of the 1920-byte row.
                const Rgb& c = palette[source[x] & 0x0F];
                row[static_cast<std::size_t>(3 * x)] = c.r;
                row[static_cast<std::size_t>(3 * x + 1)] = c.g;
                row[static_cast<std::size_t>(3 * x + 2)] = c.b;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    if (!ok) throw FileWriteError(path, out.writeErrorReason());
}

}  // namespace

void writePng(const Canvas& canvas, const std::string& path, const Palette& palette) {
    WholeFile out(path);
    // A throw here skips commit(), and out's destructor then drops the new file, leaving an
    // existing target as it was.
    writeRows(canvas, palette, out);
    out.commit();
}

}  // namespace zeltravdos
