#include "shell/startup.h"

#include "platform/platform.h"
#include "shell/shell.h"

namespace shell {

static constexpr int kFrameDelayMs = 10;

void setUpGame() {
  shell.debugOverlayOn = 0;
  shell.frameDelayMs = kFrameDelayMs;
  // The first frame's frameMs is the time since set-up.
  frameClock.lastTickMs = platform::tickCount();
}

}  // namespace shell
