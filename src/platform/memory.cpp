// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory.h"

#include <malloc.h>

namespace platform {

void trimHeaps() { malloc_trim(0); }

}  // namespace platform
