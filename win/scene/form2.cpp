// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The main window: its controls, start-up and layout.
#include "scene/form2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>
#include <tuple>

#include "platform/colours.h"
#include "scene/event_picker.h"
#include "scene/form_fig.h"
#include "scene/form_hlp.h"
#include "scene/looks.h"
#include "scene/keyboard_access.h"
#include "scene/picture_export.h"
#include "scene/two_clocks_window.h"
#include "platform/scroll_bar.h"
#include "platform/twips.h"

namespace zeltrav4 {

namespace {

// "MS Sans Serif" 8.25 point, the classic dialog font, with Arial's metric
// stand-in first where the font itself is missing. Whether it is there is
// asked of the font database's list: matching the missing family would
// have fontconfig sort every font for a fallback (some 3 ms at the start).
QFont dialogFont(bool bold) {
    static const bool classic = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    QFont f;
    if (classic) {
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    } else {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    }
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

// A control is laid out for the caption's width in "MS Sans Serif"; where
// another font stands in and its caption comes out wider, the control grows
// to fit it rather than cut it off.
void growToFit(QWidget* control) { control->resize(control->size().expandedTo(control->sizeHint())); }

QScrollBar* scrollBar(QWidget* panel, double top, int minimum, int maximum, int small, int large, int value) {
    auto* bar = new ScrollBar(minimum, maximum, small, large, value, panel);
    placeInTwips(bar, 120, top, 972, 252);
    return bar;
}

QLabel* panelLabel(QWidget* panel, const QString& text, double top, double width, double height) {
    auto* label = new QLabel(text, panel);
    placeInTwips(label, 120, top, width, height);
    return label;
}

QLabel* axisLabel(QWidget* form, const QString& text, const QColor& colour, double left, double top, double width,
                  double height) {
    auto* label = new QLabel(text, form);
    placeInTwips(label, left, top, width, height);
    label->setFont(dialogFont(true));
    growToFit(label);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The face flat in its own colour, under a dark caption and a grey border,
// whatever colours the desktop gives other buttons; pressed, it darkens.
QString buttonStyle() {
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3; border-radius: 2px; }"
                          "QPushButton:focus { border-color: %2; outline: none; }"
                          "QPushButton:pressed { background-color: %4; }")
        .arg(QColor(buttonFace).name(), QColor(buttonCaption).name(), QColor(buttonBorder).name(),
             QColor(buttonPressedFace).name());
}

QPushButton* button(QWidget* panel, const QString& caption, double left, double width, double height) {
    auto* b = new QPushButton(caption, panel);
    placeInTwips(b, left, 4440, width, height);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, buttonFace);
    p.setColor(QPalette::ButtonText, buttonCaption);
    b->setPalette(p);
    b->setStyleSheet(buttonStyle());
    return b;
}

// A framed group of two options across the panel, the first one chosen.
std::tuple<QGroupBox*, QRadioButton*, QRadioButton*> optionGroup(QWidget* panel, const QString& title, double top,
                                                                 const QString& first, const QString& second) {
    auto* frame = new QGroupBox(title, panel);
    placeInTwips(frame, 0, top, Form2::panelWidth, 855);
    auto* one = new QRadioButton(first, frame);
    placeInTwips(one, 0, 240, Form2::panelWidth, 252);
    one->setChecked(true);
    auto* two = new QRadioButton(second, frame);
    placeInTwips(two, 0, 480, Form2::panelWidth, 252);
    return {frame, one, two};
}

}  // namespace

Form2::Form2(QWidget* parent) : QWidget(parent) {
    setWindowTitle(tr("Zeltrav 2D/3D"));
    QPalette p = palette();
    p.setColor(QPalette::Window, systemColour(SystemColour::windowFrame));
    setPalette(p);
    setAutoFillBackground(true);
    createControls();
    pictures = new PictureExport(this);
    clocks = new TwoClocksLink(this);
    events = new EventPicker(this);
    keyboard = new KeyboardAccess(this);
    looks = new Looks(this);
    // The restored size; the window system chooses the place.
    resize(pixelsX(this, 6660), pixelsY(this, 5010));
    Form_Load();
    Timer1.setInterval(1);
    connect(&Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    Timer1.start();
}

Form2::~Form2() {
    if (help) delete help.data();
    if (figuresWindow) delete figuresWindow.data();
    // They watch the surface's and the buttons' events, which still come
    // while QWidget's destructor deletes those, when this is no Form2 any more.
    delete events;
    events = nullptr;
    delete keyboard;
    keyboard = nullptr;
}

void Form2::createControls() {
    surface = new DrawingSurface(this);
    surface->setBackground(systemColour(SystemColour::windowFrame));

    const QColor highlight = systemColour(SystemColour::highlightText);
    x_as = axisLabel(this, QStringLiteral("x"), highlight, 4680, 2640, 100, 200);
    x_mov_as = axisLabel(this, QStringLiteral("x'"), movingAxisText, 4680, 2280, 150, 200);
    t_as = axisLabel(this, QStringLiteral("t"), highlight, 2280, 360, 100, 200);
    t_mov_as = axisLabel(this, QStringLiteral("t'"), movingAxisText, 2520, 360, 100, 200);
    y_as = axisLabel(this, QStringLiteral("y=y'"), highlight, 2280, 3840, 345, 195);

    Picture1 = new QWidget(this);
    QPalette panel = Picture1->palette();
    panel.setColor(QPalette::Window, systemColour(SystemColour::menu));
    Picture1->setPalette(panel);
    Picture1->setAutoFillBackground(true);
    Picture1->setFont(dialogFont(false));
    Picture1->resize(pixelsX(this, panelWidth), height());

    HScroll1 = scrollBar(Picture1, 120, -18, 18, 1, 1, 0);
    Label1 = panelLabel(Picture1, tr("v/c : %1").arg(0), 360, 972, 252);
    HScroll2 = scrollBar(Picture1, 600, -6, 6, 1, 1, 0);
    Label2 = panelLabel(Picture1, tr("SloDwn : %1").arg(0), 840, 975, 255);
    HScroll3 = scrollBar(Picture1, 1080, 0, 360, 2, 10, 300);
    Label3 = panelLabel(Picture1, tr("arg y : %1").arg(300), 1320, 1215, 255);
    HScroll4 = scrollBar(Picture1, 1560, 10, 120, 1, 10, 45);
    Label4 = panelLabel(Picture1, tr("mod y : %1").arg(QStringLiteral(".45")), 1800, 975, 255);

    std::tie(Frame1, Option1, Option2) = optionGroup(Picture1, tr("Standpunt"), 2040, tr("Ruststelsel"), tr("Bew. stelsel"));
    std::tie(Frame2, Option3, Option4) =
        optionGroup(Picture1, tr("View 3D/2D"), 2880, tr("3D = xyt"), tr("2D = xy"));

    Check3 = new QCheckBox(tr("&Lorentz"), Picture1);
    placeInTwips(Check3, 0, 3720, panelWidth, 372);
    Check4 = new QCheckBox(tr("&Tracing"), Picture1);
    placeInTwips(Check4, 0, 4080, panelWidth, 372);

    Command1 = button(Picture1, tr("&End"), 120, 492, 375);
    Command2 = button(Picture1, tr(">?"), 720, 372, 372);
    Command2->setFont(dialogFont(true));
    Command2->setToolTip(tr("Info"));
    describeControls();

    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &Form2::HScroll2_Change);
    connect(HScroll3, &QScrollBar::valueChanged, this, &Form2::HScroll3_Change);
    connect(HScroll4, &QScrollBar::valueChanged, this, &Form2::HScroll4_Change);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    connect(Check3, &QCheckBox::toggled, this, &Form2::Check3_Click);
    connect(Check4, &QCheckBox::toggled, this, &Form2::Check4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

// What a screen reader says of each widget: a short name, and what it shows
// or sets. The labels are named by their captions, which show the values.
void Form2::describeControls() {
    const struct {
        QWidget* widget;
        const char* name;  // null: the caption
        const char* description;
    } rows[] = {
        {surface, QT_TR_NOOP("lichtklokken"), QT_TR_NOOP("schermvlak (u,v): standaard u=x, v=t; y-as hierin geprojecteerd")},
        {x_as, nullptr, QT_TR_NOOP("x-as van het ruststelsel")},
        {x_mov_as, nullptr, QT_TR_NOOP("x'-as van het bewegend stelsel")},
        {t_as, nullptr, QT_TR_NOOP("t-as van het ruststelsel")},
        {t_mov_as, nullptr, QT_TR_NOOP("t'-as van het bewegend stelsel")},
        {y_as, nullptr, QT_TR_NOOP("y-as, in beide stelsels dezelfde")},
        {Picture1, QT_TR_NOOP("bediening"), QT_TR_NOOP("snelheid, afspeelsnelheid, projectie y-as en vlaggen")},
        {HScroll1, nullptr, QT_TR_NOOP("snelheid bewegend stelsel beta = v/c: -.9 -> +.9")},
        {HScroll2, nullptr, QT_TR_NOOP("afspeelsnelheid SloDwn: ~snelheid lichtstralen")},
        {HScroll3, nullptr, QT_TR_NOOP("hoek projectie y-as arg y: 0° -> 360°")},
        {HScroll4, nullptr, QT_TR_NOOP("grootte projectie y-as mod y: 0.10 -> 1.20")},
        {Label1, nullptr, QT_TR_NOOP("snelheid v/c")},
        {Label2, nullptr, QT_TR_NOOP("vertraging")},
        {Label3, nullptr, QT_TR_NOOP("hoek y-as in graden")},
        {Label4, nullptr, QT_TR_NOOP("grootte y-as")},
        {Frame1, QT_TR_NOOP("standpunt"), QT_TR_NOOP("ruststelsel/bewegend stelsel (relativiteit gelijktijdigheid)")},
        {Option1, QT_TR_NOOP("ruststelsel"), QT_TR_NOOP("standpunt in het ruststelsel x,y,t")},
        {Option2, QT_TR_NOOP("Bew. stelsel (bewegend stelsel)"), QT_TR_NOOP("standpunt in het bewegend stelsel x',y,t'")},
        {Frame2, QT_TR_NOOP("View 3D/2D"), QT_TR_NOOP("2D(x,y)/3D(x,t,y)")},
        {Option3, QT_TR_NOOP("3D = xyt"), QT_TR_NOOP("tijdruimte x,y,t: lichtkegels")},
        {Option4, QT_TR_NOOP("2D = xy"), QT_TR_NOOP("ruimte x,y: lichtfronten")},
        {Check3, QT_TR_NOOP("Lorentz"), QT_TR_NOOP("L.-vervormingen tonen")},
        {Check4, QT_TR_NOOP("Tracing"), QT_TR_NOOP("spoor lichtstralen trekken (=lichtkegel tonen)")},
        {Command1, QT_TR_NOOP("End (einde)"), QT_TR_NOOP("het programma beëindigen")},
        {Command2, QT_TR_NOOP(">? (info)"), QT_TR_NOOP("het helpvenster openen")},
    };
    for (const auto& row : rows) {
        if (row.name != nullptr) row.widget->setAccessibleName(tr(row.name));
        row.widget->setAccessibleDescription(tr(row.description));
    }
    // A bar is named by its label's caption and its value in the setting's
    // units, as the label shows it: "v/c 0,60".
    const struct {
        QScrollBar* bar;
        ScrollBarReading reading;
    } readings[] = {
        {HScroll1, {tr("v/c"), 0.05, 2, {}}},
        {HScroll2, {tr("SloDwn"), 1, 0, {}}},
        {HScroll3, {tr("arg y"), 1, 0, QStringLiteral("°")}},
        {HScroll4, {tr("mod y"), 0.01, 2, {}}},
    };
    for (const auto& r : readings) static_cast<ScrollBar*>(r.bar)->setReading(r.reading);
}

void Form2::Form_Load() {
    pi = 4 * std::atan(1.0);
    yArgRad = pi * HScroll3->value() / 180;
    yMod = HScroll4->value() * 0.01;
    setYProjection();
    beta = 0;
    gamma = lorentzFactor(beta);
    rayAngleStep = 10;
    slowLite = 1000;
    rayIndexMax = 360 / rayAngleStep;
    const auto rays = static_cast<std::size_t>(rayIndexMax) + 1;
    ringX.assign(rays, 0);
    ringY.assign(rays, 0);
    ringT.assign(rays, 0);
    rayU.assign(rays, 0);
    rayV.assign(rays, 0);
    view3D = true;
    viewFromMoving = false;
    tracing = false;
    showLorentz = false;
}

// The panel is docked to the right edge over the surface, which fills the inner area.
void Form2::dockPanel() {
    surface->setGeometry(rect());
    const int panel = pixelsX(this, panelWidth * panelScale);
    Picture1->setGeometry(width() - panel, 0, panel, height());
    surface->lower();
    Picture1->raise();
}

// The window manager is given the smallest inner size: the minimum outer
// size less the frame of the normal state, once the window has that frame.
// Form_Resize still snaps for a window manager that ignores the hint.
void Form2::hintMinimumSize() {
    if (!isVisible() || windowState() != Qt::WindowNoState) return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) return;  // not framed yet
    // Whole pixels, at least the minimum; the allowance keeps an exact
    // quotient of twips by twips per pixel from rounding up.
    const int w = int(std::ceil(minimumOuterWidth / twipsPerPixelX(this) - 1e-6));
    const int h = int(std::ceil(minimumOuterHeight / twipsPerPixelY(this) - 1e-6));
    setMinimumSize(w - frame.width(), h - frame.height());
}

void Form2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dockPanel();
    Form_Resize();
}

// The frame becomes known, or changes, with a move of the inner area.
void Form2::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    hintMinimumSize();
}

void Form2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    hintMinimumSize();
}

void Form2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void Form2::Form_Resize() {
    if (ended_ || isMinimized()) return;
    Picture1->hide();
    const bool hadWorld = surface->hasWorld();
    const World previous{surface->worldLeft(), surface->worldTop(), surface->worldRight(), surface->worldBottom()};
    surface->resetWorld();

    // Minimum outer size of a window in its normal state.
    const double tx = twipsPerPixelX(this), ty = twipsPerPixelY(this);
    if (!isMaximized() && !isFullScreen()) {
        const QRect outer = frameGeometry();
        if (outer.height() * ty < minimumOuterHeight) {
            resize(width(), height() + pixelsY(this, minimumOuterHeight - outer.height() * ty));
        }
        const QRect now = frameGeometry();
        if (minimumOuterWidth > now.width() * tx) {
            resize(width() + pixelsX(this, minimumOuterWidth - now.width() * tx), height());
        }
    }

    const double W = width() * tx, H = height() * ty;
    World world{};
    const bool fits = worldForWindow(W, H, panelWidth * panelScale, world);
    // A window no wider than the panel leaves no room for the scene: keep the
    // coordinates it had, rather than divide by zero or less.
    if (fits) {
        surface->setWorld(world.left, world.top, world.right, world.bottom);
    } else if (hadWorld) {
        surface->setWorld(previous.left, previous.top, previous.right, previous.bottom);
    }
    axisUnit = 100;
    unitLength = axisUnit * 95 / 100;
    if (fits) surface->clear();
    redrawPending = true;
}

void Form2::closeEvent(QCloseEvent* event) {
    endProgram();
    event->accept();
}

void Form2::endProgram() {
    if (ended_) return;
    ended_ = true;
    Timer1.stop();
    if (help) help->close();
    if (figuresWindow) figuresWindow->close();
    clocks->close();
    hide();
    QCoreApplication::exit(0);
}

}  // namespace zeltrav4
