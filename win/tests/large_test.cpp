// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The large program for a projector, under a window manager on a 1024x768
// screen (and on one scaled twice): every text of the panel, the captions
// and the figures, two clocks and help windows at least 15 device pixels
// high, the scene's lines 3 pixels thick, every window inside the screen,
// the two clocks' picture growing with its window; and the same windows
// inside the screen at the specified size too.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "tests/form_fixture.h"
#include "platform/colours.h"
#include "scene/form_fig.h"
#include "scene/form_hlp.h"
#include "scene/looks.h"
#include "scene/picture_export.h"
#include "scene/two_clocks_window.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// A text's height: its capitals', an H in its font as the widget draws it,
// in device pixels, counted from the pixels.
int capitalHeight(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(QSize(200, 200) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(widget->font());
        p.setPen(Qt::black);
        p.drawText(QPointF(20, 150), QStringLiteral("H"));
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

QString nameOf(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().left(30);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return QString::fromLatin1(w->metaObject()->className());
}

// The texts a window shows.
QList<QWidget*> textsOf(QWidget* window) {
    QList<QWidget*> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
            qobject_cast<QPlainTextEdit*>(w))
            texts << w;
    }
    return texts;
}

}  // namespace

class LargeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;

    // The main window and the three others open, large or not.
    void openAll(bool large) {
        form = openForm(true);
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form->isMaximized() && form->width() > form->screen()->geometry().width() / 2, 5000);
        form->looks->setLarge(large);
        form->looks->setScheme(ColourScheme::projector);
        form->HScroll1->setValue(12);
        form->Check3->setChecked(true);
        form->Timer1_Timer();
        form->showFigures();
        form->clocks->open();
        form->Command2_Click();
        for (QWidget* w : windows()) QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    QList<QWidget*> windows() const {
        return {form.get(), form->figuresWindow.data(), form->clocks->window(), form->help.data()};
    }

private slots:
    void init() { useProgramStyle(); }
    void cleanup() { form.reset(); }

    void everyWindowInsideTheScreen_data() {
        QTest::addColumn<bool>("large");
        QTest::newRow("as specified") << false;
        QTest::newRow("large") << true;
    }
    void everyWindowInsideTheScreen() {
        QFETCH(bool, large);
        openAll(large);
        // Scaled, a frame of whole device pixels may round out by one logical pixel.
        const int rounding = form->devicePixelRatioF() > 1 ? 1 : 0;
        const QRect screen = form->screen()->availableGeometry().adjusted(-rounding, -rounding, rounding, rounding);
        for (QWidget* w : windows()) {
            QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(w->frameGeometry()),
                                      qPrintable(QStringLiteral("%1: %2,%3 %4x%5 on %6x%7")
                                                     .arg(w->windowTitle())
                                                     .arg(w->frameGeometry().x())
                                                     .arg(w->frameGeometry().y())
                                                     .arg(w->frameGeometry().width())
                                                     .arg(w->frameGeometry().height())
                                                     .arg(screen.width())
                                                     .arg(screen.height())),
                                      5000);
        }
        // The panel's last control above the window's bottom, and right of the scene.
        QVERIFY(form->Command1->geometry().bottom() < form->Picture1->height());
        QVERIFY(form->Command2->geometry().right() < form->Picture1->width());
    }

    void largeTextsAtLeast15PixelsHigh() {
        openAll(true);
        int checked = 0;
        for (QWidget* window : windows()) {
            for (QWidget* text : textsOf(window)) {
                const int height = capitalHeight(text);
                QVERIFY2(height >= 15, qPrintable(QStringLiteral("%1 in %2: %3 px").arg(nameOf(text), window->windowTitle())
                                                      .arg(height)));
                // Not cut off: a label as wide as its text.
                if (auto* label = qobject_cast<QLabel*>(text); label && !label->wordWrap() && label->pixmap().isNull())
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(nameOf(label)));
                ++checked;
            }
        }
        for (QLabel* caption : {form->x_as, form->x_mov_as, form->t_as, form->t_mov_as, form->y_as})
            QVERIFY2(capitalHeight(caption) >= 15, qPrintable(caption->text()));
        QVERIFY(checked >= 30);
    }

    // The rest frame's x axis, across: as many rows as the pen is thick;
    // a ray's dot a square of them. As specified, one.
    void largeLinesThreePixels_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("thickness");
        QTest::newRow("as specified") << false << 1;
        QTest::newRow("large") << true << 3;
    }
    void largeLinesThreePixels() {
        QFETCH(bool, large);
        QFETCH(int, thickness);
        openAll(large);
        QImage picture;
        QPoint dot;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 600) return;
            picture = form->surface->image();
            dot = form->surface->toPixel(form->rayU[9], form->rayV[9]);
        });
        form->Timer1_Timer();
        QVERIFY(!picture.isNull());
        const QRgb axis = form->looks->colours()(paletteColour(Palette::lightGrey));
        const QPoint onAxis = form->surface->toPixel(-1.5 * form->unitLength, 0);
        int rows = 0;
        for (int y = onAxis.y() - 6; y <= onAxis.y() + 6; ++y) rows += picture.pixel(onAxis.x(), y) == axis;
        QCOMPARE(rows, thickness);
        const QRgb front = form->looks->colours()(paletteColour(Palette::yellow));
        int square = 0;
        for (int y = dot.y() - 4; y <= dot.y() + 4; ++y)
            for (int x = dot.x() - 4; x <= dot.x() + 4; ++x) square += picture.pixel(x, y) == front;
        QVERIFY2(square >= thickness * thickness, qPrintable(QString::number(square)));
    }

    // Made larger, the two clocks' picture grows with the window: the
    // clock at rest's plate wider by as much.
    void twoClocksGrowWithTheirWindow() {
        openAll(false);
        TwoClocksWindow& clocks = *form->clocks->window();
        const auto plateWidth = [&] {
            const QImage shown = clocks.pictureWidget()->grab().toImage();
            int widest = 0;
            for (int y = 0; y < shown.height(); ++y) {
                int run = 0;
                for (int x = 0; x < shown.width() / 4; ++x) {
                    run = (shown.pixel(x, y) | 0xFF000000u) == (form->looks->colours()(paletteColour(Palette::white)) | 0xFF000000u)
                              ? run + 1 : 0;
                    widest = std::max(widest, run);
                }
            }
            return widest;
        };
        QVERIFY(clocks.minimumWidth() < clocks.maximumWidth());
        const QSize room = form->screen()->availableGeometry().size() - QSize(20, 40);
        clocks.resize(clocks.minimumSizeHint());
        QTRY_VERIFY_WITH_TIMEOUT(clocks.size() == clocks.minimumSizeHint().expandedTo(clocks.minimumSize()), 5000);
        const int before = plateWidth(), pictureBefore = clocks.pictureWidget()->width();
        clocks.resize(room);
        QTRY_VERIFY_WITH_TIMEOUT(clocks.pictureWidget()->width() > pictureBefore * 5 / 4, 5000);
        QVERIFY(plateWidth() > before);
    }

    // The legend's samples: each its line across the scene's own background.
    void swatchesAreLinesOnTheScenesBackground() {
        openAll(true);
        const QRgb ground = form->looks->colours()(systemColour(SystemColour::windowFrame).rgb()) | 0xFF000000u;
        QVERIFY(form->figuresWindow->swatches.size() >= 5);
        for (QLabel* swatch : form->figuresWindow->swatches) {
            const QImage s = swatch->grab().toImage();
            QCOMPARE(s.pixel(0, 0) | 0xFF000000u, ground);
            QCOMPARE(s.pixel(s.width() - 1, s.height() - 1) | 0xFF000000u, ground);
            QVERIFY((s.pixel(s.width() / 2, s.height() / 2) | 0xFF000000u) != ground);
        }
    }
};

QTEST_MAIN(LargeTest)
#include "large_test.moc"
