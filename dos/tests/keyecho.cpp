// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Test tool: opens the real window and writes, one line each, every ended
// key wait ("down"), every key text received ("key" and its bytes in hex)
// and every whole picture shown ("shown WIDTHxHEIGHT"). Esc ends it with
// exit code 0, as do closing the window, SIGTERM and SIGINT; a lost display
// ends it with 1. It first shows
// a test picture of every colour and glyph, then writes "ready"; with a
// file name it also writes that picture as a PNG, to compare with a capture
// of the window. --whole-pixels is the window program's option.
// keyecho [--whole-pixels] [PNG]
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "export/png_writer.h"
#include "platform/sdl/sdl_device.h"
#include "platform/services.h"
#include "platform/stop_signals.h"

namespace {

void drawTestPicture(zeltravdos::Services& s) {
    s.setWorldWindow(-266.666f, -200, 266.666f, 200);
    for (int c = 0; c < 16; ++c) {
        for (int k = 0; k < 20; ++k) {
            const float x = -260.0f + float(c * 20 + k);
            s.drawLine(x, -60, x, -190, c);
        }
    }
    s.drawCircle(0, 0, 95, 14);
    s.drawCircle(95, 0, 1.9f, 15);
    s.drawLine(-200, 0, 200, 0, 7);
    s.drawLine(-217.9f, -196.1f, 217.9f, 196.1f, 3);
    for (int c = 0; c < 256; ++c) {
        s.setTextColour(1 + c % 15);
        s.moveCursor(4 + c / 64, 9 + c % 64);
        s.printText(std::string(1, static_cast<char>(c)), false);
    }
    s.setTextColour(15);
    s.moveCursor(2, 2);
    s.printText("keyecho: press keys, Esc ends", true);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zeltravdos;
    stopSignals::install();
    try {
        SdlDevice device;
        const char* png = nullptr;
        for (int i = 1; i < argc; ++i) {
            if (std::string_view(argv[i]) == "--whole-pixels") {
                device.setWholePixels(true);
            } else {
                png = argv[i];
            }
        }
        Services services(device);
        services.openGraphicsScreen();
        drawTestPicture(services);
        if (png) writePng(services.canvas(), png);
        device.present();
        std::cout << "ready" << std::endl;
        device.onShown = [](int width, int height) { std::cout << "shown " << width << 'x' << height << std::endl; };
        for (;;) {
            services.waitForKeyPress();
            std::cout << "down" << std::endl;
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
    } catch (const DisplayLost& e) {
        std::cerr << "keyecho: lost the display: " << e.what() << "\n";
        return 1;
    }
}
