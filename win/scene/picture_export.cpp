// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "scene/picture_export.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "platform/colours.h"
#include "scene/event_picker.h"
#include "scene/form2.h"
#include "scene/looks.h"
#include "scene/picture_caption.h"

namespace zeltrav4 {
namespace {

QString saveTitle() { return PictureExport::tr("Afbeelding opslaan"); }
QString recordTitle() { return PictureExport::tr("Cyclus opnemen"); }
QString notSaved(const QString& path, const QString& reason) {
    return PictureExport::tr("%1 is niet opgeslagen: %2.").arg(QDir::toNativeSeparators(path), reason);
}

// Centiseconds from the cycle's start to the start of its step `step` (from 0), rounded.
long centisecondsAt(long step) {
    // The period counts microseconds. At 2 ms a step, steps 8, 16, 24, 32 and 40 start at 16, 32,
    // 48, 64 and 80 ms, which gives 2, 3, 5, 6 and 8. Rounding from the cycle's start keeps the
    // errors from adding up.
    const long ms = step * long(Form2::defaultStepPeriod.count()) / 1000;
    return (ms + 5) / 10;
}

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// The palette as the scheme in use shows it, then whatever else the first picture shows.
QList<QRgb> coloursOf(const QImage& picture, const ColourMap& shown) {
    QList<QRgb> colours;
    QSet<QRgb> seen;
    auto take = [&](QRgb c) {
        // The top byte is made opaque, so that one colour with different alpha bytes is not listed
        // twice.
        c |= 0xFF000000u;
        if (!seen.contains(c)) {
            seen.insert(c);
            colours.append(c);
        }
    };
    // The whole palette goes in, also what the first picture lacks, since later pictures may show
    // it.
    for (int i = 0; i < paletteSize; ++i) take(shown(paletteColour(static_cast<Palette>(i))));
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb last = 0;
        for (int x = 0; x < picture.width(); ++x) {
            // A run of equal pixels costs one lookup, not one a pixel.
            if (line[x] != last) take(line[x]);
            last = line[x];
        }
    }
    return colours;
}

}  // namespace

PictureExport::PictureExport(Form2* form) : QObject(form), form_(form) {
    saveAction = new QAction(tr("Afbeelding opslaan…"), this);
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    recordAction = new QAction(tr("Cyclus opnemen…"), this);
    recordAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    captionAction = new QAction(tr("Tijd in het bijschrift"), this);
    captionAction->setCheckable(true);
    figuresAction = new QAction(tr("Getallen en legenda…"), this);
    figuresAction->setShortcut(QKeySequence(Qt::Key_F2));
    pauseAction = new QAction(this);
    pauseAction->setShortcut(QKeySequence(Qt::Key_P));
    stepAction = new QAction(tr("Eén stap"), this);
    stepAction->setShortcut(QKeySequence(Qt::Key_N));
    // Gives pauseAction its text, which it was made without, and disables the step until the
    // picture is paused.
    onPausedChanged(false);
    form->surface->addAction(saveAction);
    form->surface->addAction(recordAction);
    form->surface->addAction(captionAction);
    for (QAction* action : windowActions()) form->surface->addAction(action);
    // The surface's own list of actions becomes its context menu, in the order they were added.
    form->surface->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(saveAction, &QAction::triggered, this, &PictureExport::savePicture);
    connect(recordAction, &QAction::triggered, this, &PictureExport::recordCycle);
    connect(figuresAction, &QAction::triggered, form, &Form2::showFigures);
    connect(pauseAction, &QAction::triggered, form, [form] { form->setPaused(!form->paused()); });
    connect(stepAction, &QAction::triggered, form, &Form2::stepPaused);
    connect(form, &Form2::pausedChanged, this, &PictureExport::onPausedChanged);
    connect(form, &Form2::stepDrawn, this, &PictureExport::onStep);
    connect(form, &Form2::cycleEnded, this, &PictureExport::onCycleEnded);
    // A step sought breaks the recorded cycle's run of steps.
    connect(form, &Form2::stepShown, this, [this] {
        // While waiting no picture has been taken yet, so seeking does no harm to the recording to
        // come.
        if (state_ != State::recording) return;
        showError(recordTitle(), tr("De cyclus werd onderbroken; er is niets opgeslagen."));
        end(false);
    });

    chooseFile = [this](const QString& title, const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(form_, title, QDir(picturesFolder()).filePath(proposed), filter);
    };
    showError = [this](const QString& title, const QString& message) { QMessageBox::warning(form_, title, message); };
}

// The dialog is a child of the form, not of this object. If the form deleted it first the QPointer
// is null, and deleting null does nothing.
PictureExport::~PictureExport() { delete progress_.data(); }

QString PictureExport::proposedName(const QString& extension) const {
    // The number has a decimal point in every locale. A speed of 0.6 without the 3D view, with the
    // Lorentz setting on, gives "zeltrav-vc0.60-xy-lorentz".
    QString name = QStringLiteral("zeltrav-vc%1").arg(form_->beta, 0, 'f', 2);
    if (!form_->view3D) name += QStringLiteral("-xy");
    if (form_->viewFromMoving) name += tr("-bew", "file name: seen from the moving frame");
    if (form_->showLorentz) name += QStringLiteral("-lorentz");
    if (form_->tracing) name += QStringLiteral("-tracing");
    return name + extension;
}

void PictureExport::onPausedChanged(bool paused) {
    pauseAction->setText(paused ? tr("Hervatten") : tr("Pauzeren"));
    stepAction->setEnabled(paused);
}

QImage PictureExport::sceneView(Captions captions) const {
    const DrawingSurface& surface = *form_->surface;
    const qreal ratio = surface.devicePixelRatioF();
    QImage shown = surface.image();
    // The panel's left edge in device pixels: at x = 600 and ratio 1.5 the view is 900 wide. The
    // clamp keeps the copy inside the image.
    const int width = std::clamp(int(std::lround(form_->Picture1->x() * ratio)), 0, shown.width());
    shown = shown.copy(0, 0, width, shown.height());
    QList<QWidget*> shownCaptions;
    QRect around;  // logical pixels
    // The axis captions, then the marks of picked events while they are shown.
    QList<QWidget*> over{form_->x_as, form_->x_mov_as, form_->t_as, form_->t_mov_as, form_->y_as};
    over += form_->events->marks();
    for (QWidget* caption : over) {
        // Asked relative to the form, so that the captions count even while the form itself is not
        // on the screen.
        if (!caption->isVisibleTo(form_)) continue;
        shownCaptions.append(caption);
        around |= caption->geometry();
    }
    if (shownCaptions.isEmpty()) return shown;
    // The captions over the scene, or first over the background alone, so
    // that their pixels other than the background's replace the scene's.
    const QRgb background = surface.background().rgb();
    // Cut to the picture, since the loops below write to every pixel of this rectangle.
    const QRect target = QRect((QPointF(around.topLeft()) * ratio).toPoint(), (QSizeF(around.size()) * ratio).toSize()) &
                         shown.rect();
    // Over the scene, the layer is the picture itself with its origin at 0,0; opaque, it is only
    // as large as the captions' rectangle and starts at its corner.
    QImage layer = captions == Captions::overTheScene ? shown : QImage(target.size(), QImage::Format_RGB32);
    const QPoint origin = captions == Captions::overTheScene ? QPoint() : target.topLeft();
    if (captions == Captions::opaque) layer.fill(background);
    layer.setDevicePixelRatio(ratio);  // the captions are placed in logical pixels
    {
        QPainter painter(&layer);
        // The painter works in logical pixels here, so a corner at device pixel 300 with ratio 1.5
        // shifts by 200.
        painter.translate(-QPointF(origin) / ratio);
        // DrawChildren alone leaves out the captions' window background, which would otherwise
        // cover what lies under them.
        for (QWidget* caption : shownCaptions) caption->render(&painter, caption->pos(), QRegion(), QWidget::DrawChildren);
    }
    layer.setDevicePixelRatio(1);
    if (captions == Captions::overTheScene) return layer;
    for (int y = 0; y < target.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(shown.scanLine(target.top() + y)) + target.left();
        for (int x = 0; x < target.width(); ++x) {
            // A pixel equal to the background counts as empty. Smoothed edges are copied as
            // blended with the background, so the scene adds no new mixtures.
            if (from[x] != background) to[x] = from[x];
        }
    }
    return shown;
}

QImage PictureExport::recordedPicture() const {
    const QImage scene = sceneView(Captions::opaque);
    if (!captioned_) return scene;
    return PictureCaption::below(scene, PictureCaption::text(*form_), form_->surface->devicePixelRatioF(),
                                 form_->looks->colours());
}

void PictureExport::savePicture() {
    // Taken before the dialog opens, as the cycle may run on while a name is chosen.
    QImage picture = sceneView();
    if (captionAction->isChecked())
        picture = PictureCaption::below(picture, PictureCaption::text(*form_), form_->surface->devicePixelRatioF(),
                                        form_->looks->colours());
    const QString path = chooseFile(saveTitle(), proposedName(QStringLiteral(".png")), tr("PNG-afbeelding (*.png)"));
    if (path.isEmpty()) return;
    // Encoded in memory first, so that a failed write keeps its reason.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    WholeFile file(path);
    QString reason;
    // The file is opened only after the encoding succeeded, and committed only after everything
    // was written; the first step to fail gives the reason.
    if (!writer.write(picture)) {
        reason = writer.errorString();
    } else if (!file.open() || !file.write(png.constData(), png.size()) || !file.commit()) {
        reason = file.error();
    }
    if (!reason.isEmpty()) {
        showError(saveTitle(), notSaved(path, reason));
    }
}

void PictureExport::recordCycle() {
    if (recording()) return;
    const QString path = chooseFile(recordTitle(), proposedName(QStringLiteral(".gif")), tr("GIF-animatie (*.gif)"));
    if (path.isEmpty()) return;
    auto file = std::make_unique<WholeFile>(path);
    // Opened now, so that a path that cannot be written is reported before the wait for a cycle.
    if (!file->open()) {
        showError(recordTitle(), notSaved(path, file->error()));
        return;
    }
    path_ = path;
    file_ = std::move(file);
    // Nothing is recorded yet: onStep starts at the first step of the next cycle.
    state_ = State::waiting;
    recordAction->setEnabled(false);
    // Not modal: the window goes on as before; its progress does not wait for events.
    progress_ = new QProgressDialog(tr("Cyclus opnemen…"), tr("Annuleren"), 0,
                                    int(2 * form_->slowLite), form_);
    progress_->setWindowTitle(recordTitle());
    progress_->setWindowModality(Qt::NonModal);
    // The dialog must not close or reset itself on reaching its maximum; end() takes it away.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] { end(false); });
    progress_->show();
}

void PictureExport::onStep() {
    if (state_ == State::idle) return;
    if (state_ == State::waiting) {
        // A recording asked for at step 400 lets the rest of that cycle pass.
        if (form_->stepsDrawn != 1) return;  // the next cycle's first step
        // Fixed for the whole recording, because a caption makes the picture higher and the GIF's
        // size is set from the first one.
        captioned_ = captionAction->isChecked();
        const QImage first = recordedPicture();
        gif_ = std::make_unique<GifWriter>();
        if (!gif_->begin(file_.get(), first.size(), coloursOf(first, form_->looks->colours()))) return fail(gif_->error());
        state_ = State::recording;
    }
    steps_ = form_->stepsDrawn;
    const long step = steps_ - 1;
    if (step % stepsPerPicture != 0) return;
    // The bar moves at the pictures' pace: a repaint a step would cost more than the step.
    if (progress_) {
        // The maximum set at the start may be too low, and setValue ignores values beyond it.
        if (steps_ > progress_->maximum()) progress_->setMaximum(int(steps_));
        progress_->setValue(int(steps_));
    }
    const long at = centisecondsAt(step);
    // With pictures due at 0, 2, 3, 5, 6 and 8, those at 3 and 6 come only 1 after the one kept
    // before them and are left out.
    if (newer_ && at - newer_->centiseconds < shortestDelay) return;
    // The older picture's end is known once the newer one is certain to stay. The newer one is
    // held back, since onCycleEnded may still drop it.
    if (older_ && !write(*older_, newer_->centiseconds)) return;
    older_ = std::move(newer_);
    newer_ = Picture{recordedPicture(), at};
}

bool PictureExport::write(const Picture& p, long until) {
    // The delay is the time to the next picture, from 2 to 5 being 3, capped at what GIF's 16-bit
    // field holds. After false the recording has already ended and both pictures are gone, so
    // callers return at once.
    if (gif_->add(p.image, int(std::min(until - p.centiseconds, 65535L)))) return true;
    fail(gif_->error());
    return false;
}

void PictureExport::onCycleEnded() {
    // While waiting, this is the end of the cycle before the one to be recorded.
    if (state_ != State::recording) return;
    if (form_->ended()) return end(false);
    if (form_->redrawPending) {
        showError(recordTitle(), tr("De cyclus werd onderbroken; er is niets opgeslagen."));
        return end(false);
    }
    // The last stretch: at least shortestDelay, else the picture before it lasts to the end.
    const long total = centisecondsAt(steps_);
    // With pictures at 5 and 8 and the end at 9, the last would stay for only 1: it is dropped and
    // the one at 5 lasts 4. A lone picture is written whatever its length.
    if (older_ && total - newer_->centiseconds < shortestDelay) {
        if (!write(*older_, total)) return;
    } else {
        if (older_ && !write(*older_, newer_->centiseconds)) return;
        if (!write(*newer_, total)) return;
    }
    // The GIF is completed before the commit, which is what makes the file appear.
    if (!gif_->finish()) return fail(gif_->error());
    if (!file_->commit()) return fail(file_->error());
    end(true);
}

void PictureExport::fail(const QString& reason) {
    const QString path = path_;
    // Ends first, so that steps drawn while the message is open find no recording. The path is
    // copied before, as a listener to recordingDone could start another.
    end(false);
    showError(recordTitle(), notSaved(path, reason));
}

void PictureExport::end(bool saved) {
    // A second call does nothing, so recordingDone comes once for a recording.
    if (state_ == State::idle) return;
    state_ = State::idle;
    // The writer goes before the file it was given in begin().
    gif_.reset();
    file_.reset();  // uncommitted: nothing appears
    older_.reset();
    newer_.reset();
    steps_ = 0;
    // Not deleted at once, since this may run inside the dialog's own canceled signal.
    if (progress_) progress_->deleteLater();
    progress_ = nullptr;
    recordAction->setEnabled(true);
    // Emitted last, when the state is idle again and a listener can start a new recording.
    emit recordingDone(saved);
}

}  // namespace zeltrav4
