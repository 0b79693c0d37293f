// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glass settings menu (the pause): its rows, what each does, its keys and its drawing.
#include "glass/menu.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "audio/audio.h"
#include "glass/game.h"
#include "glass/hooks.h"
#include "glass/hud.h"
#include "glass/sounds.h"
#include "glass/stages.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "render/draw2d.h"
#include "render/slots.h"
#include "render/text.h"
#include "render/textures.h"
#include "platform/win.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "shell/window.h"
#include "support/files.h"
#include "support/text.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace glass {

SettingsMenu settingsMenu;

static constexpr int kNameMaxChars = 15;
// The menu's own sounds: a tap when the selection moves, a glass ting when a row's option changes.
static constexpr int kMenuMoveSound = 3;
static constexpr int kMenuChangeSound = 1;

bool settingsMenuShown() { return ui::screens.settingsMenu && ui::screens.settingsMenu->visible; }

// The menu sits on the exit panel's dimmed backdrop, which Esc opens and closes with it.
void showSettingsMenu(bool shown) {
  if (ui::screens.settingsMenu) ui::screens.settingsMenu->visible = shown ? 1 : 0;
  if (ui::screens.exitPanel) ui::screens.exitPanel->visible = shown ? 1 : 0;
  glassView.menuOpen = settingsMenuShown() ? 1 : 0;
}

void pauseSettlingSound() {
  if (game.settleSteps <= 0 || !game.settleSoundOn) return;
  audio::playSound(audio::sound.sourceLeft, 5, 0, 0.0f, 1.0f, 1.0f, 0);
  game.settleSoundOn = false;  // the settling starts its loop again when it goes on
}

void openSettingsMenu() { showSettingsMenu(true); }
void closeSettingsMenu() { showSettingsMenu(false); }

void toggleSettingsMenu() { showSettingsMenu(!settingsMenuShown()); }

static void startNameEntry() {
  if (shell::textEntryActive()) return;
  settingsMenu.nameEntryFlag = 0;
  shell::beginTextEntry(&settingsMenu.nameEntryFlag, "", kNameMaxChars);
}

void finishSettingsTextEntry() {
  std::string text;
  if (!shell::finishTextEntry(&settingsMenu.nameEntryFlag, text, 1)) return;
  text = support::trimBlanks(text);
  if (!text.empty()) top20.lastName = text;
}

// Rows that change an option in place (the others close the menu, leave the game or start typing;
// a table already reset stays as it is).
static bool changesInPlace(int item) {
  return item == kMenuTurnDirection || item == kMenuMovement || item == kMenuGhost || item == kMenuDarkGlass ||
         item == kMenuSound || item == kMenuVolume || (item == kMenuResetTable && !top20.resetDone);
}

// The volume steps up by 10 % and goes round from 100 % to silence (never from silence to full).
static void stepVolumeUp() {
  int v = audio::sound.volumePercent + audio::kVolumeStepPercent;
  audio::setVolume(v > 100 ? 0 : v);
}

void chooseMenuItem(int item) {
  // The volume's ting sounds at the new volume.
  if (item == kMenuVolume) stepVolumeUp();
  if (changesInPlace(item)) playEventSound(kMenuChangeSound, 0.7f, 1.0f);
  switch (item) {
    case kMenuContinue:
      closeSettingsMenu();
      break;
    case kMenuTurnDirection:
      glassSettings.turnCounterClockwise = !glassSettings.turnCounterClockwise;
      break;
    case kMenuMovement:
      // While the brush is in play it holds whole-cell movement and restores the setting after.
      if (game.savedInterval != 0) game.savedDiscreteStep = !game.savedDiscreteStep;
      else glassSettings.discreteStep = !glassSettings.discreteStep;
      break;
    case kMenuGhost:
      glassView.ghost = !glassView.ghost;
      break;
    case kMenuDarkGlass:
      ui::screens.darkGlass = !ui::screens.darkGlass;
      break;
    case kMenuSound:
      audio::toggleMute();
      break;
    case kMenuPlayerName:
      startNameEntry();
      break;
    case kMenuChangeField:
      closeSettingsMenu();
      resetGame();
      if (game.grid) startStage(*game.grid);
      game.gameOverState = 0;
      game.awaitingPlayer = false;
      game.resultPanelShown = false;
      hookShowPanel(GlassPanel::result, false);
      game.chooserState = 0;
      break;
    case kMenuResetTable:
      resetTable();  // once per chosen variant; the table keeps that mark itself
      // The table held on Tab shows the running game's place in the new table, not the old one.
      if (top20.resetDone && game.gameOverState == 0)
        hookRefreshLiveView(game.score, game.cubesCollected, game.chainPoints, game.linePoints);
      break;
    case kMenuTitleScreen:
      closeSettingsMenu();
      hookShowGlassScreen(false);
      break;
    case kMenuQuit:
      shell::shell.quitRequested = 1;
      break;
    default:
      break;
  }
}

void stepSettingsMenu(bool left, bool right, bool turn, bool up, bool down, bool press) {
  // A menu just opened (by Esc, a key or both buttons) starts at its first row, and the Esc that
  // opened it does not close it again.
  int escDown = shell::keys.keyDown[platform::VK_ESCAPE];
  if (!settingsMenu.wasOpen) {
    settingsMenu.selected = kMenuContinue;
    settingsMenu.escWasDown = 0;
  }
  settingsMenu.wasOpen = 1;
  if (shell::textEntryActive()) {  // the keys are typing the name; Enter or Esc ends the typing
    settingsMenu.typingEnded = 1;
    return;
  }
  if (settingsMenu.typingEnded) {
    // The key that ended the typing neither starts it again (Enter) nor closes the menu (Esc):
    // the menu waits until it is let go and drops the press its release gives.
    const int* held = shell::keys.keyDown;
    if (held[platform::VK_RETURN] || held[platform::VK_ESCAPE] || held[platform::VK_SPACE]) return;
    settingsMenu.typingEnded = 0;
    if (press || turn) return;
  }
  if (escDown) {
    settingsMenu.escWasDown = 1;
  } else if (settingsMenu.escWasDown) {
    settingsMenu.escWasDown = 0;
    closeSettingsMenu();
    return;
  }
  int before = settingsMenu.selected;
  if (left || up) settingsMenu.selected = (settingsMenu.selected + kMenuItemCount - 1) % kMenuItemCount;
  else if (right || down) settingsMenu.selected = (settingsMenu.selected + 1) % kMenuItemCount;
  if (settingsMenu.selected != before) playEventSound(kMenuMoveSound, 0.6f, 1.0f);
  // The turn keys are also selection and press keys (Up and W move up, Space presses on its
  // release), so from the keyboard a row changes on the press; the mouse's turn changes it too.
  if ((turn && !up && !turnKeyHeld()) || press) chooseMenuItem(settingsMenu.selected);
}

const char* menuItemText(int item, char* buffer, int size) {
  const char* text = "";
  switch (item) {
    case kMenuContinue: text = "продолжить игру"_cp; break;
    case kMenuTurnDirection:
      text = glassSettings.turnCounterClockwise ? "поворот: против часовой стрелки"_cp : "поворот: по часовой стрелке"_cp;
      break;
    case kMenuMovement: {
      int discrete = game.savedInterval != 0 ? game.savedDiscreteStep : glassSettings.discreteStep;
      text = discrete ? "падение: по клеткам"_cp : "падение: плавное"_cp;
      break;
    }
    case kMenuGhost: text = glassView.ghost ? "тень фигуры: да"_cp : "тень фигуры: нет"_cp; break;
    case kMenuDarkGlass: text = ui::screens.darkGlass ? "тёмный стакан: да"_cp : "тёмный стакан: нет"_cp; break;
    case kMenuSound:
      if (!audio::sound.soundEnabled) text = "звук: нет устройства"_cp;
      else text = audio::sound.soundMuted ? "звук: выключен"_cp : "звук: включён"_cp;
      break;
    case kMenuVolume:
      std::snprintf(buffer, static_cast<std::size_t>(size), "%s %d%%", "громкость:"_cp, audio::sound.volumePercent);
      return buffer;
    case kMenuPlayerName:
      if (shell::textEntryActive()) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s%s_", "имя: "_cp, shell::textEntry.entryText.c_str());
        return buffer;
      }
      std::snprintf(buffer, static_cast<std::size_t>(size), "%s%s", "имя игрока: "_cp, top20.lastName.c_str());
      return buffer;
    case kMenuChangeField: text = "новая игра, выбор поля"_cp; break;
    case kMenuResetTable:
      text = top20.resetDone ? "таблица рекордов сброшена"_cp : "сбросить таблицу рекордов"_cp;
      break;
    case kMenuTitleScreen: text = "на титульный экран"_cp; break;
    case kMenuQuit: text = "выход из игры"_cp; break;
    default: break;
  }
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", text);
  return buffer;
}

void menuRowRect(int item, int rect[4]) {
  const ui::Widget* row = ui::childAt(ui::screens.settingsRows, item + 1, 0);
  rect[0] = row ? row->x : 0;
  rect[1] = row ? row->y : 0;
  rect[2] = row ? row->width : 0;
  rect[3] = row ? row->height : 0;
}

// The panel, the selected row's band and the head and foot lines (the menu's first and last
// children); the rows draw their own texts.
void drawSettingsMenu(ui::Widget* w) {
  render::setBlendMode(38);
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.05f, 0.1f, 0.25f, 0.96f);  // opaque enough that the dimmed glass does not show through the rows
  render::drawQuad(static_cast<float>(w->x), static_cast<float>(w->y), static_cast<float>(w->width),
                   static_cast<float>(w->height), 1);
  int r[4];
  menuRowRect(settingsMenu.selected, r);
  render::drawColourGradientH(0.3f, 0.7f, 1.0f, 0.55f, 0.1f, static_cast<float>(r[0]), static_cast<float>(r[1]),
                              static_cast<float>(r[2]), static_cast<float>(r[3] - 2), 1);
  render::setBlendMode(0);
  drawPanelFrame(w);
  glColor4f(0.9f, 0.9f, 0.5f, 1.0f);
  drawFittedText(ui::childAt(w, 1, 0), "строки = лево-право"_cp, 4, TextAlign::centre);
  drawFittedText(w->children.empty() ? nullptr : w->children.back(), "поворот меняет опцию"_cp, 4, TextAlign::centre);
}

void drawSettingsRow(ui::Widget* w) {
  int item = w->index - 1;
  if (item < 0 || item >= kMenuItemCount) return;
  char text[128];
  menuItemText(item, text, sizeof text);
  if (item == settingsMenu.selected) glColor4f(1.0f, 1.0f, 0.6f, 1.0f);
  else glColor4f(0.75f, 0.85f, 1.0f, 1.0f);
  int indent = w->height / 2;
  drawFittedText(w->x + indent, w->y, w->width - indent, w->height, text, 1, TextAlign::left);
}

}  // namespace glass
