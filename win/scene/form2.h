// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "platform/drawing_surface.h"
#include "geometry/light_clock.h"
#include "platform/step_pacer.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zeltrav4 {

class EventPicker;
class FormFig;
class FormHlp;
class Looks;
class KeyboardAccess;
class PictureExport;
class TwoClocksLink;

// The main window: the light-clock scene on its drawing surface, the control
// panel docked on the right, the shared state of the scene as public members
// and its routines as member functions. Numbers are double precision.
//
// World coordinates (u, v) of the surface: u to the right, v upwards; a
// scene point (x, y, t) is shown at u = x + yU*y, v = t + yV*y (space-time
// view) or v = yV*y (space view). Window measures are twips.
class Form2 : public QWidget {
    Q_OBJECT
public:
    // Time loop steps are held to this period; the default cycle of 2000 steps lasts 4 s.
    static constexpr std::chrono::microseconds defaultStepPeriod{2000};
    static constexpr double panelWidth = 1212;  // twips
    // The panel's size over its specified one: 1, or the large program's (Looks).
    double panelScale = 1;
    // The outer size of the window in its normal state is at least this
    // high, and this much wider than the panel, twips.
    static constexpr double minimumOuterSize = 5400;
    static constexpr double minimumOuterWidth = panelWidth + minimumOuterSize;
    static constexpr double minimumOuterHeight = minimumOuterSize;

    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    void Form_Load();
    void Form_Resize();
    void Timer1_Timer();
    void runCycle();
    void drawStaticScene();
    void runTimeLoop();
    // The time loop's next step: time moved on and, unless that ends the
    // cycle (false), the step drawn.
    bool drawStep();

    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Check3_Click();
    void Check4_Click();
    void Command1_Click();
    void Command2_Click();

    // Shared state.
    double pi = 0;
    double yArgRad = 0;
    double yMod = 0;
    double yU = 0;
    double yV = 0;
    double beta = 0;
    double gamma = 1;
    double axisUnit = 0;
    double unitLength = 0;
    int rayAngleStep = 10;
    int rayIndexMax = 36;
    double slowLite = 1000;
    std::vector<double> ringX, ringY, ringT, rayU, rayV;
    double gammaLength = 0;
    double gammaBetaLength = 0;
    double time = 0;
    double centreU = 0;
    double centreV = 0;
    QRgb traceColour = 0xFF000000;
    int cycleCount = 0;
    bool redrawPending = false;
    bool view3D = true;
    bool viewFromMoving = false;
    bool showLorentz = false;
    bool tracing = false;

    std::chrono::microseconds stepPeriod = defaultStepPeriod;
    // Steps drawn by the current or last time loop; cycles begun.
    long stepsDrawn = 0;
    long cyclesStarted = 0;
    bool ended() const { return ended_; }
    bool inCycle() const { return inCycle_; }

    // Paused, the picture holds still and the process sleeps until an event:
    // a step (stepPaused) draws the next one, a new setting the next cycle's
    // static scene, and both wait paused again.
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    void stepPaused();

    // While paused, the cycle on the screen at a step of its own (0: its
    // head, before the first step), drawn as the loop draws it there, from
    // the picture its steps began on. The steps drawn keep their times;
    // those to come take the play speed as it is now.
    void seekStep(long step);
    // The times of the cycle's steps, step k at [k - 1]: drawn and to come.
    std::vector<double> cycleStepTimes() const;
    // The loop time of the picture on the screen: its last step's, -G at the cycle's head.
    double pictureTime() const;
    // Paused at the step nearest this time, in the shown frame's time (t,
    // or t' from the moving clock), at every cycle's head until the pause
    // is let go, a step asked for or another one sought.
    void startPausedAt(double shown);

    // The controls, under their own names, and what each sets:
    //   surface    the scene, drawn in world coordinates
    //   Picture1   the control panel, docked on the right, panelWidth wide
    //   HScroll1   v/c: beta = value * 0.05 (-.9 .. .9) and gamma; Label1 shows it
    //   HScroll2   SloDwn, the play speed: slowLite = 1000 * 1.5^value; Label2
    //   HScroll3   arg y, the angle of the projected y axis in degrees: yArgRad, yU, yV; Label3
    //   HScroll4   mod y, its length in hundredths: yMod, yU, yV; Label4
    //   Frame1     Standpunt: Option1 the rest frame, Option2 the moving one (viewFromMoving)
    //   Frame2     View 3D/2D: Option3 space-time, Option4 space (view3D)
    //   Check3     Lorentz: the Lorentz figures (showLorentz)
    //   Check4     Tracing: the light cones traced (tracing)
    //   Command1   End: ends the program
    //   Command2   >?: opens the help window, help
    //   x_as, x_mov_as, t_as, t_mov_as, y_as   the axis captions over the scene
    //   Timer1     starts a cycle each millisecond while none runs
    DrawingSurface* surface = nullptr;
    QWidget* Picture1 = nullptr;
    QScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr, *HScroll3 = nullptr, *HScroll4 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QCheckBox *Check3 = nullptr, *Check4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QLabel *x_as = nullptr, *x_mov_as = nullptr, *t_as = nullptr, *t_mov_as = nullptr, *y_as = nullptr;
    QTimer Timer1;
    QPointer<FormHlp> help;
    QPointer<FormFig> figuresWindow;  // "Getallen en legenda", opened by showFigures
    void showFigures();
    PictureExport* pictures = nullptr;  // the surface's context menu
    TwoClocksLink* clocks = nullptr;    // "Twee lichtklokken", F3
    EventPicker* events = nullptr;      // the events picked on the surface, their marks; Esc
    Looks* looks = nullptr;             // its colours and size, from the context menu
    KeyboardAccess* keyboard = nullptr; // the picture's focus, the keys' list (F1)

signals:
    // After every step is drawn, before its wait; at the end of every
    // cycle, whole or cut short (redrawPending or ended() then tell).
    void stepDrawn();
    void cycleEnded();
    // The pause was taken or let go (setPaused).
    void pausedChanged(bool paused);
    // seekStep showed a step, rather than the running loop drawing it.
    void stepShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void describeControls();
    void dockPanel();
    void hintMinimumSize();
    void placeLabel(QLabel* label, double u, double v);
    void setYProjection();  // yU, yV from yMod and yArgRad
    void endProgram();
    // Returns once the pause is let go or a step is asked for, or when the
    // picture is to be drawn anew or the program ends.
    void holdWhilePaused();

    bool ended_ = false;
    bool inCycle_ = false;
    bool paused_ = false;
    bool stepAsked_ = false;
    // The cycle's steps drawn so far, step k at [k - 1], and what its loop
    // began with: the dots' and the centre's last places.
    std::vector<double> stepTimes_;
    struct LoopHead {
        std::vector<double> rayU, rayV;
        double centreU = 0, centreV = 0;
    } head_;
    std::optional<double> startMoment_;
    bool seekStartMoment();  // whether it sought the start's moment
    StepPacer pacer_{{[this] { return ended_ || redrawPending || paused_; }, [this] { surface->present(); },
                      [this] { return isMinimized() || !isVisible(); }}};
};

}  // namespace zeltrav4
