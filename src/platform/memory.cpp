#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void trimHeaps() { malloc_trim(0); }

}  // namespace platform
