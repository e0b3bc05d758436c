// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace zeltrav4 {

// The colours the scene is shown in (the setting `palette`): those of
// colours.h as specified, or one of two schemes that keep every line at
// 3:1 and every text at 4.5:1 to the scene's background, also on a
// projector that washes black out to 30 % grey, and the colours of
// different meaning apart for red-, green- and blue-blind viewers: on black
// for a projector, on white for paper. The scene draws in the palette's
// colours; what is shown is the scheme's colour for each (ColourMap).
enum class ColourScheme { standaard, projector, papier };
inline constexpr std::array<ColourScheme, 3> colourSchemes{ColourScheme::standaard, ColourScheme::projector,
                                                           ColourScheme::papier};
const char* schemeName(ColourScheme scheme);  // the setting's value: "projector"
std::optional<ColourScheme> schemeNamed(const QString& name);

// A scheme as a map from the palette's colours to the ones shown; a colour it
// does not know stays as it is, and so does every colour of "standaard".
class ColourMap {
public:
    explicit ColourMap(ColourScheme scheme = ColourScheme::standaard);
    ColourScheme scheme() const { return scheme_; }
    bool identity() const { return scheme_ == ColourScheme::standaard; }
    QRgb operator()(QRgb colour) const {
        if (identity()) return colour;
        for (const auto& [from, to] : pairs_)
            if (from == (colour | 0xFF000000u)) return to;
        return colour;
    }
    QColor operator()(const QColor& colour) const { return QColor::fromRgb((*this)(colour.rgb())); }

private:
    ColourScheme scheme_;
    std::array<std::pair<QRgb, QRgb>, 16> pairs_{};
};

}  // namespace zeltrav4
