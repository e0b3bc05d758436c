// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#pragma once

namespace zeltravdos::stopSignals {

// From now on SIGTERM and SIGINT, a requested end, end the process at once
// with exit code 0, whatever it is doing (a signal already ignored stays
// ignored).
void install();

// From now on they only ask for a clean end: requested() turns true, and the
// device ends the program at its next look at the keyboard.
void deferToCleanEnd();

bool requested();

// Turns readable at a stop request, so that a wait on descriptors ends with
// it; -1 before install().
int wakeDescriptor();

}  // namespace zeltravdos::stopSignals
