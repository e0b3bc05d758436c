// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The language catalogues: each complete, in code page 437, every line in
// its place on the 80x30 text grid; and how the environment chooses one.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/format.h"
#include "scene/texts.h"

namespace zeltravdos {
namespace {

constexpr int columns = 80;

// A text's place: from `column` to `lastColumn` of its row, with the row's
// texts before it. A mask's fields take the widest values they show; an
// "&" the widest of `values`. A row that the program writes again over
// itself, without clearing it first, keeps the Dutch width (`sameWidth`):
// the page's language switch rewrites it in the new language over the old.
struct Field {
    Text id;
    std::vector<Text> values;   // for "&"
    std::vector<double> numbers;  // for the "#" fields, the widest
};
struct Place {
    int column;
    int lastColumn;
    std::vector<Field> fields;  // one text, or a status row's fields in order
    bool sameWidth = false;
};

std::vector<Place> places() {
    using enum Text;
    std::vector<Place> p{
        {1, columns,
         {{statusFrame, {restFrame, movingFrame}, {}},
          {statusSpeed, {}, {-0.9}},
          {statusView, {view3D, view2D}, {}},
          {statusTrace, {flagOff, flagOn}, {}}},
         true},
        {1, columns,
         {{statusLorentz, {flagOff, flagOn}, {}},
          {statusSlowLite, {}, {15187.5}},  // the largest: 10000 times 1.5 once more
          {statusYAxis, {}, {-357, 1.2}}},
         true},
        {1, 39, {{timeRange, {}, {-2.3, 2.3}}}, true},  // up to the t label at column 40
        {1, 39, {{timeRangeMoving, {}, {}}}, true},
        {1, 75, {{stepMessage, {}, {}}}},  // padded to 75 columns, as in Dutch
        {20, columns, {{title, {}, {}}}},
        {1, columns, {{subtitle, {}, {}}}},
        {20, columns, {{creditsHeading, {}, {}}}},
        {20, columns, {{credits, {}, {}}}},
        {17, columns, {{prompt, {}, {}}}, true},  // blinking
        {14, columns, {{legendFront, {}, {}}}},  // after the legend's dotted sample
        {20, columns, {{legendCones, {}, {}}}},
    };
    for (Text t : {legendHeading, legendAxes, legendCut, legendLorentz, controlsHeading, controlFaster, controlSlower,
                   controlSlowerLight, controlFasterLight, controlView, controlTracing, controlLorentz, controlFrame,
                   controlLeft, controlRight, controlLonger, controlShorter, controlHelp, controlEnd}) {
        p.push_back({1, columns, {{t, {}, {}}}});
    }
    return p;
}

// A catalogue's own texts, in code page 437, by id.
std::map<Text, std::string> textsOf(const Catalogue& c) {
    std::map<Text, std::string> out;
    for (const CatalogueEntry& e : c.entries) out[e.id] = toCodePage437(e.text);
    return out;
}

// The mask's fields in their order: "&", "#.##", "+#.##", "#####".
std::vector<std::string> fieldsOf(const std::string& mask) {
    static const std::regex field(R"(&|\+?#+(\.#+)?)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(mask.begin(), mask.end(), field); it != std::sregex_iterator(); ++it) {
        out.push_back(it->str());
    }
    return out;
}

// What the field shows at its widest.
std::string widest(const Field& f, const std::map<Text, std::string>& texts) {
    std::vector<FormatValue> values;
    std::string longest;
    for (Text v : f.values) {
        if (texts.at(v).size() > longest.size()) longest = texts.at(v);
    }
    if (!f.values.empty()) values.emplace_back(std::string_view(longest));
    for (double n : f.numbers) values.emplace_back(n);
    return formatUsing(texts.at(f.id), values);
}

class Catalogues : public ::testing::TestWithParam<Catalogue> {};

TEST_P(Catalogues, HaveEveryDutchTextOnceInCodePage437) {
    const Catalogue& c = GetParam();
    const Catalogue& dutch = catalogues().front();
    std::set<Text> seen;
    for (const CatalogueEntry& e : c.entries) {
        EXPECT_TRUE(seen.insert(e.id).second) << c.language << ": text " << int(e.id) << " twice";
        bool unknown = false;
        const std::string shown = toCodePage437(e.text, &unknown);
        EXPECT_FALSE(unknown) << c.language << ": \"" << e.text << "\" has a character code page 437 lacks";
        for (const char ch : shown) {
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                << c.language << ": \"" << e.text << "\" has a control character";
        }
    }
    for (const CatalogueEntry& e : dutch.entries) {
        EXPECT_TRUE(seen.count(e.id)) << c.language << " lacks the Dutch \"" << e.text << "\"";
    }
}

TEST_P(Catalogues, EveryLineFitsItsPlaceAndMasksKeepTheirFields) {
    const Catalogue& c = GetParam();
    const auto texts = textsOf(c), dutch = textsOf(catalogues().front());
    std::set<Text> placed;
    for (const Place& p : places()) {
        std::string line, dutchLine;
        for (const Field& f : p.fields) {
            dutchLine += widest(f, dutch);
            placed.insert(f.id);
            if (!texts.count(f.id)) continue;  // reported as lacking
            EXPECT_EQ(fieldsOf(texts.at(f.id)), fieldsOf(dutch.at(f.id)))
                << c.language << ": \"" << texts.at(f.id) << "\" changes the fields of \"" << dutch.at(f.id) << "\"";
            // The values of a flag replace one another in place.
            for (Text v : f.values) {
                EXPECT_EQ(texts.at(v).size(), texts.at(f.values.front()).size())
                    << c.language << ": \"" << texts.at(v) << "\" and \"" << texts.at(f.values.front())
                    << "\" differ in width";
            }
            line += widest(f, texts);
        }
        EXPECT_LE(p.column - 1 + int(line.size()), p.lastColumn)
            << c.language << ": \"" << line << "\" from column " << p.column << " overflows column " << p.lastColumn;
        if (p.sameWidth) {
            EXPECT_EQ(line.size(), dutchLine.size()) << c.language << ": \"" << line << "\" is written over itself and "
                                                     << "must be as wide as \"" << dutchLine << "\"";
        }
    }
    for (int id = 0; id < int(Text::count); ++id) {
        const bool isValue = id == int(Text::restFrame) || id == int(Text::movingFrame) || id == int(Text::view3D) ||
                             id == int(Text::view2D) || id == int(Text::flagOff) || id == int(Text::flagOn);
        EXPECT_TRUE(isValue || placed.count(Text(id))) << "text " << id << " has no place in this test";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Catalogues, ::testing::ValuesIn(catalogues().begin(), catalogues().end()),
                         [](const auto& param) { return std::string(param.param.language); });

TEST(Catalogue, DutchComesFirstAndEveryTextHasOne) {
    ASSERT_FALSE(catalogues().empty());
    EXPECT_EQ(catalogues().front().language, "nl");
    EXPECT_EQ(textsOf(catalogues().front()).size(), std::size_t(Text::count));
}

TEST(Catalogue, CodePage437) {
    bool unknown = true;
    EXPECT_EQ(toCodePage437("y-as: 60° é ü", &unknown), "y-as: 60\xF8 \x82 \x81");
    EXPECT_FALSE(unknown);
    EXPECT_EQ(toCodePage437("5 €", &unknown), "5 ?");
    EXPECT_TRUE(unknown);
    EXPECT_EQ(toCodePage437("a\xC3", &unknown), "a?");  // cut short
    EXPECT_TRUE(unknown);
    EXPECT_EQ(toCodePage437("\xE9t\xE9", &unknown), "?t?");  // Latin-1, not UTF-8
    EXPECT_TRUE(unknown);
}

// The environment's choice, as the desktop programs make it.
TEST(Catalogue, ChosenByTheEnvironment) {
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        const char* chosen;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "nl"},
        {nullptr, nullptr, nullptr, "C", "nl"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "nl"},
        {nullptr, "POSIX", nullptr, "en_US.UTF-8", "nl"},  // LC_ALL rules over LANG
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},  // generated or not: the name counts
        {nullptr, nullptr, "en_IE@euro", "nl_NL.UTF-8", "en"},
        {nullptr, "", "", "en_US", "en"},                  // empty counts as unset
        {nullptr, nullptr, nullptr, "nl_BE.UTF-8", "nl"},
        {nullptr, nullptr, nullptr, "it_IT.UTF-8", "nl"},  // no Italian catalogue
        {"en", nullptr, nullptr, "C", "en"},               // LANGUAGE first, even under C
        {"it:en_GB:nl", nullptr, nullptr, "nl_NL", "en"},  // the first with a catalogue
        {"it::pt", nullptr, nullptr, "en_US", "en"},       // then the locale
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "de_AT", "de"},
        {nullptr, "fr_CA.UTF-8", nullptr, "de_CH", "fr"},
        {nullptr, nullptr, "fr_BE@euro", "C", "fr"},
        {"it:fr:de", nullptr, nullptr, "en_US", "fr"},
        {"de_CH:fr", nullptr, nullptr, "C", "de"},
        {"FR-fr", nullptr, nullptr, nullptr, "fr"},
        {"nl:en", nullptr, nullptr, nullptr, "nl"},
        {"", nullptr, nullptr, "en_US", "en"},
        {"EN-us", nullptr, nullptr, nullptr, "en"},         // a browser's tag
    };
    for (const auto& c : cases) {
        const auto languages = languagesFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(chooseCatalogue(languages).language, c.chosen)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

// A catalogue in use changes what text() gives; one that lacks a text
// leaves the Dutch one there.
TEST(Catalogue, InUseAndItsGaps) {
    const CatalogueEntry onlyTitle[] = {{Text::title, "TITEL"}};
    const Catalogue partial{"xx", onlyTitle};
    useCatalogue(partial);
    EXPECT_EQ(text(Text::title), "TITEL");
    EXPECT_EQ(text(Text::credits), "zeltrav-team 2026: heruitgave voor klas en thuis");
    useCatalogue(catalogues().front());
    EXPECT_EQ(text(Text::title), "RELATIVITEIT :  zeltrav 2D/3D ");
    EXPECT_EQ(text(Text::statusYAxis), "y-as: ####\xF8 [Lt,Rt], ##.## [Up,Dn]");
}

}  // namespace
}  // namespace zeltravdos
