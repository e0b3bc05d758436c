// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/canvas.h"

#include <algorithm>

namespace zeltravdos {

// Keeps damage on two levels, a flag for each cell and one for its row of cells, so that a scan
// can pass over untouched rows. Writers set both, and takeDamage and discardDamage clear both,
// relying on a row with a clear flag having no marked cell. A rectangle passed to markDamaged must
// lie on the screen, as nothing here clips it.
void Canvas::markDamaged(const PixelRect& r) {
    if (r.empty()) return;
    watchBroken_ = true;
    // Both edges are inclusive: pixels 3 to 4 touch cells 1 and 2, hence the fill up to c1 + 1.
    const int c0 = r.left / cellSize, c1 = r.right / cellSize;
    for (int row = r.top / cellSize; row <= r.bottom / cellSize; ++row) {
        rowsDamaged_[static_cast<std::size_t>(row)] = 1;
        std::uint8_t* cells = cells_.data() + row * cellColumns;
        std::fill(cells + c0, cells + c1 + 1, std::uint8_t{1});
    }
}

void Canvas::fill(std::uint8_t colour) {
    pixels_.fill(colour);
    watchBroken_ = true;
    std::fill_n(cells_.begin(), cellCount, std::uint8_t{1});
    std::fill_n(rowsDamaged_.begin(), cellRows, std::uint8_t{1});
}

bool Canvas::damaged() const {
    const auto rows = rowsDamaged_.begin();
    // The search stops before the spare last entry, which set() marks for unchanged pixels.
    return std::find(rows, rows + cellRows, std::uint8_t{1}) != rows + cellRows;
}

void Canvas::discardDamage() {
    for (int row = 0; row < cellRows; ++row) {
        if (!rowsDamaged_[static_cast<std::size_t>(row)]) continue;
        rowsDamaged_[static_cast<std::size_t>(row)] = 0;
        std::fill_n(cells_.data() + row * cellColumns, cellColumns, std::uint8_t{0});
    }
}

void Canvas::takeDamage(std::vector<PixelRect>& rects) {
    rects.clear();
    // Which rectangles reach down to the previous row of cells, by their left edge.
    open_.clear();
    for (int row = 0; row < cellRows; ++row) {
        nextOpen_.clear();
        if (rowsDamaged_[static_cast<std::size_t>(row)]) {
            rowsDamaged_[static_cast<std::size_t>(row)] = 0;
            std::uint8_t* cells = cells_.data() + row * cellColumns;
            const int top = row * cellSize, bottom = top + cellSize - 1;
            std::size_t above = 0;
            for (int c = 0; c < cellColumns;) {
                if (!cells[c]) {
                    ++c;
                    continue;
                }
                const int left = c * cellSize;
                while (c < cellColumns && cells[c]) cells[c++] = 0;
                const int right = c * cellSize - 1;
                while (above < open_.size() && rects[open_[above]].left < left) ++above;
                // Runs and open rectangles both go from left to right, so `above` never moves
                // back. Only a run with the same two edges extends a rectangle.
                if (above < open_.size() && rects[open_[above]].left == left && rects[open_[above]].right == right) {
                    rects[open_[above]].bottom = bottom;
                    nextOpen_.push_back(open_[above]);
                } else {
                    // An index, since push_back may move the rectangles.
                    nextOpen_.push_back(rects.size());
                    rects.push_back({left, top, right, bottom});
                }
            }
        }
        // After an undamaged row this leaves open_ empty, so no rectangle grows across the gap.
        std::swap(open_, nextOpen_);
    }
}

}  // namespace zeltravdos
