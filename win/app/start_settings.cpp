// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "app/start_settings.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QAction>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/light_clock.h"
#include "scene/form2.h"
#include "scene/looks.h"

namespace zeltrav4 {
namespace {

// A scroll bar's setting: the value text is the bar's value times `unit`,
// in units of the last of `decimals` decimals; or, for the play speed,
// 1000 * 1.5^value rounded to a whole number. The bar's range is checked
// against the window's own bars by the tests.
struct BarSetting {
    const char* name;
    const char* argument;
    const char* what;
    QScrollBar* Form2::*bar;
    int minimum, maximum;
    int unit;      // units of the value text per step of the bar; 0 for the play speed
    int decimals;
};

struct ButtonSetting {
    const char* name;
    const char* argument;
    const char* what;
    std::array<const char*, 2> words;
    QAbstractButton* (*button)(Form2&);  // the control that gives the second word
};

const std::array<BarSetting, 4> bars{{
    {"vc", "V", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "v/c"), &Form2::HScroll1, -18, 18, 5, 2},
    {"slowlite", "N", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "the play slowness"), &Form2::HScroll2, -6, 6, 0, 0},
    {"yarg", "DEG", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "arg y"), &Form2::HScroll3, 0, 360, 1, 0},
    {"ymod", "L", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "mod y"), &Form2::HScroll4, 10, 120, 1, 2},
}};

const std::array<ButtonSetting, 4> buttons{{
    {"standpunt", "S", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "Standpunt"), {"rust", "bewegend"},
     [](Form2& f) -> QAbstractButton* { return f.Option2; }},
    {"view", "V", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "the view"), {"3d", "2d"},
     [](Form2& f) -> QAbstractButton* { return f.Option4; }},
    {"lorentz", "N", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "Lorentz"), {"0", "1"},
     [](Form2& f) -> QAbstractButton* { return f.Check3; }},
    {"spoor", "N", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "Tracing"), {"0", "1"},
     [](Form2& f) -> QAbstractButton* { return f.Check4; }},
}};

// A choice of the picture's context menu: one of its words, each the
// menu's item of that number.
struct MenuSetting {
    const char* name;
    const char* argument;
    const char* what;
    std::vector<const char*> words;
    void (*choose)(Form2&, int);
};

const std::array<MenuSetting, 2> menus{{
    {"palette", "P", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "the palette"), {"standaard", "projector", "papier"},
     [](Form2& f, int i) { f.looks->schemeActions[std::size_t(i)]->trigger(); }},
    {"groot", "N", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "the large program, for a projector"), {"0", "1"},
     [](Form2& f, int i) { f.looks->largeAction->setChecked(i == 1); }},
}};

// "a, b or c".
QString oneOf(const MenuSetting& s) {
    QStringList words;
    for (const char* w : s.words) words << QLatin1String(w);
    const QString last = words.takeLast();
    return StartSettings::tr("%1 or %2").arg(words.join(QStringLiteral(", ")), last);
}

// The value text of a bar's value: 12 on the v/c bar is "0.60".
QString valueText(const BarSetting& s, int value) {
    if (s.unit == 0) return QString::number(std::lround(1000 * std::pow(1.5, value)));
    return QString::number(value * s.unit / std::pow(10.0, s.decimals), 'f', s.decimals);
}

// The bar's value for a decimal text, if it is one of the bar's.
std::optional<int> barValue(const BarSetting& s, const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (text.size() > 16 || !decimal.match(text).hasMatch()) return std::nullopt;
    const double number = text.toDouble();  // C locale: QString's own parsing
    for (int v = s.minimum; v <= s.maximum; ++v) {
        if (std::abs(valueText(s, v).toDouble() - number) < 1e-9) return v;
    }
    return std::nullopt;
}

// A grid of powers: every value, which no range and step would tell.
QString everyValue(const BarSetting& s) {
    QStringList all;
    for (int v = s.minimum; v <= s.maximum; ++v) all << valueText(s, v);
    return all.join(QStringLiteral(", "));
}

// The allowed values as a refusal gives them; `inShort` as --help lists them.
QString allowed(const BarSetting& s, bool inShort) {
    const QString range = StartSettings::tr("%1 to %2").arg(valueText(s, s.minimum), valueText(s, s.maximum));
    if (s.unit != 0) {
        return StartSettings::tr("%1 in steps of %2")
            .arg(range, QString::number(s.unit / std::pow(10.0, s.decimals), 'f', s.decimals));
    }
    if (inShort) return everyValue(s);
    return StartSettings::tr("%1, a factor 1.5 apart").arg(range) + QStringLiteral(": ") + everyValue(s);
}

QString either(const ButtonSetting& s) {
    return StartSettings::tr("%1 or %2").arg(QLatin1String(s.words[0]), QLatin1String(s.words[1]));
}

// The moment: a time of the cycle in the shown frame, to 2 decimals, within
// the cycle of the v/c set: |t| <= gamma in the rest frame, |t'| <= 1 in the
// moving one.
constexpr const char* momentName = "t";
constexpr int momentDecimals = 2;

double momentLimit(double beta, bool fromMoving) {
    if (fromMoving) return 1;
    return std::floor(lorentzFactor(beta) * 100 + 1e-9) / 100;
}

QString momentRange(double beta, bool fromMoving) {
    const QString limit = QString::number(momentLimit(beta, fromMoving), 'f', momentDecimals);
    return fromMoving ? StartSettings::tr("t' from -%1 to %1 seen from the moving frame, to 2 decimals").arg(limit)
                      : StartSettings::tr("t from -%1 to %1 at v/c %2, to 2 decimals")
                            .arg(limit, QString::number(beta, 'f', 2));
}

std::optional<double> momentValue(const QString& text, double beta, bool fromMoving) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d{0,2})?|\\.\\d{1,2})$"));
    if (text.size() > 16 || !decimal.match(text).hasMatch()) return std::nullopt;
    const double value = text.toDouble();
    if (std::abs(value) > momentLimit(beta, fromMoving) + 1e-9) return std::nullopt;
    return value;
}

}  // namespace

QList<QCommandLineOption> StartSettings::options() {
    QList<QCommandLineOption> list;
    for (const BarSetting& s : bars) list << QCommandLineOption(QLatin1String(s.name), {}, QLatin1String(s.argument));
    for (const ButtonSetting& s : buttons) list << QCommandLineOption(QLatin1String(s.name), {}, QLatin1String(s.argument));
    for (const MenuSetting& s : menus) list << QCommandLineOption(QLatin1String(s.name), {}, QLatin1String(s.argument));
    list << QCommandLineOption(QLatin1String(momentName), {}, QStringLiteral("T"));
    return list;
}

QString StartSettings::help() {
    constexpr qsizetype width = 79, indent = 17;
    QString text;
    const auto line = [&](const char* name, const char* argument, const char* what, const QString& values) {
        const QString option = QStringLiteral("  --%1 %2").arg(QLatin1String(name), QLatin1String(argument));
        QString wrapped = option.leftJustified(std::max<qsizetype>(option.size() + 1, indent));
        for (const QString& word : tr("%1: %2").arg(tr(what), values).split(u' ')) {
            if (wrapped.size() + 1 + word.size() > width) {
                text += wrapped + u'\n';
                wrapped = QString(indent, u' ');
            }
            if (!wrapped.endsWith(u' ')) wrapped += u' ';
            wrapped += word;
        }
        text += wrapped + u'\n';
    };
    for (const BarSetting& s : bars) line(s.name, s.argument, s.what, allowed(s, true));
    for (const ButtonSetting& s : buttons) line(s.name, s.argument, s.what, either(s));
    for (const MenuSetting& s : menus) line(s.name, s.argument, s.what, oneOf(s));
    line(momentName, "T", QT_TRANSLATE_NOOP("zeltrav4::StartSettings", "the moment, paused there"),
         tr("t, or t' from the moving frame"));
    return text;
}

std::optional<StartSettings::Refusal> StartSettings::read(const std::function<QStringList(const QString&)>& valuesOf) {
    QList<std::optional<int>> values;
    const auto refused = [](const char* name, const QString& value, const char* what, const QString& allowedValues) {
        return Refusal{QLatin1String(name), value, tr("%1 takes %2").arg(tr(what), allowedValues)};
    };
    for (const BarSetting& s : bars) {
        const QStringList given = valuesOf(QLatin1String(s.name));
        values << std::nullopt;
        if (given.isEmpty()) continue;
        values.back() = barValue(s, given.back());  // the last one counts
        if (!values.back()) return refused(s.name, given.back(), s.what, allowed(s, false));
    }
    for (const ButtonSetting& s : buttons) {
        const QStringList given = valuesOf(QLatin1String(s.name));
        values << std::nullopt;
        if (given.isEmpty()) continue;
        if (given.back() == QLatin1String(s.words[0])) {
            values.back() = 0;
        } else if (given.back() == QLatin1String(s.words[1])) {
            values.back() = 1;
        } else {
            return refused(s.name, given.back(), s.what, either(s));
        }
    }
    for (const MenuSetting& s : menus) {
        const QStringList given = valuesOf(QLatin1String(s.name));
        values << std::nullopt;
        if (given.isEmpty()) continue;
        for (std::size_t i = 0; i < s.words.size(); ++i)
            if (given.back() == QLatin1String(s.words[i])) values.back() = int(i);
        if (!values.back()) return refused(s.name, given.back(), s.what, oneOf(s));
    }
    values_ = values;
    moment_.reset();
    if (const QStringList given = valuesOf(QLatin1String(momentName)); !given.isEmpty()) {
        const double beta = values_.value(0).value_or(0) * bars[0].unit / std::pow(10.0, bars[0].decimals);
        const bool fromMoving = values_.value(qsizetype(bars.size())).value_or(0) == 1;
        const auto moment = momentValue(given.back(), beta, fromMoving);
        if (!moment) {
            return Refusal{QLatin1String(momentName), given.back(),
                           tr("%1 takes %2").arg(tr("the moment, paused there"), momentRange(beta, fromMoving))};
        }
        moment_ = *moment;
    }
    return std::nullopt;
}

void StartSettings::apply(Form2& form) const {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (const auto v = values_.value(qsizetype(i))) (form.*bars[i].bar)->setValue(*v);  // as a drag let go there
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto v = values_.value(qsizetype(bars.size() + i));
        if (v && *v == 1) buttons[i].button(form)->click();
    }
    for (std::size_t i = 0; i < menus.size(); ++i) {
        if (const auto v = values_.value(qsizetype(bars.size() + buttons.size() + i))) menus[i].choose(form, *v);
    }
    if (moment_) form.startPausedAt(*moment_);  // as a pause at that step
}

}  // namespace zeltrav4
