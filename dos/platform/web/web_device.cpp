// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/web/web_device.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/tone.h"

namespace zeltravdos {
namespace {

// Page clock times are in milliseconds.
// The animation's pace: one frame every 2 ms, so a default cycle of 2000
// frames lasts 4 s on any machine.
constexpr double framePeriod = 2;
// A frame this late follows a pause (a key wait, a text page, a hidden
// tab): start afresh instead of rushing to catch up.
constexpr double frameResync = 50;
// The page gets control back at least once per refresh of a 60 Hz display,
// so that its key events arrive while the program runs.
constexpr double yieldInterval = 1000.0 / 60;
// Frames run per animation frame at most: 50 ms worth.
constexpr int framesPerYieldLimit = 25;
constexpr double millisecondsPerDay = 86400000;

WebDevice* active = nullptr;

// A colour as CSS writes it.
std::string css(const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace

WebDevice::WebDevice(web::Page& page) : page_(page), rgba_(static_cast<std::size_t>(screenWidth) * screenHeight) {
    setPalette(PaletteChoice::standaard);
    active = this;
    lastYield_ = page_.now();
}

WebDevice::~WebDevice() { active = nullptr; }

WebDevice* WebDevice::current() { return active; }

void WebDevice::setPalette(PaletteChoice choice) {
    palette_ = &paletteOf(choice);
    std::string shown = "[";
    for (std::size_t c = 0; c < colourCount; ++c) {
        const Rgb& rgb = (*palette_)[c];
        // Bytes R, G, B, A in memory: the canvas's ImageData order.
        colours_[c] = 0xFF000000u | std::uint32_t(rgb.b) << 16 | std::uint32_t(rgb.g) << 8 | rgb.r;
        shown += (c ? ",\"" : "\"") + css(rgb) + "\"";
    }
    web::Page::paletteShown((shown + "]").c_str());
    repaintAll_ = true;
    present();
    if (lastReport_) sceneReported(*lastReport_);
}

void WebDevice::showScreen(Canvas& canvas) {
    canvas_ = &canvas;
    repaintAll_ = true;
    present();
}

void WebDevice::present() {
    if (!canvas_) return;
    if (repaintAll_) {
        canvas_->takeDamage(damage_);
        damage_.assign(1, PixelRect::whole());
        repaintAll_ = false;
    } else {
        canvas_->takeDamage(damage_);  // the animation's dots: many small rectangles, not their bounding box
    }
    if (damage_.empty()) return;
    for (const PixelRect& r : damage_) {
        for (int y = r.top; y <= r.bottom; ++y) {
            const std::uint8_t* source = canvas_->row(y);
            std::uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * screenWidth;
            for (int x = r.left; x <= r.right; ++x) out[x] = colours_[source[x]];
        }
    }
    page_.paint(rgba_.data(), damage_.data(), static_cast<int>(damage_.size()));
}

void WebDevice::returnedFromPage() {
    lastYield_ = page_.now();
    framesSinceYield_ = 0;
}

void WebDevice::yieldToPage() {
    present();
    page_.nextAnimationFrame();
    returnedFromPage();
}

KeyText WebDevice::pollKey() {
    if (frames_ != polledFrame_) {  // the first poll since a frame: the frame's own poll
        polledFrame_ = frames_;
        if (page_.holdsAt(frames_)) {
            present();
            page_.hold(frames_);
            returnedFromPage();
            nextFrame_ = lastYield_;
        }
        if (canvas_)
            for (FrameListener* listener : listeners_) listener->framePolled(frames_, *canvas_);
    }
    // A loop that polls without ever waiting still lets the page run.
    if (page_.now() - lastYield_ >= yieldInterval) yieldToPage();
    return keys_.pop();
}

void WebDevice::waitForKeyPress() {
    present();
    for (FrameListener* listener : listeners_) listener->waitsForKey();
    const std::int64_t before = keyDowns_;
    waiting_ = true;
    while (keyDowns_ == before) page_.waitForKeyDown(-1);
    waiting_ = false;
    returnedFromPage();
}

void WebDevice::waitForNextFrame() {
    ++frames_;
    if (!page_.paces(frames_)) {
        if (page_.now() - lastYield_ >= yieldInterval) yieldToPage();
        return;
    }
    double now = page_.now();
    if (now - nextFrame_ > frameResync) nextFrame_ = now;
    while (nextFrame_ > now || framesSinceYield_ >= framesPerYieldLimit || now - lastYield_ >= yieldInterval) {
        yieldToPage();
        now = page_.now();
        if (now - nextFrame_ > frameResync) nextFrame_ = now;
    }
    ++framesSinceYield_;
    nextFrame_ += framePeriod;
}

void WebDevice::idleUntil(std::int32_t timeOfDay) {
    present();
    if (!keys_.empty()) return;
    const double now = page_.timeOfDay();
    const double hundredthsPerDay = millisecondsPerDay / 10;
    const double ahead = std::fmod(std::fmod(timeOfDay - std::floor(now / 10), hundredthsPerDay) + hundredthsPerDay,
                                   hundredthsPerDay);
    // Ahead by more than half a day: the time has passed; wait for the clock's next hundredth.
    const double hundredths = ahead == 0 || ahead > hundredthsPerDay / 2 ? 1 : ahead;
    page_.waitForKeyDown(hundredths * 10 - std::fmod(now, 10));
    returnedFromPage();
}

std::int32_t WebDevice::hundredthsSinceMidnight() {
    return static_cast<std::int32_t>(std::fmod(std::floor(page_.timeOfDay() / 10), millisecondsPerDay / 10));
}

void WebDevice::playLimitTone() {
    present();
    page_.beep(limitToneFrequency, std::chrono::duration<double>(limitToneLength).count());
    returnedFromPage();
}

void WebDevice::cycleBegins(std::int64_t frames) {
    if (canvas_) cycleHead_.assign(canvas_->row(0), canvas_->row(0) + std::size_t(screenWidth) * screenHeight);
    for (FrameListener* listener : listeners_) listener->cycleBegins(frames);
}

// Written past set(): the whole screen marked, which also breaks the last line's watch.
bool WebDevice::showCycleHead() {
    if (!canvas_ || cycleHead_.empty()) return false;
    std::memcpy(canvas_->mutableRow(0), cycleHead_.data(), cycleHead_.size());
    canvas_->markDamaged(PixelRect::whole());
    return true;
}

// Numbers as JSON writes them; colours as CSS writes them, from the palette
// the canvas is painted in, or null for an element not drawn.
void WebDevice::sceneReported(const SceneReport& r) {
    lastReport_ = r;
    std::string json = "{";
    const auto number = [&](const char* name, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "\"%s\":%.9g,", name, std::isfinite(value) ? value : 0.0);
        json += text;
    };
    const auto flag = [&](const char* name, bool value) {
        json += std::string("\"") + name + "\":" + (value ? "true," : "false,");
    };
    const auto colour = [&](int index) -> std::string {
        if (index < 0 || index >= colourCount) return "null";
        return "\"" + css((*palette_)[static_cast<std::size_t>(index)]) + "\"";
    };
    number("beta", r.beta);
    number("gamma", r.gamma);
    number("restTime", r.restTime);
    number("slowLite", r.slowLite);
    number("yArgDeg", r.yArgDeg);
    number("yMod", r.yMod);
    flag("view3D", r.view3D);
    flag("fromMoving", r.fromMoving);
    flag("tracing", r.tracing);
    flag("lorentz", r.lorentz);
    number("worldLeft", r.worldLeft);
    number("worldTop", r.worldTop);
    number("worldRight", r.worldRight);
    number("worldBottom", r.worldBottom);
    number("yU", r.yU);
    number("yV", r.yV);
    flag("held", r.held);
    const SceneReport::Colours& c = r.colours;
    json += "\"colours\":{";
    const std::pair<const char*, int> named[] = {
        {"restAxes", c.restAxes}, {"ticks", c.ticks}, {"movingAxis", c.movingAxis}, {"movingEnds", c.movingEnds},
        {"worldLine", c.worldLine}, {"centre", c.centre}, {"ring", c.ring}, {"ringEdge", c.ringEdge},
        {"fronts", c.fronts}, {"lorentzLengths", c.lorentzLengths}, {"lorentzMarks", c.lorentzMarks},
        {"lorentzLines", c.lorentzLines}, {"events", c.events}};
    for (const auto& [name, index] : named) json += std::string("\"") + name + "\":" + colour(index) + ",";
    json += "\"traces\":[";
    for (std::size_t i = 0; i < c.traces.size(); ++i) json += (i ? "," : "") + colour(c.traces[i]);
    json += "]}}";
    page_.showSceneReport(json.c_str());
}

bool WebDevice::keyDown(std::string_view key, std::string_view code, web::Modifiers held) {
    ++keyDowns_;
    KeyText text = web::interpretKeyDown(key, code, held);
    page_.keyRead(text);
    const bool taken = web::takesOverKey(key, text, held);
    keys_.push(std::move(text));
    return taken;
}

}  // namespace zeltravdos
