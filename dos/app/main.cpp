// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <iostream>

#include "errors.h"
#include "program.h"
#include "sdl_device.h"
#include "services.h"

// Runs the program on the SDL device until a ProgramEnd brings its exit code. A display that
// cannot be opened gives 1, a UsageError 3; the std::exception handler stands last, to take what
// the handlers before it leave.
int main() {
    using namespace zeltravdos;
    try {
        SdlDevice device;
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
