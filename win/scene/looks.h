// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QRect>
#include <array>

#include "platform/colours.h"

class QAction;

namespace zeltrav4 {

class Form2;

// How the program looks, from the picture's context menu: the colours of
// the scene ("Kleuren": the scheme of the setting `palette`) and, for a
// projector, the whole program large. A change redraws the scene, and the
// figures and two clocks windows follow it.
class Looks : public QObject {
    Q_OBJECT
public:
    explicit Looks(Form2* form);

    // "Kleuren" and its submenu, one checkable action a scheme in the order of colourSchemes.
    QAction* coloursAction = nullptr;
    std::array<QAction*, 3> schemeActions{};

    const ColourMap& colours() const { return colours_; }
    void setScheme(ColourScheme scheme);

    // "Groot": every text of the program at least largeTextHeight device
    // pixels high (its capitals), the panel and captions grown with them,
    // the scene's lines penWidth thick, every window kept on its screen.
    static constexpr int largeTextHeight = 16;
    static constexpr int largePenWidth = 3;  // device pixels
    QAction* largeAction = nullptr;
    bool large() const { return large_; }
    void setLarge(bool on);
    // How much larger than specified texts and the panel are: 1, or more when large.
    double factor() const { return factor_; }
    // A window of the program as large as the program is, and inside its screen.
    void fit(QWidget* window);

signals:
    void changed();

private:
    void apply();
    void applySize();
    // The widget and those in it as specified, or grown by factor().
    void grow(QWidget* root, bool geometryToo);

    Form2* form_;
    ColourMap colours_;
    bool large_ = false;
    double factor_ = 1;
    // Each grown widget's place and font as specified.
    struct Specified {
        QRect geometry;
        QFont font;
    };
    QHash<QWidget*, Specified> specified_;
};

}  // namespace zeltrav4
