// The frame clocks, the window-size file, the main loop and the pictures of the first frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "game_runner.h"
#include "gl_context.h"
#include "platform/platform.h"
#include "render/prefetch.h"
#include "render/textures.h"
#include "shell/harness.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "support/files.h"

using namespace shell;

// Puts the platform clock under the test's control, with real sleeping off, so that time moves
// only by the amounts a test asks for and frame lengths can be checked to the millisecond.
struct VirtualClock : ::testing::Test {
  void SetUp() override {
    platform::setVirtualClock(true);
    platform::setSleeping(false);
    frameClock = FrameClock{};
    // The last tick is set to the clock's present reading, so the first frame measures only what
    // the test itself advances.
    frameClock.lastTickMs = platform::tickCount();
  }
  void TearDown() override { platform::setVirtualClock(false); }
};

using FrameClocks = VirtualClock;

// The plain tick reports the elapsed time whole and the scaled tick caps it: the same 5000 ms step
// gives 5000 from one and 100 from the other. Both give at least 1 when the clock stands still.
TEST_F(FrameClocks, NeverZeroGlassUnclampedCampaignClampedAndScaled) {
  tickFrameClock();
  EXPECT_EQ(frameMs(), 1);  // a clock that did not move
  platform::advanceVirtualTime(5000);
  tickFrameClock();
  EXPECT_EQ(frameMs(), 5000);
  EXPECT_EQ(frameClock.prevFrameMs, 1);
  platform::advanceVirtualTime(5000);
  tickFrameClockScaled();
  EXPECT_EQ(frameMs(), 100);
  platform::advanceVirtualTime(16);
  tickFrameClockScaled();
  EXPECT_EQ(frameMs(), 16);
  // After a 16 ms frame this field holds 16.0, not 0.016, whatever its name suggests.
  EXPECT_FLOAT_EQ(frameClock.frameSeconds, 16.0f);
  tickFrameClockScaled();
  EXPECT_EQ(frameMs(), 1);
}

// 62 frames of 16 ms make 992 ms, so the second closes on the 63rd, at 1008 ms. The count restarts
// from zero, while the 8 ms over are carried into the next second.
TEST_F(FrameClocks, CountsCampaignFramesPerSecond) {
  for (int i = 0; i < 63; ++i) {
    platform::advanceVirtualTime(16);
    tickFrameClockScaled();
  }
  EXPECT_EQ(frameClock.fps, 63);  // the 63rd frame passes 1000 ms
  EXPECT_EQ(frameClock.fpsFrames, 0);
  EXPECT_EQ(frameClock.fpsAccumMs, 8);
}

struct WindowSizeCase {
  const char* name;
  const char* file;  // null = no file
  int answer;        // IDYES / IDNO for the question, 0 = none expected
  // The expected size; -1 stands for the size of the screen, which is known only when the test
  // runs.
  int width, height;
};

class WindowSizeFile : public ::testing::TestWithParam<WindowSizeCase> {};

TEST_P(WindowSizeFile, ChoosesTheSizeAndAsksOnlyInModeZero) {
  const WindowSizeCase& c = GetParam();
  testing_support::TempDir dir;
  if (c.file) dir.write("wsize.txt", c.file);
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  // chooseWindowSize takes no path, so the test moves into the folder that holds this case's
  // wsize.txt.
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  platform::setScriptedInput(true);
  // The answer has to be waiting before the call, since the question is asked and answered inside
  // it.
  if (c.answer) platform::queueMessageBoxAnswer(c.answer);
  // A known size to start from: cases that expect 800 x 600 show that a missing or refused file
  // leaves it in place.
  glWindow.windowWidth = 800;
  glWindow.windowHeight = 600;
  int boxes = platform::messageBoxCount();
  chooseWindowSize();
  EXPECT_EQ(platform::messageBoxCount() - boxes, c.answer ? 1 : 0);
  int w = c.width, h = c.height;
  if (w < 0) platform::screenSize(w, h);
  EXPECT_EQ(glWindow.windowWidth, w);
  EXPECT_EQ(glWindow.windowHeight, h);
  platform::setScriptedInput(false);
  ASSERT_EQ(chdir(previous), 0);
}

// The third line of the file is the size for mode 1 and for Yes in mode 0, the fourth the size for
// No and for mode 2. In mode 2 a width of 299 or a height of 3001 is refused, while 4000 x 3000
// still passes. An empty or garbled file asks the question as mode 0 does, then keeps the old size
// whatever the answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowSizeFile,
    ::testing::Values(
        WindowSizeCase{"NoFile", nullptr, 0, 800, 600},
        WindowSizeCase{"Mode1", "sizes\n1\n1024 768\n640 480\n", 0, 1024, 768},
        WindowSizeCase{"Mode0AnsweredNo", "sizes\n0 ask\n1024 768\n640 480\n", platform::IDNO, 640, 480},
        WindowSizeCase{"Mode0AnsweredYes", "sizes\r\n0\r\n1024 768 rest\r\n640 480\r\n", platform::IDYES, 1024, 768},
        WindowSizeCase{"Mode2Width299", "sizes\n2\n1024 768\n299 480\n", 0, 800, 600},
        WindowSizeCase{"Mode2Largest", "sizes\n2\n1024 768\n4000 3000\n", 0, 4000, 3000},
        WindowSizeCase{"Mode2TooTall", "sizes\n2\n1024 768\n1000 3001\n", 0, 800, 600},
        WindowSizeCase{"Mode5ScreenSize", "sizes\n5\n1024 768\n640 480\n", 0, -1, -1},
        WindowSizeCase{"Empty", "", platform::IDYES, 800, 600},
        WindowSizeCase{"Garbled", "\x01\x02\nzz\n-5 x\n", platform::IDNO, 800, 600}),
    [](const ::testing::TestParamInfo<WindowSizeCase>& p) { return std::string(p.param.name); });

// The main loop on a real hidden window.
struct MainLoop : VirtualClock {
  testing_support::GLContext gl;
  void SetUp() override {
    VirtualClock::SetUp();
    ASSERT_TRUE(gl.ok());
    shell::shell = ShellState{};
    shell::shell.windowActive = 1;
    shell::shell.inputFocus = 1;
    glWindow.windowHandle = gl.window();
    harness.frame = 0;
    platform::Message m;
    // Messages already waiting, such as those from making the window, would each use up an
    // iteration and upset the counts below.
    while (platform::peekMessage(m)) {
    }
  }
  // The handle is cleared while the context still exists, as the member that owns the window is
  // destroyed only after TearDown.
  void TearDown() override {
    glWindow.windowHandle = nullptr;
    VirtualClock::TearDown();
  }
};

// An iteration either handles one message or runs a frame: three messages take three iterations
// with the counter at 0, and the fourth moves it to 1.
TEST_F(MainLoop, DrainsEveryWaitingMessageBeforeTheNextFrame) {
  for (int i = 0; i < 3; ++i) platform::postMessage(nullptr, platform::WM_MOUSEMOVE, 0, platform::makeLong(i, i));
  for (int i = 0; i < 3; ++i) {
    runLoopIteration();
    EXPECT_EQ(harness.frame, 0);
  }
  runLoopIteration();
  EXPECT_EQ(harness.frame, 1);
}

// A minimised game naps half a second an iteration (with --frame-ms the clocks move by the nap
// instead), so it takes next to no processor time.
TEST_F(MainLoop, MinimisedLoopNapsAndCloseEndsIt) {
  // The options are shared by the whole program, so the old value is kept and put back for later
  // tests.
  const int fixedFrameMs = harness.options.fixedFrameMs;
  harness.options.fixedFrameMs = 16;
  platform::postMessage(nullptr, platform::WM_SIZE, platform::SIZE_MINIMIZED, 0);
  runLoopIteration();
  EXPECT_EQ(shell::shell.windowActive, 0);
  const uint32_t before = platform::tickCount();
  runLoopIteration();  // a nap, no frame
  // The first iteration only handled the message; the nap is what moves the counter to 1, though
  // nothing is drawn.
  EXPECT_EQ(harness.frame, 1);
  // The clock moves by the whole nap, not by the fixed 16 ms frame.
  EXPECT_EQ(platform::tickCount() - before, 500u);
  harness.options.fixedFrameMs = fixedFrameMs;
  platform::postMessage(nullptr, platform::WM_CLOSE, 0, 0);
  runLoopIteration();
  EXPECT_EQ(shell::shell.quitRequested, 1);
}

// Reads one pixel of the back buffer; OpenGL counts y from the bottom.
static void readPixel(int x, int y, unsigned char rgb[3]) {
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
}

TEST_F(MainLoop, AFrameThatSwitchesScreensDrawsNothing) {
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Red is already on the buffer; with the clear colour back at black, a frame that did clear
  // would turn the red byte from 255 to 0.
  glClearColor(0, 0, 0, 0);
  unsigned char rgb[3];
  for (int glass = 0; glass < 2; ++glass) {
    shell::shell.glassScreenActive = glass;
    // The flag lasts for one frame, so it is set again for each of the two screens.
    shell::shell.skipDrawingOnce = 1;
    runFrame(1);
    EXPECT_EQ(shell::shell.skipDrawingOnce, 0);
    readPixel(400, 300, rgb);
    EXPECT_EQ(rgb[0], 255) << "glass " << glass;
  }
  // The counter-check: without the flag a frame does replace the red, so the checks above could
  // have failed.
  runFrame(1);
  readPixel(400, 300, rgb);
  EXPECT_EQ(rgb[0], 0);
}

TEST(Tooltip, CopiesAndCutsItsTexts) {
  std::string longText(300, 'x');
  char buffer[8] = "title";
  setTooltip(buffer, longText.c_str(), nullptr, "three");
  // Changing the caller's buffer after the call shows that the tooltip holds its own copy of the
  // text.
  buffer[0] = 'T';
  EXPECT_STREQ(tooltip.tooltipTitle, "title");
  EXPECT_EQ(std::string(tooltip.tooltipLine1), std::string(127, 'x'));
  EXPECT_EQ(tooltip.tooltipLine2, nullptr);
  EXPECT_STREQ(tooltip.tooltipLine3, "three");
  runFrame(0);  // every frame starts with the slots cleared
  EXPECT_EQ(tooltip.tooltipTitle, nullptr);
  EXPECT_EQ(tooltip.tooltipLine3, nullptr);
}

// Start-up decodes the pictures of the first frame ahead: they must be exactly the ones bound
// until the first frame of the title screen is drawn. One missing would be decoded by the main
// thread while the first frame waits; one too many, decoded for nothing.
TEST(FirstFrame, BindsExactlyThePicturesDecodedAhead) {
  support::setResourceBase(std::string(BROVKA_RES_DIR) + "/../");
  glWindow.windowWidth = 800;
  glWindow.windowHeight = 600;
  ASSERT_TRUE(createGLWindow(800, 600));
  audio::abandonEarlySound();
  shell::shell = ShellState{};
  shell::shell.windowActive = 1;
  shell::shell.inputFocus = 1;
  runFrame(1);
  std::vector<int> bound;
  for (int slot = 0; slot < render::kTextureSlots; ++slot)
    if (render::textureTable.slots[slot].screensDrawn != 0) bound.push_back(slot);
  std::vector<int> ahead = firstFrameSlots();
  // The slots above were gathered in rising order; sorting makes this a comparison of sets,
  // whatever order the pictures are decoded in.
  std::sort(ahead.begin(), ahead.end());
  EXPECT_EQ(bound, ahead);
  killGLWindow();
  render::stopPrefetch();
  platform::Message m;
  // Empties the queue, so that messages from this window do not reach a later test.
  while (platform::peekMessage(m)) {
  }
}
