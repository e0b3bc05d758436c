// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/twips.h"

#include <QWidget>
#include <cmath>

namespace zeltrav4 {

namespace {
// Converts lengths in twips to whole logical pixels, with the ratio read from the widget's DPI at
// each call and kept apart for the two directions.
constexpr double twipsPerInch = 1440;
}  // namespace

double twipsPerPixelX(const QWidget* w) { return twipsPerInch / w->logicalDpiX(); }
double twipsPerPixelY(const QWidget* w) { return twipsPerInch / w->logicalDpiY(); }
// Rounds to the nearest pixel: at 96 DPI, 972 twips are 64.8 pixels, so 65.
int pixelsX(const QWidget* w, double twips) { return int(std::lround(twips / twipsPerPixelX(w))); }
int pixelsY(const QWidget* w, double twips) { return int(std::lround(twips / twipsPerPixelY(w))); }

void placeInTwips(QWidget* control, double left, double top, double width, double height) {
    // A control without a parent is measured by its own DPI.
    const QWidget* reference = control->parentWidget() ? control->parentWidget() : control;
    control->setGeometry(pixelsX(reference, left), pixelsY(reference, top), pixelsX(reference, width),
                         pixelsY(reference, height));
}

}  // namespace zeltrav4
