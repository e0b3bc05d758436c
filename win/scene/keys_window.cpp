// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/keys_window.h"

#include <QAction>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>

namespace zeltrav4 {
namespace {

// Fills the window once, in its constructor, with a two-column grid: keys on the left, their
// meaning on the right. The program-wide shortcuts are read from the actions passed in, the main
// window's keys are written out here, and keyNames turns sequences into the platform's own names.
// Headings and lines share one row counter, so the order of the calls is the order on screen.
QString keyNames(std::initializer_list<QKeySequence> sequences) {
    QStringList names;
    for (const QKeySequence& s : sequences) names << s.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

}  // namespace

KeysWindow::KeysWindow(const QList<Shortcut>& shortcuts, const Mnemonics& mnemonics) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Toetsen"));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    int row = 0;
    const auto heading = [&](const QString& text) {
        auto* label = new QLabel(text);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, row++, 0, 1, 2);
    };
    // Only the second addWidget raises the row, so both labels land in the same one.
    const auto line = [&](const QString& key, const QString& what) {
        auto* k = new QLabel(key);
        auto* m = new QLabel(what);
        m->setWordWrap(true);
        grid->addWidget(k, row, 0, Qt::AlignTop);
        grid->addWidget(m, row++, 1);
        keys << k;
        meanings << m;
    };

    heading(tr("In elk venster van het programma"));
    // The text is copied now; a shortcut changed later shows only in a new window. With seven
    // shortcuts the heading takes row 0, these rows 1 to 7, and the next heading row 8.
    for (const Shortcut& s : shortcuts) line(s.action->shortcut().toString(QKeySequence::NativeText), s.what);

    heading(tr("In het hoofdvenster"));
    // Each element becomes a sequence of its own, read as alternatives, not as keys pressed one
    // after the other.
    line(keyNames({Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}),
         tr("naar het volgende of het vorige bedieningselement; na >? de afbeelding"));
    line(keyNames({Qt::Key_Left, Qt::Key_Right}), tr("schuifbalk (v/c, SloDwn, arg y, mod y): een stap terug of verder"));
    line(keyNames({Qt::Key_PageUp, Qt::Key_PageDown}), tr("schuifbalk: een grote stap terug of verder"));
    line(keyNames({Qt::Key_Home, Qt::Key_End}), tr("schuifbalk: naar het begin of het eind"));
    line(keyNames({Qt::Key_Up, Qt::Key_Down}), tr("Standpunt, View 3D/2D: de andere keuze"));
    line(keyNames({Qt::Key_Space}), tr("Lorentz, Tracing: aan of uit; End, >?: indrukken"));
    line(keyNames({Qt::Key_Enter}), tr("End, >?: indrukken"));
    line(keyNames({mnemonics.lorentz, mnemonics.tracing}), tr("Lorentz, Tracing: aan of uit"));
    line(keyNames({mnemonics.end}), tr("End: het programma beëindigen"));
    line(keyNames({Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10}),
         tr("op de afbeelding: haar menu, met alles hierboven; Esc sluit het"));
    line(keyNames({Qt::ALT | Qt::Key_F4}), tr("een venster sluiten (de toets van de vensterbeheerder)"));
}

}  // namespace zeltrav4
