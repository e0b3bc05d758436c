// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Picking events on the picture: a click reads the nearest event in both
// frames in the figures window, two are compared, a third starts over, Esc
// clears them; their marks lie over the picture and never in it, so that
// the picture comes back exactly once they go, and the exports show them
// only while they are shown.
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "scene/event_picker.h"
#include "scene/event_readout.h"
#include "scene/form_fig.h"
#include "scene/picture_export.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// Where the surface shows an event of the form's picture, in its logical pixels.
QPoint shownAt(const Form2& form, const Event& e) {
    const ScreenPoint p = project(e, {form.yU, form.yV}, form.view3D);
    return form.surface->toWidget(p.u * form.unitLength, p.v * form.unitLength);
}

Event reflection(const Form2& form, int ray) {
    return reflectionEvent(ray * 10 * std::numbers::pi / 180, form.beta, form.gamma, 1);
}

int count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

constexpr QRgb markColour = 0xFFFF0000;  // the palette's light red

}  // namespace

class EventPickerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;
    EventPicker& picker() { return *form->events; }
    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->surface, button, {}, at);
    }
    EventReadout* readout() {
        return form->figuresWindow ? form->figuresWindow->findChild<EventReadout*>() : nullptr;
    }
    void pressEscape() {
        QWidget* active = QApplication::activeWindow();
        QTest::keyClick(active ? active : form.get(), Qt::Key_Escape);
    }

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        form = openForm(false);
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->HScroll1->setValue(12);  // v/c 0.6
        form->Timer1_Timer();          // one whole cycle, then the picture stands
    }
    void cleanup() {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The reflection at the front of the ring, x' = 1, and the one at
    // x' = 0, y = +1: the same t' = 0, and 0.75 = gamma beta apart in t.
    void twoReflectionsReadInBothFrames() {
        QVERIFY(!form->figuresWindow);
        click(shownAt(*form, reflection(*form, 0)));
        QCOMPARE(picker().picks().size(), 1);
        QVERIFY2(form->figuresWindow && form->figuresWindow->isVisible(), "the first pick opens the figures");
        QVERIFY(readout() && readout()->isVisible());
        click(shownAt(*form, reflection(*form, 9)));
        QCOMPARE(picker().picks().size(), 2);
        const QStringList expected{
            "Gebeurtenis 1 (○): de reflectie van straal 0 (0°)",
            "ruststelsel: x = 1,250, y = 0,000, t = 0,750",
            "bewegend stelsel: x' = 1,000, y' = 0,000, t' = 0,000",
            "Gebeurtenis 2 (□): de reflectie van straal 9 (90°)",
            "ruststelsel: x = 0,000, y = 1,000, t = 0,000",
            "bewegend stelsel: x' = 0,000, y' = 1,000, t' = 0,000",
            "Δt = -0,750, Δt' = 0,000 (de tweede min de eerste)",
            "Dezelfde t' en een andere t: gelijktijdig in het bewegende stelsel, niet in het ruststelsel.",
        };
        QCOMPARE(readout()->lines->text().split('\n'), expected);
        const QStringList english = EventTexts::describe(picker().picks(), picker().beta(), QLocale(QLocale::English));
        QVERIFY2(english.value(1).endsWith("x = 1.250, y = 0.000, t = 0.750"), qPrintable(english.value(1)));

        pressEscape();
        QVERIFY(picker().picks().isEmpty());
        QVERIFY(readout()->isHidden());
    }

    // The marks lie over the picture, never in it; the exports show them
    // while they are shown, and the picture is as it was once they go.
    void marksOverThePictureOnly() {
        const QImage image = form->surface->image(), plain = form->pictures->sceneView();
        const QImage plainGrab = form->grab().toImage();
        QCOMPARE(count(plain, markColour), 0);
        QVERIFY2(picker().marks().isEmpty(), "nothing made before a pick");
        const Event front = reflection(*form, 0), rear = reflection(*form, 18);
        click(shownAt(*form, front));
        click(shownAt(*form, rear));
        QCOMPARE(form->surface->image(), image);
        const QList<QWidget*> marks = picker().marks();
        QCOMPARE(marks.size(), 2);
        QVERIFY(marks[0]->isVisible() && marks[1]->isVisible());
        QCOMPARE(marks[0]->geometry().center(), shownAt(*form, front));
        QCOMPARE(marks[1]->geometry().center(), shownAt(*form, rear));
        QVERIFY(count(form->pictures->sceneView(), markColour) > 8);
        QVERIFY(count(form->pictures->sceneView(PictureExport::Captions::opaque), markColour) > 8);
        QVERIFY(count(form->grab().toImage(), markColour) > 8);
        // Only around the marks does the exported picture differ.
        const QImage marked = form->pictures->sceneView();
        const qreal ratio = form->devicePixelRatioF();
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
                const QPoint logical = (QPointF(x, y) / ratio).toPoint();
                QVERIFY2(marks[0]->geometry().adjusted(-1, -1, 1, 1).contains(logical) ||
                             marks[1]->geometry().adjusted(-1, -1, 1, 1).contains(logical),
                         qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
            }
        }
        pressEscape();
        QVERIFY(marks[0]->isHidden() && marks[1]->isHidden());
        QCOMPARE(form->pictures->sceneView(), plain);
        QCOMPARE(form->grab().toImage(), plainGrab);
    }

    // A miss keeps the picks, the context menu's button picks nothing, a
    // third pick starts over.
    void thirdPickStartsOver() {
        click(shownAt(*form, reflection(*form, 0)));
        click(shownAt(*form, reflection(*form, 18)));
        click(QPoint(3, 3));  // the top-left corner: nothing near
        click(shownAt(*form, reflection(*form, 9)), Qt::RightButton);
        QCOMPARE(picker().picks().size(), 2);
        QCOMPARE(picker().picks()[1].ray, 18);
        const double G = form->gammaLength / form->unitLength, Gb = form->beta * G;
        click(shownAt(*form, {-Gb, 0, -G}));
        QCOMPARE(picker().picks().size(), 1);
        QCOMPARE(int(picker().picks()[0].kind), int(EventKind::emission));
        QVERIFY(picker().marks()[0]->isVisible() && picker().marks()[1]->isHidden());
    }

    // A new size moves the marks with their events; a new speed, view or y
    // axis clears them; the standpoint keeps them (the same events).
    void settingsMoveOrClearThem() {
        const Event front = reflection(*form, 0);
        click(shownAt(*form, front));
        form->Option2->setChecked(true);
        QCOMPARE(picker().picks().size(), 1);
        form->resize(form->width() + 120, form->height() + 60);
        QTRY_COMPARE_WITH_TIMEOUT(picker().marks()[0]->geometry().center(), shownAt(*form, front), 5000);
        picker().clear();
        for (const auto& change : std::initializer_list<std::function<void()>>{
                 [&] { form->HScroll1->setValue(13); }, [&] { form->HScroll3->setValue(150); },
                 [&] { form->HScroll4->setValue(80); }, [&] { form->Option4->setChecked(true); }}) {
            click(shownAt(*form, reflection(*form, 0)));
            QCOMPARE(picker().picks().size(), 1);
            change();
            QVERIFY(picker().picks().isEmpty());
            QVERIFY(picker().marks()[0]->isHidden());
            form->Timer1_Timer();
        }
    }

    // Opened by a pick, the figures window leaves the picked event in sight.
    void theFiguresOpenBesideTheMark() {
        form->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(form->isMaximized() && form->width() > 600, 5000);
        form->Timer1_Timer();
        click(shownAt(*form, reflection(*form, 0)));
        QVERIFY(form->figuresWindow && form->figuresWindow->isVisible());
        const QRect figures(form->figuresWindow->pos(), form->figuresWindow->frameSize());
        QVERIFY2(!figures.contains(form->mapToGlobal(picker().marks()[0]->geometry().center())),
                 qPrintable(QStringLiteral("the figures at %1,%2 %3x%4 cover the mark")
                                .arg(figures.x()).arg(figures.y()).arg(figures.width()).arg(figures.height())));
    }

    // In 2D a dot of the front is an event too, at the moment drawn.
    void aDotOfTheFrontAtTheMomentShown() {
        form->Option4->setChecked(true);
        form->Timer1_Timer();  // the cycle cut short by the new view
        double clickedAt = 0;
        const auto atStep = connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn != 1000) return;
            clickedAt = form->time / form->unitLength;
            const Event dot = frontDot(reflection(*form, 0), clickedAt, form->gamma, form->beta * form->gamma, false, true);
            click(shownAt(*form, dot));
        });
        form->Timer1_Timer();
        disconnect(atStep);
        QCOMPARE(picker().picks().size(), 1);
        const ShownEvent picked = picker().picks()[0];
        QCOMPARE(int(picked.kind), int(EventKind::frontDot));
        QCOMPARE(picked.ray, 0);
        QCOMPARE(picked.rest.t, clickedAt);
        QVERIFY2(std::abs(picked.rest.x - 0.5) < 1e-9, qPrintable(QString::number(picked.rest.x)));  // 1.25 after the emission at -0.75
    }
};

QTEST_MAIN(EventPickerTest)
#include "event_picker_test.moc"
