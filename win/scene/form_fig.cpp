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
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/frame_margins.h"
#include "platform/twips.h"
#include "scene/colour_names.h"
#include "scene/event_readout.h"
#include "platform/colours.h"
#include "scene/form2.h"
#include "scene/looks.h"
#include "scene/moment_bar.h"
#include "scene/picture_export.h"

namespace zeltrav4 {

namespace {

// Fills a tool window with the scene's figures and colour legend and keeps it in step with the
// main window's controls. The constructor builds the labels and an empty legend grid, connects the
// controls to refresh, then calls refresh and place in that order, because place takes the height
// from the texts. refresh reads the settings afresh each time and keeps no earlier values.
// showFigures belongs to the main window and makes, reuses or replaces the tool window.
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
    // The label is made without a parent; adding it to the window's layout gives it its owner.
    box->addWidget(label);
    return label;
}

// A sample of the line as the scene draws it: across the middle, on the
// scene's own background, which the colour was chosen for (the dialog's
// grey is not), in the colours of the scheme in use.
QPixmap swatch(QRgb colour, const ColourMap& colours, qreal ratio, QSize size) {
    QImage image(size * ratio, QImage::Format_RGB32);
    image.fill(colours(systemColour(SystemColour::windowFrame)));
    const int thickness = std::max(3, int(std::lround(3 * ratio)));
    const int top = (image.height() - thickness) / 2;
    for (int y = top; y < top + thickness; ++y)
        for (int x = int(std::lround(2 * ratio)); x < image.width() - int(std::lround(2 * ratio)); ++x)
            image.setPixel(x, y, colours(colour));
    QPixmap p = QPixmap::fromImage(image);
    p.setDevicePixelRatio(ratio);
    return p;
}

}  // namespace

FormFig::FormFig(Form2* form) : QWidget(nullptr, Qt::Window | Qt::Tool), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Getallen en legenda"));
    setAccessibleName(tr("getallen en legenda"));
    content_ = new QWidget;
    auto* box = new QVBoxLayout(content_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It takes focus to scroll by keys, so it needs a name of its own.
    scroll->setAccessibleName(tr("getallen en legenda"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    speed = line(box, true);
    gamma = line(box, true);
    inverse = line(box, true);
    timeRange = line(box);
    moment = new MomentBar(form);
    box->addWidget(moment);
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
        const double k = form_->looks->factor();
        const QSize size(int(std::lround(swatchWidth * k)), int(std::lround(swatchHeight * k)));
        s->setPixmap(swatch(e.colour, form_->looks->colours(), devicePixelRatioF(), size));
        s->setFixedSize(size);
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
    const int height = content_->heightForWidth(width);
    resize(width, height > 0 ? height : content_->sizeHint().height());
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
    if (!figuresWindow) {
        figuresWindow = new FormFig(this);
        looks->fit(figuresWindow);
    }
    figuresWindow->show();
    figuresWindow->raise();
}

}  // namespace zeltrav4
