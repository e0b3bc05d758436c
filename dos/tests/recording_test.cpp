// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Recordings decoded back with giflib and compared, picture by picture, with
// the screen at the frame each picture stands for.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "export/recording.h"
#include "app/headless/runner.h"
#include "app/headless/script.h"

namespace zeltravdos::headless {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "zeltrav-recording-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(path_)) out.push_back(entry.path().filename().string());
        return out;
    }

private:
    fs::path path_;
};

struct GifCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, GifCloser>;

Gif slurp(const fs::path& path) {
    int error = 0;
    Gif gif(DGifOpenFileName(path.c_str(), &error));
    if (!gif) ADD_FAILURE() << "giflib cannot open " << path << ": " << GifErrorString(error);
    if (gif && DGifSlurp(gif.get()) != GIF_OK) {
        ADD_FAILURE() << "giflib cannot read " << path << ": " << GifErrorString(gif->Error);
        gif.reset();
    }
    return gif;
}

std::vector<Command> script(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

const std::string start = "key F1\npolls 1\nkey F1\npolls 1\n";  // the first frame of the first cycle
constexpr std::int64_t startPolls = 2;

using Screen = std::array<std::uint8_t, screenWidth * screenHeight>;

struct Recorded {
    const char* name;
    std::string keys;     // before the recording, in the animation
    std::int64_t frames;  // of the recording
    std::int64_t every;
};

// By name, so that the tests' names are the same in every build.
void PrintTo(const Recorded& r, std::ostream* out) { *out << r.name; }

class RecordingTest : public ::testing::TestWithParam<Recorded> {};

// The screen a player shows after each picture, with the picture's delay,
// checked against the screen of a second run at the frame the delays say.
TEST_P(RecordingTest, EveryPictureIsTheScreenAtItsFrame) {
    const Recorded& r = GetParam();
    ScratchFolder folder;
    const fs::path file = folder.path() / "cycle.gif";
    const std::string prefix = start + r.keys;
    {
        Runner recorder(script(prefix + "record " + file.string() + " " + std::to_string(r.frames) + " " +
                               std::to_string(r.every) + "\n"));
        recorder.run();
    }
    ASSERT_EQ(folder.names(), std::vector<std::string>{"cycle.gif"}) << "a temporary file was left";
    const Gif gif = slurp(file);
    ASSERT_TRUE(gif);

    // The screen, the exact palette, and nothing but pictures over pictures.
    ASSERT_EQ(gif->SWidth, screenWidth);
    ASSERT_EQ(gif->SHeight, screenHeight);
    ASSERT_NE(gif->SColorMap, nullptr);
    ASSERT_EQ(gif->SColorMap->ColorCount, colourCount);
    for (int i = 0; i < colourCount; ++i) {
        const GifColorType c = gif->SColorMap->Colors[i];
        EXPECT_EQ((Rgb{c.Red, c.Green, c.Blue}), vgaPalette[std::size_t(i)]) << "colour " << i;
    }
    ASSERT_GE(gif->ImageCount, 1);
    const GifImageDesc& whole = gif->SavedImages[0].ImageDesc;
    EXPECT_TRUE(whole.Left == 0 && whole.Top == 0 && whole.Width == screenWidth && whole.Height == screenHeight);

    // When each picture appears, in frames: the first multiple of `every`
    // that a 2 ms frame rounded to centiseconds puts at the picture's start.
    std::vector<std::int64_t> pictureFrames;
    std::int64_t elapsed = 0;  // centiseconds
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK) << "picture " << i;
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT) << "picture " << i;
        // Browsers show shorter delays for 100 ms.
        EXPECT_GE(control.DelayTime, 2) << "picture " << i;
        EXPECT_EQ(gif->SavedImages[i].ImageDesc.ColorMap, nullptr) << "picture " << i;
        std::int64_t frame = 0;
        while ((2 * frame + 5) / 10 < elapsed) frame += r.every;
        EXPECT_EQ((2 * frame + 5) / 10, elapsed) << "picture " << i << " starts between two frames";
        pictureFrames.push_back(frame);
        elapsed += control.DelayTime;
    }
    // A recording shorter than 2 cs is one picture of 2 cs.
    EXPECT_EQ(elapsed, std::max<std::int64_t>(2, (2 * r.frames + 5) / 10)) << "the delays add up to another length";

    // Frames count from the poll that runs the record command.
    const std::int64_t keyPolls = std::int64_t(std::count(r.keys.begin(), r.keys.end(), '\n') / 2);
    Screen shown{};
    int next = 0;
    Runner player(script(prefix + "polls " + std::to_string(r.frames) + "\n"));
    player.pollObserver = [&] {
        const std::int64_t frame = player.device().polls() - startPolls - keyPolls;
        if (next == gif->ImageCount || frame != pictureFrames[std::size_t(next)]) return;
        const SavedImage& picture = gif->SavedImages[next];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif.get(), next, &control);
        const GifImageDesc& d = picture.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const GifByteType colour = picture.RasterBits[y * d.Width + x];
                if (colour != control.TransparentColor) shown[std::size_t((d.Top + y) * screenWidth + d.Left + x)] = colour;
            }
        const Canvas& canvas = player.services().canvas();
        int wrong = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (shown[std::size_t(y * screenWidth + x)] != canvas.at(x, y) && wrong++ == 0)
                    ADD_FAILURE() << "picture " << next << " (frame " << frame << ") at " << x << "," << y << ": "
                                  << int(shown[std::size_t(y * screenWidth + x)]) << " on the screen "
                                  << int(canvas.at(x, y));
        EXPECT_EQ(wrong, 0) << "picture " << next;
        ++next;
    };
    player.run();
    EXPECT_EQ(next, gif->ImageCount) << "pictures not shown by frame " << r.frames;
}

INSTANTIATE_TEST_SUITE_P(
    Cycles, RecordingTest,
    ::testing::Values(Recorded{"defaultCycle", "", 2000, 8},
                      // Fast and tracing, over a cycle's end and the next cycle's fresh scene.
                      Recorded{"tracedFastCycles", "key .\npolls 1\nkey +\npolls 1\nkey /\npolls 1\nkey /\npolls 1\n", 1500, 5},
                      Recorded{"everyFrame", "key 0\npolls 1\n", 300, 1},
                      Recorded{"fewerFramesThanAPicture", "", 3, 8},
                      Recorded{"oneFrame", "", 1, 1}),
    [](const ::testing::TestParamInfo<Recorded>& param) { return std::string(param.param.name); });

// Where pictures fall: always at least 2 cs apart, never a stretch at the
// end shorter than that, the last picture reaching exactly to the end.
TEST(RecordingSchedule, DelaysAddUpAndNoneIsTooShort) {
    const struct {
        std::int64_t frames, every, pictures;
    } cases[] = {{2000, 8, 150}, {2000, 10, 200}, {2000, 1, 200}, {2001, 8, 150}, {14, 8, 1}, {15, 5, 1}, {1, 1, 1},
                 {20, 20, 1},    {100000, 3, 10000}, {7, 1000, 1},
                 // The largest counts the script takes.
                 {1'000'000'000'000'000'000, 1'000'000'000'000'000'000, 1}, {1'000'000'000'000'000'000, 300'000'000'000'000'000, 4}};
    for (const auto& c : cases) {
        std::int64_t frame = 0, pictures = 0;
        while (frame < c.frames) {
            const std::int64_t next = nextPictureFrame(frame, c.frames, c.every);
            ASSERT_GT(next, frame);
            if (next < c.frames) {
                EXPECT_EQ(next % c.every, 0) << c.frames << "/" << c.every << " at " << frame;
                EXPECT_GE(centisecondsAt(next) - centisecondsAt(frame), shortestDelay);
                EXPECT_GE(centisecondsAt(c.frames) - centisecondsAt(next), shortestDelay);
            }
            frame = next;
            ++pictures;
        }
        EXPECT_EQ(pictures, c.pictures) << c.frames << " frames, one in " << c.every;
    }
}

// A recording that cannot finish leaves no file and no temporary file.
TEST(RecordingErrors, NothingIsLeftBehind) {
    const struct {
        const char* name;
        std::string lines;
        int line;
        std::string message;
    } cases[] = {
        {"program ends", "key Esc\nrecord D/F 10\n", 6, "the program ended after 1 of 10 frames of the recording"},
        {"program waits", "key s\nrecord D/F 10\n", 6, "the program waited for a key after 1 of 10 frames of the recording"},
        {"missing folder", "record D/no/F 10\n", 5, "cannot write D/no/F: No such file or directory"},
        {"onto a folder", "record D 10\n", 5, "cannot write D: not a regular file"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        // F: the file's name, D: the folder, in one pass (the folder's name may hold either letter).
        auto expand = [&](const std::string& text) {
            std::string out;
            for (const char letter : text)
                out += letter == 'F' ? std::string("a.gif") : letter == 'D' ? folder.path().string() : std::string(1, letter);
            return out;
        };
        Runner runner(script(start + expand(c.lines)));
        try {
            runner.run();
            ADD_FAILURE() << c.name << ": ran";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << c.name;
            EXPECT_EQ(e.what(), expand(c.message)) << c.name;
        }
        EXPECT_TRUE(folder.names().empty()) << c.name << ": " << folder.names().front();
    }
}

}  // namespace
}  // namespace zeltravdos::headless
