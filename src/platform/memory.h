// Resident memory the process holds without needing it, given back to the system.
#pragma once

namespace platform {

// Hands the free pages inside the heaps of every thread back to the system.
void trimHeaps();

}  // namespace platform
