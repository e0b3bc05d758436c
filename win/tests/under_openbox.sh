#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Runs a command on a private Xvfb screen managed by openbox, on Qt's X11
# platform: for tests of what a window manager's frame changes.
# Usage: under_openbox.sh COMMAND [ARGUMENT...]
set -uo pipefail
source "$(dirname "$0")/../../tests/x_session.sh"
start_xvfb
start_wm
# Frames are known once openbox announces their extents.
for _ in $(seq 400); do xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS && break; sleep 0.05; done
xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS || fail "openbox announced no frame extents within 20 s"
export QT_QPA_PLATFORM=xcb
"$@"
