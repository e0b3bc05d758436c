// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zeltrav::bench {

// The soaks' limit on growth of resident memory between their start and end.
inline constexpr long soakLimitKiB = 1024;

struct Memory {
    long residentKiB = -1;  // VmRSS of /proc/self/status
    long heapInUseKiB = -1;  // what malloc has handed out and not had back, all arenas
};

inline Memory memoryNow() {
    Memory m;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmRSS:", 6) == 0 && std::sscanf(line + 6, "%ld", &m.residentKiB) == 1) break;
        }
        std::fclose(status);
    }
    const struct mallinfo2 heap = mallinfo2();
    m.heapInUseKiB = long((heap.uordblks + heap.hblkhd) / 1024);
    return m;
}

// One line: what ran, resident memory at its start and end, the growth as a
// share of the limit, and the heap in use beside it (a leak grows both,
// the allocator's own bookkeeping only the first). The growth is also a row
// of `make bench`'s table (bench/table.sh) in $ZELTRAV_BENCH_ROWS, if set.
// False if it could not be measured.
inline bool reportSoak(const char* what, const Memory& start, const Memory& end) {
    if (start.residentKiB < 0 || end.residentKiB < 0) {
        std::fprintf(stderr, "soak %s: no resident memory in /proc/self/status\n", what);
        return false;
    }
    const long growth = end.residentKiB - start.residentKiB;
    std::printf("soak %s: resident %ld KiB at start, %ld KiB at end, growth %ld KiB = %.3f of the %ld KiB limit%s"
                " (heap in use %ld -> %ld KiB)\n",
                what, start.residentKiB, end.residentKiB, growth, double(growth) / soakLimitKiB, soakLimitKiB,
                growth < soakLimitKiB ? "" : ": OVER", start.heapInUseKiB, end.heapInUseKiB);
    std::fflush(stdout);
    if (const char* rows = std::getenv("ZELTRAV_BENCH_ROWS")) {
        if (std::FILE* table = std::fopen(rows, "a")) {
            std::fprintf(table, "soak %s, resident memory growth\t%ld\tKiB\t%ld\n", what, growth, soakLimitKiB);
            std::fclose(table);
        }
    }
    return true;
}

}  // namespace zeltrav::bench
