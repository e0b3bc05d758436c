// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/palette.h"

namespace zeltravdos {

// Settings of the device rather than of the program: no key reaches them,
// so they go to the device (and its pictures) as it starts, never as keys
// typed ahead. The page takes the same names from its address.
struct DeviceSettings {
    PaletteChoice palette = PaletteChoice::standaard;
    bool fullScreen = false;  // the window's only: full screen from the start
};

// Whether the name is a device setting: of the window (`volledig` too) or
// of the headless device.
bool isDeviceSetting(std::string_view name, bool window);

// Takes the device settings out of the command line's values (a later one
// replaces an earlier), leaving the others: empty, or the refusal as its
// message says it ("--palette "grijs": the palette takes ...").
std::string takeDeviceSettings(std::vector<std::pair<std::string, std::string>>& values, DeviceSettings& settings,
                               bool window);

// The lines of --help for them, as startSettingsHelp() words its own.
std::string deviceSettingsHelp(bool window);

}  // namespace zeltravdos
