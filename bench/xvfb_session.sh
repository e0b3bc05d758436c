# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Sourced by the measuring scripts: the tests' X session with its Xvfb
# started, and the processor time of a process.
source "$(dirname "${BASH_SOURCE[0]}")/../tests/x_session.sh"
start_xvfb

# cpu_ns PID: nanoseconds on a processor of all the process's threads so far
# (finer than clock ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f", n }'; }
