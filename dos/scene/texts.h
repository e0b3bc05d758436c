// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zeltravdos {

// Every text the screen shows that a language changes, by name. Masks keep
// their fields ("&" a text, "#" digits, see format.h) in their order.
enum class Text {
    // Status row 1, one field after the other, and the texts its "&" take.
    statusFrame, restFrame, movingFrame,
    statusSpeed,
    statusView, view3D, view2D,
    statusTrace, flagOff, flagOn,
    // Status row 28.
    statusLorentz, statusSlowLite, statusYAxis,
    // Row 5: the time range, and row 1 in step mode.
    timeRange, timeRangeMoving, stepMessage,
    // Both text pages.
    title, subtitle, creditsHeading, credits, prompt,
    // The legend page.
    legendHeading, legendAxes, legendFront, legendCones, legendCut, legendLorentz,
    // The key list.
    controlsHeading, controlFaster, controlSlower, controlSlowerLight, controlFasterLight, controlView,
    controlTracing, controlLorentz, controlFrame, controlLeft, controlRight, controlLonger, controlShorter,
    controlHelp, controlEnd,
    count
};

// One language's texts, in UTF-8, each limited to the characters of code
// page 437.
struct CatalogueEntry {
    Text id;
    std::string_view text;
};
struct Catalogue {
    std::string_view language;  // "nl", "en", "de", "fr": the language part of a locale name
    std::span<const CatalogueEntry> entries;
};

// Every catalogue, Dutch first: Dutch is the source and the default.
std::span<const Catalogue> catalogues();

// The catalogue of the first language that has one, Dutch when none has.
// Each name is a locale name ("en_GB.UTF-8", "nl", "C") or a browser's
// language tag ("en-GB").
const Catalogue& chooseCatalogue(std::span<const std::string> languages);

// The languages the environment names, in their order: the list in
// LANGUAGE, then the first set of LC_ALL, LC_MESSAGES and LANG. Null for an
// unset variable. A locale need not be generated on the machine to count.
std::vector<std::string> languagesFromEnvironment(const char* language, const char* lcAll, const char* lcMessages,
                                                  const char* lang);

// The catalogue the environment chooses, as languagesFromEnvironment reads it.
const Catalogue& environmentCatalogue();

// The screen's texts from now on. A text page or status row shows a change
// the next time it is drawn.
void useCatalogue(const Catalogue& catalogue);

// The text in the catalogue in use, in code page 437; a text the catalogue
// lacks comes from the Dutch one.
const std::string& text(Text id);

// A text in code page 437; `unknown` tells whether some character has no
// glyph there (it becomes '?').
std::string toCodePage437(std::string_view utf8, bool* unknown = nullptr);

}  // namespace zeltravdos
