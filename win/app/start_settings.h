// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zeltrav4 {

class Form2;

// Settings given on the command line, each set on its control before the
// first cycle as the user sets it there: a scroll bar moved to its value,
// an option button or check box clicked. Only values the controls can
// take are allowed.
class StartSettings {
    Q_DECLARE_TR_FUNCTIONS(zeltrav4::StartSettings)
public:
    // The options, each with a value.
    static QList<QCommandLineOption> options();
    // The lines of --help for them.
    static QString help();

    // A value refused, and why in the words of --help ("v/c takes -0.90 to
    // 0.90 in steps of 0.05").
    struct Refusal {
        QString name, value, reason;
    };
    // Reads the values of the options set (the last of each counts).
    std::optional<Refusal> read(const std::function<QStringList(const QString&)>& valuesOf);

    // Sets each read setting on the window's controls.
    void apply(Form2& form) const;

private:
    // Per setting in the order of options(): the bar's value or the button
    // to click (1), if set.
    QList<std::optional<int>> values_;
    std::optional<double> moment_;  // the shown frame's time to start paused at
};

}  // namespace zeltrav4
