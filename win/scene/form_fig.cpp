// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/form_fig.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/frame_margins.h"
#include "platform/twips.h"
#include "scene/colour_names.h"
#include "scene/event_readout.h"
#include "scene/form2.h"
#include "scene/picture_export.h"

namespace zeltrav4 {

namespace {

constexpr int swatchWidth = 28, swatchHeight = 14;  // logical pixels
constexpr double windowWidth = 6600;                // twips

QLabel* line(QVBoxLayout* box, bool bold = false) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    box->addWidget(label);
    return label;
}

// The colour itself, edge to edge: a frame would be a colour of its own.
QPixmap swatch(QRgb colour, qreal ratio) {
    QPixmap p(QSize(swatchWidth, swatchHeight) * ratio);
    p.setDevicePixelRatio(ratio);
    p.fill(QColor::fromRgb(colour));
    return p;
}

}  // namespace

FormFig::FormFig(Form2* form) : QWidget(nullptr, Qt::Window | Qt::Tool), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Getallen en legenda"));
    setAccessibleName(tr("getallen en legenda"));
    auto* box = new QVBoxLayout(this);
    speed = line(box, true);
    gamma = line(box, true);
    inverse = line(box, true);
    timeRange = line(box);
    standpoint = line(box);
    view = line(box);
    dilation = line(box);
    contraction = line(box);
    note = line(box);
    auto* group = new QGroupBox(tr("Legenda"));
    legend_ = new QGridLayout(group);
    legend_->setColumnStretch(1, 1);
    box->addWidget(group);
    box->addWidget(new EventReadout(form, this));
    box->addStretch(1);
    // Its keys work here too.
    addActions(form->pictures->windowActions());

    // Every setting, after the main window's own handler has taken it.
    const auto update = [this] { refresh(); };
    for (QScrollBar* bar : {form->HScroll1, form->HScroll3, form->HScroll4})
        connect(bar, &QScrollBar::valueChanged, this, update);
    for (QRadioButton* option : {form->Option1, form->Option2, form->Option3, form->Option4})
        connect(option, &QRadioButton::toggled, this, update);
    for (QCheckBox* check : {form->Check3, form->Check4}) connect(check, &QCheckBox::toggled, this, update);
    refresh();
    place();
}

void FormFig::refresh() {
    if (!form_) return;
    const SceneFigures f = Figures::describe(SceneSettings::of(*form_));
    speed->setText(f.speed);
    gamma->setText(f.gamma);
    inverse->setText(f.inverse);
    timeRange->setText(f.timeRange);
    standpoint->setText(f.standpoint);
    view->setText(f.view);
    dilation->setText(f.dilation);
    contraction->setText(f.contraction);
    note->setText(f.note);
    note->setVisible(!f.note.isEmpty());
    note->setFocusPolicy(f.note.isEmpty() ? Qt::NoFocus : Qt::ClickFocus);  // nothing to select, nameless

    for (QLabel* l : swatches + legendTexts) delete l;
    swatches.clear();
    legendTexts.clear();
    int row = 0;
    for (const LegendEntry& e : f.legend) {
        auto* s = new QLabel;
        s->setPixmap(swatch(e.colour, devicePixelRatioF()));
        s->setFixedSize(swatchWidth, swatchHeight);
        // Read as one entry: the colour in words, then what is drawn in it.
        const QString colour = ColourNames::of(e.colour);
        s->setAccessibleName(colour);
        auto* t = new QLabel(e.text);
        t->setAccessibleName(tr("%1: %2").arg(colour, e.text));
        t->setWordWrap(true);
        legend_->addWidget(s, row, 0, Qt::AlignTop);
        legend_->addWidget(t, row, 1);
        swatches.append(s);
        legendTexts.append(t);
        ++row;
    }
}

// Left of the panel, at the top of the main window's inner area, on the screen.
void FormFig::place() {
    const int width = pixelsX(this, windowWidth);
    resize(width, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    if (!form_) return;
    const QPoint panel = form_->mapToGlobal(form_->Picture1->geometry().topLeft());
    const QRect screen = form_->screen() ? form_->screen()->availableGeometry() : QRect();
    const QMargins frame = frameMarginsBeforeShow(this);
    int left = panel.x() - width - frame.left() - frame.right() - 8;
    if (!screen.isNull()) left = std::max(left, screen.left());
    move(left, panel.y());
}

void Form2::showFigures() {
    if (ended_) return;
    if (figuresWindow && figuresWindow->isHidden()) delete figuresWindow.data();
    if (!figuresWindow) figuresWindow = new FormFig(this);
    figuresWindow->show();
    figuresWindow->raise();
}

}  // namespace zeltrav4
