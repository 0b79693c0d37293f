// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the game as a TGA file, and the texture list "res/base/pix_start.txt" that puts
// them into their slots. Pictures are painted on worker threads; the bytes never depend on them.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "art.h"
#include "assets.h"
#include "render/slots.h"
#include "support/text.h"

namespace tools {

namespace {

struct Picture {
  int slot;
  std::string file;  // relative to the working directory, as the list names it
  int width, height, bits;
  int mipMode;       // 4..7: hand-made levels painted at their own sizes
  std::function<void(Canvas&)> paint;
  std::string note;  // the comment line of the list
  bool listed = true;  // false: written for the stages to load by name, not loaded at start-up
};

constexpr const char* kIceNames[9] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet", "pink", "white"};

std::vector<Picture> pictureTable() {
  using namespace render;
  std::vector<Picture> t;
  auto add = [&](int slot, std::string file, int w, int h, int bits, int mode, std::function<void(Canvas&)> paint,
                 std::string note) { t.push_back({slot, std::move(file), w, h, bits, mode, std::move(paint), note}); };
  // The stage and fence backgrounds are opaque and are read into the stage slot when a stage
  // begins, so they are not held in memory from start-up.
  auto addBackground = [&](std::string file, int h, std::function<void(Canvas&)> paint, std::string note) {
    t.push_back({kSlotStageBackground, std::move(file), 1024, h, 24, 0, std::move(paint), note, false});
  };
  auto scene = [](Scene s) { return [s](Canvas& c) { paintScene(c, s); }; };

  // The title picture covers the window at close to its own size and is drawn bilinear without
  // mipmaps; a 32-bit picture without mipmaps gets that filter and holds no unused levels. It is
  // 3:2, between the 4:3 and 16:9 windows, so that each crops little of it.
  add(kSlotTitleBackground, "res/title.tga", 1536, 1024, 32, 0, scene(Scene::Title), "title: winter night village");
  add(kSlotCampaignBackground, "res/campaign.tga", 1536, 1024, 32, 0, scene(Scene::Campaign), "campaign: night over the fences");
  add(kSlotLair, "res/lair.tga", 512, 256, 32, 1, paintLair, "the lair at the end of the road");
  add(kSlotGlassBackground, "res/glassidle.tga", 1024, 1024, 24, 1, scene(Scene::GlassIdle), "glass screen idle");
  add(kSlotStageBackground, "res/fon1.tga", 1024, 1280, 24, 0, scene(Scene::Stage1), "stage background (reloaded)");
  add(kSlotGlassBack, "res/glassback.tga", 256, 512, 32, 1, paintGlassBack, "glass back wall");
  add(kSlotGlassEdge, "res/glassedge.tga", 64, 256, 32, 1, paintGlassEdge, "glass rim");
  add(kSlotPanel, "res/panel.tga", 256, 256, 32, 1, paintPanel, "frosted panel");
  add(kSlotButton, "res/button.tga", 256, 64, 32, 1, [](Canvas& c) { paintButton(c, false); }, "button");
  add(kSlotButtonLit, "res/buttonlit.tga", 256, 64, 32, 1, [](Canvas& c) { paintButton(c, true); }, "button lit");
  add(kSlotLineFrame, "res/lineframe.tga", 512, 64, 32, 1, paintLineFrame, "line frame");
  add(kSlotCellEmpty, "res/cell.tga", 64, 64, 32, 1, paintCellEmpty, "empty cell");
  for (int colour = 1; colour <= 9; ++colour)
    add(iceSlot(colour), std::string("res/ice_") + kIceNames[colour - 1] + ".tga", 128, 128, 32, 4,
        [colour](Canvas& c) { paintIceCube(c, colour); }, std::string("ice cube ") + std::to_string(colour));
  add(kSlotWall, "res/wall.tga", 128, 128, 32, 1, paintWall, "glass wall");
  add(kSlotObstacle, "res/obstacle.tga", 128, 128, 32, 1, paintObstacle, "obstacle");
  add(kSlotBrush, "res/brush.tga", 128, 128, 32, 1, paintBrush, "brush");
  add(kSlotFigureGlow, "res/figglow.tga", 128, 128, 32, 1, paintFigureGlow, "figure halo");
  add(kSlotSpark, "res/spark.tga", 64, 64, 32, 1, paintSpark, "sparkle");
  add(kSlotGlow, "res/glow.tga", 128, 128, 32, 1, paintGlow, "round glow (clamped)");
  add(kSlotSnowflake, "res/snowflake.tga", 128, 128, 32, 1, paintSnowflake, "snowflake");
  add(kSlotStar, "res/star.tga", 128, 128, 32, 1, paintStar, "star");
  add(kSlotToggleOff, "res/toggleoff.tga", 64, 64, 32, 1, [](Canvas& c) { paintToggle(c, false); }, "switch off");
  add(kSlotToggleOn, "res/toggleon.tga", 64, 64, 32, 1, [](Canvas& c) { paintToggle(c, true); }, "switch on");
  add(kSlotPreviewFrame, "res/preview.tga", 256, 256, 32, 1, paintPreviewFrame, "next figure frame");
  for (int n = 2; n <= 9; ++n) {
    bool tall = n % 2 == 1 || n == 8;
    addBackground("res/fon" + std::to_string(n) + ".tga", tall ? 1280 : 1024,
                  scene(static_cast<Scene>(static_cast<int>(Scene::Stage1) + n - 1)), "stage " + std::to_string(n));
  }
  for (int v = 1; v <= 6; ++v)
    add(kSlotVariantFirst + v - 1, "res/variant" + std::to_string(v) + ".tga", 128, 128, 32, 1,
        [v](Canvas& c) { paintVariant(c, v); }, "field variant " + std::to_string(v));
  add(kSlotTooltip, "res/tooltip.tga", 256, 128, 32, 1, paintTooltip, "tooltip");
  add(kSlotTitleBar, "res/titlebar.tga", 1024, 64, 32, 1, paintTitleBar, "title bar");
  add(kSlotIndicator, "res/indicator.tga", 256, 32, 32, 1, [](Canvas& c) { paintIndicator(c, false); }, "track");
  add(kSlotIndicatorFill, "res/indicatorfill.tga", 256, 32, 32, 1, [](Canvas& c) { paintIndicator(c, true); },
      "fill");
  add(kSlotPointer, "res/pointer.tga", 64, 64, 32, 1, paintPointer, "pointer");
  add(kSlotMarkWon, "res/markwon.tga", 64, 64, 32, 1, [](Canvas& c) { paintMark(c, 0); }, "won mark");
  add(kSlotMarkLost, "res/marklost.tga", 64, 64, 32, 1, [](Canvas& c) { paintMark(c, 1); }, "lost mark");
  add(kSlotFenceMark, "res/markfence.tga", 64, 64, 32, 1, [](Canvas& c) { paintMark(c, 2); }, "fence mark");
  add(kSlotBevel, "res/bevel.tga", 64, 64, 32, 1, paintBevel, "bevel frames");
  add(kSlotDialog, "res/dialog.tga", 512, 256, 32, 1, paintDialog, "dialog");
  add(kSlotItemCell, "res/itemcell.tga", 128, 128, 32, 1, paintItemCell, "item cell");
  add(kSlotFenceRow, "res/fencerow.tga", 512, 64, 32, 1, paintFenceRow, "fence row");
  add(kSlotCoin, "res/coin.tga", 64, 64, 32, 1, paintCoin, "coin");
  add(kSlotSnowDrift, "res/snowdrift.tga", 512, 64, 32, 1, paintSnowDrift, "snow drift");
  // The hero cards are drawn at most about 280 pixels tall in windows up to 1920 x 1080, so a
  // 256-texel-tall picture is their finest level that is ever sampled.
  for (int h = 1; h <= 5; ++h)
    add(kSlotHeroFirst + h - 1, "res/hero" + std::to_string(h) + ".tga", 128, 256, 32, 1,
        [h](Canvas& c) { paintHero(c, h); }, "hero " + std::to_string(h));
  for (int e = 1; e <= 10; ++e)
    add(kSlotEnemyFirst + e - 1, "res/enemy" + std::to_string(e) + ".tga", 256, 512, 32, 1,
        [e](Canvas& c) { paintEnemy(c, e); }, "enemy " + std::to_string(e));
  for (int f = 1; f <= 6; ++f)
    addBackground("res/et" + std::to_string(f) + ".tga", 1024,
                  scene(static_cast<Scene>(static_cast<int>(Scene::Fence1) + f - 1)), "fence glass " + std::to_string(f));
  add(kSlotVictory, "res/victory.tga", 512, 512, 32, 1, paintVictory, "victory");
  add(kSlotRoundResult, "res/result.tga", 1024, 256, 32, 1, paintRoundResult, "round result");
  add(kSlotExitBackdrop, "res/exit.tga", 256, 256, 32, 1, paintExitBackdrop, "exit backdrop");
  static constexpr int kItems[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                                   121, 202, 203, 301, 401, 402, 403, 404, 405, 406, 500, 501, 502, 503, 504,
                                   505, 506, 507, 508, 509, 510, 511, 601, 602, 603};
  for (int id : kItems)
    add(itemIconSlot(id), "res/item" + std::to_string(id) + ".tga", 128, 128, 32, 1,
        [id](Canvas& c) { paintItem(c, id); }, "item " + std::to_string(id));
  return t;
}

struct Output {
  std::string path;
  std::string bytes;
};

// The picture itself, and for modes 4..7 its hand-made smaller levels NAME1.tga, NAME2.tga ...
// The list names files "res/..."; they are written into the res folder given.
std::vector<Output> paintPicture(const Picture& p, const std::string& resFolder) {
  std::vector<Output> out;
  int levels = p.mipMode >= 4 && p.mipMode <= 7 ? p.mipMode : 1;
  std::string stem = p.file.substr(0, p.file.size() - 4);
  for (int level = 0; level < levels; ++level) {
    Canvas c(std::max(1, p.width >> level), std::max(1, p.height >> level));
    p.paint(c);
    std::string name = level == 0 ? p.file : stem + std::to_string(level) + ".tga";
    out.push_back({resFolder + "/" + name.substr(4), encodeTga(c, p.bits, true)});
  }
  return out;
}

}  // namespace

bool writePictures(const AssetPaths& paths) {
  std::vector<Picture> table = pictureTable();
  std::vector<std::vector<Output>> painted(table.size());
  // The largest pictures first, spread over the workers.
  std::vector<std::size_t> order(table.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return table[a].width * table[a].height > table[b].width * table[b].height;
  });
  std::atomic<std::size_t> next{0};
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (std::size_t k; (k = next++) < order.size();) painted[order[k]] = paintPicture(table[order[k]], paths.res);
    });
  for (std::thread& th : pool) th.join();

  bool ok = true;
  for (const auto& outputs : painted)
    for (const Output& o : outputs) ok = writeFileBytes(o.path, o.bytes) && ok;

  std::string list = "Картинки br-ROVKA: число записей, затем по четыре строки: описание, слот, файл, мип-режим\n";
  int listed = 0;
  for (const Picture& p : table) listed += p.listed ? 1 : 0;
  list += std::to_string(listed) + "\n";
  for (const Picture& p : table) {
    if (!p.listed) continue;
    list += "- " + p.note + "\n" + std::to_string(p.slot) + "\n" + p.file + "\n" + std::to_string(p.mipMode) + "\n";
  }
  ok = writeFileBytes(paths.res + "/base/pix_start.txt", support::utf8ToCp1251(list)) && ok;
  return ok;
}

}  // namespace tools
