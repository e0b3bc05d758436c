// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/page_settings.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/web/page.h"

namespace zeltravdos::web {
namespace {

const Program* watched = nullptr;

}  // namespace

StartSettings pageStartSettings() {
    const std::string text = Page::startSettings();
    StartSettingsBuilder builder;
    std::vector<RefusedSetting> refused;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t equals = line.find('=');
        const std::string name = line.substr(0, equals), value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (!StartSettingsBuilder::knows(name)) continue;  // the address may carry what others read
        if (!builder.set(name, value)) continue;
        // The same name and value twice is one refusal.
        const auto same = [&](const RefusedSetting& r) { return r.name == name && r.value == value; };
        if (std::any_of(refused.begin(), refused.end(), same)) continue;
        std::string values;
        for (const SettingInfo& info : startSettingInfo()) {
            if (info.name == name) values = info.values;
        }
        refused.push_back({name, value, values});
    }
    if (refused.empty()) {
        const auto together = builder.refusal();
        if (!together) return builder.build();
        refused.push_back({together->name, together->value, builder.momentRange()});
    }
    Page::settingsRefused(refused);
    return {};
}

SettingsWatch::SettingsWatch(const Program& program) { watched = &program; }
SettingsWatch::~SettingsWatch() { watched = nullptr; }

}  // namespace zeltravdos::web

// The settings on the screen now, as the address's query without "?"; empty
// for the defaults (or no program running). Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zeltravdos_settings_query() {
    using namespace zeltravdos;
    static std::string query;
    query = web::watched ? settingsQuery(*web::watched, web::watched->pastStartPages) : std::string();
    return query.c_str();
}
