// Resident memory the process holds without needing it, given back to the system.
#pragma once

#include <cstddef>

namespace platform {

// Drops the code pages of every shared library from the process's resident set. Most of them
// ran once: start-up, or the GL driver's shader compiler (LLVM, tens of megabytes), which the
// software renderer runs only when a new drawing state appears. The pages stay in the system's
// file cache, so code that runs again comes back at the cost of minor page faults; what a frame
// runs is back within that frame. Only read-only executable segments of libraries without text
// relocations are dropped, so nothing the process wrote is lost. Returns the bytes dropped.
std::size_t releaseLibraryCode();

// Hands the free pages inside the heaps of every thread back to the system.
void trimHeaps();

}  // namespace platform
