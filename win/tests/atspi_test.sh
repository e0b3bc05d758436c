#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# zeltrav4 read through AT-SPI, as a screen reader reads it: a private Xvfb
# with openbox, a session bus of its own (dbus-run-session) with the
# accessibility bus on it, and atspi_test.py over pyatspi (Debian's
# python3-pyatspi, for the system's python3).
# Usage: atspi_test.sh ZELTRAV4 PYTHON3 [DUMP_FOLDER]
set -uo pipefail
source "$(dirname "$0")/../../tests/x_session.sh"
program=$1
python=$2
dumps=${3:-}
"$python" -c 'import pyatspi' 2>"$work/python.err" || fail "$python has no pyatspi (python3-pyatspi, scripts/install-deps test)"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "no /usr/libexec/at-spi-bus-launcher (at-spi2-core)"
command -v dbus-run-session >/dev/null || fail "no dbus-run-session (dbus)"
xvfb_screen=1280x800x24 start_xvfb
start_wm
# The bus's own complaints (no raised file limit in a container) are not the test's.
dbus-run-session -- "$python" "$(dirname "$0")/atspi_test.py" "$program" $dumps 2>"$work/session.err"
rc=$?
[ "$rc" = 0 ] || fail "atspi_test.py: exit code $rc"
