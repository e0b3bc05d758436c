// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/device_settings.h"

#include <algorithm>

#include "platform/command_line.h"

namespace zeltravdos {

bool isDeviceSetting(std::string_view name) { return name == "palette"; }

std::string takeDeviceSettings(std::vector<std::pair<std::string, std::string>>& values, DeviceSettings& settings) {
    for (const auto& [name, value] : values) {
        if (!isDeviceSetting(name)) continue;
        const auto choice = paletteNamed(value);
        if (!choice) return "--" + name + " " + quotedArgument(value) + ": the palette takes " + paletteNames();
        settings.palette = *choice;
    }
    std::erase_if(values, [](const auto& v) { return isDeviceSetting(v.first); });
    return {};
}

std::string deviceSettingsHelp() {
    return "  --palette P    colours: standaard, projector (on black) or papier (on white)\n";
}

}  // namespace zeltravdos
