// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The grid of each setting is found by pressing its keys on a program of
// its own, from the start values, until the shown value stops changing or
// comes round again: what the keys reach is what is allowed.
#include "scene/start_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/command_line.h"
#include "platform/format.h"
#include "platform/null_device.h"
#include "platform/services.h"
#include "scene/cycle_time.h"
#include "scene/program.h"

namespace zeltravdos {
namespace {

// A number setting: the field its keys change, the keys, and the status
// line's mask with its decimals.
struct NumberSetting {
    std::string_view name, argument, what;
    // A pointer to member, so that the same table entry reads the value from a trial program in
    // walk and from the running one in settingsQuery.
    float Program::*field;
    std::string_view up, down;
    std::string_view mask;
    int decimals;
    std::string_view factor;  // for a grid of powers: the factor between neighbours
};

// A two-way setting. The first word must name the state a program starts in, because set presses
// no key for it and one press of the toggle for the second.
struct FlagSetting {
    std::string_view name, argument, what;
    std::array<std::string_view, 2> words;  // the value for false, for true
    std::string_view key;                   // the toggle; empty for the start pages
};

// The position in this table is also the index for gridOf and for the first entries of
// startSettingInfo.
const std::array<NumberSetting, 4> numberSettings{{
    {"vc", "V", "v/c", &Program::beta, "+", "-", "#.##", 2, {}},
    {"slowlite", "N", "SlowLite (play slowness)", &Program::slowLite, "*", "/", "#####", 0, "1.5"},
    {"yarg", "DEG", "the y axis angle", &Program::yArgDeg, keyRight, keyLeft, "####", 0, {}},
    {"ymod", "L", "the y axis length", &Program::yMod, keyUp, keyDown, "##.##", 2, "1.1"},
}};

// The order is shared with the flags array in settingsQuery and with startSettingInfo, where these
// entries follow the number settings; a new flag needs its place in both this table and that
// array.
const std::array<FlagSetting, 5> flagSettings{{
    {"standpunt", "S", "the viewpoint", {"rust", "bewegend"}, " "},
    {"view", "V", "the view", {"3d", "2d"}, "0"},
    {"lorentz", "N", "the Lorentz figures", {"0", "1"}, keyEnter},
    {"spoor", "N", "tracing", {"0", "1"}, "."},
    {"direct", "N", "skipping the start pages", {"0", "1"}, {}},
}};

// A decimal text as a whole number of units of its last shown decimal:
// "0.6" with 2 decimals is 60. Blanks around it are allowed (the status
// line pads), further decimals only as zeros; nothing else.
std::optional<std::int64_t> scaled(std::string_view text, int decimals) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The length limit also keeps the sum in range: 16 digits followed by two decimal places stay
    // below 10^18, which fits in 64 bits.
    if (text.empty() || text.size() > 16) return std::nullopt;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t units = 0;
    // fraction is -1 until the point is seen and then counts the digits after it. A second point
    // therefore falls through to the refusal below.
    int digits = 0, fraction = -1;
    for (const char c : text) {
        if (c == '.' && fraction < 0) {
            fraction = 0;
        } else if (c >= '0' && c <= '9') {
            ++digits;
            // Digits beyond the shown decimals must be zeros and add nothing: with 2 decimals
            // "0.600" is 60, while "0.605" is refused.
            if (fraction >= 0 && ++fraction > decimals) {
                if (c != '0') return std::nullopt;
                continue;
            }
            units = units * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    // A sign or a point alone has no digits and is no number.
    if (digits == 0) return std::nullopt;
    // Fills up the decimals that were not written: "0.6" has units 6 and one decimal, so one turn
    // makes it 60; "1" has none, so two turns make it 100.
    for (int f = std::max(fraction, 0); f < decimals; ++f) units *= 10;
    return negative ? -units : units;
}

// One value the keys reach: the shown text, its units and the presses.
struct GridPoint {
    std::string shown;
    std::int64_t units = 0;
    // The key that leads here from the start value, pressed `presses` times; empty with 0 presses
    // for the start value itself.
    KeyText key;
    int presses = 0;
};

// The value as the status line rounds it, in units of its last decimal.
std::int64_t shownUnits(const NumberSetting& s, float value) {
    const FormatValue v = double(value);
    return *scaled(formatUsing(s.mask, std::span<const FormatValue>(&v, 1)), s.decimals);
}

// Units as a decimal text with a leading zero: 60 with 2 decimals is "0.60".
std::string unitsText(std::int64_t units, int decimals) {
    std::int64_t scale = 1;
    for (int d = 0; d < decimals; ++d) scale *= 10;
    // The sign is split off first, since -5 / 100 is 0 and would lose it: -5 with 2 decimals has
    // to become "-0.05".
    const std::int64_t magnitude = units < 0 ? -units : units;
    std::string text;
    if (units < 0) text += '-';
    text += std::to_string(magnitude / scale);
    if (decimals > 0) {
        // Adding the scale keeps the zeros in front: 5 of 100 gives "105", and the text from its
        // second character on is "05".
        const std::string fraction = std::to_string(scale + magnitude % scale);  // "1" then the digits
        text += '.';
        text.append(fraction, 1);
    }
    return text;
}

std::vector<GridPoint> walk(const NumberSetting& s) {
    std::vector<GridPoint> grid;
    for (const std::string_view key : {std::string_view{}, s.up, s.down}) {
        NullDevice device;  // the walk hands its keys to the handler directly
        Services services(device);
        Program program(services);
        program.startValues();
        float last = program.*s.field;
        for (int presses = 0; presses <= 1000; ++presses) {
            if (presses > 0) {
                if (key.empty()) break;
                program.key = KeyText(key);
                program.handleKey();
                if (program.*s.field == last) break;  // at the limit
                last = program.*s.field;
            }
            const std::int64_t units = shownUnits(s, last);
            GridPoint point{unitsText(units, s.decimals), units, KeyText(key), presses};
            if (std::any_of(grid.begin(), grid.end(), [&](const GridPoint& g) { return g.units == point.units; })) {
                if (presses > 0) break;  // come round again
                continue;
            }
            grid.push_back(std::move(point));
        }
    }
    std::sort(grid.begin(), grid.end(), [](const GridPoint& a, const GridPoint& b) { return a.units < b.units; });
    return grid;
}

// The first call walks all the grids at once; later calls return references to the same vectors,
// which stay valid until the program ends.
const std::vector<GridPoint>& gridOf(std::size_t index) {
    static const std::array<std::vector<GridPoint>, numberSettings.size()> grids = [] {
        std::array<std::vector<GridPoint>, numberSettings.size()> g;
        for (std::size_t i = 0; i < numberSettings.size(); ++i) g[i] = walk(numberSettings[i]);
        return g;
    }();
    return grids[index];
}

// "A to B in steps of S" for an even grid, else "A to B, a factor F apart"
// with the whole list for a refusal.
void describe(const NumberSetting& s, const std::vector<GridPoint>& grid, SettingInfo& info) {
    // Needs a grid of at least two values. The step is compared in whole units, so that 0.05 is
    // exactly 5 and no rounding can make an even grid look uneven.
    const std::int64_t step = grid[1].units - grid[0].units;
    bool even = true;
    for (std::size_t i = 1; i < grid.size(); ++i) even = even && grid[i].units - grid[i - 1].units == step;
    if (even) {
        info.allowed = grid.front().shown + " to " + grid.back().shown + " in steps of " + unitsText(step, s.decimals);
        return;
    }
    info.allowed = grid.front().shown + " to " + grid.back().shown + ", a factor " + std::string(s.factor) + " apart";
    // Only an uneven grid fills the list; set adds it to a refusal when it is not empty.
    for (const GridPoint& g : grid) {
        if (!info.values.empty()) info.values += ", ";
        info.values += g.shown;
    }
}

// The moment: the shown frame's time, to 2 decimals, within the cycle: t
// from -gamma to gamma seen from the rest frame, t' from -1 to 1 from the
// moving one. Reached in step mode: its key pauses the cycle's first frame,
// each press of it again draws the next.
constexpr std::string_view momentName = "t", momentWhat = "the moment, paused there";
constexpr int momentDecimals = 2;
const KeyText momentStepKey("s");

// A program over no screen, after the keys, as the handler takes them.
struct Scratch {
    NullDevice device;
    Services services{device};
    Program program{services};
    explicit Scratch(const std::vector<KeyText>& keys) {
        program.startValues();
        for (const KeyText& key : keys) {
            program.key = key;
            program.handleKey();
        }
    }
};

// The limit of the moment in units of its last decimal: gamma rounded down
// to it, or 1.
std::int64_t momentLimit(const Program& p) {
    if (p.viewFromMoving) return 100;
    return std::int64_t(std::floor(double(p.gamma) * 100 + 1e-6));
}

}  // namespace

const std::vector<SettingInfo>& startSettingInfo() {
    static const std::vector<SettingInfo> info = [] {
        std::vector<SettingInfo> list;
        for (std::size_t i = 0; i < numberSettings.size(); ++i) {
            const NumberSetting& s = numberSettings[i];
            SettingInfo item{s.name, s.argument, s.what, {}, {}};
            describe(s, gridOf(i), item);
            list.push_back(std::move(item));
        }
        for (const FlagSetting& f : flagSettings) {
            list.push_back({f.name, f.argument, f.what, std::string(f.words[0]) + " or " + std::string(f.words[1]), {}});
        }
        list.push_back({momentName, "T", momentWhat, "t, or t' from the moving frame", {}});
        return list;
    }();
    return info;
}

bool StartSettingsBuilder::knows(std::string_view name) {
    return name == momentName || std::any_of(numberSettings.begin(), numberSettings.end(), [&](const auto& s) { return s.name == name; }) ||
           std::any_of(flagSettings.begin(), flagSettings.end(), [&](const auto& f) { return f.name == name; });
}

std::optional<SettingRefusal> StartSettingsBuilder::set(std::string_view name, std::string_view value) {
    if (name == momentName) {
        moment_ = std::string(value);
        if (scaled(*moment_, momentDecimals)) return std::nullopt;
        return refusal();  // words the range of the settings so far
    }
    std::vector<KeyText> keys;
    bool found = false;
    for (std::size_t i = 0; i < numberSettings.size() && !found; ++i) {
        const NumberSetting& s = numberSettings[i];
        if (s.name != name) continue;
        found = true;
        const std::optional<std::int64_t> units = scaled(value, s.decimals);
        const auto& grid = gridOf(i);
        const auto point = std::find_if(grid.begin(), grid.end(), [&](const GridPoint& g) { return units && g.units == *units; });
        if (point == grid.end()) {
            const SettingInfo& info = startSettingInfo()[i];
            return SettingRefusal{std::string(name), std::string(value),
                                  std::string(s.what) + " takes " + info.allowed + (info.values.empty() ? "" : ": " + info.values)};
        }
        keys.assign(std::size_t(point->presses), point->key);
    }
    for (std::size_t i = 0; i < flagSettings.size() && !found; ++i) {
        const FlagSetting& f = flagSettings[i];
        if (f.name != name) continue;
        found = true;
        if (value != f.words[0] && value != f.words[1]) {
            return SettingRefusal{std::string(name), std::string(value),
                                  std::string(f.what) + " takes " + startSettingInfo()[numberSettings.size() + i].allowed};
        }
        const bool on = value == f.words[1];
        if (f.key.empty()) {
            skip_ = on;
            return std::nullopt;
        }
        if (on) keys.emplace_back(f.key);
    }
    if (!found) return SettingRefusal{std::string(name), std::string(value), "no such setting"};
    const auto same = std::find_if(presses_.begin(), presses_.end(), [&](const auto& p) { return p.first == name; });
    if (same != presses_.end()) {
        same->second = std::move(keys);
    } else {
        presses_.emplace_back(std::string(name), std::move(keys));
    }
    return std::nullopt;
}

std::optional<SettingRefusal> StartSettingsBuilder::refusal() const {
    if (!moment_) return std::nullopt;
    const auto units = scaled(*moment_, momentDecimals);
    const Scratch scratch(build().keys);
    const Program& p = scratch.program;
    const std::int64_t limit = momentLimit(p);
    if (units && *units >= -limit && *units <= limit) return std::nullopt;
    const std::string range = unitsText(-limit, momentDecimals) + " to " + unitsText(limit, momentDecimals);
    const FormatValue v = double(p.beta);
    return SettingRefusal{std::string(momentName), *moment_,
                          std::string(momentWhat) + " takes " +
                              (p.viewFromMoving ? "t' from " + range + " seen from the moving frame"
                                                : "t from " + range + " at v/c " +
                                                      formatUsing("#.##", std::span<const FormatValue>(&v, 1))) +
                              ", to 2 decimals"};
}

std::string StartSettingsBuilder::momentRange() const {
    const Scratch scratch(build().keys);
    const std::int64_t limit = momentLimit(scratch.program);
    return std::string(scratch.program.viewFromMoving ? "t'" : "t") + " " + unitsText(-limit, momentDecimals) + " " +
           unitsText(limit, momentDecimals);
}

StartSettings StartSettingsBuilder::build() const {
    StartSettings settings;
    settings.skipStartPages = skip_;
    for (const std::string_view name : {"standpunt", "view", "lorentz", "slowlite", "yarg", "ymod", "vc", "spoor"}) {
        const auto p = std::find_if(presses_.begin(), presses_.end(), [&](const auto& q) { return q.first == name; });
        if (p != presses_.end()) settings.keys.insert(settings.keys.end(), p->second.begin(), p->second.end());
    }
    if (const auto units = moment_ ? scaled(*moment_, momentDecimals) : std::nullopt) {
        const Scratch scratch(settings.keys);
        const Program& p = scratch.program;
        const float G = cycleGammaLength(p.unitLength, p.gamma);
        const std::vector<float> times = frameTimes(G, cycleTimeStep(G, p.slowLite));
        const double shown = double(*units) / 100;
        const std::int64_t frame = frameNearest(times, loopTime(shown, p.unitLength, G, p.viewFromMoving));
        settings.keys.insert(settings.keys.end(), std::size_t(frame) + 1, momentStepKey);
    }
    return settings;
}

std::string startSettingsHelp() {
    constexpr std::size_t width = 79, indent = 17;
    std::string help;
    for (const SettingInfo& s : startSettingInfo()) {
        std::string line = "  --" + std::string(s.name) + " " + std::string(s.argument);
        line.resize(std::max(line.size() + 1, indent), ' ');
        line += std::string(s.what) + ":";
        // Every value of an uneven grid, which no range and step would tell.
        const std::string& values = s.values.empty() ? s.allowed : s.values;
        for (std::size_t at = 0; at < values.size();) {
            const std::size_t end = std::min(values.find(' ', at), values.size());
            const std::string word = values.substr(at, end - at);
            if (line.size() + 1 + word.size() > width) {
                help += line + "\n";
                line.assign(indent - 1, ' ');
            }
            line += " " + word;
            at = end + 1;
        }
        help += line + "\n";
    }
    return help;
}

std::string readStartSettings(const std::vector<std::pair<std::string, std::string>>& values, StartSettings& settings) {
    StartSettingsBuilder builder;
    for (const auto& [name, value] : values) {
        if (const auto refusal = builder.set(name, value)) {
            return "--" + name + " " + quotedArgument(value) + ": " + refusal->reason;
        }
    }
    if (const auto refusal = builder.refusal()) {
        return "--" + refusal->name + " " + quotedArgument(refusal->value) + ": " + refusal->reason;
    }
    settings = builder.build();
    return {};
}

std::string settingsQuery(const Program& program, bool pastStartPages) {
    std::string query;
    const auto add = [&](std::string_view name, const std::string& value) {
        if (!query.empty()) query += '&';
        query.append(name);
        query += '=';
        query += value;
    };
    for (std::size_t i = 0; i < numberSettings.size(); ++i) {
        const NumberSetting& s = numberSettings[i];
        const std::int64_t units = shownUnits(s, program.*s.field);
        const auto start = std::find_if(gridOf(i).begin(), gridOf(i).end(), [](const GridPoint& g) { return g.presses == 0; });
        if (units != start->units) add(s.name, unitsText(units, s.decimals));
    }
    const std::array<bool, 5> flags{program.viewFromMoving, !program.view3D, program.showLorentz, program.tracing,
                                    pastStartPages};
    for (std::size_t i = 0; i < flagSettings.size(); ++i) {
        if (flags[i]) add(flagSettings[i].name, std::string(flagSettings[i].words[1]));
    }
    // Paused in step mode: the moment on the screen.
    if (pastStartPages && !program.stepKey.empty()) {
        const double shown = shownTime(program.time, program.unitLength, program.gammaLength, program.viewFromMoving);
        add(momentName, unitsText(std::llround(shown * 100), momentDecimals));
    }
    return query;
}

}  // namespace zeltravdos
