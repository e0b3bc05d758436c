// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/looks.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/frame_margins.h"
#include "scene/form2.h"
#include "scene/form_hlp.h"
#include "scene/form_fig.h"
#include "scene/two_clocks_window.h"

namespace zeltrav4 {
namespace {

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

}  // namespace

Looks::Looks(Form2* form) : QObject(form), form_(form) {
    auto* menu = new QMenu;
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    coloursAction = new QAction(tr("Kleuren"), this);
    coloursAction->setMenu(menu);
    auto* group = new QActionGroup(this);
    const std::array<QString, 3> captions{tr("Standaard"), tr("Projector: op zwart"), tr("Papier: op wit")};
    for (std::size_t i = 0; i < colourSchemes.size(); ++i) {
        QAction* a = menu->addAction(captions[i]);
        a->setCheckable(true);
        a->setChecked(i == 0);
        group->addAction(a);
        const ColourScheme scheme = colourSchemes[i];
        connect(a, &QAction::triggered, this, [this, scheme] { setScheme(scheme); });
        schemeActions[i] = a;
    }
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    form->surface->addAction(separator);
    form->surface->addAction(coloursAction);
    largeAction = new QAction(tr("Groot: voor een projector"), this);
    largeAction->setCheckable(true);
    connect(largeAction, &QAction::toggled, this, &Looks::setLarge);
    form->surface->addAction(largeAction);
}

void Looks::setLarge(bool on) {
    largeAction->setChecked(on);
    if (on == large_) return;
    large_ = on;
    applySize();
}

// The panel's font sets the measure: its capitals largeTextHeight device
// pixels high, the other texts of the program as much larger, the panel's
// places with them.
void Looks::applySize() {
    Form2& f = *form_;
    const QFont panelFont = specified_.contains(f.Picture1) ? specified_[f.Picture1].font : f.Picture1->font();
    const double capitals = QFontMetricsF(panelFont).capHeight() * f.devicePixelRatioF();
    factor_ = large_ && capitals > 0 ? std::max(1.0, largeTextHeight / capitals) : 1;
    f.panelScale = factor_;
    grow(f.Picture1, true);
    for (QLabel* label : {f.x_as, f.x_mov_as, f.t_as, f.t_mov_as, f.y_as}) {
        grow(label, false);
        label->resize(specified_[label].geometry.size().expandedTo(label->sizeHint()));
    }
    f.surface->setPenWidth(large_ ? largePenWidth : 1);
    for (QWidget* window : {static_cast<QWidget*>(f.help.data()), static_cast<QWidget*>(f.figuresWindow.data()),
                            static_cast<QWidget*>(f.clocks->window())}) {
        if (window) fit(window);
    }
    if (f.figuresWindow) f.figuresWindow->refresh();  // its samples as large
    // Docked anew, the scene fitted to what the panel leaves and drawn again.
    QResizeEvent resize(f.size(), f.size());
    QCoreApplication::sendEvent(&f, &resize);
    emit changed();
}

void Looks::grow(QWidget* root, bool geometryToo) {
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    const double k = factor_;
    const auto scaled = [k](int v) { return int(std::lround(v * k)); };
    for (QWidget* w : all) {  // each as specified, before any grows
        if (specified_.contains(w)) continue;
        specified_.insert(w, {w->geometry(), w->font()});
        connect(w, &QObject::destroyed, this, [this, w] { specified_.remove(w); });
    }
    for (QWidget* w : all) {
        const auto it = specified_.constFind(w);
        if (geometryToo && w != root) {
            const QRect& g = it->geometry;
            w->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        }
        // Every one its own font, as it had it: a widget with a style sheet
        // (the panel's buttons) does not take its parent's anew.
        QFont font = it->font;
        if (font.pointSizeF() > 0) {
            font.setPointSizeF(font.pointSizeF() * k);
        } else {
            font.setPixelSize(scaled(font.pixelSize()));
        }
        w->setFont(font);
    }
}

// As large as the program (its texts, its size as first placed), then kept
// inside the screen's free area, frame and all: smaller where it must be
// (its contents scroll or scale), moved where it stands out.
void Looks::fit(QWidget* window) {
    if (auto* help = qobject_cast<FormHlp*>(window)) {  // placed by its frame, as specified
        help->setScale(factor_);
        return;
    }
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();  // as it would open
    grow(window, false);
    if (auto* layout = window->layout()) layout->activate();
    const QScreen* screen = window->screen() ? window->screen() : form_->screen();
    if (!screen) return;
    const QMargins frame = window->isVisible() ? QMargins(window->geometry().left() - window->frameGeometry().left(),
                                                         window->geometry().top() - window->frameGeometry().top(),
                                                         window->frameGeometry().right() - window->geometry().right(),
                                                         window->frameGeometry().bottom() - window->geometry().bottom())
                                               : frameMarginsBeforeShow(window);
    const QRect room = screen->availableGeometry() - frame;
    QRect g = window->geometry();
    const QSize specified = specified_[window].geometry.size();
    g.setSize((specified.isEmpty() ? window->sizeHint() : specified * factor_).boundedTo(room.size()));
    g.moveLeft(std::clamp(g.left(), room.left(), room.right() + 1 - g.width()));
    g.moveTop(std::clamp(g.top(), room.top(), room.bottom() + 1 - g.height()));
    if (g != window->geometry()) window->setGeometry(g);
}

void Looks::setScheme(ColourScheme scheme) {
    schemeActions[std::size_t(scheme)]->setChecked(true);
    if (scheme == colours_.scheme()) return;
    colours_ = ColourMap(scheme);
    apply();
}

// The scene's background and captions in the scheme's colours, the scene
// drawn anew in them.
void Looks::apply() {
    Form2& f = *form_;
    f.surface->setColours(colours_);
    QPalette p = f.palette();
    p.setColor(QPalette::Window, colours_(systemColour(SystemColour::windowFrame)));
    f.setPalette(p);
    for (QLabel* label : {f.x_as, f.t_as, f.y_as}) setTextColour(label, colours_(systemColour(SystemColour::highlightText)));
    for (QLabel* label : {f.x_mov_as, f.t_mov_as}) setTextColour(label, colours_(QColor::fromRgb(movingAxisText)));
    f.Form_Resize();
    if (f.figuresWindow) f.figuresWindow->refresh();
    if (f.clocks->window()) f.clocks->window()->setColours(colours_);
    emit changed();
}

}  // namespace zeltrav4
