// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "scene/catalogues.h"

namespace zeltravdos {

namespace {

// Unicode of the code page 437 characters 0x80 to 0xFF.
constexpr std::array<char32_t, 128> upperHalf{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The first entry is the fallback for chooseCatalogue() and text() and the catalogue in use at
// start. Language names must be lower case, since languagePart() lowers what they are compared
// with.
const std::array<Catalogue, 4> all{{
    {"nl", lang::dutch},
    {"en", lang::english},
    {"de", lang::german},
    {"fr", lang::french},
}};

// A catalogue's texts in code page 437, by id, made once.
using Converted = std::array<std::string, std::size_t(Text::count)>;

// The cache is keyed by the catalogue's address, and a catalogue is converted when first asked
// for. Map nodes do not move, so references returned earlier stay valid when another catalogue is
// added.
const Converted& converted(const Catalogue& catalogue) {
    static std::map<const Catalogue*, Converted> made;
    auto [at, isNew] = made.try_emplace(&catalogue);
    if (isNew) {
        // An id without an entry keeps an empty string, which text() takes as lacking; of two
        // entries with one id the later wins.
        for (const CatalogueEntry& e : catalogue.entries) at->second[std::size_t(e.id)] = toCodePage437(e.text);
    }
    return at->second;
}

const Catalogue* inUse = &all[0];

// "en_GB.UTF-8@euro" and "en-GB" name the language "en"; C and POSIX none.
std::string languagePart(std::string_view name) {
    // Without a separator `end` is npos and substr keeps the whole name.
    const std::size_t end = name.find_first_of("_-.@");
    std::string part(name.substr(0, end));
    std::transform(part.begin(), part.end(), part.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return part == "c" || part == "posix" ? std::string() : part;
}

bool set(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::span<const Catalogue> catalogues() { return all; }

// The order of `languages` outranks that of the catalogues: "it", "en_GB", "nl" gives English, as
// nothing matches "it" and "en" is tried before "nl".
const Catalogue& chooseCatalogue(std::span<const std::string> languages) {
    for (const std::string& name : languages) {
        const std::string part = languagePart(name);
        for (const Catalogue& c : all) {
            if (!part.empty() && c.language == part) return c;
        }
    }
    return all[0];
}

std::vector<std::string> languagesFromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                                  const char* lang) {
    std::vector<std::string> out;
    if (set(language)) {
        std::string_view list(language);
        for (;;) {
            const std::size_t colon = list.find(':');
            // Empty items are dropped, so "it::pt" gives "it" and "pt"; after the last colon npos
            // makes substr take the rest.
            if (!list.substr(0, colon).empty()) out.emplace_back(list.substr(0, colon));
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    // Only the first set variable counts, even if it names no language: LC_ALL=POSIX hides
    // LANG=en_US.UTF-8, and the choice falls to the default.
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (set(v)) {
            out.emplace_back(v);
            break;
        }
    }
    return out;
}

const Catalogue& environmentCatalogue() {
    return chooseCatalogue(languagesFromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                    std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

// Only the address is kept, so the catalogue must outlive its use here.
void useCatalogue(const Catalogue& catalogue) { inUse = &catalogue; }

const std::string& text(Text id) {
    const std::string& t = converted(*inUse)[std::size_t(id)];
    return t.empty() ? converted(all[0])[std::size_t(id)] : t;
}

// Decodes one character per round and looks it up in upperHalf. For "é", bytes C3 A9, the lead
// gives length 2 and the bits 3; (3 << 6) | 0x29 is 0xE9, found at index 2, so the output is 0x82.
std::string toCodePage437(std::string_view utf8, bool* unknown) {
    std::string out;
    if (unknown) *unknown = false;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        // Length 0 marks a continuation byte where a lead byte is expected.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // Checked before the loop below, so a sequence cut short never reads past the end.
        bool valid = length > 0 && i + std::size_t(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(utf8[i + std::size_t(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // After a malformed sequence only one byte is skipped, so the next is tried as a new
        // start: E9 't' E9 becomes "?t?".
        i += valid ? std::size_t(length) : 1;
        if (valid && c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const auto* found = std::find(upperHalf.begin(), upperHalf.end(), c);
        if (valid && found != upperHalf.end()) {
            out += static_cast<char>(0x80 + (found - upperHalf.begin()));
        } else {
            out += '?';
            if (unknown) *unknown = true;
        }
    }
    return out;
}

}  // namespace zeltravdos
