// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zeltravdos {

// A value for a format mask: a number (the program's single-precision
// values, widened exactly) or a text.
using FormatValue = std::variant<double, std::string_view>;

// Fills the mask's fields with the values, left to right:
//   "&"                 a text, whole
//   n "#"               a number rounded to an integer, right-aligned in n positions
//   n "#" "." d "#"     rounded to d decimals, integer part in n positions
//   "+" before either   the sign always shown, in a position of its own
// Rounding is to nearest, halves away from zero. After the last value the
// mask is copied up to its next field or its end. A value of the wrong kind,
// or more values than fields, is a UsageError.
std::string formatUsing(std::string_view mask, std::span<const FormatValue> values);

}  // namespace zeltravdos
