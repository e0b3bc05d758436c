// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/format.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/errors.h"

namespace zeltravdos {
namespace {

// Walks a mask from left to right: at each position fieldAt tells whether a field starts there,
// with numericFieldAt measuring the numeric ones. formatUsing copies a character that starts none;
// otherwise it writes the next value, through formatNumber if it is a number, and goes on after
// the field. Values that don't suit the mask end in a UsageError instead of a partial text.
struct Field {
    enum class Kind { text, number } kind;
    std::size_t begin;
    std::size_t end;           // one past the field's last mask character
    int integerPositions = 0;  // n
    int decimals = 0;          // d
    bool point = false;
    bool plus = false;
};

// `i` is the position after any plus sign. For "+##.#" it is 1, giving n = 2, d = 1 and an end of
// 5.
std::optional<Field> numericFieldAt(std::string_view mask, std::size_t i, bool plus) {
    const std::size_t begin = plus ? i - 1 : i;
    std::size_t j = i;
    while (j < mask.size() && mask[j] == '#') ++j;
    const int n = static_cast<int>(j - i);
    bool point = false;
    int d = 0;
    // A point needs a "#" on at least one side: "##." and ".#" are fields, a lone "." is plain
    // text.
    if (j < mask.size() && mask[j] == '.' &&
        (n > 0 || (j + 1 < mask.size() && mask[j + 1] == '#'))) {
        point = true;
        ++j;
        while (j < mask.size() && mask[j] == '#') {
            ++j;
            ++d;
        }
    }
    if (n == 0 && !point) return std::nullopt;
    return Field{Field::Kind::number, begin, j, n, d, point, plus};
}

std::optional<Field> fieldAt(std::string_view mask, std::size_t i) {
    const char c = mask[i];
    if (c == '&') return Field{Field::Kind::text, i, i + 1};
    // A plus sign with no numeric field behind it is copied as text, so "+&" is a literal "+" and
    // then a text field.
    if (c == '+' && i + 1 < mask.size()) return numericFieldAt(mask, i + 1, true);
    if (c == '#' || c == '.') return numericFieldAt(mask, i, false);
    return std::nullopt;
}

// g++ 12 at -O3 reports a false -Wrestrict overlap inside std::string's operator+.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Works on one scaled integer, so a carry from rounding reaches the integer part: 9.96 in "##.#"
// becomes 100, then 10 and 0, printed as "10.0".
std::string formatNumber(const Field& f, double value) {
    if (!std::isfinite(value)) throw UsageError("printFormatted: the number is not finite");
    const bool negative = value < 0;
    double power = 1;
    for (int k = 0; k < f.decimals; ++k) power *= 10;
    // A single-precision value times 10^d is exact in double for the small d
    // of the masks, so this rounds the value itself, not an approximation.
    const double scaled = std::round(std::fabs(value) * power);
    // Keeps the conversion below within the range of int64.
    if (scaled >= 1e18) throw UsageError("printFormatted: the number is too large for a mask");
    const auto whole = static_cast<std::int64_t>(scaled);
    const auto divisor = static_cast<std::int64_t>(power);
    const std::int64_t integerPart = whole / divisor;
    const std::int64_t fraction = whole % divisor;

    // Left empty for zero, as the zero before the point is printed only if there is room.
    std::string digits = integerPart > 0 ? std::to_string(integerPart) : std::string();
    std::string body;
    std::size_t width = static_cast<std::size_t>(f.integerPositions);
    if (f.plus) {
        // The sign has its own position here, so one "#" is enough for the zero.
        if (digits.empty() && f.integerPositions > 0) digits = "0";
        body = (negative ? "-" : "+") + digits;
        ++width;
    } else {
        body = negative ? "-" : "";
        // A minus sign uses up one of the n positions: -0.25 gives "-0.3" in "##.#" but "-.3" in
        // "#.#".
        if (digits.empty() && body.size() < width) digits = "0";
        body += digits;
    }

    std::string out;
    if (body.size() > width) {
        // A number too wide for its field is not cut but marked: 12.5 in "#.#" gives "%12.5".
        out = "%" + body;
    } else {
        out.assign(width - body.size(), ' ');
        out += body;
    }
    if (f.point) {
        out += '.';
        if (f.decimals > 0) {
            const std::string frac = std::to_string(fraction);
            // Restores leading zeros: a fraction of 5 with two decimals is "05". It is below 10^d,
            // so it never has more than d digits.
            out.append(static_cast<std::size_t>(f.decimals) - frac.size(), '0');
            out += frac;
        }
    }
    return out;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

std::string formatUsing(std::string_view mask, std::span<const FormatValue> values) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < mask.size()) {
        const std::optional<Field> field = fieldAt(mask, i);
        if (!field) {
            out += mask[i++];
            continue;
        }
        // "& of &" with one value ends here, after " of ".
        if (next == values.size()) return out;
        const FormatValue& v = values[next++];
        if (field->kind == Field::Kind::text) {
            const auto* text = std::get_if<std::string_view>(&v);
            if (!text) throw UsageError("printFormatted: a number for the text field \"&\"");
            out += *text;
        } else {
            const auto* number = std::get_if<double>(&v);
            if (!number) throw UsageError("printFormatted: a text for a numeric field");
            out += formatNumber(*field, *number);
        }
        // Scanning goes on in the mask, so a "#" inside an inserted text is never taken for a
        // field.
        i = field->end;
    }
    if (next < values.size()) {
        throw UsageError("printFormatted: more values than fields in \"" + std::string(mask) + "\"");
    }
    return out;
}

}  // namespace zeltravdos
