// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <iostream>
#include <string>

#include "platform/command_line.h"
#include "platform/device_settings.h"
#include "platform/errors.h"
#include "scene/program.h"
#include "scene/texts.h"
#include "scene/start_settings.h"
#include "platform/sdl/sdl_device.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace {

// The exit statuses are spelled out here by hand, so a change to the returns in main has to be
// made in this text too.
std::string helpText() {
    return "Usage: zeltravdos [OPTION...]\n"
           "A light clock moving at v/c for special relativity, on a 640x480 16-colour\n"
           "screen driven by single keys: F1 leaves the start pages, Esc ends. Settings:\n" +
           zeltravdos::startSettingsHelp() +
           zeltravdos::deviceSettingsHelp(true) +
           "  --whole-pixels scale the screen by whole factors only (a black border)\n"
           "  -h, --help     show this help and exit; --version: the version and exit\n"
           "Exit status: 0 at Esc, a closed window, SIGTERM or SIGINT; 1 no display or a\n"
           "lost one; 2 a bad command line; 3 an internal error; 128 + N another signal N.\n"
           "The manual: man zeltravdos\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zeltravdos;
    stopSignals::install();
    // The callback tells the parser which names are settings: those of the program and those of
    // the device. Their values are not judged here but further down, where a bad one becomes a
    // refusal.
    const CommandLine line = parseCommandLine(argc, argv, 0, {"--whole-pixels"}, [](std::string_view name) {
        return StartSettingsBuilder::knows(name) || isDeviceSetting(name, true);
    });
    StartSettings settings;
    DeviceSettings deviceSettings;
    std::string refusal;
    // Values are read only when the program is to run, so asking for help or the version never
    // ends in a refusal.
    if (line.action == CommandLine::Action::run) {
        // The parsed line is const, so the settings are taken from a copy. The device's go first,
        // and what that call leaves in the copy goes to the start settings. The first refusal
        // wins, as the second reader is then not called.
        auto values = line.values;
        refusal = takeDeviceSettings(values, deviceSettings, true);
        if (refusal.empty()) refusal = readStartSettings(values, settings);
    }
    switch (line.action) {
        case CommandLine::Action::help: std::cout << helpText(); return 0;
        case CommandLine::Action::version: std::cout << versionLine() << "\n"; return 0;
        case CommandLine::Action::error:
            std::cerr << "zeltravdos: " << line.error << "\nTry \"zeltravdos --help\" for more information.\n";
            return 2;
        case CommandLine::Action::run: break;
    }
    useCatalogue(environmentCatalogue());
    if (!refusal.empty()) {
        std::cerr << "zeltravdos: " << refusal << "\nTry \"zeltravdos --help\" for more information.\n";
        return 2;
    }
    try {
        // Device, services and program each use the one before, and are destroyed in the reverse
        // order, also when an exception leaves this block.
        SdlDevice device;
        device.setWholePixels(line.has("--whole-pixels"));
        device.setPalette(deviceSettings.palette);
        device.setFullScreen(deviceSettings.fullScreen);
        // Missing sound is only a warning, since the program can be followed without its beep.
        if (!device.hasAudio()) {
            std::cerr << "zeltravdos: no sound device (" << device.audioProblem() << "): the beep will be silent\n";
        }
        Services services(device);
        Program program(services);
        program.startSettings = std::move(settings);
        program.run();
    } catch (const ProgramEnd& end) {
        // A run ends by throwing ProgramEnd, so this is the ordinary way out and not a failure.
        // The handlers are tried in order, which is why the one for std::exception has to stay
        // last: placed higher, it would take the exceptions derived from it and their own messages
        // and statuses would be lost.
        return end.exitCode;
    } catch (const NoDisplay& e) {
        std::cerr << "zeltravdos: cannot open the display: " << e.what() << "\n";
        return 1;
    } catch (const DisplayLost& e) {
        std::cerr << "zeltravdos: lost the display: " << e.what() << "\n";
        return 1;
    } catch (const UsageError& e) {
        std::cerr << "zeltravdos: internal error: " << e.what() << "\n";
        return 3;
    } catch (const std::exception& e) {
        std::cerr << "zeltravdos: " << e.what() << "\n";
        return 1;
    }
}
