// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's tooltip slots.
#include "ui/tooltip.h"

#include <cstdio>

namespace ui {

// Keeps one shared set of tooltip lines: setting a line copies the caller's text into the slot's
// own buffer, so that text may be a temporary.
Tooltip tooltip;

static const char* copyTooltipText(int slot, const char* text) {
  if (!text) return nullptr;
  char* buffer = tooltip.buffers[slot];
  std::snprintf(buffer, kTooltipBufferSize, "%s", text);
  return buffer;
}

void setTooltip(const char* title, const char* line1, const char* line2, const char* line3) {
  tooltip.tooltipTitle = copyTooltipText(0, title);
  tooltip.tooltipLine1 = copyTooltipText(1, line1);
  tooltip.tooltipLine2 = copyTooltipText(2, line2);
  tooltip.tooltipLine3 = copyTooltipText(3, line3);
}

void clearTooltip() {
  // The buffers keep their old bytes; a null pointer alone marks a slot empty.
  tooltip.tooltipTitle = tooltip.tooltipLine1 = tooltip.tooltipLine2 = tooltip.tooltipLine3 = nullptr;
}

}  // namespace ui
