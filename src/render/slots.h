// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which picture lives in which texture slot. The asset generator writes "res/base/pix_start.txt"
// from the same numbers, so screens name slots only through these constants.
#pragma once

namespace render {

// Backgrounds (opaque).
inline constexpr int kSlotTitleBackground = 0;     // the hero choice screen: a winter night over a village
inline constexpr int kSlotCampaignBackground = 1;  // the campaign screen: the road through the fences
inline constexpr int kSlotGlassBackground = 2;     // the glass screen while no glass is shown
inline constexpr int kSlotStageBackground = 3;     // reloaded by the stages with res/fonN.tga / res/etN.tga

// The glass and its cells.
inline constexpr int kSlotGlassBack = 4;     // the well's back wall: deep ice, dark at the bottom
inline constexpr int kSlotGlassEdge = 5;     // the glass rim: a frosted vertical bar
inline constexpr int kSlotPanel = 6;         // frosted panel behind text and tables
inline constexpr int kSlotButton = 7;        // a button's face
inline constexpr int kSlotButtonLit = 8;     // the same, hovered or selected
inline constexpr int kSlotLineFrame = 9;     // a thin band behind one line of text
inline constexpr int kSlotCellEmpty = 10;    // an empty cell (faint frost), if the glass draws one
inline constexpr int kSlotIceFirst = 11;     // ice cubes of colours 1..9: kSlotIceFirst + colour - 1
inline constexpr int kSlotWall = 20;         // the glass's walls and floor
inline constexpr int kSlotObstacle = 21;     // obstacle cells laid by the stages (-1 inside the well)
inline constexpr int kSlotBrush = 22;        // the brush figure
inline constexpr int kSlotFigureGlow = 23;   // a soft square halo around the falling figure's cubes
inline constexpr int kSlotSpark = 24;        // a four-pointed sparkle for collected cubes
inline constexpr int kSlotGlow = 25;         // a round glow, clamped at its edges
inline constexpr int kSlotSnowflake = 26;    // a white snowflake sprite
inline constexpr int kSlotStar = 27;         // a gold star sprite
inline constexpr int kSlotToggleOff = 28;    // a switch, off
inline constexpr int kSlotToggleOn = 29;     // a switch, on (yellow)
inline constexpr int kSlotPreviewFrame = 30; // the frame of the next-figure preview
inline constexpr int kSlotLair = 31;         // the villain's lair at the end of the campaign's road
inline constexpr int kSlotVariantFirst = 41; // field variants 1..6: kSlotVariantFirst + variant - 1
inline constexpr int kSlotTooltip = 47;      // the tooltip's box
inline constexpr int kSlotTitleBar = 48;     // the title bar of the hero choice screen
inline constexpr int kSlotIndicator = 49;    // an indicator's empty track
inline constexpr int kSlotIndicatorFill = 50;// an indicator's fill
inline constexpr int kSlotPointer = 51;      // the mouse pointer, tip at the upper-left corner
inline constexpr int kSlotMarkWon = 52;      // result mark of a won round
inline constexpr int kSlotMarkLost = 53;     // result mark of a lost round
inline constexpr int kSlotFenceMark = 54;    // mark of the current fence
inline constexpr int kSlotBevel = 55;        // the texture of the bevelled panel frames
inline constexpr int kSlotDialog = 56;       // the frame of the shop, smith, jeweler and quest dialogs
inline constexpr int kSlotItemCell = 57;     // a cell of the equipment, bag and belt rows
inline constexpr int kSlotFenceRow = 58;     // a row of the fence column: a fence of ice logs
inline constexpr int kSlotCoin = 59;         // a coin
inline constexpr int kSlotSnowDrift = 60;    // a strip of snow drifts for the bottoms of panels
inline constexpr int kSlotHeroFirst = 61;    // hero cards 1..5: kSlotHeroFirst + hero - 1
inline constexpr int kSlotEnemyFirst = 71;   // enemy types 1..10: kSlotEnemyFirst + type - 1
inline constexpr int kSlotVictory = 90;      // the victory picture
inline constexpr int kSlotRoundResult = 91;  // the round result picture, tinted by the outcome
inline constexpr int kSlotExitBackdrop = 92; // the dimmed backdrop of the exit panel

// Item icons: equipment, containers, powder and trinkets by their id (101..121, 202, 203, 301,
// 401..406); bonuses 500..511 at 480..491; quests 601..603 at 470..472; -1 for other ids.
constexpr int itemIconSlot(int itemId) {
  if ((itemId >= 101 && itemId <= 115) || itemId == 121) return itemId;
  if (itemId == 202 || itemId == 203 || itemId == 301) return itemId;
  if (itemId >= 401 && itemId <= 406) return itemId;
  if (itemId >= 500 && itemId <= 511) return 480 + itemId - 500;
  if (itemId >= 601 && itemId <= 603) return 470 + itemId - 601;
  return -1;
}

constexpr int iceSlot(int colour) { return colour >= 1 && colour <= 9 ? kSlotIceFirst + colour - 1 : -1; }

}  // namespace render
