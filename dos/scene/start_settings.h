// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_text.h"

namespace zeltravdos {

// Settings given from outside (the command line, the page's address),
// reached as the user reaches them: as key presses, typed ahead and read one
// a frame from the first frame of the first cycle, so that the handler's
// steps, limits and rounding residues are those of the keys.
struct StartSettings {
    bool skipStartPages = false;  // F1 typed ahead for the two start pages
    std::vector<KeyText> keys;
};

// One setting a program takes: its name (the option without "--", the
// address's parameter), the word for its value in --help, what it sets, and
// its allowed values as --help and a refusal word them.
struct SettingInfo {
    std::string_view name;
    std::string_view argument;
    std::string_view what;
    std::string allowed;  // in short, for --help
    std::string values;   // every allowed value, for a refusal; empty when `allowed` lists them all
};

// The settings in the order of --help.
const std::vector<SettingInfo>& startSettingInfo();

// A refused setting: "v/c takes -0.90 to 0.90 in steps of 0.05".
struct SettingRefusal {
    std::string name;
    std::string value;
    std::string reason;
};

// Collects name/value pairs (a later value of a name replaces the earlier)
// and turns them into key presses in a fixed order: the flags, the play
// speed, the y axis, v/c, and tracing last, so that only the cycle its own
// key ends counts as a traced one.
class StartSettingsBuilder {
public:
    // Whether the name is a setting at all.
    static bool knows(std::string_view name);
    // Empty when the value is allowed.
    std::optional<SettingRefusal> set(std::string_view name, std::string_view value);
    // The settings together, once all are set: a moment within the cycle
    // of the v/c and viewpoint set.
    std::optional<SettingRefusal> refusal() const;
    // The moment's range at the settings set, as words: "t -1.25 1.25" or "t' -1.00 1.00".
    std::string momentRange() const;
    StartSettings build() const;

private:
    std::vector<std::pair<std::string, std::vector<KeyText>>> presses_;
    bool skip_ = false;
    // The moment, last: the step-mode key at the first frame of the cycle
    // the other keys leave, then a step a frame to the frame nearest it.
    std::optional<std::string> moment_;
};

// The lines of --help for the settings, each "  --NAME ARG  what: allowed",
// with every value of an uneven grid, wrapped at 79 columns.
std::string startSettingsHelp();

// Reads the command line's values into settings: empty, or the refusal as
// its message says it ("--vc 0.62: v/c takes ...").
std::string readStartSettings(const std::vector<std::pair<std::string, std::string>>& values, StartSettings& settings);

// The settings of a running program as name=value pairs joined by "&",
// those that differ from the start only: they reopen its picture.
class Program;
std::string settingsQuery(const Program& program, bool pastStartPages);

}  // namespace zeltravdos
