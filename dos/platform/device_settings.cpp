// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/device_settings.h"

#include <algorithm>

#include "platform/command_line.h"

namespace zeltravdos {

bool isDeviceSetting(std::string_view name, bool window) {
    // Without a window "volledig" is no device setting, so takeDeviceSettings leaves it among the
    // values for its caller.
    return name == "palette" || (window && name == "volledig");
}

std::string takeDeviceSettings(std::vector<std::pair<std::string, std::string>>& values, DeviceSettings& settings,
                               bool window) {
    // A refusal returns from inside this loop: settings accepted earlier remain set, and values
    // still holds every entry.
    for (const auto& [name, value] : values) {
        if (!isDeviceSetting(name, window)) continue;
        const std::string refused = "--" + name + " " + quotedArgument(value) + ": ";
        if (name == "volledig") {
            if (value != "0" && value != "1") return refused + "full screen takes 0 or 1";
            settings.fullScreen = value == "1";
            continue;
        }
        // Only "palette" gets this far, the other accepted name having continued above.
        const auto choice = paletteNamed(value);
        if (!choice) return refused + "the palette takes " + paletteNames();
        settings.palette = *choice;
    }
    // Erasing waits until the loop is done, as it would invalidate the loop's iterators and
    // references.
    std::erase_if(values, [window](const auto& v) { return isDeviceSetting(v.first, window); });
    return {};
}

std::string deviceSettingsHelp(bool window) {
    return std::string("  --palette P    colours: standaard, projector (on black) or papier (on white)\n") +
           (window ? "  --volledig N   full screen from the start: 0 or 1 (Alt+Enter toggles it)\n" : "");
}

}  // namespace zeltravdos
