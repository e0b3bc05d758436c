// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The control panel. Each handler runs inside the time loop's yield or
// between cycles; all but the play speed ask for a fresh picture.
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <cmath>

#include "scene/form2.h"
#include "scene/form_hlp.h"
#include "scene/looks.h"

namespace zeltrav4 {

namespace {
// In the user's number format, at most 15 significant digits: 3 x 0.05 reads as 0.15.
QString decimalText(double value) { return QLocale().toString(value, 'g', 15); }
}  // namespace

void Form2::setYProjection() {
    const ScreenPoint y = yProjection(yMod, yArgRad);
    yU = y.u;
    yV = y.v;
}

void Form2::HScroll1_Change() {
    if (ended_) return;
    beta = HScroll1->value() * 0.05;
    gamma = lorentzFactor(beta);
    Label1->setText(tr("v/c : %1").arg(decimalText(beta)));
    redrawPending = true;
}

void Form2::HScroll2_Change() {
    if (ended_) return;
    slowLite = 1000 * std::pow(1.5, HScroll2->value());
    Label2->setText(tr("SloDwn : %1").arg(HScroll2->value()));
}

void Form2::HScroll3_Change() {
    if (ended_) return;
    yArgRad = pi * HScroll3->value() / 180;
    Label3->setText(tr("arg y : %1").arg(HScroll3->value()));
    setYProjection();
    redrawPending = true;
}

void Form2::HScroll4_Change() {
    if (ended_) return;
    yMod = HScroll4->value() * 0.01;
    Label4->setText(tr("mod y : %1").arg(decimalText(yMod)));
    setYProjection();
    redrawPending = true;
}

void Form2::Option1_Click() {
    if (ended_) return;
    viewFromMoving = false;
    redrawPending = true;
}

void Form2::Option2_Click() {
    if (ended_) return;
    viewFromMoving = true;
    redrawPending = true;
}

void Form2::Option3_Click() {
    if (ended_) return;
    view3D = true;
    redrawPending = true;
}

void Form2::Option4_Click() {
    if (ended_) return;
    view3D = false;
    redrawPending = true;
}

// The flags flip on every change of their box; the box itself is not read.
void Form2::Check3_Click() {
    if (ended_) return;
    showLorentz = !showLorentz;
    redrawPending = true;
}

void Form2::Check4_Click() {
    if (ended_) return;
    tracing = !tracing;
    redrawPending = true;
}

void Form2::Command1_Click() { endProgram(); }

void Form2::Command2_Click() {
    if (ended_) return;
    // A closed help window is gone, even while its deletion is still pending:
    // the next one opens anew, its frame at its place on the screen.
    if (help && help->isHidden()) delete help.data();
    if (!help) {
        help = new FormHlp();
        looks->fit(help);
    }
    help->show();
    help->raise();
    help->activateWindow();
    help->setText(FormHlp::helpText());
}

}  // namespace zeltrav4
