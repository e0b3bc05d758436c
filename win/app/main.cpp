// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "app/display.h"
#include "platform/languages.h"
#include "app/start_settings.h"
#include "scene/form2.h"
#include "app/stop_signals.h"
#include "app/window_icon.h"
#include "app/window_loss.h"
#include "platform/new_file.h"

namespace {

QString helpText() {
    return QStringLiteral(
               "Usage: zeltrav4 [OPTION...] [Qt's options]\n"
               "A light clock moving at v/c for special relativity, in a desktop window: its\n"
               "panel sets v/c, SloDwn (the play speed), arg y and mod y (the y axis), the\n"
               "frame, the view, Lorentz and Tracing. A right click on the picture, or Menu\n"
               "once Tab has reached it, saves it (Ctrl+S) or records a cycle (Ctrl+Shift+S);\n"
               "F2 the figures, F3 two clocks, P pause, N a step; F1 lists every key.\n") +
           zeltrav4::StartSettings::tr("Start settings, each set on its control before the first cycle:\n") +
           zeltrav4::StartSettings::help() +
           QStringLiteral(
               "  -h, --help     show this help and exit; --version: the version and exit\n"
               "Qt's own options work too, such as -platform NAME or -style NAME.\n"
               "Exit status: 0 at End, a closed window, SIGTERM or SIGINT; 1 when the display\n"
               "cannot be opened or is lost; 2 for a bad command line; 128 + N for signal N.\n"
               "The manual: man zeltrav4\n");
}

// A word from the command line as a message quotes it as zeltravdos does:
// in double quotes, control characters (C1 too, as their UTF-8 bytes),
// quotes and backslashes escaped, long words cut short.
QString quoted(const QString& word) {
    constexpr qsizetype limit = 40;  // characters shown
    QString out = QStringLiteral("\"");
    for (const QChar c : word.left(limit)) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else if (c.unicode() >= 0x80 && c.unicode() <= 0x9f) {
            out += QStringLiteral("\\xc2\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    out += u'"';
    if (word.size() > limit) out += QStringLiteral("...");
    return out;
}

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    // Qt's -platform, read to check the display it names before Qt aborts on it.
    QCommandLineOption platform{QStringLiteral("platform"), {}, QStringLiteral("name")};
};

// -platform and the like are single-dash words, as Qt spells its options.
void prepare(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

// The mistakes in the program's own options, worded as zeltravdos words
// them, which Qt's parser words otherwise or lets pass: a value missing, a
// value for an option that takes none, and one dash too few or too many
// (a single dash is Qt's spelling, the program's options have two, but -h).
// Up to the first --help or --version, which then decides; another option
// may be one of Qt's, known only once Qt has taken them.
QString ownOptionMistake(const QStringList& arguments) {
    QStringList withValue;
    for (const QCommandLineOption& o : zeltrav4::StartSettings::options()) withValue << o.names();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QStringLiteral("--")) break;
        if (!arg.startsWith(u'-') || arg == QStringLiteral("-")) continue;
        const bool twoDashes = arg.startsWith(QStringLiteral("--"));
        const QString spelled = arg.section(u'=', 0, 0);
        const QString name = spelled.mid(twoDashes ? 2 : 1);
        const bool flag = name == u'h' || name == QStringLiteral("help") || name == QStringLiteral("version");
        if (!flag && !withValue.contains(name)) continue;
        if (twoDashes == (name == u'h')) return QStringLiteral("unknown option ") + quoted(spelled);
        if (flag) return spelled.size() < arg.size() ? QStringLiteral("option %1 takes no value").arg(quoted(spelled)) : QString();
        if (spelled.size() < arg.size()) continue;
        if (i + 1 == arguments.size()) return QStringLiteral("option %1 needs a value").arg(quoted(spelled));
        ++i;
    }
    return {};
}

// ZELTRAV4_MITSHM=1 (any value but empty or 0): Qt's own choice of
// shared memory for the window's picture.
bool sharedMemoryAsked() {
    const QByteArray asked = qgetenv("ZELTRAV4_MITSHM");
    return !asked.isEmpty() && asked != "0";
}

int badCommandLine(const QString& what) {
    std::fprintf(stderr, "zeltrav4: %s\nTry \"zeltrav4 --help\" for more information.\n", what.toUtf8().constData());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A picture being written leaves nothing behind whatever signal ends
    // the process; SIGTERM and SIGINT then close the window instead.
    zeltrav4::files::installWriteSignalCleanup();
    zeltrav4::installStopSignals();
    // --help and --version answer without a display; Qt's options are only
    // known once QApplication has taken them, so the rest is checked after.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const Options options;
    zeltrav4::StartSettings settings;
    if (const QString mistake = ownOptionMistake(arguments); !mistake.isEmpty()) return badCommandLine(mistake);
    {
        QCommandLineParser early;
        prepare(early);
        early.addOptions({options.help, options.version, options.platform});
        early.addOptions(zeltrav4::StartSettings::options());
        early.parse(arguments);
        if (early.isSet(options.help)) {
            std::fputs(helpText().toUtf8().constData(), stdout);
            return 0;
        }
        if (early.isSet(options.version)) {
            std::fputs("zeltrav " ZELTRAV_VERSION "\n", stdout);
            return 0;
        }
        // Settings off their controls' values are refused before the display is needed.
        if (const auto refusal = settings.read([&](const QString& name) { return early.values(name); })) {
            return badCommandLine(QStringLiteral("--%1 %2: %3").arg(refusal->name, quoted(refusal->value), refusal->reason));
        }
        // Qt takes -platform over QT_QPA_PLATFORM: let the display check see it.
        if (early.isSet(options.platform)) qputenv("QT_QPA_PLATFORM", early.value(options.platform).toLocal8Bit());
    }
    if (const std::string problem = zeltrav4::findDisplay(); !problem.empty()) {
        std::fprintf(stderr, "zeltrav4: cannot open the display: %s\n", problem.c_str());
        return 1;
    }
    // On X the picture changes in many small rectangles a refresh: sent in the
    // requests themselves, each costs less than a shared-memory put and the
    // completion event the server sends back for it, and the window keeps no
    // segment of its size (4 bytes a pixel). Qt leaves shared memory out
    // whenever QT_XCB_NO_MITSHM is set, even empty: a value the user gave
    // stays, and ZELTRAV4_MITSHM=1 keeps Qt's default.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") && !sharedMemoryAsked()) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    prepare(parser);
    parser.addOptions({options.help, options.version});
    parser.addOptions(zeltrav4::StartSettings::options());
    const QStringList left = QCoreApplication::arguments();
    if (!parser.parse(left)) {
        const QString name = parser.unknownOptionNames().value(0);
        for (const QString& arg : left.mid(1)) {
            if (arg == u'-' + name || arg == QStringLiteral("--") + name || arg.startsWith(u'-' + name + u'=') ||
                arg.startsWith(QStringLiteral("--") + name + u'=')) {
                return badCommandLine(QStringLiteral("unknown option ") + quoted(arg.section(u'=', 0, 0)));
            }
        }
        return badCommandLine(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return badCommandLine(QStringLiteral("unexpected argument ") + quoted(parser.positionalArguments().front()));
    }
    QApplication::setWindowIcon(zeltrav4::windowIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zeltrav.zeltrav4"));
    QApplication::setStyle(QStringLiteral("Fusion"));  // the same controls on every desktop
    const zeltrav4::Translations translations(zeltrav4::environmentLanguages());
    zeltrav4::Form2 form;
    settings.apply(form);
    // From here a signal ends the program as closing the window does, and a
    // window that another client destroys is closed as if closed by the user.
    const zeltrav4::StopSignals stopSignals([&form] { form.close(); });
    zeltrav4::WindowLossFilter windowLoss;
    app.installNativeEventFilter(&windowLoss);
    zeltrav4::endAtOnceWhenTheDisplayIsLost();
    form.showMaximized();
    const int code = QApplication::exec();
    // Qt 6.4's Wayland client can deadlock as it stops its event thread while
    // the application is torn down (the thread waits in wl_display_read_events
    // for a read the main thread prepared): on Wayland the process ends here.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        _exit(code);
    }
    return code;
}
