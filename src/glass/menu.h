// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings menu of the glass screen, which is also its pause: the rows, their options and
// what choosing them does.
#pragma once

#include "ui/widget.h"

namespace glass {

enum MenuItem : int {
  kMenuContinue = 0,
  kMenuTurnDirection,
  kMenuMovement,
  kMenuGhost,
  kMenuDarkGlass,
  kMenuSound,
  kMenuVolume,
  kMenuPlayerName,
  kMenuChangeField,
  kMenuResetTable,
  kMenuTitleScreen,
  kMenuQuit,
  kMenuItemCount,
};

struct SettingsMenu {
  int selected = kMenuContinue;
  int nameEntryFlag = 0;  // the shell's text-entry result flag while the player types a name
  int wasOpen = 0;        // the menu was open at the last frame
  int escWasDown = 0;     // Esc went down while the menu was open; its release closes the menu
  int typingEnded = 0;    // the name typing has ended; the Enter or Esc that ended it acts no further
  int pointerX = 0;       // where the pointer was at the last frame (window pixels, y up)
  int pointerY = 0;
  int pointerMoved = 0;   // the mouse moved since the menu opened: its pointer is drawn
};
extern SettingsMenu settingsMenu;

void openSettingsMenu();
// A settling's looping rattle falls silent while the glass is paused.
void pauseSettlingSound();
void closeSettingsMenu();
// The menu has closed (so the next opening starts afresh).
inline void settingsMenuClosed() { settingsMenu.wasOpen = 0; }
// One frame of the open menu: left/right and the selection keys up/down move between rows, turn or
// press changes the selected row's option.
void stepSettingsMenu(bool left, bool right, bool turn, bool up, bool down, bool press);
// Carries out the selected row.
void chooseMenuItem(int item);
// The text of a row as it is drawn (Windows-1251).
const char* menuItemText(int item, char* buffer, int size);
// Rectangle of a row in window pixels (x, y, w, h): its widget's, for drawing and the pointer.
void menuRowRect(int item, int rect[4]);
// The draw callbacks of the menu's widget and of its rows (row n shows item n - 1).
void drawSettingsMenu(ui::Widget* w);
void drawSettingsRow(ui::Widget* w);

}  // namespace glass
