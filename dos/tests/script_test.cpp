// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <gtest/gtest.h>

#include <cerrno>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include "app/headless/script.h"

namespace zeltravdos::headless {
namespace {

// Serves its text, then fails the next read as a disk would.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : text_(std::move(text)) { setg(text_.data(), text_.data(), text_.data() + text_.size()); }

protected:
    int_type underflow() override {
        throw std::ios_base::failure("read", std::error_code(EIO, std::generic_category()));
    }

private:
    std::string text_;
};

TEST(Script, ReadErrorPartWayIsAnErrorNotAShorterScript) {
    FailingBuffer buffer("key F1\npolls 1\n");
    std::istream in(&buffer);
    try {
        parseScript(in);
        FAIL() << "a script cut short by a read error was accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_STREQ(e.what(), "cannot read the script: Input/output error");
    }
}

// `text` in double quotes, then `after`.
std::string inQuotes(const std::string& text, const std::string& after = "") {
    std::string out(1, '"');
    out.append(text).append(1, '"').append(after);
    return out;
}

TEST(Script, OffendingWordsAreQuotedShortAndEscaped) {
    std::string escapedControls;
    for (int i = 0; i < 40; ++i) escapedControls += "\\x01";
    const struct {
        std::string word, shown;
    } cases[] = {
        {"fly", "\"fly\""},
        {"a\x1b[2Jb", "\"a\\x1b[2Jb\""},
        {"\x7f\xc3\xa9", "\"\\x7f\\xc3\\xa9\""},
        {"say\"\\", "\"say\\\"\\\\\""},
        {std::string(40, 'x'), inQuotes(std::string(40, 'x'))},
        {std::string(41, 'x'), inQuotes(std::string(40, 'x'), "... (41 bytes)")},
        {std::string(10'000'000, '\x01'), inQuotes(escapedControls, "... (10000000 bytes)")},
    };
    for (const auto& c : cases) EXPECT_EQ(headless::quoted(c.word), c.shown);
    EXPECT_EQ(escaped("/tmp/a\tb.png", 256), "/tmp/a\\x09b.png");
}

TEST(Script, ErrorLinesQuoteTheWord) {
    const struct {
        std::string script, message;
    } cases[] = {
        {"fly\x1b]0;x\x07\n", "unknown command \"fly\\x1b]0;x\\x07\""},
        {"key " + std::string(5000, 'k') + "\n", std::string("unknown key ") + inQuotes(std::string(40, 'k'), "... (5000 bytes)")},
        {"polls 1\nclock 9e99\n", "bad time of day \"9e99\""},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script);
        try {
            parseScript(in);
            ADD_FAILURE() << "accepted " << headless::quoted(c.script);
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace zeltravdos::headless
