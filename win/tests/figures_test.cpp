// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The figures window: its numbers against the textbook in the panel's number
// format, its legend against the colours the scene actually draws, and its
// place beside the panel.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>

#include "scene/figures.h"
#include "scene/form_fig.h"
#include "scene/picture_export.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) seen.insert(line[x] | 0xFF000000u);
    }
    return seen;
}

// The colour a swatch shows, in its middle.
QRgb shownColour(QLabel* swatch) {
    const QImage shown = swatch->grab().toImage();
    return shown.pixel(shown.width() / 2, shown.height() / 2) | 0xFF000000u;
}

}  // namespace

class FiguresTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form2> form;

    FormFig* openFigures() {
        form->pictures->figuresAction->trigger();
        return form->figuresWindow.data();
    }

private slots:
    void initTestCase() { useProgramStyle(); }
    void init() {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        form = openForm(true);
        QVERIFY(form);
    }
    void cleanup() {
        form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // γ = 1/√(1 − (v/c)²) and 1/γ as a table book gives them, rounded to 3
    // decimals, with the comma of the Dutch panel and the point of English.
    void gammaAgainstTheTextbook_data() {
        QTest::addColumn<int>("bar");  // v/c = bar * 0.05
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("gamma");
        QTest::addColumn<QString>("inverse");
        QTest::addColumn<QString>("range");
        QTest::newRow("0") << 0 << "0" << "1,000" << "1,000" << "-1,000 tot +1,000";
        QTest::newRow("0.05") << 1 << "0,05" << "1,001" << "0,999" << "-1,001 tot +1,001";
        QTest::newRow("-0.05") << -1 << "-0,05" << "1,001" << "0,999" << "-1,001 tot +1,001";
        QTest::newRow("0.3") << 6 << "0,3" << "1,048" << "0,954" << "-1,048 tot +1,048";
        QTest::newRow("0.6") << 12 << "0,6" << "1,250" << "0,800" << "-1,250 tot +1,250";
        QTest::newRow("0.8") << 16 << "0,8" << "1,667" << "0,600" << "-1,667 tot +1,667";
        QTest::newRow("0.9") << 18 << "0,9" << "2,294" << "0,436" << "-2,294 tot +2,294";
    }
    void gammaAgainstTheTextbook() {
        QFETCH(int, bar);
        QFETCH(QString, speed);
        QFETCH(QString, gamma);
        QFETCH(QString, inverse);
        QFETCH(QString, range);
        FormFig* figures = openFigures();
        QVERIFY(figures && figures->isVisible());
        form->HScroll1->setValue(bar);  // after the window opened: it follows
        QCOMPARE(form->Label1->text(), "v/c : " + speed);
        QCOMPARE(figures->speed->text(), "v/c = " + speed);
        QCOMPARE(figures->gamma->text(), "γ = 1/√(1 − (v/c)²) = " + gamma);
        QCOMPARE(figures->inverse->text(), "1/γ = " + inverse);
        QCOMPARE(figures->timeRange->text(), "Tijd van een cyclus: t van " + range);
        QVERIFY(figures->dilation->text().startsWith("Tijddilatatie: "));
        QVERIFY(figures->contraction->text().contains(inverse));

        const SceneFigures english = Figures::describe(SceneSettings::of(*form), QLocale(QLocale::English));
        QCOMPARE(english.gamma, "γ = 1/√(1 − (v/c)²) = " + QString(gamma).replace(',', '.'));
        QCOMPARE(english.inverse, "1/γ = " + QString(inverse).replace(',', '.'));
    }

    // Every change of a setting shows at once, the frame and view in words.
    void followsEverySetting() {
        FormFig* figures = openFigures();
        QVERIFY(figures);
        form->HScroll1->setValue(12);
        QVERIFY(figures->standpoint->text().startsWith("Standpunt: ruststelsel"));
        QVERIFY(figures->view->text().startsWith("View: 3D = tijdruimte"));
        QVERIFY(figures->note->isHidden());
        form->Option2->setChecked(true);
        QCOMPARE(figures->standpoint->text().left(27), QStringLiteral("Standpunt: bewegend stelsel"));
        QCOMPARE(figures->timeRange->text(),
                 QStringLiteral("Tijd van een cyclus: t' van -1,000 tot +1,000 (in het ruststelsel t van -1,250 tot +1,250)"));
        form->Option4->setChecked(true);
        QVERIFY(figures->view->text().startsWith("View: 2D = ruimte"));
        QVERIFY(!figures->note->isHidden());
        QVERIFY(figures->note->text().contains("magenta kromme"));
        QVERIFY(figures->note->text().contains("alleen in 3D"));
        const auto lorentzRows = [&] {
            int n = 0;
            for (QLabel* t : figures->legendTexts) n += t->text().startsWith("Lorentz");
            return n;
        };
        form->Check3->setChecked(true);
        QCOMPARE(lorentzRows(), 0);  // the space view draws no Lorentz figure
        form->Option3->setChecked(true);
        QCOMPARE(lorentzRows(), 3);
        QVERIFY(figures->dilation->text().contains("felcyaan"));
        // Paused, the window follows too.
        form->setPaused(true);
        form->HScroll1->setValue(16);
        QVERIFY(figures->gamma->text().endsWith("1,667"));
        form->setPaused(false);
    }

    // Each swatch shows its entry's colour, and that colour is in the
    // pictures of a few cycles of that view (the traces change by cycle).
    void everySwatchIsAColourOfThePicture_data() {
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("spaceView");
        QTest::addColumn<bool>("moving");
        QTest::addColumn<bool>("lorentz");
        QTest::addColumn<bool>("tracing");
        QTest::newRow("start") << 0 << false << false << false << false;
        QTest::newRow("0.6 Lorentz tracing") << 12 << false << false << true << true;
        QTest::newRow("0 Lorentz") << 0 << false << false << true << false;
        QTest::newRow("-0.3 moving frame") << -6 << false << true << false << false;
        QTest::newRow("space view 0.6 tracing") << 12 << true << false << true << true;
        QTest::newRow("space view 0") << 0 << true << false << false << false;
    }
    void everySwatchIsAColourOfThePicture() {
        QFETCH(int, bar);
        QFETCH(bool, spaceView);
        QFETCH(bool, moving);
        QFETCH(bool, lorentz);
        QFETCH(bool, tracing);
        form->HScroll1->setValue(bar);
        form->Option4->setChecked(spaceView);
        form->Option2->setChecked(moving);
        form->Check3->setChecked(lorentz);
        form->Check4->setChecked(tracing);
        FormFig* figures = openFigures();
        QVERIFY(figures);
        QSet<QRgb> drawn;
        connect(form.get(), &Form2::stepDrawn, form.get(), [&] {
            if (form->stepsDrawn % 250 == 1) drawn |= coloursOf(form->surface->image());
        });
        for (int cycle = 0; cycle < 4; ++cycle) form->Timer1_Timer();
        const QList<LegendEntry> legend = Figures::describe(SceneSettings::of(*form)).legend;
        QCOMPARE(figures->swatches.size(), legend.size());
        QVERIFY(legend.size() >= 5);
        for (qsizetype i = 0; i < legend.size(); ++i) {
            const QRgb colour = shownColour(figures->swatches[i]);
            QCOMPARE(QColor(colour).name(), QColor(legend[i].colour).name());
            QVERIFY2(drawn.contains(colour),
                     qPrintable(QStringLiteral("%1 (%2) is not in the picture").arg(QColor(colour).name(), legend[i].text)));
        }
    }

    // Opened, it lies left of the panel and keeps the panel clear.
    void opensBesideThePanel() {
        FormFig* figures = openFigures();
        QVERIFY(figures);
        QVERIFY(QTest::qWaitForWindowExposed(figures));
        const int panelLeft = form->mapToGlobal(form->Picture1->pos()).x();
        QVERIFY2(figures->frameGeometry().right() < panelLeft,
                 qPrintable(QStringLiteral("window to %1, panel from %2").arg(figures->frameGeometry().right()).arg(panelLeft)));
        // F2 again brings the same window; closed, it opens anew.
        form->pictures->figuresAction->trigger();
        QCOMPARE(form->figuresWindow.data(), figures);
        figures->close();
        QTRY_VERIFY_WITH_TIMEOUT(!form->figuresWindow, 5000);  // deleted on close
        QVERIFY(openFigures());
    }
};

QTEST_MAIN(FiguresTest)
#include "figures_test.moc"
