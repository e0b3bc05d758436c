// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include "scene/program.h"
#include "scene/start_settings.h"

namespace zeltravdos::web {

// The start settings of the page's address (handed over by settings.js).
// Every refused one is shown on the page with its allowed values, and the
// program then starts with its defaults.
StartSettings pageStartSettings();

// While it lives, the page's copy button asks this program for its settings.
class SettingsWatch {
public:
    explicit SettingsWatch(const Program& program);
    ~SettingsWatch();
    SettingsWatch(const SettingsWatch&) = delete;
    SettingsWatch& operator=(const SettingsWatch&) = delete;
};

}  // namespace zeltravdos::web
