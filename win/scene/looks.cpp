// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/looks.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include "scene/form2.h"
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
