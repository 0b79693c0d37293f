// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign screen's clicks on the rules, its frame update (the keyboard selection, the
// pointer, the campaign tick) and the view the rules ask for applied to the widgets.
#include <initializer_list>

#include "campaign/bonuses.h"
#include "campaign/quests.h"
#include "campaign/rounds.h"
#include "campaign/screen.h"
#include "campaign/screen_local.h"
#include "campaign/state.h"
#include "campaign/store.h"
#include "campaign/workshops.h"
#include "ui/animated.h"
#include "ui/frame_input.h"
#include "ui/screens.h"

namespace campaign {

using ui::Widget;

// The screen's animated values: per step interval, the change and the bounds.
static constexpr int kBlinkStepMs = 20;
static constexpr float kBlinkStep = 0.045f;  // 0.2 .. 1 and back in about 0.7 s
static constexpr int kPulseStepMs = 20;
static constexpr float kPulseStep = 20.0f / 1200.0f;  // one pulse in 1.2 s
static constexpr int kGlowStepMs = 40;
static constexpr float kGlowStep = 0.03f;

// ---- clicks -------------------------------------------------------------------------------------

// The coin top-up is the second cell; the others only show.
void clickCoins(Widget* w) {
  if (w->index == 2) topUpCoins();
}

// The hero's bonus (the fourth row) can be taken back; the other rows only show.
void clickSituation(Widget* w) {
  if (w->index == 4) cancelHeroBonus();
}

void clickEscape(Widget*) { clickEscapeButton(); }
void clickRound(Widget*) { clickRoundButton(); }
void clickManoeuvre(Widget*) { clickManoeuvreButton(); }
void clickTab(Widget* w) { clickWorkshopTab(w->index); }
void clickEquipmentSlot(Widget* w) { clickSlot(kListEquipment, w->index); }

// A bag or belt cell also tries to place the selected bonus.
void clickBagSlot(Widget* w) {
  clickSlot(kListBag, w->index);
  placeBonus();
}

void clickBeltSlot(Widget* w) {
  clickSlot(kListBelt, w->index);
  placeBonus();
}

void clickFenceHighlightButton(Widget*) { clickFenceHighlight(); }
void clickBrakeSlot(Widget*) { cancelFenceBonus(); }
void clickShopButton(Widget*) { openShop(); }
// A click on the shop's frame beside the rows closes it as "закрыть" does: row 0 holds nothing.
void clickShopPanel(Widget*) { buy(0); }
void clickShopRow(Widget* w) { buy(w->index); }
void clickFenceRow(Widget*) { startFenceGlass(); }
void clickQuestCell(Widget* w) { takeQuest(w->index); }
void clickJewelerCell(Widget* w) { jewelerClick(w->index); }
void clickSmithCell(Widget* w) { smithClick(w->index); }
void clickQuestClose(Widget*) { closeWorkshopPanel(kTabQuest); }
void clickJewelerClose(Widget*) { closeWorkshopPanel(kTabJeweler); }
void clickSmithClose(Widget*) { closeWorkshopPanel(kTabSmith); }
void clickResultOk(Widget*) { closeResult(); }

// ---- the view -----------------------------------------------------------------------------------

bool campaignScreenShown() { return campaignWidgets.screen && campaignWidgets.screen->visible; }

static void show(Widget* w, bool shown) {
  if (w) w->visible = shown ? 1 : 0;
}

static Widget* selectTarget(SelectTarget t) {
  const CampaignWidgets& c = campaignWidgets;
  switch (t) {
    case SelectTarget::none: return nullptr;
    case SelectTarget::defaultWidget:
    case SelectTarget::roundButton: return c.roundButton;
    case SelectTarget::firstBagSlot: return slotWidget(kListBag, 1);
    case SelectTarget::fenceRow: return fenceRowWidget(campaign.fence < 1 ? 1 : campaign.fence);
    case SelectTarget::shopLastRow: return ui::childAt(c.shopPanel, kShopPanelRows, 0);
    case SelectTarget::questPanel: return dialogCell(c.quest, kQuestRows);
    case SelectTarget::jewelerPanel: return dialogCell(c.jeweler, kWorkshopRows);
    case SelectTarget::smithPanel: return dialogCell(c.smith, kWorkshopRows);
    case SelectTarget::questTab: return ui::childAt(c.workshopTabs, kTabQuest, 0);
    case SelectTarget::jewelerTab: return ui::childAt(c.workshopTabs, kTabJeweler, 0);
    case SelectTarget::smithTab: return ui::childAt(c.workshopTabs, kTabSmith, 0);
    case SelectTarget::resultOk: return c.resultOk;
  }
  return nullptr;
}

void applyCampaignView() {
  const CampaignWidgets& c = campaignWidgets;
  const CampaignView& v = campaignView;
  show(c.shopPanel, v.shopOpen);
  show(c.smith.panel, v.smithOpen);
  show(c.jeweler.panel, v.jewelerOpen);
  show(c.quest.panel, v.questOpen);
  show(c.resultPanel, v.resultShown);
  show(c.resultOk, resultCloseShown());
  show(c.victoryPanel, campaign.victory);
  show(c.victoryPicture, campaign.victory);
  show(c.fenceColumn, !campaign.victory);
  show(c.fenceMarks, !campaign.victory);
  show(c.shopButton, shopButtonShown());
  for (int tab = 1; tab <= 3; ++tab) show(ui::childAt(c.workshopTabs, tab, 0), workshopTabShown(tab));
  show(c.resultMark, campaign.lastWin != 0);
  // The forces of the last round stand between the rounds (once there was one).
  show(c.statusLine, campaign.roundPhase == 1 && campaign.enemy != 0);
  // The OK button takes the selection as it appears, and keeps it while it is shown (the gestures
  // step the selection too).
  if (c.resultOk && c.resultOk->visible) ui::screens.selectedWidget = c.resultOk;
  if (campaignView.select != SelectTarget::none) {
    if (Widget* target = selectTarget(campaignView.select)) ui::screens.selectedWidget = target;
    campaignView.select = SelectTarget::none;
  }
}

// ---- the frame ----------------------------------------------------------------------------------

void advanceScreenAnimations() {
  ScreenAnimations& a = screenAnimations;
  if (!a.started) {
    ui::initAnimatedValue(a.blink, 1.0f, 0.2f, 1.0f, kBlinkStep, ui::kAnimatedModeBounce, kBlinkStepMs);
    ui::initAnimatedValue(a.pulse, 0.0f, 0.0f, 1.0f, kPulseStep, ui::kAnimatedModeWrap, kPulseStepMs);
    ui::initAnimatedValue(a.fenceGlow, 0.4f, 0.4f, 1.0f, kGlowStep, ui::kAnimatedModeBounce, kGlowStepMs);
    a.started = true;
  }
  for (ui::AnimatedValue* v : {&a.blink, &a.pulse, &a.fenceGlow}) ui::updateAnimatedValue(*v, 0);
}

// The widget a click on w acts for: w itself, or the cell whose click its caption shares.
static Widget* clickableOf(Widget* w) {
  if (!w || !w->click) return nullptr;
  if (w->parent && w->parent->click == w->click) return w->parent;
  return w;
}

static Widget* hoveredIn(Widget* w) {
  if (!w || !w->visible) return nullptr;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (Widget* h = hoveredIn(*it)) return h;
  return w->hovered ? w : nullptr;
}

void updateCampaignScreen() {
  static int lastCursorX = -1, lastCursorY = -1;
  applyCampaignView();
  const ui::FrameInput& in = ui::frameInput;
  const CampaignWidgets& c = campaignWidgets;
  Widget*& sel = ui::screens.selectedWidget;
  bool exitShown = ui::screens.exitPanel && ui::screens.exitPanel->visible;
  bool locked = ui::screens.minimiseLockOutMs > 0;
  // The round result lies over the screen: only its OK button takes the keys.
  bool resultUp = campaignView.resultShown;
  if (!exitShown && !resultUp) {
    if (in.stepUp) ui::stepSelectionVertical(1);
    else if (in.stepDown) ui::stepSelectionVertical(0);
    else if (in.stepLeft) ui::stepSelectionHorizontal(-1);
    else if (in.stepRight) ui::stepSelectionHorizontal(1);
  }
  bool press = in.press || ui::screens.pressRequested;
  ui::screens.pressRequested = 0;
  bool pressed = false;
  if (press && !locked && !exitShown && (!resultUp || sel == c.resultOk)) pressed = ui::pressSelectedWidget() != 0;
  // A press routes to the selection, which marks it hovered: the hover goes back to what lies
  // under the pointer in the same frame (no click then).
  if (pressed) ui::routePointer(0, nullptr);
  else ui::routePointer(locked ? 0 : in.click, nullptr);
  // The selection follows the pointer onto what it can click.
  int cx = 0, cy = 0;
  ui::pointerPosition(cx, cy);
  bool moved = cx != lastCursorX || cy != lastCursorY;
  lastCursorX = cx;
  lastCursorY = cy;
  if (moved && !exitShown) {
    Widget* hovered = resultUp ? hoveredIn(c.resultPanel) : hoveredIn(c.screen);
    if (Widget* target = clickableOf(hovered)) sel = target;
  }
  campaignTick();
  countDownResultFade();
  applyCampaignView();
}

}  // namespace campaign
