// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <span>

#include "scene/texts.h"

// One catalogue per language, each in a file of its own.
namespace zeltravdos::lang {
extern const std::span<const CatalogueEntry> dutch;
extern const std::span<const CatalogueEntry> english;
extern const std::span<const CatalogueEntry> german;
extern const std::span<const CatalogueEntry> french;
}  // namespace zeltravdos::lang
