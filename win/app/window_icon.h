// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once
#include <QIcon>

namespace zeltrav4 {

// The program's icon: the desktop icon's pictures that the build puts in
// the program's resources (16 to 128 px), each read as a PNG when a size is
// asked for and not kept. Qt's own icon engine decodes every size as the
// icon is made, finding the format by asking each image plugin, and keeps
// them all; the window system takes the icon once, as a window is made.
QIcon windowIcon();

}  // namespace zeltrav4
