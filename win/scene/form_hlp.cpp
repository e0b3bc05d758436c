// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/form_hlp.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/colours.h"
#include "platform/frame_margins.h"
#include "platform/twips.h"

namespace zeltrav4 {

namespace {
constexpr int pointSize = 9;  // the text box's font
}  // namespace

FormHlp::FormHlp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("ZeltravHelp"));
    Text1 = new QPlainTextEdit(QStringLiteral("Text1"), this);
    Text1->setAccessibleName(tr("helptekst"));
    placeInTwips(Text1, 0, 0, 3135, 2175);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(pointSize);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    Text1->setFont(font);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Text, helpForeground);
    p.setColor(QPalette::Base, helpBackground);
    Text1->setPalette(p);
    placeFrame(frameMarginsBeforeShow(this));
}

// The window's place and size are its frame's: (60, 345) twips from the top
// left of the screen, 9480 by 6750 twips, as the main window's are outer
// measures too. The inner area is that less the frame. Where the screen's
// free area is smaller (a desktop scaled up), the frame keeps inside it.
void FormHlp::placeFrame(const QMargins& frame) {
    placedFrame_ = frame;
    QRect outer(pixelsX(this, 60), pixelsY(this, 345), int(std::lround(pixelsX(this, 9480) * scale_)),
                int(std::lround(pixelsY(this, 6750) * scale_)));
    if (screen()) {
        const QRect room = screen()->availableGeometry();
        outer.setSize(outer.size().boundedTo(room.size()));
        outer.moveRight(std::min(outer.right(), room.right()));
        outer.moveBottom(std::min(outer.bottom(), room.bottom()));
    }
    setGeometry(outer - frame);
}

void FormHlp::setScale(double scale) {
    scale_ = scale;
    QFont font = Text1->font();
    font.setPointSizeF(pointSize * scale);
    Text1->setFont(font);
    placeFrame(isVisible() && framed_ ? placedFrame_ : frameMarginsBeforeShow(this));
}

// Where the frame could not be learnt before the show, or came out other
// than announced, the first frame the window gets corrects the size; the
// corner stays in place.
void FormHlp::adoptFrame() {
    if (framed_ || !isVisible()) return;
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (frame.isNull()) return;
    framed_ = true;
    if (frame != placedFrame_) placeFrame(frame);
}

void FormHlp::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    adoptFrame();
}

QString FormHlp::helpText() {
    const QStringList lines{
        tr("ZELTRAV 2D/3D"),
        QStringLiteral("*****************************"),
        tr("Kijken naar Lichtkegels: 'samen' tikkende lichtklokken in twee dimensies x,y ."),
        tr("Afbeelding naar keuze: 2D-ruimte(x,y) en 3D-tijdruimte of Minkowsky-ruimte (x,y,t)."),
        tr("Schermvlak (u,v): standaard u=x,v=t; y-as hierin geprojecteerd."),
        tr("Ruststelsel = x,y,t . Bewegend stelsel = x',y,t' (y'=y)."),
        QString(),
        tr("Effecten van Lorentz :"),
        tr("Tijddilatatie t'/t (langere kloktijd loodrecht op bewegingsrichting)"),
        tr("Lengtecontractie x'/x (gelijke kloktijden in alle richtingen: isotropie!)"),
        QString(),
        tr("CONTROLS:"),
        QStringLiteral("*********"),
        tr("snelheid bewegend stelsel beta = 'v/c':   -.9 -> +.9"),
        tr("afspeelsnelheid 'SloDwn':   ~'snelheid' lichtstralen"),
        tr("hoek projectie y-as 'arg y':   0° -> 360°"),
        tr("grootte projectie y-as 'mod y':   0.10 -> 1.20"),
        tr("toggel View:   2D(x,y)/3D(x,t,y)"),
        tr("toggel Standpunt:   ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)"),
        tr("vlag Lorentz:   L.-vervormingen tonen On/Off"),
        tr("vlag Tracing:   spoor lichtstralen trekken (=lichtkegel tonen) On/Off"),
        QString(),
        tr("TIP: maak het x,y-vlak tot schermvlak u,v en zie de lichtklokken"),
        tr("'ruimtelijk' aan het werk -> View 2D; arg y=270°; mod y=1.00"),
        QString(),
        tr("TIP: eens aangeklikt, kunnen de scrollcontrols bediend worden met"),
        tr("pijltjestoetsen en page up/down toetsen"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// The box keeps its lines apart with its own separator.
void FormHlp::setText(const QString& crlfText) {
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

void FormHlp::Form_Resize() { Text1->setGeometry(0, 0, width(), height()); }

void FormHlp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
    adoptFrame();
}

}  // namespace zeltrav4
