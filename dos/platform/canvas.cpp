// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "canvas.h"

#include <algorithm>

namespace zeltravdos {

void Canvas::markDirty(const PixelRect& r) {
    if (r.empty()) return;
    dirty_.left = std::min(dirty_.left, r.left);
    dirty_.top = std::min(dirty_.top, r.top);
    dirty_.right = std::max(dirty_.right, r.right);
    dirty_.bottom = std::max(dirty_.bottom, r.bottom);
}

void Canvas::fill(std::uint8_t colour) {
    pixels_.fill(colour);
    dirty_ = PixelRect::whole();
}

PixelRect Canvas::takeDirty() {
    PixelRect r = dirty_;
    dirty_ = PixelRect{};
    return r;
}

}  // namespace zeltravdos
