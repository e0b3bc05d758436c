// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/web/page_settings.h"

#include <emscripten.h>

#include <string>

namespace zeltravdos::web {
namespace {

const Program* watched = nullptr;

// clang-format off
// The address's parameters as "name=value" lines, names the program knows or
// not: their length in bytes, then the lines into a buffer of that length and one more.
EM_JS(int, addressSettingsLength, (), {
    return lengthBytesUTF8((Module.startSettings || []).map(([n, v]) => n + "=" + v).join("\n"));
});
EM_JS(void, addressSettings, (char* buffer, int size), {
    stringToUTF8((Module.startSettings || []).map(([n, v]) => n + "=" + v).join("\n"), buffer, size);
});
EM_JS(void, showRefusal, (const char* name, const char* value, const char* values), {
    if (Module.settingsRefused) Module.settingsRefused(UTF8ToString(name), UTF8ToString(value), UTF8ToString(values));
});
EM_JS(void, answerQuery, (const char* query), {
    Module.settingsQuery = UTF8ToString(query);
});
// clang-format on

}  // namespace

StartSettings pageStartSettings() {
    std::string text(std::size_t(addressSettingsLength()) + 1, '\0');
    addressSettings(text.data(), int(text.size()));
    text.resize(text.size() - 1);
    StartSettingsBuilder builder;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const std::size_t equals = line.find('=');
        const std::string name = line.substr(0, equals), value = equals == std::string::npos ? "" : line.substr(equals + 1);
        if (!StartSettingsBuilder::knows(name)) continue;  // the address may carry what others read
        if (const auto refusal = builder.set(name, value)) {
            std::string values;
            for (const SettingInfo& info : startSettingInfo()) {
                if (info.name == name) values = info.values;
            }
            showRefusal(name.c_str(), value.c_str(), values.c_str());
            return {};
        }
    }
    return builder.build();
}

SettingsWatch::SettingsWatch(const Program& program) { watched = &program; }
SettingsWatch::~SettingsWatch() { watched = nullptr; }

}  // namespace zeltravdos::web

// Puts the settings on the screen now into Module.settingsQuery, as the
// address's query without "?"; empty for the defaults (or no program running).
extern "C" EMSCRIPTEN_KEEPALIVE void zeltravdos_settings_query() {
    using namespace zeltravdos;
    const std::string query = web::watched ? settingsQuery(*web::watched, web::watched->pastStartPages) : std::string();
    web::answerQuery(query.c_str());
}
