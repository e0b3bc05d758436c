// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Key presses into the real program on the headless device. Every input
// byte is one action:
//   0..13   a key of the command table: + - * / space Enter 0 . Left Right Up Down Esc F1
//   14      a key-down without text (a modifier alone)
//   15      the one-byte key text given by the next byte
//   16      the extended key whose scan code is the next byte
//   17..30  let 2^(b-17) polls pass without a key
//   31..255 the one-byte key text b
// A key is read by the next poll; a wait for a key-down takes the next key.
// After every poll and every wait the settings must lie inside what the
// guards of the command keys let them reach, and the program may end only
// right after it has read Esc.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <new>
#include <set>
#include <string>

#include "platform/errors.h"
#include "platform/headless/headless_device.h"
#include "platform/key_text.h"
#include "scene/program.h"
#include "platform/services.h"

using namespace zeltravdos;

namespace {

// Enough for a blink of the text pages' prompt and for whole cycles at the
// fastest play speeds; a frame costs about as much as it does in the program.
constexpr std::int64_t pollBudget = 600;

// The values a setting can take from its start value under its two keys,
// with the keys' own single-precision arithmetic and strict limits.
std::set<float> reachable(float start, const std::function<void(float, std::set<float>&)>& next) {
    std::set<float> seen{start};
    std::deque<float> todo{start};
    while (!todo.empty()) {
        std::set<float> out;
        next(todo.front(), out);
        todo.pop_front();
        for (const float v : out)
            if (seen.insert(v).second) todo.push_back(v);
        if (seen.size() > 100000) std::abort();  // not a closed set: the model is wrong
    }
    return seen;
}

float single(double v) { return static_cast<float>(v); }

const std::set<float>& betas() {
    static const auto set = reachable(0, [](float b, std::set<float>& out) {
        if (b < 0.9f) out.insert(single(double(b) + 0.05f));
        if (b > -0.9f) out.insert(single(double(b) + -0.05f));
    });
    return set;
}

const std::set<float>& slowLites() {
    static const auto set = reachable(1000, [](float s, std::set<float>& out) {
        if (s < 10000) out.insert(single(double(s) * 1.5f));
        if (s > 10) out.insert(single(double(s) / 1.5f));
    });
    return set;
}

const std::set<float>& yMods() {
    static const auto set = reachable(single(1 / std::pow(double(1.1f), 8)), [](float m, std::set<float>& out) {
        if (m < 1.2f) out.insert(single(double(m) * 1.1f));
        if (m > 0.1f) out.insert(single(double(m) / 1.1f));
    });
    return set;
}

[[noreturn]] void finding(const char* what, double value) {
    std::fprintf(stderr, "keys_fuzz: %s (%.9g)\n", what, value);
    std::abort();
}

void checkSettings(const Program& p) {
    if (!betas().count(p.beta)) finding("beta outside the values its guards reach", p.beta);
    if (std::abs(p.beta) > 0.9f + 0.05f) finding("beta past its limit and one step", p.beta);
    if (!std::isfinite(p.gamma) || !(p.gamma >= 1)) finding("gamma not finite or below 1", p.gamma);
    if (!slowLites().count(p.slowLite)) finding("slowLite outside the values its guards reach", p.slowLite);
    if (!yMods().count(p.yMod)) finding("yMod outside the values its guards reach", p.yMod);
    const float a = p.yArgDeg;
    if (!(a == std::trunc(a) && std::fmod(a, 3.0f) == 0 && std::abs(a) <= 357)) finding("yArgDeg not a multiple of 3 within 357", a);
    if (!(p.traceColour == 0 || p.traceColour == 8 || p.traceColour == 6)) finding("trace colour", p.traceColour);
}

const KeyText tableKeys[] = {"+",     "-",          "*",           "/",        " ",        KeyText(keyEnter), "0",
                             ".",     KeyText(keyLeft), KeyText(keyRight), KeyText(keyUp), KeyText(keyDown),
                             KeyText(keyEsc), KeyText(keyF1)};

struct EndOfInput {};

class Drive {
public:
    Drive(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
        device_.onPoll = [this] { beforePoll(); };
        device_.onWait = [this] { duringWait(); };
    }

    void run() {
        try {
            program_.run();
        } catch (const EndOfInput&) {
            return;
        } catch (const ProgramEnd& end) {
            if (lastRead_ != keyEsc) finding("the program ended after a key that is not Esc", lastRead_.size());
            if (end.exitCode != 0) finding("exit code", end.exitCode);
            return;
        }
    }

private:
    // Runs the next action; false at the end of the input.
    bool act() {
        if (next_ == size_) return false;
        const std::uint8_t b = data_[next_++];
        auto operand = [&]() -> std::uint8_t { return next_ < size_ ? data_[next_++] : 0; };
        if (b < 14) {
            press(tableKeys[b]);
        } else if (b == 14) {
            device_.press();
            granted_ = 1;
        } else if (b == 15) {
            press(KeyText(1, static_cast<char>(operand())));
        } else if (b == 16) {
            press(extendedKey(operand()));
        } else if (b <= 30) {
            granted_ = std::int64_t{1} << (b - 17);
        } else {
            press(KeyText(1, static_cast<char>(b)));
        }
        return true;
    }

    void press(const KeyText& text) {
        device_.press(text);
        queued_.push_back(text);
        granted_ = 1;
    }

    void beforePoll() {
        checkSettings(program_);
        if (lastRead_ == keyEsc) finding("Esc was read and the program went on", 0);
        while (granted_ == 0)
            if (!act()) throw EndOfInput{};
        --granted_;
        if (++polls_ > pollBudget) throw EndOfInput{};
        // This poll takes the oldest queued key, if any.
        if (device_.queuedKeys() != queued_.size()) finding("key queue out of step", double(device_.queuedKeys()));
        if (!queued_.empty()) {
            lastRead_ = queued_.front();
            queued_.pop_front();
        } else {
            lastRead_.clear();
        }
    }

    // Poll grants do not last through a wait; the next key-down ends it.
    void duringWait() {
        checkSettings(program_);
        if (lastRead_ == keyEsc) finding("Esc was read and the program went on", 0);
        granted_ = 0;
        const std::int64_t downs = device_.keyDowns();
        while (device_.keyDowns() == downs)
            if (!act()) throw EndOfInput{};
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
    std::int64_t granted_ = 0;
    std::int64_t polls_ = 0;
    std::deque<KeyText> queued_;
    KeyText lastRead_;
    HeadlessDevice device_;
    Services services_{device_};
    Program program_{services_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In one place for the whole process: a fresh allocation of the canvas
    // for every input would cost more page faults than the run itself.
    alignas(Drive) static unsigned char storage[sizeof(Drive)];
    Drive* drive = new (storage) Drive(data, size);
    drive->run();
    drive->~Drive();
    return 0;
}
