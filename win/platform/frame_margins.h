// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

#include <QMargins>

class QWidget;

namespace zeltrav4 {

// The frame the window system will put around a top-level window that is
// not shown yet, in logical pixels, so that the window can be placed and
// sized by its frame before it appears. Under X the window manager is asked
// (_NET_REQUEST_FRAME_EXTENTS) and its answer awaited for at most a quarter
// of a second; elsewhere it is the frame the platform reports. Null margins
// where nothing is known.
QMargins frameMarginsBeforeShow(const QWidget* window);

}  // namespace zeltrav4
