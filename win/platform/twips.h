// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QRect>

class QWidget;

namespace zeltrav4 {

// Window measures are in twips, 1/1440 inch, turned into the widget's
// logical pixels through its screen's logical DPI: 15 twips a pixel at
// 96 DPI. Qt scales logical pixels to device pixels on a high-DPI screen.
double twipsPerPixelX(const QWidget* w);
double twipsPerPixelY(const QWidget* w);
int pixelsX(const QWidget* w, double twips);
int pixelsY(const QWidget* w, double twips);

// Places a control at a rectangle in twips, relative to its parent.
void placeInTwips(QWidget* control, double left, double top, double width, double height);

}  // namespace zeltrav4
