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

// The surface's context menu: "Afbeelding opslaan…" writes the surface's
// own pixels as a PNG; "Cyclus opnemen…" records the next whole cycle as
// an animated GIF while it runs on the screen as always.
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
    QPointer<QProgressDialog> progress_;
};

}  // namespace zeltrav4
