// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Every caption and control of both windows stays legible whatever palette
// the desktop sets, judged by the pixels of the window: a caption's pixels
// against what lies under them. Also run on a screen scaled twice.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>

#include "tests/form_fixture.h"
#include "scene/form_hlp.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

// Relative luminance and contrast ratio of sRGB colours (1 to 21).
double luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text wants 4.5 to 1; the arrows of a scroll bar, a graphic, 3 to 1.
constexpr double textContrast = 4.5, graphicContrast = 3;

// A desktop's dark colour scheme: light text on dark grey, dark text on the highlight.
QPalette darkPalette() {
    QPalette p = QApplication::style()->standardPalette();
    const QColor dark(53, 53, 53), darker(35, 35, 35), light(Qt::white), blue(42, 130, 218);
    p.setColor(QPalette::Window, dark);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, darker);
    p.setColor(QPalette::AlternateBase, dark);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::Button, dark);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::ToolTipBase, darker);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::Highlight, blue);
    p.setColor(QPalette::HighlightedText, darker);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

// A control with a caption, and how to take the caption away and give it back.
struct Captioned {
    const char* name;
    QWidget* widget;
    std::function<void(const QString&)> setCaption;
    QString caption;
};

template <class W>
Captioned captioned(const char* name, W* w) {
    if constexpr (std::is_same_v<W, QGroupBox>) {
        return {name, w, [w](const QString& t) { w->setTitle(t); }, w->title()};
    } else {
        return {name, w, [w](const QString& t) { w->setText(t); }, w->text()};
    }
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;

    // The form's pixels over a widget, as the screen shows them (device pixels).
    QImage shown(QWidget* w) const {
        const QRect area(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        return form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels that changed between two pictures of the same place, with the
    // contrast of each against the colour it covers: the count of those at
    // least `least` apart.
    static int standingOut(const QImage& with, const QImage& without, double least) {
        int n = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (contrast(with.pixel(x, y), without.pixel(x, y)) >= least) ++n;
        return n;
    }

    QList<Captioned> captions() const {
        Form2& f = *form;
        return {captioned("Label1", f.Label1),     captioned("Label2", f.Label2),     captioned("Label3", f.Label3),
                captioned("Label4", f.Label4),     captioned("Frame1", f.Frame1),     captioned("Frame2", f.Frame2),
                captioned("Option1", f.Option1),   captioned("Option2", f.Option2),   captioned("Option3", f.Option3),
                captioned("Option4", f.Option4),   captioned("Check3", f.Check3),     captioned("Check4", f.Check4),
                captioned("Command1", f.Command1), captioned("Command2", f.Command2), captioned("x_as", f.x_as),
                captioned("x_mov_as", f.x_mov_as), captioned("t_as", f.t_as),         captioned("t_mov_as", f.t_mov_as),
                captioned("y_as", f.y_as)};
    }

private slots:
    void initTestCase() { useProgramStyle(); }

    void init() {
        QFETCH_GLOBAL(bool, dark);
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        form = openForm(true);
        QVERIFY(form);
        form->drawStaticScene();  // the axis labels at their places over the scene
        form->Picture1->show();   // as a running cycle leaves it
    }
    void cleanup() {
        form.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void initTestCase_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("standard palette") << false;
        QTest::newRow("dark palette") << true;
    }

    void everyCaptionStandsOutFromWhatItCovers() {
        const qreal ratio = form->devicePixelRatioF();
        QStringList faint;
        for (const Captioned& c : captions()) {
            const QImage with = shown(c.widget);
            c.setCaption(QString());
            const QImage without = shown(c.widget);
            c.setCaption(c.caption);
            // The core of even the shortest caption, "x", covers a few dozen
            // pixels at 96 DPI; a caption in the colour it is drawn on, none.
            const int legible = standingOut(with, without, textContrast);
            if (legible < int(8 * ratio * ratio)) faint << QStringLiteral("%1 (%2 pixels)").arg(c.name).arg(legible);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("captions that do not stand out: ") + faint.join(", ")));
    }

    // The arrows of each scroll bar against the face of their buttons.
    void scrollBarArrowsStandOut() {
        const qreal ratio = form->devicePixelRatioF();
        QStringList faint;
        QScrollBar* const bars[] = {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4};
        for (int n = 0; n < 4; ++n) {
            QScrollBar* bar = bars[n];
            for (const auto part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
                const QRect button = scrollBarPart(bar, part);
                const QImage whole = shown(bar);
                const QImage image = whole.copy(QRect((button.topLeft() + QPoint(2, 2)) * ratio,
                                                      (button.size() - QSize(4, 4)) * ratio));
                QHash<QRgb, int> counts;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
                QRgb face = 0;
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    if (it.value() > counts.value(face)) face = it.key();
                int arrow = 0;
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    if (contrast(it.key(), face) >= graphicContrast) arrow += it.value();
                if (arrow < int(4 * ratio * ratio)) faint << QStringLiteral("HScroll%1 (%2 pixels)").arg(n + 1).arg(arrow);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("arrows that do not stand out: ") + faint.join(", ")));
    }

    // End and >? paint a flat face of (255, 255, 192) inside their border,
    // and a caption darker than it, on any palette.
    void buttonFacesAreFlatWithADarkCaption() {
        const qreal ratio = form->devicePixelRatioF();
        const QRgb face = qRgb(255, 255, 192);
        for (QPushButton* button : {form->Command1, form->Command2}) {
            const QString caption = button->text();
            const QImage with = shown(button);
            button->setText(QString());
            const QImage without = shown(button);
            button->setText(caption);
            const QRect inside = QRect(QPoint(0, 0), without.size()).adjusted(int(3 * ratio), int(3 * ratio),
                                                                              int(-3 * ratio), int(-3 * ratio));
            int notFace = 0, captionPixels = 0, lighter = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    notFace += without.pixel(x, y) != face;
                    if (with.pixel(x, y) == without.pixel(x, y)) continue;
                    ++captionPixels;
                    lighter += luminance(with.pixel(x, y)) > luminance(face);
                }
            }
            QVERIFY2(notFace == 0, qPrintable(QStringLiteral("%1: %2 pixels of the face are not (255, 255, 192)")
                                                  .arg(caption)
                                                  .arg(notFace)));
            QVERIFY(captionPixels > 0);
            QCOMPARE(lighter, 0);
        }
    }

    // A ticked box and a chosen option show their mark against the same
    // control unticked: the state is seen, not only the caption.
    void marksStandOut() {
        const qreal ratio = form->devicePixelRatioF();
        QStringList faint;
        const auto check = [&](const char* name, QAbstractButton* on, QAbstractButton* off) {
            on->setChecked(true);
            const QImage with = shown(on);
            // A box is unticked; an option is unchosen by choosing its partner.
            if (off == nullptr) {
                on->setChecked(false);
            } else {
                off->setChecked(true);
            }
            const QImage without = shown(on);
            const int mark = standingOut(with, without, graphicContrast);
            if (mark < int(4 * ratio * ratio)) faint << QStringLiteral("%1 (%2 pixels)").arg(name).arg(mark);
        };
        check("Check3", form->Check3, nullptr);
        check("Check4", form->Check4, nullptr);
        check("Option2", form->Option2, form->Option1);
        check("Option4", form->Option4, form->Option3);
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("marks that do not stand out: ") + faint.join(", ")));
    }

    // The help text, blue on light yellow, stands out on any palette too.
    void helpTextStandsOut() {
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QTRY_VERIFY(form->help && form->help->isVisible());
        QPlainTextEdit* box = form->help->Text1;
        const auto grabText = [box] { return box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage with = grabText();
        const QString text = box->toPlainText();
        box->setPlainText(QString());
        const QImage without = grabText();
        box->setPlainText(text);
        QVERIFY(standingOut(with, without, textContrast) > 1000);
    }
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
