// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <iostream>

#include "platform/command_line.h"
#include "platform/errors.h"
#include "scene/program.h"
#include "scene/texts.h"
#include "platform/sdl/sdl_device.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace {

constexpr const char* helpText =
    "Usage: zeltravdos [--whole-pixels] [--help | --version]\n"
    "A light clock moving at v/c for special relativity: its rays as light\n"
    "fronts in space or light cones in space-time, on a 640x480 16-colour\n"
    "screen in a window of its own, driven by single keys.\n"
    "\n"
    "Keys: F1 leaves the two start pages and shows the key list again;\n"
    "+ and - change v/c, * and / slow down and speed up the rays, space the\n"
    "viewpoint, 0 3D/2D, . tracing, Enter the Lorentz figures, the arrows\n"
    "turn and stretch the projected y axis; any other key steps the\n"
    "animation one frame per press. Alt+Enter toggles full screen, Esc ends.\n"
    "\n"
    "Options:\n"
    "      --whole-pixels  scale the screen by whole factors only (exact blocks,\n"
    "                      a black border) instead of filling the window\n"
    "  -h, --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "\n"
    "The manual: man zeltravdos\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace zeltravdos;
    stopSignals::install();
    const CommandLine line = parseCommandLine(argc, argv, 0, {"--whole-pixels"});
    switch (line.action) {
        case CommandLine::Action::help: std::cout << helpText; return 0;
        case CommandLine::Action::version: std::cout << versionLine() << "\n"; return 0;
        case CommandLine::Action::error:
            std::cerr << "zeltravdos: " << line.error << "\nTry \"zeltravdos --help\" for more information.\n";
            return 2;
        case CommandLine::Action::run: break;
    }
    useCatalogue(environmentCatalogue());
    try {
        SdlDevice device;
        device.setWholePixels(line.has("--whole-pixels"));
        if (!device.hasAudio()) {
            std::cerr << "zeltravdos: no sound device (" << device.audioProblem() << "): the beep will be silent\n";
        }
        Services services(device);
        Program program(services);
        program.run();
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const NoDisplay& e) {
        std::cerr << "zeltravdos: cannot open the display: " << e.what() << "\n";
        return 1;
    } catch (const UsageError& e) {
        std::cerr << "zeltravdos: internal error: " << e.what() << "\n";
        return 3;
    } catch (const std::exception& e) {
        std::cerr << "zeltravdos: " << e.what() << "\n";
        return 1;
    }
}
