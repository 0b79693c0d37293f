// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draw and click callbacks of the widgets this module builds: the title screen, the corner strip,
// the exit panel, the glass title line, and the pointer.
#pragma once

#include <cstdint>
#include <span>

#include "ui/widget.h"

namespace ui {

// What the title screen's clicks ask of the modules above it: the campaign takes a hero card
// (1..5) and starts its warm-up glass. Null = the card does nothing.
struct ScreenHooks {
  void (*chooseHero)(int card) = nullptr;
  // Names the widgets of the screens built above this module for the dumps; false for others.
  bool (*describeWidget)(const Widget* w, char* out, int size) = nullptr;
};
extern ScreenHooks screenHooks;

// The hero choice (title) screen.
void drawTitleBackground(Widget* w);
void drawTitleBar(Widget* w);
void drawTitleCaption(Widget* w);
void drawStoryFrame(Widget* w);
void drawStoryLine(Widget* w);  // line `index` of the story
void drawLineFrame(Widget* w);
void drawExtraGameCaption(Widget* w);
void drawSwitch(Widget* w);       // a toggle's frame
void drawSwitchLight(Widget* w);  // its inner light, yellow while the flag is on
void clickDarkGlass(Widget* w);
void clickFreeHand(Widget* w);
void drawHeroCard(Widget* w);
void drawHeroName(Widget* w);
void clickHeroCard(Widget* w);
void drawVariantButton(Widget* w);
void clickVariantButton(Widget* w);
// The texture slots of the pictures the title screen draws in its first frame, which start-up
// decodes ahead: a picture the title shows from the start belongs in this list.
std::span<const int> titleFirstFrameSlots();

// The corner strip and the exit panel.
void drawCornerStrip(Widget* w);
void drawMinimiseButton(Widget* w);
void clickMinimiseButton(Widget* w);
void drawQuitButton(Widget* w);
void clickQuitButton(Widget* w);
void drawEscButton(Widget* w);
void clickEscButton(Widget* w);
void drawExitPanel(Widget* w);
void drawExitStrip(Widget* w);
void drawExitMinimise(Widget* w);
void drawExitMinimiseHint(Widget* w);
void drawExitCancel(Widget* w);
void drawExitQuit(Widget* w);
void drawExitQuitHint(Widget* w);

// The glass screen's title line.
void drawGlassTitleLine(Widget* w);

// Once a drawn frame of the title screen, before the widget tree: decides whether the animated
// parts (the snow, the pulse of the selection) are drawn over the still picture of the rest,
// which they are unless the exit panel lies over the screen.
void prepareScreenDrawing();
// The key of the still picture of the screens (render/still.h); 0 when it is not to be kept.
uint64_t screensStillKey();
// The widget tree as the still part of the frame (noting where the animated parts go).
void drawScreensStill();
// Those animated parts, after the widget tree.
void drawScreenAnimations();

// The custom pointer: a 32 x 32 picture whose top-left corner is at the cursor.
void drawPointer(int cursorX, int cursorY);

// Hero and variant names as the title screen shows them (Windows-1251); index from 1.
const char* heroName(int hero);
const char* variantTooltip(int variant);

}  // namespace ui
