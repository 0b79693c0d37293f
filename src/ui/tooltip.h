// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltip of the frame: four text slots that the draw callback of the widget under the pointer
// fills, cleared at the start of every frame and drawn by the campaign screen frame at its end.
#pragma once

namespace ui {

inline constexpr int kTooltipBufferSize = 128;
struct Tooltip {
  const char* tooltipTitle = nullptr;
  const char* tooltipLine1 = nullptr;
  const char* tooltipLine2 = nullptr;
  const char* tooltipLine3 = nullptr;
  char buffers[4][kTooltipBufferSize] = {};
  int rememberedCursorY = 0;  // the cursor y the campaign frame kept for placing the box
};
extern Tooltip tooltip;

// Copies each non-null text (cut to 127 bytes) into its slot's buffer; null leaves a slot empty.
void setTooltip(const char* title, const char* line1, const char* line2, const char* line3);
void clearTooltip();

}  // namespace ui
