// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Test tool: opens the real window and writes, one line each, every ended
// key wait ("down") and every key text received ("key" and its bytes in hex).
// Esc ends it with exit code 0, as does closing the window.
#include <cstdio>
#include <iostream>

#include "errors.h"
#include "sdl_device.h"
#include "services.h"

int main() {
    using namespace zeltravdos;
    try {
        SdlDevice device;
        Services services(device);
        services.openGraphicsScreen();
        services.moveCursor(2, 2);
        services.printText("keyecho: press keys, Esc ends", true);
        std::cout << "ready" << std::endl;
        for (;;) {
            services.waitForKeyPress();
            std::cout << "down\n";
            for (KeyText key = services.pollKey(); !key.empty(); key = services.pollKey()) {
                std::cout << "key";
                for (const char c : key) {
                    char hex[4];
                    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(c));
                    std::cout << hex;
                }
                std::cout << std::endl;
                if (key == keyEsc) return 0;
            }
        }
    } catch (const ProgramEnd& end) {
        std::cout << "closed" << std::endl;
        return end.exitCode;
    } catch (const NoDisplay& e) {
        std::cerr << "keyecho: cannot open the display: " << e.what() << "\n";
        return 1;
    }
}
