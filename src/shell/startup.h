// Start-up resources and defaults: the set-up step run once the window and context exist.
#pragma once

namespace shell {

// What set-up asks of the screens and the glass, filled by the modules that own them; an unset
// entry is a step whose owner is not there yet.
struct StartupHooks {
  int (*missingGlassPanels)() = nullptr;  // how many of the glass screen's eight switched panels are missing
  void (*startFirstGlassGame)() = nullptr;  // the glass game's first state: variant 1, started
};
extern StartupHooks startupHooks;

// In order: the gesture pad, the panel check, the first glass game, the shell's defaults, the
// three sound sources, the frame clock's start.
void setUpGame();

}  // namespace shell
