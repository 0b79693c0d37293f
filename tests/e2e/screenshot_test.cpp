// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots taken with F12: every one gets a name of its own, its path goes to the log, and a
// short notice on the screen says it was saved.
#include <gtest/gtest.h>
#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_runner.h"
#include "glass_screen/png_reader.h"
#include "shell/screenshots.h"

using testing_support::TempDir;

namespace {

std::vector<std::string> keyScreenshots(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n.rfind("brovka-", 0) == 0 && n.size() > 4 && n.compare(n.size() - 4, 4, ".png") == 0) names.push_back(n);
    }
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The mean difference of two screenshots over the band at the top where the notice stands.
double noticeBandDifference(const RgbImage& a, const RgbImage& b) {
  double sum = 0;
  int n = 0;
  for (int y = a.height * 4 / 100; y < a.height * 10 / 100; ++y)
    for (int x = a.width / 4; x < a.width * 3 / 4; ++x, ++n)
      for (int k = 0; k < 3; ++k) sum += std::abs(a.at(x, y)[k] - b.at(x, y)[k]);
  return n ? sum / n : 0;
}

}  // namespace

TEST(KeyScreenshots, NamesNeverRepeat) {
  TempDir dir;
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) names.push_back(shell::reserveScreenshotName(dir.path));
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_FALSE(names[i].empty());
    EXPECT_TRUE(dir.exists(names[i])) << names[i];
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(names[i], names[j]);
  }
  // Within one second the next ones are numbered.
  if (names[0].substr(0, 22) == names[1].substr(0, 22)) {
    EXPECT_EQ(names[1], names[0].substr(0, 22) + "-2.png");
  }
}

TEST(KeyScreenshots, TwoInOneSecondBothSavedLoggedAndNoticed) {
  TempDir dir;
  std::string script =
      "5 screenshot before.png\n10 key down VK_F12\n11 key up VK_F12\n12 key down VK_F12\n13 key up VK_F12\n"
      "16 screenshot notice.png\n200 screenshot after.png\n201 quit\n";
  auto run = testing_support::runGame(dir, {"--frame-ms", "16"}, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> shots = keyScreenshots(dir.path);
  ASSERT_EQ(shots.size(), 2u);
  for (const std::string& name : shots) {
    int w = 0, h = 0;
    testing_support::pngSize(dir.read(name), w, h);
    EXPECT_GT(w, 0) << name << " is not a picture";
    EXPECT_NE(dir.read("log.txt").find("screenshot saved: " + dir.path + "/" + name), std::string::npos) << name;
  }
  RgbImage before, notice, after;
  ASSERT_TRUE(readPng(dir.file("before.png"), before));
  ASSERT_TRUE(readPng(dir.file("notice.png"), notice));
  ASSERT_TRUE(readPng(dir.file("after.png"), after));
  EXPECT_GT(noticeBandDifference(before, notice), 8.0) << "no notice after F12";
  EXPECT_LT(noticeBandDifference(before, after), 2.0) << "the notice does not go away";
}
