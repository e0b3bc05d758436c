// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The surface's context menu: the PNG is the scene as the window shows it,
// a recorded cycle decoded back with giflib shows the window's scene at the
// steps its delays say, and failures leave nothing under the chosen name.
#include <gif_lib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "tests/form_fixture.h"
#include "scene/looks.h"
#include "scene/picture_caption.h"
#include "scene/picture_export.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// Closes the file and frees the pictures read from it, without asking for the error code.
// unique_ptr skips the deleter for a null pointer, so an empty Gif is harmless here.
struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

// Reads the whole GIF into memory, so that SavedImages can be indexed afterwards. A file that
// can't be opened or decoded gives an empty Gif, which the callers check with QVERIFY.
Gif slurp(const QString& path) {
    int error = 0;
    Gif gif(DGifOpenFileName(QFile::encodeName(path).constData(), &error));
    if (gif && DGifSlurp(gif.get()) != GIF_OK) gif.reset();
    return gif;
}

// A grab of the window's scene area, left of the panel, in device pixels.
QImage sceneShown(Form2& form) {
    // Both sides of a picture comparison need the same pixel format, so RGB32 is used here as for
    // the PNG read back.
    QImage shown = form.grab(QRect(0, 0, form.Picture1->x(), form.height())).toImage().convertToFormat(QImage::Format_RGB32);
    // QCOMPARE on images looks at the device pixel ratio too, and a PNG read back has ratio 1. The
    // pixels themselves stay as they are.
    shown.setDevicePixelRatio(1);
    return shown;
}

// A caption's place in device pixels.
QRect captionRect(const QWidget* caption) {
    // At a ratio of 1.5 a caption at (10, 20) of 30 by 12 becomes (15, 30) of 45 by 18. Position
    // and size are rounded apart.
    const qreal ratio = caption->devicePixelRatioF();
    return QRect((QPointF(caption->pos()) * ratio).toPoint(), (QSizeF(caption->size()) * ratio).toSize());
}

// Hidden is there to show a temporary file with a leading dot, System to show a fifo, which Qt
// leaves out of a listing otherwise.
QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

// Timer1_Timer runs a whole cycle before it returns, so checks in mid-cycle hang on stepDrawn. A
// QCOMPARE or QVERIFY that fails in such a lambda leaves the lambda alone: the failure is
// recorded, but the cycle and the rest of the test go on.
class PictureExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;
    // New for each test, so a listing shows what that test left; resetting it removes the folder
    // with its contents.
    std::unique_ptr<QTemporaryDir> dir;
    // The messages as "title: message", in the order they came. Tests compare the whole list, so a
    // second message fails them as a missing one does.
    QStringList errors;
    QString offered;  // the name the dialog proposed

    PictureExport& pictures() { return *form->pictures; }
    // The save dialog answers `answer`.
    void answer(const QString& path) {
        // The path is captured by value, since the dialog is asked long after answer() has
        // returned. An empty path plays a cancelled dialog.
        pictures().chooseFile = [this, path](const QString&, const QString& proposed, const QString&) {
            offered = proposed;
            return path;
        };
    }
    // Joins names without looking at the disk: the file need not exist, and the name may hold
    // folders, as "no/such/x" does.
    QString file(const QString& name) const { return QDir(dir->path()).filePath(name); }

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        form = openForm(true);
        QVERIFY(form);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        errors.clear();
        offered.clear();
        // Collects the messages instead of showing them. It is set for each test again, because
        // init() opens a new form with its own pictures.
        form->pictures->showError = [this](const QString& title, const QString& message) { errors << title + ": " + message; };
    }
    void cleanup() {
        // The form goes first, while the folder its exports write to still exists. The connections
        // with the form as context end with it, so the locals their lambdas refer to are not
        // touched in a later test.
        form.reset();
        dir.reset();
    }

    // Texts and keys are compared by position: a new menu entry needs its place in both lists. An
    // empty key stands for an action without a shortcut.
    void menuOnTheSurface() {
        const QList<QAction*> actions = form->surface->actions();
        const QStringList texts{"Afbeelding opslaan…", "Cyclus opnemen…",   "Tijd in het bijschrift", "Getallen en legenda…",
                                "Pauzeren",           "Eén stap",          "Twee lichtklokken",      "Toetsen…",
                                "",                   "Kleuren",           "Groot: voor een projector"};
        const QStringList keys{"Ctrl+S", "Ctrl+Shift+S", "", "F2", "P", "N", "F3", "F1", "", "", ""};
        QCOMPARE(actions.size(), texts.size());
        for (qsizetype i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->text(), texts[i]);
            QCOMPARE(actions[i]->shortcut(), QKeySequence(keys[i]));
        }
        QCOMPARE(form->surface->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void proposedNameCarriesTheSettings_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("name");
        QTest::newRow("start") << 0 << false << "zeltrav-vc0.00.png";
        QTest::newRow("v/c 0.6") << 12 << false << "zeltrav-vc0.60.png";
        // One step of the scroll bar is 0.05 of v/c, so -18 gives -0.90 and 12 in the row above
        // gives 0.60. The other settings follow the speed in a fixed order.
        QTest::newRow("every setting") << -18 << true << "zeltrav-vc-0.90-xy-bew-lorentz-tracing.png";
    }
    void proposedNameCarriesTheSettings() {
        QFETCH(int, speed);
        QFETCH(bool, changed);
        QFETCH(QString, name);
        form->HScroll1->setValue(speed);
        if (changed) {
            form->Option4->setChecked(true);
            form->Option2->setChecked(true);
            form->Check3->setChecked(true);
            form->Check4->setChecked(true);
        }
        // The cancelled dialog is enough here: the name is proposed before the answer comes, so
        // nothing need be written.
        answer(QString());
        pictures().saveAction->trigger();
        QCOMPARE(offered, name);
    }

    // The scene as the window shows it, captions and all, without the panel's
    // strip: in both views, since the space view hides the t captions.
    void savedPngIsTheSceneAsShown_data() {
        QTest::addColumn<bool>("spaceView");
        QTest::newRow("space-time view") << false;
        QTest::newRow("space view") << true;
    }
    void savedPngIsTheSceneAsShown() {
        QFETCH(bool, spaceView);
        form->HScroll1->setValue(12);
        form->Check3->setChecked(true);
        if (spaceView) form->Option4->setChecked(true);
        // The save runs inside the cycle, between step 700 and the next, so the file and the grab
        // after it show the same step.
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 700) return;
            answer(file("now.png"));
            pictures().saveAction->trigger();
            const QImage saved = QImage(file("now.png")).convertToFormat(QImage::Format_RGB32);
            const QImage shown = sceneShown(*form);
            // The width ends where the panel begins, scaled to device pixels, while the height is
            // the surface's own.
            QCOMPARE(saved.size(), QSize(int(form->Picture1->x() * form->devicePixelRatioF()),
                                         form->surface->image().height()));
            QCOMPARE(saved, shown);
            // The captions are in it: the bare surface differs where they are.
            const QImage bare = form->surface->image().copy(saved.rect()).convertToFormat(QImage::Format_RGB32);
            QVERIFY(saved != bare);
            const QRect x = captionRect(form->x_as);
            QVERIFY(saved.copy(x) != bare.copy(x));
        });
        form->Timer1_Timer();
        QVERIFY(errors.isEmpty());
        // Shows both that step 700 was reached and saved, and that no temporary file stays beside
        // the PNG.
        QCOMPARE(entries(*dir), QStringList{"now.png"});
    }

    // A recorded cycle against the window of the cycle after it, which draws
    // the same pictures; the animation itself runs as without a recording.
    void recordedCycleShowsTheSceneAtEachPicture_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("spaceView");
        QTest::newRow("start settings") << 0 << false;
        QTest::newRow("v/c 0.6 space view") << 12 << true;
    }
    // Takes three cycles: one unrecorded, for its length and last picture; one recorded; and one
    // in which the decoded GIF is laid against the window step by step.
    void recordedCycleShowsTheSceneAtEachPicture() {
        QFETCH(int, speed);
        QFETCH(bool, spaceView);
        form->HScroll1->setValue(speed);
        if (spaceView) form->Option4->setChecked(true);
        form->Timer1_Timer();  // the settings' first cycle, unrecorded
        const long steps = form->stepsDrawn;
        const QImage unrecordedEnd = form->surface->image();

        answer(file("cycle.gif"));
        pictures().recordAction->trigger();
        // The dialog is there as soon as the recording is asked for, before the cycle that is to
        // be recorded starts.
        QVERIFY(pictures().progress() && pictures().progress()->isVisible());
        // The bar moves with the pictures, every 8 steps: step 1002, recorded, leaves it at 1001.
        int progressSeen = -1;
        const auto seeProgress = connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn == 1002) progressSeen = pictures().progress()->value();
        });
        QSignalSpy done(&pictures(), &PictureExport::recordingDone);
        form->Timer1_Timer();
        // Once the recording is done progress() is null, so this slot would fail on it at step
        // 1002 of the comparing cycle below.
        disconnect(seeProgress);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toBool(), true);
        QCOMPARE(progressSeen, 1001);
        QVERIFY(!pictures().progress());
        // Same number of steps and same last picture as the unrecorded cycle: recording neither
        // shortens the animation nor draws into it.
        QCOMPARE(form->stepsDrawn, steps);
        QCOMPARE(form->surface->image(), unrecordedEnd);
        QCOMPARE(entries(*dir), QStringList{"cycle.gif"});

        const Gif gif = slurp(file("cycle.gif"));
        QVERIFY(gif);
        const QSize size = sceneShown(*form).size();
        QCOMPARE(QSize(gif->SWidth, gif->SHeight), size);
        // The decoding below looks colours up in this shared map.
        QVERIFY(gif->SColorMap);
        QVERIFY(gif->ImageCount > 1);
        const GifImageDesc& whole = gif->SavedImages[0].ImageDesc;
        // The first picture has to cover everything, since later ones may hold just the part that
        // changed.
        QCOMPARE(QRect(whole.Left, whole.Top, whole.Width, whole.Height), QRect(QPoint(0, 0), size));

        // Each picture's step from the delays before it: 2 ms a step, rounded to centiseconds.
        std::vector<long> pictureSteps;
        long elapsed = 0;
        for (int i = 0; i < gif->ImageCount; ++i) {
            GraphicsControlBlock control{};
            // Fails for a picture without a graphics control block, so each one has to bring its
            // own delay and disposal.
            QCOMPARE(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
            // A picture stays when the next is drawn over it; the decoding below relies on this by
            // keeping one image throughout.
            QCOMPARE(control.DisposalMode, DISPOSE_DO_NOT);
            // Delays are in centiseconds. Common browsers play shorter ones far slower than they
            // say.
            QVERIFY2(control.DelayTime >= 2, qPrintable(QString("picture %1").arg(i)));
            // Looks for the first picture step whose rounded time reaches the elapsed one. It may
            // pass over several, so the GIF can leave pictures out, but a time that fits no
            // picture step fails the check after the loop. Three steps are 6 ms, and (6 + 5) / 10
            // gives 1; two are 4 ms and give 0.
            long step = 0;
            while ((2 * step + 5) / 10 < elapsed) step += PictureExport::stepsPerPicture;
            QCOMPARE((2 * step + 5) / 10, elapsed);
            // The time passed counts from 0, stepsDrawn from 1: the picture at time 0 is that of
            // step 1.
            pictureSteps.push_back(step + 1);
            elapsed += control.DelayTime;
        }
        // The last picture's delay is counted as well: 2000 steps give (4000 + 5) / 10 = 400
        // centiseconds.
        QCOMPARE(elapsed, (2 * steps + 5) / 10);  // 4 s for the default cycle

        QImage shown(size, QImage::Format_RGB32);
        int next = 0, wrong = 0;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            // The end is tested first, so that pictureSteps is not read past its last entry.
            // Delays of at least 2 make the steps rise, so waiting for one picture at a time is
            // enough.
            if (next == gif->ImageCount || form->stepsDrawn != pictureSteps[std::size_t(next)]) return;
            const SavedImage& picture = gif->SavedImages[next];
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif.get(), next, &control);
            const ColorMapObject* map = gif->SColorMap;
            const GifImageDesc& d = picture.ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    // Pixels lie row by row in the picture's own rectangle; d.Left and d.Top move
                    // them to their place in the scene.
                    const int index = picture.RasterBits[y * d.Width + x];
                    // A transparent pixel leaves what earlier pictures drew there. Without a
                    // transparent colour giflib gives -1, which no index equals.
                    if (index == control.TransparentColor) continue;
                    const GifColorType c = map->Colors[index];
                    shown.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
                }
            // The window's scene exactly, but where a caption's smoothed edge
            // lies over a dot: the GIF's captions are opaque, as over the background.
            const QImage window = sceneShown(*form), bare = form->surface->image();
            // The captions visible at this step, since the view decides which of them are shown.
            QRegion captions;
            for (const QWidget* c : {form->x_as, form->x_mov_as, form->t_as, form->t_mov_as, form->y_as})
                if (c->isVisible()) captions += captionRect(c);
            // Stops at five differences, enough to fail the test without flooding the log.
            for (int y = 0; y < size.height() && wrong < 5; ++y)
                for (int x = 0; x < size.width() && wrong < 5; ++x)
                    if (shown.pixel(x, y) != window.pixel(x, y) &&
                        !(captions.contains(QPoint(x, y)) && bare.pixel(x, y) != black)) {
                        ++wrong;
                        qWarning("picture %d (step %ld) at %d,%d: %08x, the window %08x", next, form->stepsDrawn, x, y,
                                 shown.pixel(x, y), window.pixel(x, y));
                    }
            ++next;
        });
        form->Timer1_Timer();
        QCOMPARE(wrong, 0);
        // A picture whose step did not come by would leave next behind, so wrong == 0 can't pass
        // for pictures that were not compared.
        QCOMPARE(next, gif->ImageCount);
    }

    // With "Tijd in het bijschrift": the PNG is the scene as shown over a
    // strip with the picture's time, white on black; a GIF's pictures each
    // over their own time. Off, as before (savedPngIsTheSceneAsShown).
    void captionedExportsCarryTheTime() {
        QVERIFY(!pictures().captionAction->isChecked());
        pictures().captionAction->trigger();
        form->HScroll1->setValue(12);
        const qreal ratio = form->devicePixelRatioF();
        QList<QImage> strips;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            // Two steps, so that the strips can be compared with each other: the same scene
            // settings, but another time.
            if (form->stepsDrawn != 700 && form->stepsDrawn != 1400) return;
            answer(file("now.png"));
            pictures().saveAction->trigger();
            const QImage saved = QImage(file("now.png")).convertToFormat(QImage::Format_RGB32);
            const QImage shown = sceneShown(*form);
            QCOMPARE(saved, PictureCaption::below(shown, PictureCaption::text(*form), ratio, form->looks->colours()));
            // The caption is added below the scene, which keeps its pixels and its place at the
            // top.
            QCOMPARE(saved.copy(shown.rect()), shown);
            const QImage strip = saved.copy(0, shown.height(), saved.width(), saved.height() - shown.height());
            QSet<QRgb> colours;
            for (int y = 0; y < strip.height(); ++y)
                for (int x = 0; x < strip.width(); ++x) colours.insert(strip.pixel(x, y));
            // Exactly two colours: smoothed glyphs would bring in greys.
            QCOMPARE(colours, (QSet<QRgb>{test::black, test::brightWhite}));
            strips << strip;
        });
        form->Timer1_Timer();
        QVERIFY(errors.isEmpty());
        QCOMPARE(strips.size(), 2);
        QVERIFY(strips[0] != strips[1]);
        // The cycle is over and the form stands at its last step, so the text has the time of the
        // cycle's end.
        QCOMPARE(PictureCaption::text(*form), QStringLiteral("t = +1.249 (v/c = 0.6)"));

        answer(file("cycle.gif"));
        pictures().recordAction->trigger();
        // The slot above is still connected, so PNGs are also saved at steps 700 and 1400 in the
        // midst of this recording, and strips grows to four.
        form->Timer1_Timer();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        const Gif gif = slurp(file("cycle.gif"));
        QVERIFY(gif);
        const QSize scene = sceneShown(*form).size();
        QCOMPARE(gif->SWidth, scene.width());
        QCOMPARE(gif->SHeight, strips[0].height() + scene.height());
        int captionsChanged = 0;
        // Counts the pictures that reach into the strip. With a scene 700 high, one from 690 with
        // height 20 ends at 710 and counts. The first is left out, since it covers everything
        // anyway.
        for (int i = 1; i < gif->ImageCount; ++i) {
            const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
            captionsChanged += d.Top + d.Height > scene.height();
        }
        QVERIFY2(captionsChanged > gif->ImageCount / 2, qPrintable(QString::number(captionsChanged)));
    }

    // A step sought while a cycle is recorded ends the recording, with no file.
    void aStepSoughtEndsARecording() {
        answer(file("cycle.gif"));
        pictures().recordAction->trigger();
        QSignalSpy done(&pictures(), &PictureExport::recordingDone);
        bool sought = false;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            // The flag is set before the seek: going on from step 100 the cycle can come by step
            // 500 again, and would otherwise be sent back each time.
            if (form->stepsDrawn != 500 || sought) return;
            sought = true;
            form->setPaused(true);
            form->seekStep(100);
            form->setPaused(false);
        });
        form->Timer1_Timer();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toBool(), false);
        QCOMPARE(errors, QStringList{QStringLiteral("Cyclus opnemen: De cyclus werd onderbroken; er is niets opgeslagen.")});
        QVERIFY(entries(*dir).isEmpty());
    }

    // Cancelled in the progress dialog or cut short by a new setting: no
    // file; the animation goes on.
    void aRecordingNotFinishedLeavesNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("error");
        QTest::newRow("cancelled") << true << QString();
        QTest::newRow("cut short") << false
                                   << QStringLiteral("Cyclus opnemen: De cyclus werd onderbroken; er is niets opgeslagen.");
    }
    // Both ways of ending come at step 500, in mid-recording, and must give one recordingDone with
    // false.
    void aRecordingNotFinishedLeavesNothing() {
        QFETCH(bool, cancel);
        QFETCH(QString, error);
        answer(file("cycle.gif"));
        pictures().recordAction->trigger();
        QSignalSpy done(&pictures(), &PictureExport::recordingDone);
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 500) return;
            if (cancel) {
                // QProgressDialog has no getter for its cancel button, so it is looked up among
                // the children.
                QPushButton* button = pictures().progress()->findChild<QPushButton*>();
                QVERIFY(button);
                QCOMPARE(button->text(), QStringLiteral("Annuleren"));
                button->click();
            } else {
                form->HScroll1->setValue(4);
            }
        });
        form->Timer1_Timer();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0][0].toBool(), false);
        // Cancelling ends just the recording, and the cycle runs its full 2000 steps; a new v/c
        // ends the cycle itself at step 500, and the recording with it.
        QCOMPARE(form->stepsDrawn, cancel ? 2000L : 500L);
        // Whoever cancels gets no message; an interruption from elsewhere is reported.
        QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
        QVERIFY(entries(*dir).isEmpty());
        // Another recording can be started after either ending.
        QVERIFY(pictures().recordAction->isEnabled());
    }

    // Failures: a message, and nothing under the name (nor beside it).
    void failuresLeaveNoFile_data() {
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");  // empty: no message
        for (const bool record : {false, true}) {
            const char* what = record ? "record: " : "save: ";
            QTest::newRow(QByteArray(what).append("missing folder").constData()) << record << "no/such/x" << "bestand of map bestaat niet";
            QTest::newRow(QByteArray(what).append("a folder").constData()) << record << "folder" << "het is geen gewoon bestand";
            QTest::newRow(QByteArray(what).append("a fifo").constData()) << record << "fifo" << "het is geen gewoon bestand";
            QTest::newRow(QByteArray(what).append("dialog cancelled").constData()) << record << "" << "";
        }
    }
    void failuresLeaveNoFile() {
        QFETCH(bool, record);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QVERIFY(QDir(dir->path()).mkdir("folder"));
        // Opening a fifo for writing waits for a reader, and there is none here, so a plain open
        // would hang the test.
        QCOMPARE(mkfifo(QFile::encodeName(file("fifo")).constData(), 0600), 0);
        // An empty target has to stay an empty path, the cancelled dialog: file() would turn it
        // into the folder itself.
        const QString path = target.isEmpty() ? QString() : file(target);
        answer(path);
        (record ? pictures().recordAction : pictures().saveAction)->trigger();
        // No cycle has been run here, so a recording has to refuse its target at the trigger, not
        // at the first picture.
        QVERIFY(!pictures().recording());
        const QString title = record ? "Cyclus opnemen" : "Afbeelding opslaan";
        QCOMPARE(errors, reason.isEmpty() ? QStringList()
                                          : QStringList{title + ": " + path + " is niet opgeslagen: " + reason + "."});
        QStringList left = entries(*dir);
        left.sort();
        // The folder and the fifo were there before and must remain, with nothing added.
        QCOMPARE(left, (QStringList{"fifo", "folder"}));
        QVERIFY(QDir(file("folder")).isEmpty());
        // The fifo is still one: it was not replaced by a regular file of the same name.
        QVERIFY(QFileInfo(file("fifo")).isFile() == false);
    }

    // A full disk, as a file size limit of 1 kB for this process: the write
    // fails at once or at the end, and nothing is left.
    void aFullDiskLeavesNoFile_data() {
        QTest::addColumn<bool>("record");
        QTest::newRow("save") << false;
        QTest::newRow("record") << true;
    }
    void aFullDiskLeavesNoFile() {
        QFETCH(bool, record);
        const QString path = file(record ? "cycle.gif" : "now.png");
        answer(path);
        struct rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        struct rlimit small = before;
        // Lowers the soft limit alone. The hard one stays, so an unprivileged process can raise
        // the soft limit again.
        small.rlim_cur = 1024;
        // By default SIGXFSZ ends the process. Ignored, it lets the write return EFBIG, the error
        // behind the message expected below.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the signal's end
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        form->Timer1_Timer();
        (record ? pictures().recordAction : pictures().saveAction)->trigger();
        // Saving is finished at the trigger, but a recording writes during the cycle, which
        // therefore has to run under the limit too.
        if (record) form->Timer1_Timer();
        // The limit holds for the whole process, so it is put back before the checks: a failing
        // one returns at once and would leave it to the tests that follow. The signal's handling
        // comes back after the limit.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!pictures().recording());
        const QString title = record ? "Cyclus opnemen" : "Afbeelding opslaan";
        QCOMPARE(errors, QStringList{title + ": " + path + " is niet opgeslagen: bestand is te groot."});
        QVERIFY(entries(*dir).isEmpty());
    }
};

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
