// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign's start in the real game: a click on a hero card starts the warm-up glass with that
// hero's kit, and leaving the finished warm-up reaches the campaign screen at fence 1.
#include <gtest/gtest.h>

#include <string>

#include "game_runner.h"

using testing_support::GameRun;
using testing_support::readDump;
using testing_support::runGame;
using testing_support::TempDir;

namespace {

TEST(CampaignStart, AHeroCardStartsTheWarmUpAndItsEndReachesFenceOne) {
  TempDir dir;
  // Card 5 (снеговик) at 800 x 600; the drop key held until the glass is full, then Enter.
  const std::string script =
      "5 move 609 261\n10 button left down\n12 button left up\n60 dump warmup.txt\n"
      "80 key down VK_DOWN\n1000 key up VK_DOWN\n"
      "1300 key down VK_RETURN\n1302 key up VK_RETURN\n1320 dump fence.txt\n1321 quit\n";
  GameRun run = runGame(dir, {"--frame-ms", "16", "--seed", "3"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  auto warmup = readDump(dir.read("warmup.txt"));
  EXPECT_EQ(warmup["ui.screen"], "glass");
  EXPECT_EQ(warmup["glass.variant"], "7");
  EXPECT_EQ(warmup["campaign.hero"], "5");
  EXPECT_EQ(warmup["campaign.coins"], "30");
  EXPECT_EQ(warmup["campaign.fence"], "0");
  EXPECT_EQ(warmup["store.hero.equipment.1"].substr(0, 4), "121 ");
  EXPECT_EQ(warmup.count("store.hero.equipment.2"), 0u);
  EXPECT_EQ(warmup["store.hero.belt.1"].substr(0, 4), "404 ");
  EXPECT_EQ(warmup["store.hero.belt.6"].substr(0, 4), "503 ");

  auto fence = readDump(dir.read("fence.txt"));
  EXPECT_EQ(fence["ui.screen"], "campaign");
  EXPECT_EQ(fence["campaign.fence"], "1");
  EXPECT_EQ(fence["campaign.fenceEnemies"], "1 2 1");
  EXPECT_EQ(fence["campaign.coins"], "20");  // the lost warm-up's penalty
  // The screen took the selection the rules asked for: the default widget, the round button.
  EXPECT_EQ(fence["ui.selected"], "roundButton");
  EXPECT_EQ(fence["campaign.view.select"], "none");
}

}  // namespace
