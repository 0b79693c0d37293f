// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screens as built at start-up, the keyboard selection over the title screen, and the exit
// panel's Esc, choices and lock-out, driven frame by frame without a window.
#include "ui/screens.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/win.h"
#include "shell/actions.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "ui/frame_input.h"

using namespace ui;

namespace {

class Screens800 : public ::testing::Test {
 protected:
  void SetUp() override {
    releaseWidgetTree();
    initRootWidget(800, 600);
    shell::shell = shell::ShellState{};
    shell::frameClock.frameMs = 16;
    shell::clearKeyState();
    dropFrameInput();
    buildScreens();
  }
  void TearDown() override { releaseWidgetTree(); }

  // One frame of the exit panel with Esc held or not, and the click or the second click fired.
  static void frame(int escDown, int click = 0, int secondClick = 0) {
    shell::keys.keyDown[platform::VK_ESCAPE] = escDown;
    shell::action(shell::kActionClick).fired = click;
    shell::action(shell::kActionSecondClick).fired = secondClick;
    readFrameInput();
    handleExitPanel();
  }
};

TEST_F(Screens800, StartShowsOnlyTheTitleScreenAndTheCornerStrip) {
  const Widget* order[] = {screens.heroChoiceScreen, screens.campaignScreen, screens.noticeStrip,
                           screens.roundResultPanel, screens.glassScreen,    screens.cornerStrip,
                           screens.exitPanel,        screens.settingsMenu};
  ASSERT_EQ(rootWidget.children.size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) {
    ASSERT_NE(order[i], nullptr);
    EXPECT_EQ(rootWidget.children[i], order[i]);
    bool shownAtStart = order[i] == screens.heroChoiceScreen || order[i] == screens.cornerStrip;
    EXPECT_EQ(order[i]->visible, shownAtStart ? 1 : 0) << i;
  }
  ASSERT_EQ(screens.heroCards->children.size(), 5u);
  ASSERT_EQ(screens.variantButtons->children.size(), 6u);
  EXPECT_EQ(screens.selectedWidget, screens.heroCards->children[0]);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(screens.heroCards->children[i]->index, i + 1);
  EXPECT_EQ(screens.storyBand->children.size(), 4u);
  EXPECT_EQ(screens.glass.stageGridCells->children.size(), 33u);
  EXPECT_EQ(screens.glass.table->children.size(), 40u);
}

TEST_F(Screens800, TitleScreenLayoutAt800x600) {
  // Variant buttons: 39 x 42 pixels every 78 from x = 160; hero cards 84 wide every 92 from 125.
  for (int i = 0; i < 6; ++i) {
    const Widget* b = screens.variantButtons->children[i];
    EXPECT_EQ(b->x, 160 + 78 * i);
    EXPECT_EQ(b->y, 96);
    EXPECT_EQ(b->width, 39);
    EXPECT_EQ(b->height, 42);
    EXPECT_EQ(b->index, i + 1);
  }
  const Widget* card = screens.heroCards->children[1];
  EXPECT_EQ(card->x, 125 + 98 + 9);
  EXPECT_EQ(card->y, 240);
  EXPECT_EQ(card->height, 198);
  // The corner strip's buttons sit in its right part: minimise left of quit.
  EXPECT_EQ(screens.cornerStrip->x, 704);
  EXPECT_EQ(screens.cornerStrip->y, 582);
  EXPECT_LT(screens.minimiseButton->x, screens.quitButton->x);
  EXPECT_EQ(screens.quitButton->x + screens.quitButton->width, 800);
}

TEST_F(Screens800, VerticalStepMovesBetweenCardsAndVariantButtons) {
  Widget*& sel = screens.selectedWidget;
  const auto& cards = screens.heroCards->children;
  const auto& buttons = screens.variantButtons->children;
  sel = cards[2];
  stepSelectionVertical(0);
  EXPECT_EQ(sel, buttons[2]);
  sel = buttons[5];
  stepSelectionVertical(1);
  EXPECT_EQ(sel, cards[4]);  // index 6 clamped to the last card
  sel = screens.darkGlassToggle;
  stepSelectionVertical(1);
  EXPECT_EQ(sel, cards[0]);
  sel = cards[4];
  stepSelectionHorizontal(+1);
  EXPECT_EQ(sel, cards[0]);
}

TEST_F(Screens800, AnOpenCampaignDialogKeepsTheVerticalStepInside) {
  // Rows of slots as the campaign builds them, and the smith's dialog with its close button.
  auto row = [](int cells) {
    Widget* r = createWidget(screens.campaignScreen, nullptr, nullptr, 0, 0, 1, 0.1f, 7, 1);
    r->visible = 1;
    Widget* c = createWidget(r, nullptr, nullptr, 0, 0, 0.1f, 1, 11, 1);
    c->visible = 1;
    setCellIndex(c, 1, 1);
    replicateGridNoGap(c, cells, 1, 1, 0);
    return r;
  };
  CampaignScreenWidgets& c = screens.campaign;
  c.equipmentRow = row(3);
  c.bagRow = row(7);
  c.beltRow = row(6);
  c.smithPanel = row(1);
  c.smithClose = c.smithPanel->children[0];
  c.roundButton = createWidget(screens.campaignScreen, nullptr, nullptr, 0, 0, 0.1f, 0.1f, 7, 1);
  c.roundButton->visible = 1;
  screens.heroChoiceScreen->visible = 0;
  screens.campaignScreen->visible = 1;
  struct Case {
    Widget* from;
    int up;
    Widget* to;
  };
  const Case cases[] = {
      {c.bagRow->children[4], 1, c.smithClose},
      {c.bagRow->children[6], 0, c.beltRow->children[5]},  // index 7 clamped to the belt's six
      {c.equipmentRow->children[1], 0, c.bagRow->children[1]},
      {c.equipmentRow->children[1], 1, c.smithClose},
      {c.beltRow->children[2], 0, c.smithClose},
      {c.roundButton, 1, c.equipmentRow->children[0]},
  };
  for (const Case& k : cases) {
    screens.selectedWidget = k.from;
    stepSelectionVertical(k.up);
    EXPECT_EQ(screens.selectedWidget, k.to);
  }
  // Closed, the explicit link leads; a hidden selection first falls back to the round button.
  c.smithPanel->visible = 0;
  c.bagRow->children[2]->navUp = c.roundButton;
  screens.selectedWidget = c.bagRow->children[2];
  stepSelectionVertical(1);
  EXPECT_EQ(screens.selectedWidget, c.roundButton);
  screens.campaignScreen->visible = 0;
  screens.selectedWidget = c.bagRow->children[2];
  stepSelectionVertical(0);
  EXPECT_EQ(screens.selectedWidget, c.roundButton);
}

TEST_F(Screens800, EscOpensTheExitPanelOnReleaseAndClosesItOnTheNext) {
  frame(1);
  frame(1);
  EXPECT_EQ(screens.exitPanel->visible, 0);  // held: nothing yet
  frame(0);
  EXPECT_EQ(screens.exitPanel->visible, 1);
  EXPECT_EQ(screens.exitStrip->visible, 1);
  frame(0);
  EXPECT_EQ(screens.exitPanel->visible, 1);
  frame(1);
  frame(0);
  EXPECT_EQ(screens.exitPanel->visible, 0);
  EXPECT_EQ(screens.exitStrip->visible, 0);
}

TEST_F(Screens800, OnTheGlassScreenEscTogglesTheSettingsMenu) {
  showGlassScreen();
  frame(1);
  frame(0);
  EXPECT_EQ(screens.exitPanel->visible, 1);
  EXPECT_EQ(screens.exitStrip->visible, 0);
  EXPECT_EQ(screens.settingsMenu->visible, 1);
  frame(1);
  frame(0);
  EXPECT_EQ(screens.settingsMenu->visible, 1);  // the menu's own input closes it
}

TEST_F(Screens800, ExitPanelChoicesAndTheLockOutAfterMinimising) {
  frame(1);
  frame(0);
  ASSERT_EQ(screens.exitStrip->visible, 1);
  frame(0, 1);  // left button: minimise
  EXPECT_EQ(screens.exitPanel->visible, 0);
  EXPECT_EQ(screens.exitStrip->visible, 0);
  EXPECT_EQ(screens.minimiseLockOutMs, kMinimiseLockOutMs);
  EXPECT_EQ(shell::action(shell::kActionClick).fired, 0);  // the frame's input is dropped
  // For a second nothing acts: neither Esc nor the buttons.
  for (int ms = 0; ms < 960; ms += 16) frame(ms % 32 == 0 ? 1 : 0, 0, 1);
  EXPECT_EQ(screens.exitPanel->visible, 0);
  EXPECT_EQ(shell::shell.quitRequested, 0);
  frame(1);
  frame(1);
  frame(1);
  frame(0);
  EXPECT_EQ(screens.exitPanel->visible, 1);
  frame(0, 0, 1);  // right button: quit
  EXPECT_EQ(shell::shell.quitRequested, 1);
}

TEST_F(Screens800, FormatTextStaysInItsBuffer) {
  EXPECT_STREQ(formatText("x%1d", 3).c_str(), "x3");
  EXPECT_STREQ(formatText(nullptr).c_str(), "");
  char longText[400];
  std::memset(longText, 'a', sizeof longText - 1);
  longText[sizeof longText - 1] = 0;
  FormattedText t = formatText("%s", longText);
  EXPECT_EQ(std::strlen(t.c_str()), sizeof t.text - 1);
}

}  // namespace
