// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless_device.h"
#include "platform/services.h"

namespace zeltravdos::test {

// The program's own world window: u from -266.666 to 266.666, v from -200 to 200.
inline constexpr float worldHalfWidth = 266.666f;
inline constexpr float worldHalfHeight = 200.0f;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { services.openGraphicsScreen(); }
    void useProgramWindow() {
        services.setWorldWindow(-worldHalfWidth, -worldHalfHeight, worldHalfWidth, worldHalfHeight);
    }
    // World units equal pixels: x is the column, y counts rows up from the bottom.
    void usePixelWindow() { services.setWorldWindow(0, 0, 639, 479); }
    int pixel(int x, int y) const { return services.canvas().at(x, y); }
    int countPixels(int colour) const {
        int n = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) n += pixel(x, y) == colour;
        return n;
    }

    HeadlessDevice device;
    Services services{device};
};

}  // namespace zeltravdos::test
