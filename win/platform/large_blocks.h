// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zeltrav4 {

// Big blocks (the surface image and the backing store of each window size)
// mapped on their own and handed back to the system when freed. By default
// glibc raises that threshold to the largest block freed, and the images of
// past sizes then stay in the heap: after a maximise or a few resizes the
// program keeps a whole screen's image more than it uses.
inline void handBackLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace zeltrav4
