// Start-up resources and defaults: the set-up step run once the window and context exist.
#pragma once

namespace shell {

// Configures the game's first state and the shell's defaults.
void setUpGame();

}  // namespace shell
