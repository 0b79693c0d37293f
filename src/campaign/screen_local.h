// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign screen's own parts shared by its drawing and its input: the draw and click
// callbacks the callback table names, and the screen's animated values.
#pragma once

#include "ui/animated.h"
#include "ui/widget.h"

namespace campaign {

// The screen's animated values, advanced once a frame before anything draws.
struct ScreenAnimations {
  ui::AnimatedValue blink;      // the selected item and the fence labels: 0.2 .. 1, bouncing
  ui::AnimatedValue pulse;      // the keyboard selection's frame: 0 .. 1, wrapping
  ui::AnimatedValue fenceGlow;  // the reached fence's mark: 0.4 .. 1, bouncing
  bool started = false;
};
extern ScreenAnimations screenAnimations;

// Drawing (screen_draw.cpp).
void drawBackground(ui::Widget* w);
void drawVictoryPanel(ui::Widget* w);
void drawVictoryCaption(ui::Widget* w);
void drawVictoryPicture(ui::Widget* w);
void drawStatusFrame(ui::Widget* w);
void drawStatusText(ui::Widget* w);
void drawStatusLine(ui::Widget* w);
void drawCoinsFrame(ui::Widget* w);
void drawCoinsText(ui::Widget* w);
void drawBonusFrame(ui::Widget* w);
void drawBonusText(ui::Widget* w);
void drawEnemyBox(ui::Widget* w);
void drawResultMark(ui::Widget* w);
void drawRoundButtonFace(ui::Widget* w);
void drawButtonCaption(ui::Widget* w);
void drawWorkshopTab(ui::Widget* w);
void drawWorkshopCaption(ui::Widget* w);
void drawItemSlot(ui::Widget* w);
void drawSlotPicture(ui::Widget* w);
void drawSlotText(ui::Widget* w);
void drawFenceHighlight(ui::Widget* w);
void drawBrakeSlot(ui::Widget* w);
void drawBrakeCaption(ui::Widget* w);
void drawShopButton(ui::Widget* w);
void drawShopCaption(ui::Widget* w);
void drawShopPanel(ui::Widget* w);
void drawShopRow(ui::Widget* w);
void drawShopRowText(ui::Widget* w);
void drawFenceRow(ui::Widget* w);
void drawFenceCaption(ui::Widget* w);
void drawFenceMark(ui::Widget* w);
void drawDialogFrame(ui::Widget* w);
void drawDialogHead(ui::Widget* w);
void drawDialogTitle(ui::Widget* w);
void drawDialogClose(ui::Widget* w);
void drawDialogCell(ui::Widget* w);
void drawDialogNote(ui::Widget* w);
void drawResultPanel(ui::Widget* w);
void drawResultText(ui::Widget* w);
void drawResultOk(ui::Widget* w);
void drawGlassEnemyPicture(ui::Widget* w);

// Clicks (screen_input.cpp).
void clickCoins(ui::Widget* w);
void clickSituation(ui::Widget* w);
void clickEscape(ui::Widget* w);
void clickRound(ui::Widget* w);
void clickManoeuvre(ui::Widget* w);
void clickTab(ui::Widget* w);
void clickEquipmentSlot(ui::Widget* w);
void clickBagSlot(ui::Widget* w);
void clickBeltSlot(ui::Widget* w);
void clickFenceHighlightButton(ui::Widget* w);
void clickBrakeSlot(ui::Widget* w);
void clickShopButton(ui::Widget* w);
void clickShopPanel(ui::Widget* w);
void clickShopRow(ui::Widget* w);
void clickFenceRow(ui::Widget* w);
void clickQuestCell(ui::Widget* w);
void clickJewelerCell(ui::Widget* w);
void clickSmithCell(ui::Widget* w);
void clickQuestClose(ui::Widget* w);
void clickJewelerClose(ui::Widget* w);
void clickSmithClose(ui::Widget* w);
void clickResultOk(ui::Widget* w);

}  // namespace campaign
