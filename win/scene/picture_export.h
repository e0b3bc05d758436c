// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/gif_writer.h"
#include "platform/whole_file.h"

class QAction;

namespace zeltrav4 {

class Form2;

// The surface's context menu: "Afbeelding opslaan…" writes the scene as
// shown (sceneView) as a PNG; "Cyclus opnemen…" records the next whole
// cycle so as an animated GIF while it runs on the screen as always; the
// figures window, and the pause and its step.
//
// Times: a step stands for Form2::defaultStepPeriod (2 ms), as the window
// paces it; GIF delays count centiseconds, rounded from the cycle's start.
// A picture is taken every `stepsPerPicture` steps (16 ms, the surface's
// repaint pace), but never less than 2 cs after the one before, since
// browsers show shorter delays for 100 ms.
class PictureExport : public QObject {
    Q_OBJECT
public:
    static constexpr long stepsPerPicture = 8;
    static constexpr long shortestDelay = 2;  // centiseconds

    explicit PictureExport(Form2* form);
    ~PictureExport() override;

    QAction* saveAction = nullptr;
    QAction* recordAction = nullptr;
    // "Tijd in het bijschrift": both under a caption with the picture's time; off at the start.
    QAction* captionAction = nullptr;
    // "Getallen en legenda…" (F2), "Pauzeren"/"Hervatten" (P) and "Eén stap"
    // (N, while paused): in the menu, and their keys in every window of the program.
    QAction* figuresAction = nullptr;
    QAction* pauseAction = nullptr;
    QAction* stepAction = nullptr;
    QList<QAction*> windowActions() const { return {figuresAction, pauseAction, stepAction}; }

    // What the user sees of the scene: the surface left of the panel with
    // the axis captions (and the marks of picked events) over it, in device pixels. Over the scene, the
    // captions' smoothed edges blend with whatever lies under them, as on
    // the screen; opaque, they are drawn as over the background, so that a
    // cycle's pictures share the first one's colours, as a GIF needs.
    enum class Captions { overTheScene, opaque };
    QImage sceneView(Captions captions = Captions::overTheScene) const;

    // The save dialog (an empty name cancels) and the error message: seams for tests.
    std::function<QString(const QString& title, const QString& proposed, const QString& filter)> chooseFile;
    std::function<void(const QString& title, const QString& message)> showError;

    // "zeltrav-vc0.60" and the settings that differ from the start, then `extension`.
    QString proposedName(const QString& extension) const;

    void savePicture();
    void recordCycle();
    bool recording() const { return state_ != State::idle; }
    QProgressDialog* progress() const { return progress_; }

signals:
    // A recording ended: saved, or not (cancelled, cut short, failed).
    void recordingDone(bool saved);

private:
    enum class State { idle, waiting, recording };
    struct Picture {
        QImage image;
        long centiseconds;  // from the cycle's start
    };

    void onStep();
    void onCycleEnded();
    void onPausedChanged(bool paused);
    // A recorded picture: the scene as over the background, captioned if the recording began so.
    QImage recordedPicture() const;
    bool write(const Picture& p, long until);
    void fail(const QString& reason);
    void end(bool saved);

    Form2* form_;
    State state_ = State::idle;
    QString path_;
    std::unique_ptr<WholeFile> file_;
    std::unique_ptr<GifWriter> gif_;
    std::optional<Picture> older_, newer_;  // not yet written: their delays wait for the next
    long steps_ = 0;
    bool captioned_ = false;  // the recording's pictures
    QPointer<QProgressDialog> progress_;
};

}  // namespace zeltrav4
