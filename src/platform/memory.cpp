#include "platform/memory.h"

#include <elf.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

// A library the loader mapped from a file (the executable itself and the kernel's vDSO have no
// path here).
static bool isLibraryFile(const char* name) { return name && name[0] == '/'; }

// Whether the library's dynamic section asks the loader to patch its code (DT_TEXTREL, or
// DF_TEXTREL in DT_FLAGS): such code pages are the process's own copies and must stay.
static bool hasTextRelocations(const dl_phdr_info* info) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_DYNAMIC) continue;
    const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + ph.p_vaddr);
    for (; dyn->d_tag != DT_NULL; ++dyn) {
      if (dyn->d_tag == DT_TEXTREL) return true;
      if (dyn->d_tag == DT_FLAGS && (dyn->d_un.d_val & DF_TEXTREL)) return true;
    }
  }
  return false;
}

static int dropLibraryCode(dl_phdr_info* info, std::size_t, void* data) {
  if (!isLibraryFile(info->dlpi_name) || hasTextRelocations(info)) return 0;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X) || (ph.p_flags & PF_W)) continue;
    // Whole pages inside the segment only: its first and last pages may share data with others.
    uintptr_t from = (info->dlpi_addr + ph.p_vaddr + page - 1) & ~(page - 1);
    uintptr_t to = (info->dlpi_addr + ph.p_vaddr + ph.p_filesz) & ~(page - 1);
    if (to <= from) continue;
    if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
      *static_cast<std::size_t*>(data) += to - from;
  }
  return 0;
}

std::size_t releaseLibraryCode() {
  std::size_t dropped = 0;
  dl_iterate_phdr(dropLibraryCode, &dropped);
  return dropped;
}

void trimHeaps() { malloc_trim(0); }

}  // namespace platform
