// The screens' view of one frame's input. Until the input action table is in the game, presses
// are taken as the frames in which a key or button went down.
#include "ui/frame_input.h"

#include "platform/win.h"
#include "shell/input.h"

namespace ui {

FrameInput frameInput;

static int previousDown[256] = {};

static int wentDown(int key) { return shell::keys.keyDown[key] && !previousDown[key] ? 1 : 0; }

void readFrameInput() {
  FrameInput in;
  in.click = wentDown(platform::VK_LBUTTON);
  in.minimiseChoice = in.click || wentDown(platform::VK_LEFT);
  in.quitChoice = wentDown(platform::VK_RBUTTON) || wentDown(platform::VK_RIGHT);
  in.escapeDown = shell::keys.keyDown[platform::VK_ESCAPE] ? 1 : 0;
  in.stepUp = wentDown(platform::VK_UP);
  in.stepDown = wentDown(platform::VK_DOWN);
  in.stepLeft = wentDown(platform::VK_LEFT);
  in.stepRight = wentDown(platform::VK_RIGHT);
  in.press = wentDown(platform::VK_RETURN);
  frameInput = in;
  for (int k = 0; k < 256; ++k) previousDown[k] = shell::keys.keyDown[k];
}

void dropFrameInput() {
  shell::clearKeyState();
  frameInput = FrameInput{};
  for (int& d : previousDown) d = 0;
}

}  // namespace ui
