// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include <gtest/gtest.h>

#include <cerrno>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "app/headless/script.h"

namespace zeltravdos::headless {
namespace {

// Serves its text, then fails the next read as a disk would.
class FailingBuffer : public std::streambuf {
public:
    // The get area is the whole of text_, so underflow() is first called after the last character
    // has been read. Its pointers go into text_ itself, so the string must not be changed or
    // reallocated afterwards.
    explicit FailingBuffer(std::string text) : text_(std::move(text)) { setg(text_.data(), text_.data(), text_.data() + text_.size()); }

protected:
    // An istream catches what its buffer throws during a read and only sets badbit, unless its
    // exception mask asks for more. The parser therefore sees a loop of reads that simply ends,
    // and has to tell a bad stream from a plain end of input.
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
        // Both lines of the text end in a newline and are read whole, so the failure falls on the
        // line that would come next, the third.
        EXPECT_EQ(e.line(), 3);
        EXPECT_STREQ(e.what(), "cannot read the script: Input/output error");
    }
}

// `text` in double quotes, then `after`.
std::string inQuotes(const std::string& text, const std::string& after = "") {
    // Nothing is escaped here, so a caller passes text in the form it is expected to be shown in.
    std::string out(1, '"');
    out.append(text).append(1, '"').append(after);
    return out;
}

TEST(Script, OffendingWordsAreQuotedShortAndEscaped) {
    std::string escapedControls;
    // Each turn adds four characters, a backslash and x01, for one byte of input. The expected
    // text is thus 160 characters long for 40 bytes: the cut counts bytes of the word, not
    // characters shown.
    for (int i = 0; i < 40; ++i) escapedControls += "\\x01";
    const struct {
        std::string word, shown;
    } cases[] = {
        {"fly", "\"fly\""},
        {"a\x1b[2Jb", "\"a\\x1b[2Jb\""},
        // UTF-8 as it is; bytes of no character, overlong forms, surrogates and C1 controls escaped.
        {"\x7f\xc3\xa9", "\"\\x7f\xc3\xa9\""},
        {"g\xc3\xa9\xc3\xa9n \xf0\x9f\x98\x80", "\"g\xc3\xa9\xc3\xa9n \xf0\x9f\x98\x80\""},
        {"\xc3 \xe9 \xc0\xaf \xed\xa0\x80 \xc2\x85 \xf4\x90\x80\x80", "\"\\xc3 \\xe9 \\xc0\\xaf \\xed\\xa0\\x80 \\xc2\\x85 \\xf4\\x90\\x80\\x80\""},
        // The cut never halves a character.
        {std::string(39, 'x') + "\xc3\xa9", inQuotes(std::string(39, 'x'), "... (41 bytes)")},
        {"say\"\\", "\"say\\\"\\\\\""},
        {std::string(40, 'x'), inQuotes(std::string(40, 'x'))},
        {std::string(41, 'x'), inQuotes(std::string(40, 'x'), "... (41 bytes)")},
        {std::string(10'000'000, '\x01'), inQuotes(escapedControls, "... (10000000 bytes)")},
    };
    // The namespace is spelled out because a plain call with a std::string would also find
    // std::quoted through argument-dependent lookup wherever <iomanip> is included.
    for (const auto& c : cases) EXPECT_EQ(headless::quoted(c.word), c.shown);
    EXPECT_EQ(escaped("/tmp/a\tb.png", 256), "/tmp/a\\x09b.png");
}

// The one command of a one-line script.
Command only(const std::string& line) {
    // A case that ends in \r becomes a line with a CRLF ending here.
    std::istringstream in(line + "\n");
    const std::vector<Command> script = parseScript(in);
    EXPECT_EQ(script.size(), 1u) << line;
    // EXPECT_EQ records a failure and goes on, so an empty script must be caught before script[0]
    // is touched.
    return script.empty() ? Command{} : script[0];
}

// Words: blanks apart, in double quotes with blanks, \" and \\ inside.
TEST(Script, QuotedWordsAreFileNames) {
    const struct {
        std::string line, file;
    } cases[] = {
        {"shot \"Mijn afbeeldingen/x.png\"", "Mijn afbeeldingen/x.png"},
        {"shot\t\"a \\\"b\\\" \\\\c.png\"\r", "a \"b\" \\c.png"},
        {"shot \"#1.png\" # a comment", "#1.png"},
        {"shot g\xc3\xa9\xc3\xa9n.png", "g\xc3\xa9\xc3\xa9n.png"},
        {"record \"a b.gif\" 1000000000000000000 1000000000000000000", "a b.gif"},
    };
    // The record case passes 10^18 for both of its counts, the largest value taken;
    // BadLinesNameTheLineAndQuoteTheWord has one more refused.
    for (const auto& c : cases) EXPECT_EQ(only(c.line).file, c.file) << c.line;
    // The keys named by a lone quote and by "#", bare or quoted.
    const struct {
        std::string line;
        KeyText key;
    } keys[] = {{"key \"", "\""}, {"key \"\\\"\"", "\""}, {"key #", "#"}, {"key \"#\" # a comment", "#"}};
    for (const auto& k : keys) EXPECT_EQ(only(k.line).key, k.key) << k.line;
}

// Bad lines: an error naming the line, the word shown as written: quoted,
// cut short and escaped.
TEST(Script, BadLinesNameTheLineAndQuoteTheWord) {
    const struct {
        std::string script;
        int line;
        std::string message;
    } cases[] = {
        {"fly\x1b]0;x\x07\n", 1, "a control character in \"fly\\x1b]0;x\\x07\""},
        {"key " + std::string(5000, 'k') + "\n", 1, std::string("unknown key ") + inQuotes(std::string(40, 'k'), "... (5000 bytes)")},
        {"polls 1\nclock 9e99\n", 2, "bad time of day \"9e99\""},
        {std::string("polls 1\nshot a\0b.png\n", 22), 2, "a control character in \"a\\x00b.png\""},
        {std::string("shot \"a\0b.png\"\n", 16), 1, "a control character in \"\\\"a\\x00b.png\\\"\""},
        {"\n\nshot \"a\x01" "b.png\n", 3, "a control character in \"\\\"a\\x01b.png\""},
        // C1 controls and bytes that are not UTF-8, bare or quoted, shown escaped.
        {"shot \xc2\x85" "c1.png\n", 1, "a control character in \"\\xc2\\x85c1.png\""},
        {"shot \"a \xc2\x9f" "b.png\"\n", 1, "a control character in \"\\\"a \\xc2\\x9fb.png\\\"\""},
        {"shot \xff\xfe.png\n", 1, "bytes that are not UTF-8 in \"\\xff\\xfe.png\""},
        {"shot \"\xc0\xaf \xed\xa0\x80\"\n", 1, "bytes that are not UTF-8 in \"\\\"\\xc0\\xaf \\xed\\xa0\\x80\\\"\""},
        {"shot a.png\xe2\x82\n", 1, "bytes that are not UTF-8 in \"a.png\\xe2\\x82\""},
        // The hint on quotes only where a name may have been read apart at a blank.
        {"record r.gif 1e3\n", 1, "bad number of frames \"1e3\" (1 to 10^18)"},
        {"record r.gif 1e3 2\n", 1, "bad number of frames \"1e3\" (1 to 10^18)"},
        {"record Mijn films/r.gif 100\n", 1,
         "bad number of frames \"films/r.gif\" (1 to 10^18); a name with blanks goes in double quotes"},
        {"shot \"\"\n", 1, "shot needs a file name"},
        {"record \"\" 10\n", 1, "record needs a file name"},
        {"shot \"a b.png\n", 1, "no closing quote in \"\\\"a b.png\""},
        {"shot \"a\\nb\"\n", 1, "a backslash in quotes goes only before \" or \\ in \"\\\"a\\\\nb\\\"\""},
        {"shot \"a\"b\n", 1, "no blank after the closing quote in \"\\\"a\\\"b\""},
        {"record a.gif 9223372036854775807\n", 1, "bad number of frames \"9223372036854775807\" (1 to 10^18)"},
        {"record a.gif 1000000000000000001\n", 1, "bad number of frames \"1000000000000000001\" (1 to 10^18)"},
        {"record a.gif 10 1000000000000000001\n", 1, "bad number of frames per picture \"1000000000000000001\" (1 to 10^18)"},
        {"polls 99999999999999999999\n", 1, "bad number of polls \"99999999999999999999\" (0 to 10^18)"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script);
        try {
            parseScript(in);
            ADD_FAILURE() << "accepted " << headless::quoted(c.script);
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), c.line) << headless::quoted(c.script);
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace zeltravdos::headless
