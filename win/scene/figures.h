// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace zeltrav4 {

class Form2;

// The settings of a scene that its figures and legend depend on; gamma as
// the scene computed it from beta.
struct SceneSettings {
    double beta = 0;
    double gamma = 1;
    bool view3D = true;
    bool fromMoving = false;
    bool lorentz = false;
    bool tracing = false;

    static SceneSettings of(const Form2& form);
};

// One element of the picture: the exact colour it is drawn in, and what it is.
struct LegendEntry {
    QRgb colour;
    QString text;
};

// What the figures window shows of a scene, each a line of its own. Times
// and lengths are in the clock's arm length L (c = 1); the scene's time
// runs from -gamma to +gamma in the rest frame.
struct SceneFigures {
    QString speed;       // v/c
    QString gamma;       // with 3 decimals
    QString inverse;     // 1/gamma, with 3 decimals
    QString timeRange;   // of a cycle
    QString standpoint;  // the frame whose time all rays share
    QString view;
    QString dilation;     // tijddilatatie: where to see it, what it means
    QString contraction;  // lengtecontractie
    QString note;         // the space view's magenta curve; empty in 3D
    QList<LegendEntry> legend;  // only what the current view draws
};

class Figures {
    Q_DECLARE_TR_FUNCTIONS(Figures)
public:
    static SceneFigures describe(const SceneSettings& scene, const QLocale& locale = QLocale());
};

}  // namespace zeltrav4
