// The glass settings menu (the pause): its rows, what each does, its keys and its drawing.
#include "glass/menu.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "audio/audio.h"
#include "glass/game.h"
#include "glass/hooks.h"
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

// The volume steps up by 10 % and goes round from 100 % to silence.
static void stepVolume(int steps, bool wrap) {
  int v = audio::sound.volumePercent + steps * audio::kVolumeStepPercent;
  if (wrap && v > 100) v = 0;
  audio::setVolume(v);
}

void chooseMenuItem(int item) {
  // The volume's ting sounds at the new volume.
  if (item == kMenuVolume) stepVolume(1, true);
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
  if (settingsMenu.selected == kMenuVolume && (left || right)) {
    int before = audio::sound.volumePercent;
    stepVolume(left ? -1 : 1, false);
    if (audio::sound.volumePercent != before) playEventSound(kMenuChangeSound, 0.7f, 1.0f);
    left = right = false;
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

// The menu panel: 0.01, 0.17, 0.61, 0.73 of the window; its rows fill 0.05, 0.09, 0.9, 0.82 of it.
static void panelRect(int r[4]) {
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  r[0] = static_cast<int>(0.01 * W);
  r[1] = static_cast<int>(0.17 * H);
  r[2] = static_cast<int>(0.61 * W);
  r[3] = static_cast<int>(0.73 * H);
}

void menuRowRect(int item, int rect[4]) {
  int p[4];
  panelRect(p);
  int areaX = p[0] + static_cast<int>(0.05 * p[2]), areaW = static_cast<int>(0.9 * p[2]);
  int areaY = p[1] + static_cast<int>(0.09 * p[3]), areaH = static_cast<int>(0.82 * p[3]);
  int rowH = areaH / kMenuItemCount;
  rect[0] = areaX;
  rect[1] = areaY + areaH - (item + 1) * rowH;
  rect[2] = areaW;
  rect[3] = rowH;
}

static void centredText(const char* text, int font, int x, int w, int y) {
  int tw = render::textWidth(text, font);
  render::drawText(text, font, x + (w - tw) / 2, y, nullptr, nullptr, 0, 0);
}

void drawSettingsMenu() {
  if (!glassView.menuOpen) return;
  int W = shell::glWindow.windowWidth, H = shell::glWindow.windowHeight;
  int p[4];
  panelRect(p);
  render::beginOrtho2D(0, static_cast<float>(W), 0, static_cast<float>(H));
  render::setBlendMode(38);
  glColor4f(0.05f, 0.1f, 0.25f, 0.86f);
  glDisable(GL_TEXTURE_2D);
  render::drawQuad(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                   static_cast<float>(p[3]), 1);
  for (int i = 0; i < kMenuItemCount; ++i) {
    int r[4];
    menuRowRect(i, r);
    if (i == settingsMenu.selected) {
      render::drawColourGradientH(0.3f, 0.7f, 1.0f, 0.55f, 0.1f, static_cast<float>(r[0]), static_cast<float>(r[1]),
                                  static_cast<float>(r[2]), static_cast<float>(r[3] - 2), 1);
    }
  }
  unsigned char end[3] = {127, 127, 127}, mid[3] = {0, 0, 0};
  render::bindTexture(render::kSlotBevel);
  render::drawBevelFrame(nullptr, static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                         static_cast<float>(p[3]), static_cast<float>(H) * 0.012f, 1, end, mid);
  glDisable(GL_TEXTURE_2D);
  render::endOrtho2D();

  glColor4f(0.9f, 0.9f, 0.5f, 1.0f);
  centredText("строки = лево-право"_cp, 4, p[0] + static_cast<int>(0.15 * p[2]), static_cast<int>(0.7 * p[2]),
              p[1] + static_cast<int>(0.93 * p[3]));
  int rowFont = 1;
  for (int i = 0; i < kMenuItemCount; ++i) {
    int r[4];
    menuRowRect(i, r);
    char text[128];
    menuItemText(i, text, sizeof text);
    if (i == settingsMenu.selected) glColor4f(1.0f, 1.0f, 0.6f, 1.0f);
    else glColor4f(0.75f, 0.85f, 1.0f, 1.0f);
    int y = r[1] + (r[3] - render::textHeight(rowFont)) / 2;
    render::drawText(text, rowFont, r[0] + r[3] / 2, y, nullptr, nullptr, 0, 0);
  }
  glColor4f(0.9f, 0.9f, 0.5f, 1.0f);
  centredText("поворот меняет опцию"_cp, 4, p[0] + static_cast<int>(0.25 * p[2]), static_cast<int>(0.5 * p[2]),
              p[1] + static_cast<int>(0.02 * p[3]));
}

}  // namespace glass
