// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QObject>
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

signals:
    void changed();

private:
    void apply();

    Form2* form_;
    ColourMap colours_;
};

}  // namespace zeltrav4
