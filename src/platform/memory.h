// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory the process holds without needing it, given back to the system.
#pragma once

namespace platform {

// Hands the free pages inside the heaps of every thread back to the system.
void trimHeaps();

}  // namespace platform
