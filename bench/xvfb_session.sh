# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Sourced by the measuring scripts: the tests' X session with its Xvfb
# started, and the CPU ticks of a process.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/x_session.sh"
start_xvfb

# ticks PID: user and system CPU ticks of a process so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
