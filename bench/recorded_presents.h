// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// A program's presents as `xprobe record` printed them: each one's time
// from the first and its rectangles in window pixels.
struct Present {
    std::chrono::milliseconds at;
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> rects;
};

inline std::vector<Present> readPresents(const char* path) {
    std::vector<Present> presents;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        long ms = 0;
        if (!(fields >> ms)) continue;
        Present p{std::chrono::milliseconds(ms), {}};
        for (std::string r; fields >> r;) {
            Present::Rect rect{};
            if (std::sscanf(r.c_str(), "%d,%d,%d,%d", &rect.x, &rect.y, &rect.w, &rect.h) == 4) p.rects.push_back(rect);
        }
        presents.push_back(std::move(p));
    }
    return presents;
}

// The recording over and over: present k of round n falls due at
// n * (the recording's length plus one refresh) + its time.
class Replay {
public:
    explicit Replay(std::vector<Present> presents) : presents_(std::move(presents)) {
        if (!presents_.empty()) round_ = presents_.back().at + std::chrono::microseconds(16667);
    }
    bool empty() const { return presents_.empty(); }
    const Present& next() const { return presents_[k_]; }
    std::chrono::steady_clock::time_point due(std::chrono::steady_clock::time_point start) const {
        return start + n_ * round_ + presents_[k_].at;
    }
    void advance() {
        if (++k_ == presents_.size()) {
            k_ = 0;
            ++n_;
        }
    }

private:
    std::vector<Present> presents_;
    std::chrono::microseconds round_{0};
    std::size_t k_ = 0;
    long n_ = 0;
};

}  // namespace bench
