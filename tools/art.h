// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture recipes of the art set: each function paints one kind of picture at the size given.
// A New-Year winter night: deep blue skies, snow with blue shadows, ice that glows, warm gold and
// red for the festive accents.
#pragma once

#include "canvas.h"

namespace tools {

// The shared palette.
inline constexpr Rgba kNightTop = hex(0x070B24);
inline constexpr Rgba kNightMid = hex(0x18265A);
inline constexpr Rgba kNightLow = hex(0x3A4C8E);
inline constexpr Rgba kSnow = hex(0xE8F0FF);
inline constexpr Rgba kSnowShadow = hex(0x8FA4D8);
inline constexpr Rgba kIce = hex(0x9BE8FF);
inline constexpr Rgba kIceDeep = hex(0x2A6FB8);
inline constexpr Rgba kGold = hex(0xFFD36B);
inline constexpr Rgba kFestiveRed = hex(0xE23D55);
inline constexpr Rgba kFir = hex(0x12382F);
inline constexpr Rgba kWarmWindow = hex(0xFFC46A);

// Fonts for large symbols and letters painted into pictures.
inline constexpr const char* kSymbolFont = "DejaVuSans.ttf";
inline constexpr const char* kSymbolFontBold = "DejaVuSans-Bold.ttf";
inline constexpr const char* kSerifBold = "DejaVuSerif-Bold.ttf";

// Scenes (art_scenes.cpp): kind selects the scene; all opaque.
enum class Scene {
  Title, Campaign, GlassIdle,
  Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7, Stage8, Stage9,
  Fence1, Fence2, Fence3, Fence4, Fence5, Fence6,
};
void paintScene(Canvas& c, Scene scene);
// The lair at the end of the campaign's road (clear ground around it).
void paintLair(Canvas& c);

// The glass (art_glass.cpp).
void paintIceCube(Canvas& c, int colour);  // colour 1..9
void paintWall(Canvas& c);
void paintObstacle(Canvas& c);
void paintBrush(Canvas& c);
void paintFigureGlow(Canvas& c);
void paintSpark(Canvas& c);
void paintGlow(Canvas& c);
void paintSnowflake(Canvas& c);
void paintStar(Canvas& c);
void paintGlassBack(Canvas& c);
void paintGlassEdge(Canvas& c);
void paintCellEmpty(Canvas& c);
void paintVariant(Canvas& c, int variant);  // 1..6

// The interface (art_ui.cpp).
void paintPanel(Canvas& c);
void paintButton(Canvas& c, bool lit);
void paintLineFrame(Canvas& c);
void paintToggle(Canvas& c, bool on);
void paintPreviewFrame(Canvas& c);
void paintTooltip(Canvas& c);
void paintTitleBar(Canvas& c);
void paintIndicator(Canvas& c, bool fill);
void paintPointer(Canvas& c);
void paintMark(Canvas& c, int kind);  // 0 won, 1 lost, 2 fence
void paintBevel(Canvas& c);
void paintDialog(Canvas& c);
void paintItemCell(Canvas& c);
void paintFenceRow(Canvas& c);
void paintCoin(Canvas& c);
void paintSnowDrift(Canvas& c);
void paintExitBackdrop(Canvas& c);

// Characters (art_characters.cpp).
void paintHero(Canvas& c, int hero);    // 1..5
void paintEnemy(Canvas& c, int enemy);  // 1..10
void paintVictory(Canvas& c);
void paintRoundResult(Canvas& c);

// Item icons (art_items.cpp), by item id.
void paintItem(Canvas& c, int itemId);

// Shared helpers of the recipes.
void paintCardBackground(Canvas& c, Rgba top, Rgba bottom, Rgba rim);
void softShadow(Canvas& c, float cx, float cy, float rx, float ry, float opacity);

}  // namespace tools
