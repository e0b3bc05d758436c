// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Start settings against the same settings clicked on the controls: the
// same surface at the same step, the same state.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/start_settings.h"
#include "tests/form_fixture.h"

using namespace zeltrav4;
using namespace zeltrav4::test;

namespace {

using Settings = QList<QPair<QString, QString>>;

// The lookup handed to read() collects every value given under one name, in the order given, so a
// repeated name arrives as a list with its last value at the end. An empty result means that all
// settings were taken; otherwise it holds the refusal.
std::optional<StartSettings::Refusal> readInto(StartSettings& s, const Settings& given) {
    return s.read([&](const QString& name) {
        QStringList values;
        for (const auto& [n, v] : given)
            if (n == name) values << v;
        return values;
    });
}

// A maximised window with its timer stopped, the settings applied before it is shown.
std::unique_ptr<Form2> openWith(const Settings& given) {
    StartSettings settings;
    // A refused setting yields a null pointer, as does a window that is never exposed, so callers
    // must check the result before they use the form.
    if (readInto(settings, given)) return nullptr;
    auto form = std::make_unique<Form2>();
    form->Timer1.stop();
    // With the timer stopped no cycle starts by itself, and a zero period takes away the pacing
    // between steps; a test then runs its cycles when it wants them and at full speed.
    form->stepPeriod = std::chrono::microseconds(0);
    settings.apply(*form);
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

void clickPart(QScrollBar* bar, QStyle::SubControl part, int times) {
    // The part's rectangle is asked for again at each click, because a click moves the slider and
    // with it the troughs on either side.
    for (int i = 0; i < times; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(bar, part).center());
}

using Clicks = std::function<void(Form2&)>;

}  // namespace

// The two column types must be known to Qt's metatype system for addColumn and QFETCH to carry
// them. The macro has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Settings)
Q_DECLARE_METATYPE(Clicks)

class StartSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the style is in place before the first
    // form is built.
    void initTestCase() { useProgramStyle(); }

    // Each row pairs settings with the clicks that must lead to the same state from the start
    // values. Click counts may exceed what is needed, as a bar stops at its end.
    void sameAsTheControls_data() {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<Clicks>("clicks");
        // The bar is named by a pointer to member because no form exists yet while the rows are
        // built. The closure copies its arguments, as it is called long after this function has
        // returned.
        const auto bar = [](QScrollBar* Form2::*b, QStyle::SubControl part, int times) {
            return Clicks([=](Form2& f) { clickPart(f.*b, part, times); });
        };
        // The click goes near the top left corner. Without a position it would go to the widget's
        // centre, which can lie beyond the indicator and text that react to it.
        const auto button = [](auto Form2::*b) { return Clicks([=](Form2& f) { QTest::mouseClick(f.*b, Qt::LeftButton, {}, QPoint(8, 8)); }); };
        QTest::newRow("vc 0.6") << Settings{{"vc", "0.6"}} << bar(&Form2::HScroll1, QStyle::SC_ScrollBarAddLine, 12);
        // One click is 0.05, so 18 clicks reach -0.90 from 0 and the last two push against the end
        // of the bar.
        QTest::newRow("vc -0.90") << Settings{{"vc", "-0.90"}} << bar(&Form2::HScroll1, QStyle::SC_ScrollBarSubLine, 20);
        QTest::newRow("slowlite 1500") << Settings{{"slowlite", "1500"}} << bar(&Form2::HScroll2, QStyle::SC_ScrollBarAddLine, 1);
        // The slowness is 1000 times a power of 1.5: six clicks down give 1000 / 1.5^6 = 87.8,
        // named 88, and the other three must change nothing.
        QTest::newRow("slowlite 88") << Settings{{"slowlite", "88"}} << bar(&Form2::HScroll2, QStyle::SC_ScrollBarSubLine, 9);
        // From the same start 15 clicks down reach 270 and 31 clicks up reach 360, so an arrow
        // click moves more than one degree, although the setting takes single degrees.
        QTest::newRow("yarg 270") << Settings{{"yarg", "270"}} << bar(&Form2::HScroll3, QStyle::SC_ScrollBarSubLine, 15);
        QTest::newRow("yarg 0") << Settings{{"yarg", "0"}} << bar(&Form2::HScroll3, QStyle::SC_ScrollBarSubLine, 151);
        QTest::newRow("yarg 360") << Settings{{"yarg", "360"}} << bar(&Form2::HScroll3, QStyle::SC_ScrollBarAddLine, 31);
        // From the start value 0.45 five page clicks and five arrow clicks add 0.55 together. The
        // lambda uses no local of this function; one captured by reference would be gone when the
        // clicks are run.
        QTest::newRow("ymod 1") << Settings{{"ymod", "1"}} << Clicks([&](Form2& f) {
            clickPart(f.HScroll4, QStyle::SC_ScrollBarAddPage, 5);
            clickPart(f.HScroll4, QStyle::SC_ScrollBarAddLine, 5);
        });
        QTest::newRow("ymod 0.10") << Settings{{"ymod", "0.10"}} << bar(&Form2::HScroll4, QStyle::SC_ScrollBarSubPage, 4);
        QTest::newRow("bewegend") << Settings{{"standpunt", "bewegend"}} << button(&Form2::Option2);
        QTest::newRow("2d") << Settings{{"view", "2d"}} << button(&Form2::Option4);
        QTest::newRow("lorentz") << Settings{{"lorentz", "1"}} << button(&Form2::Check3);
        QTest::newRow("spoor") << Settings{{"spoor", "1"}} << button(&Form2::Check4);
        // Naming start values must have the same effect as giving no settings, so nothing is
        // clicked.
        QTest::newRow("defaults said") << Settings{{"standpunt", "rust"}, {"view", "3d"}, {"spoor", "0"}} << Clicks([](Form2&) {});
        // The later of two values for vc wins, so the clicks go straight to 0.6. The settings come
        // in another order than the clicks, which must make no difference.
        QTest::newRow("a lesson's start")
            << Settings{{"vc", "0.3"}, {"vc", "0.6"}, {"spoor", "1"}, {"lorentz", "1"}, {"standpunt", "bewegend"}}
            << Clicks([&](Form2& f) {
                   clickPart(f.HScroll1, QStyle::SC_ScrollBarAddLine, 12);
                   QTest::mouseClick(f.Option2, Qt::LeftButton, {}, QPoint(8, 8));
                   QTest::mouseClick(f.Check3, Qt::LeftButton, {}, QPoint(8, 8));
                   QTest::mouseClick(f.Check4, Qt::LeftButton, {}, QPoint(8, 8));
               });
    }
    // Opens one window with the settings and one without, performs the row's clicks on the second,
    // then compares pictures first and state after.
    void sameAsTheControls() {
        QFETCH(Settings, settings);
        QFETCH(Clicks, clicks);
        auto outside = openWith(settings);
        QVERIFY(outside);
        auto clicked = openWith({});
        QVERIFY(clicked);
        clicks(*clicked);
        // Pictures can only be equal at equal size, so a difference in the windows themselves is
        // reported here first.
        QCOMPARE(clicked->size(), outside->size());
        for (Form2* f : {outside.get(), clicked.get()}) f->Picture1->show();
        // Two cycles, the second over the trace of the first; the fastest play has 175 steps.
        for (int cycle = 0; cycle < 2; ++cycle) {
            const QImage a = pictureAtStep(*outside, 150), b = pictureAtStep(*clicked, 150);
            // Two null images compare equal, so without this check a failed grab on both sides
            // would pass.
            QVERIFY(!a.isNull());
            QCOMPARE(a, b);
        }
        // QCOMPARE allows doubles a tiny relative difference, so rounding on the two routes to a
        // value does not fail here, whereas the images above must match exactly.
        QCOMPARE(outside->beta, clicked->beta);
        QCOMPARE(outside->slowLite, clicked->slowLite);
        QCOMPARE(outside->yU, clicked->yU);
        QCOMPARE(outside->yV, clicked->yV);
        // The captions are compared as well, since a setting could change the value and leave its
        // label behind.
        QCOMPARE(outside->Label1->text(), clicked->Label1->text());
        QCOMPARE(outside->Label4->text(), clicked->Label4->text());
        QCOMPARE(outside->tracing, clicked->tracing);
        QCOMPARE(outside->showLorentz, clicked->showLorentz);
        QCOMPARE(outside->Check4->isChecked(), clicked->Check4->isChecked());
        QCOMPARE(outside->Option2->isChecked(), clicked->Option2->isChecked());
    }

    // The grid the settings allow is the bars' own.
    void rangesAreTheBars() {
        Form2 form;
        // The outer pair lies one step past each end, so it is refused for its range and not for
        // its spacing: 1000 / 1.5^7 is about 59 and 1000 * 1.5^7 about 17086.
        const struct {
            QScrollBar* bar;
            const char* low;
            const char* high;
            const char* below;
            const char* above;
        } bars[] = {{form.HScroll1, "-0.9", "0.9", "-0.95", "0.95"},
                    {form.HScroll2, "88", "11391", "59", "17086"},
                    {form.HScroll3, "0", "360", "-1", "361"},
                    {form.HScroll4, "0.1", "1.2", "0.09", "1.21"}};
        const char* names[] = {"vc", "slowlite", "yarg", "ymod"};
        for (int i = 0; i < 4; ++i) {
            StartSettings s;
            QVERIFY(!readInto(s, {{names[i], bars[i].low}}));
            // The form is never shown; apply() must move the bar itself, whose own limits are what
            // the value is held against.
            s.apply(form);
            QCOMPARE(bars[i].bar->value(), bars[i].bar->minimum());
            QVERIFY(!readInto(s, {{names[i], bars[i].high}}));
            s.apply(form);
            QCOMPARE(bars[i].bar->value(), bars[i].bar->maximum());
            QVERIFY(readInto(s, {{names[i], bars[i].below}}));
            QVERIFY(readInto(s, {{names[i], bars[i].above}}));
        }
    }

    // --help lists what each bar's setting takes: each value it gives is
    // taken, one between two neighbours or past the ends is not.
    void helpListsTheValuesEachSettingTakes() {
        const QStringList help = StartSettings::help().split(u'\n');
        for (const QString& name : QStringList{"vc", "slowlite", "yarg", "ymod"}) {
            QString text;
            bool inIt = false;
            for (const QString& line : help) {
                // Only a line that opens an option changes the flag, so indented continuation
                // lines stay with the option above them. The space after the name keeps a longer
                // name with the same beginning from matching.
                if (line.startsWith(QStringLiteral("  --"))) inIt = line.startsWith(QStringLiteral("  --%1 ").arg(name));
                if (inIt) text += line + u' ';
            }
            text = text.mid(text.indexOf(QStringLiteral(": ")) + 2).simplified();
            QList<double> values;
            static const QRegularExpression even(QStringLiteral("^(\\S+) to (\\S+) in steps of (\\S+)$"));
            if (const QRegularExpressionMatch m = even.match(text); m.hasMatch()) {
                const double low = m.captured(1).toDouble(), high = m.captured(2).toDouble(), step = m.captured(3).toDouble();
                // The small margin keeps the upper end in the list when low + i * step rounds to
                // just above it. For -0.90 to 0.90 by 0.05 this gives 37 values.
                for (int i = 0; low + i * step <= high + 1e-9; ++i) values << low + i * step;
            } else {
                // A range without an even step is written out as a list, as the play slowness is.
                for (const QString& word : text.split(QStringLiteral(", "))) values << word.toDouble();
            }
            // The checks past the ends read the second and the last but one value, so two are
            // needed.
            QVERIFY2(values.size() >= 2, qPrintable(text));
            const auto takes = [&](double v) {
                StartSettings s;
                // Fixed notation is used because the settings refuse an exponent.
                return !readInto(s, {{name, QString::number(v, 'f', 6)}});
            };
            for (qsizetype i = 0; i < values.size(); ++i) {
                QVERIFY2(takes(values[i]), qPrintable(QStringLiteral("%1 %2").arg(name).arg(values[i])));
                if (i > 0) QVERIFY2(!takes((values[i - 1] + values[i]) / 2), qPrintable(name));
            }
            // Mirrors the neighbour across the end to get a value one spacing outside: for 88 and
            // 132 it tries 44, at the top for 7594 and 11391 it tries 15188.
            QVERIFY(!takes(2 * values[0] - values[1]));
            QVERIFY(!takes(2 * values.back() - values[values.size() - 2]));
        }
    }

    // A moment: the first cycle paused at the step nearest it, the picture
    // of the same settings' cycle run to that step; let go, it runs on.
    void aMomentStartsPausedThere_data() {
        // At the default slowness of 1000 the cycle has 1000 steps on either side of t = 0, spread
        // over the length that the speed and the viewpoint give it. At v/c 0.9 that length is
        // about 2.294, so -2.29 falls at 1000 * (1 - 2.29 / 2.294) = 1.8, nearest step 2.
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<long>("step");
        QTest::newRow("t 0 at v/c 0.6") << Settings{{"vc", "0.6"}, {"t", "0"}} << 1000L;
        // The moment comes before the speed and viewpoint that determine its step, so it has to be
        // worked out from the complete set.
        QTest::newRow("t' -0.5 at v/c 0.6") << Settings{{"t", "-.5"}, {"vc", "0.6"}, {"standpunt", "bewegend"}} << 500L;
        QTest::newRow("t 1 at rest, traced") << Settings{{"t", "1"}, {"spoor", "1"}} << 2000L;
        QTest::newRow("t -2.29 at v/c 0.9") << Settings{{"vc", "0.9"}, {"t", "-2.29"}} << 2L;
    }
    void aMomentStartsPausedThere() {
        QFETCH(Settings, settings);
        QFETCH(long, step);
        // The reference run gets the same settings without the moment, so it plays from the
        // beginning and is not paused.
        Settings without;
        for (const auto& s : settings)
            if (s.first != QStringLiteral("t")) without << s;
        auto ran = openWith(without);
        QVERIFY(ran);
        const QImage atStep = pictureAtStep(*ran, step);
        auto started = openWith(settings);
        QVERIFY(started);
        QVERIFY(started->paused());
        long heldAt = -1;
        QImage held;
        // Connected before the cycle starts, since the call below returns only when the cycle is
        // over. Only the first step shown is recorded; the steps drawn after the release are
        // ignored.
        connect(started.get(), &Form2::stepShown, started.get(), [&] {
            if (heldAt >= 0) return;
            heldAt = started->stepsDrawn;
            held = started->surface->image();
            // The release is left to the event loop, so it comes after this slot has returned,
            // while the cycle is being held. Without it the paused cycle would not go on.
            QTimer::singleShot(0, started.get(), [&] { started->setPaused(false); });
        });
        started->Timer1_Timer();
        // Still -1 if no step was shown at all.
        QCOMPARE(heldAt, step);
        QVERIFY(held == atStep);
        QVERIFY(!started->paused());
        QCOMPARE(started->stepsDrawn, long(started->cycleStepTimes().size()));  // ran on to the cycle's end
    }

    // Each row must put the offending setting last, because the test expects the refusal to carry
    // the last value given.
    void refusals_data() {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QString>("reason");
        QTest::newRow("vc off the grid") << Settings{{"vc", "0.62"}} << "v/c takes -0.90 to 0.90 in steps of 0.05";
        QTest::newRow("vc with an exponent") << Settings{{"vc", "6e-1"}} << "v/c takes -0.90 to 0.90 in steps of 0.05";
        QTest::newRow("vc empty") << Settings{{"vc", ""}} << "v/c takes -0.90 to 0.90 in steps of 0.05";
        QTest::newRow("vc in a comma") << Settings{{"vc", "0,6"}} << "v/c takes -0.90 to 0.90 in steps of 0.05";
        QTest::newRow("ymod") << Settings{{"ymod", "0.095"}} << "mod y takes 0.10 to 1.20 in steps of 0.01";
        QTest::newRow("yarg odd of zeltravdos") << Settings{{"yarg", "-60"}} << "arg y takes 0 to 360 in steps of 1";
        // Each value is rounded from the exact power and not from its rounded neighbour: 1000 /
        // 1.5^3 gives 296, while 198 * 1.5 would give 297.
        QTest::newRow("slowlite") << Settings{{"slowlite", "8"}}
                                  << "the play slowness takes 88 to 11391, a factor 1.5 apart: 88, 132, 198, 296, "
                                     "444, 667, 1000, 1500, 2250, 3375, 5063, 7594, 11391";
        QTest::newRow("view") << Settings{{"view", "3D"}} << "the view takes 3d or 2d";
        QTest::newRow("standpunt") << Settings{{"standpunt", "bew"}} << "Standpunt takes rust or bewegend";
        QTest::newRow("the last one counts") << Settings{{"spoor", "1"}, {"spoor", "ja"}} << "Tracing takes 0 or 1";
        // The limit follows the speed: at v/c 0.6 the factor is 1 / sqrt(1 - 0.36) = 1.25, so 1.26
        // is just outside.
        QTest::newRow("t past the cycle") << Settings{{"vc", "0.6"}, {"t", "1.26"}}
                                          << "the moment, paused there takes t from -1.25 to 1.25 at v/c 0.60, to 2 decimals";
        QTest::newRow("t to 3 decimals") << Settings{{"t", "0.125"}}
                                         << "the moment, paused there takes t from -1.00 to 1.00 at v/c 0.00, to 2 decimals";
        // Seen from the moving frame the limit is 1.00 at any speed. At rest with v/c -0.9 the
        // cycle would reach about -2.29 and -1.01 would fit.
        QTest::newRow("t' past the cycle")
            << Settings{{"vc", "-0.9"}, {"standpunt", "bewegend"}, {"t", "-1.01"}}
            << "the moment, paused there takes t' from -1.00 to 1.00 seen from the moving frame, to 2 decimals";
    }
    void refusals() {
        QFETCH(Settings, settings);
        QFETCH(QString, reason);
        StartSettings s;
        const auto refusal = readInto(s, settings);
        // The refusal is dereferenced next, so an accepted setting has to stop the test here.
        QVERIFY(refusal);
        QCOMPARE(refusal->reason, reason);
        QCOMPARE(refusal->value, settings.back().second);
    }
};

QTEST_MAIN(StartSettingsTest)
#include "start_settings_test.moc"
