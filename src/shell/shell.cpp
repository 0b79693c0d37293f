// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "audio/audio.h"
#include "campaign/screen.h"
#include "glass/top20.h"
#include "glass/view.h"
#include "platform/memory.h"
#include "platform/platform.h"
#include "render/draw2d.h"
#include "render/gallery.h"
#include "render/prefetch.h"
#include "render/slots.h"
#include "render/still.h"
#include "render/text.h"
#include "render/textures.h"
#include "shell/harness.h"
#include "shell/icon.h"
#include "shell/actions.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/labels.h"
#include "shell/screenshots.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/window.h"
#include "support/random.h"
#include "ui/frame_input.h"
#include "ui/screen_draw.h"
#include "ui/screens.h"
#include "ui/widget.h"

namespace shell {

using namespace platform;

ShellState shell;
FrameClock frameClock;

static constexpr uint32_t kMinimisedNapMs = 500;
static constexpr int kCampaignFrameCapMs = 100;

// ---- frame clocks -------------------------------------------------------------------------------

void tickFrameClock() {
  frameClock.prevFrameMs = frameClock.frameMs;
  frameClock.nowTickMs = tickCount();
  auto d = static_cast<int32_t>(frameClock.nowTickMs - frameClock.lastTickMs);
  frameClock.frameMs = d > 0 ? d : 1;
  frameClock.lastTickMs = frameClock.nowTickMs;
}

void tickFrameClockScaled() {
  frameClock.prevFrameMs = frameClock.frameMs;
  frameClock.nowTickMs = multimediaTime();
  auto d = static_cast<int32_t>(frameClock.nowTickMs - frameClock.lastTickMs);
  int ms = d > 0 ? d : 1;
  if (ms > kCampaignFrameCapMs) ms = kCampaignFrameCapMs;
  frameClock.lastTickMs = frameClock.nowTickMs;
  frameClock.frameSeconds = static_cast<float>(ms) / 1000.0f * frameClock.timeScale;
  frameClock.frameMs = static_cast<int>(frameClock.frameSeconds);
  frameClock.fpsAccumMs += frameClock.frameMs;
  frameClock.fpsFrames += 1;
  if (frameClock.fpsAccumMs > 1000) {
    frameClock.fps = frameClock.fpsFrames;
    frameClock.fpsAccumMs -= 1000;
    frameClock.fpsFrames = 0;
  }
}

// ---- tooltip ------------------------------------------------------------------------------------

// The tooltip of the frame whose widgets drew the kept still picture.
static Tooltip stillTooltip;

// Copies the lines of one tooltip into another; each line points into its own tooltip's buffers.
static void copyTooltipLines(const Tooltip& from, Tooltip& to) {
  const char* const lines[4] = {from.tooltipTitle, from.tooltipLine1, from.tooltipLine2, from.tooltipLine3};
  const char** into[4] = {&to.tooltipTitle, &to.tooltipLine1, &to.tooltipLine2, &to.tooltipLine3};
  for (int i = 0; i < 4; ++i) {
    std::memcpy(to.buffers[i], from.buffers[i], kTooltipBufferSize);
    *into[i] = lines[i] ? to.buffers[i] : nullptr;
  }
}

// A tooltip line drawn from x, smaller when it would run past right (the bar's inner edge).
static constexpr int kTooltipFont = 5;
static constexpr float kTooltipSmallestScale = 0.5f;

static float tooltipScale(const char* text, int width) {
  int tw = render::textWidth(text, kTooltipFont);
  if (tw <= width || tw <= 0 || width <= 0) return 1.0f;
  float scale = static_cast<float>(width) / static_cast<float>(tw);
  return scale < kTooltipSmallestScale ? kTooltipSmallestScale : scale;
}

static void tooltipLine(const char* text, int x, int y, int right, const int* area) {
  render::drawTextScaled(text, kTooltipFont, tooltipScale(text, right - x), x, y, area, nullptr, 0, 0);
}

void drawTooltip(const ui::Widget* panel) {
  if (!panel) return;
  if (!tooltip.tooltipTitle && !tooltip.tooltipLine1 && !tooltip.tooltipLine2 && !tooltip.tooltipLine3) return;
  int W = glWindow.windowWidth, H = glWindow.windowHeight;
  int x = panel->x, y = panel->y, width = panel->width, height = panel->height;
  int q = height / 4;
  const int area[4] = {0, 0, W, H};
  // The text keeps inside the bar: a line longer than the bar is drawn smaller.
  int margin = static_cast<int>(0.015 * W);
  int right = x + width - margin;
  render::setBlendMode(38);
  render::bindTexture(render::kSlotTooltip);
  glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
  if (!tooltip.tooltipLine1) {
    glColor4f(0.4f, 0.2f, 0.3f, 0.85f);
    render::drawQuad(static_cast<float>(x), static_cast<float>(y - q), static_cast<float>(width),
                     static_cast<float>(height), 1);
    if (!tooltip.tooltipTitle) return;
    float scale = tooltipScale(tooltip.tooltipTitle, width - 2 * margin);
    int tw = render::textWidthScaled(tooltip.tooltipTitle, kTooltipFont, scale);
    glColor4f(0.7f, 0.8f, 1.0f, 0.8f);
    render::drawTextScaled(tooltip.tooltipTitle, kTooltipFont, scale, x + (width - tw) / 2, y, area, nullptr, 0, 0);
    return;
  }
  int top = y + static_cast<int>(0.04 * H);
  if (tooltip.rememberedCursorY < height / 2 + height) top += 2 * height;
  render::drawQuad(static_cast<float>(x), static_cast<float>(top), static_cast<float>(width),
                   static_cast<float>(height), 1);
  glColor4f(0.5f, 0.0f, 0.0f, 1.0f);
  glLineWidth(4.0f);
  render::drawQuad(static_cast<float>(x), static_cast<float>(top), static_cast<float>(width),
                   static_cast<float>(height), 0);
  glLineWidth(1.0f);
  int b = top + height - q;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  if (tooltip.tooltipTitle) tooltipLine(tooltip.tooltipTitle, x + static_cast<int>(0.015 * W), b - 5, right, area);
  glColor4f(0.95f, 0.95f, 0.95f, 1.0f);
  tooltipLine(tooltip.tooltipLine1, x + static_cast<int>(0.025 * W), b - 5 - q, right, area);
  glColor4f(0.9f, 0.9f, 0.9f, 1.0f);
  if (tooltip.tooltipLine2)
    tooltipLine(tooltip.tooltipLine2, x + static_cast<int>(0.035 * W), top + height - 3 * q - 1, right, area);
  glColor4f(0.85f, 0.85f, 0.85f, 1.0f);
  if (tooltip.tooltipLine3)
    tooltipLine(tooltip.tooltipLine3, x + static_cast<int>(0.045 * W), top + height - 4 * q + 3, right, area);
}

// ---- overlays -----------------------------------------------------------------------------------

void drawPauseOverlay() {
  int W = glWindow.windowWidth, H = glWindow.windowHeight;
  render::beginOrtho2D(0, static_cast<float>(W), 0, static_cast<float>(H));
  render::setBlendMode(38);
  render::setMaterialColour(0.7f, 0.0f, 0.2f, 0.4f);
  glDisable(GL_TEXTURE_2D);
  render::drawQuad(0, 0, static_cast<float>(W), static_cast<float>(H), 1);
  render::endOrtho2D();
  const int area[4] = {0, 0, W, H};
  render::drawText("PAUSE", 6, 50, 150, area, "aqpcg", 0, 0);
  swapBuffers(glWindow.windowHandle);
}

static void debugLine(char* out, std::size_t size, const ButtonCounters& c) {
  std::snprintf(out, size, "( J%d  #%d)( K%d  #%d)(oJ%d  #%d)", c.longPressSteps, c.clickHoldSteps, c.clicks,
                c.doubleClicks, c.longPressesEnded, c.clickHoldsEnded);
}

void drawDebugOverlay() {
  int W = glWindow.windowWidth, H = glWindow.windowHeight;
  render::beginOrtho2D(0, static_cast<float>(W), 0, static_cast<float>(H));
  render::setBlendMode(38);
  render::setMaterialColour(0.7f, 0.0f, 0.0f, 0.0f);
  glDisable(GL_TEXTURE_2D);
  render::drawQuad(static_cast<float>(W / 2), 40, static_cast<float>(W / 2), 80, 1);
  render::endOrtho2D();
  const int area[4] = {0, 0, W, H};
  const GestureCounters& g = gestureCounters;
  char part[128], line[192];
  debugLine(part, sizeof part, g.buttons[0]);
  std::snprintf(line, sizeof line, "L %s puls%d #%d", part, g.buttons[0].longPressRepeats,
                g.buttons[0].clickHoldRepeats);
  glColor3f(1.0f, 0.0f, 0.0f);
  render::drawText(line, 4, W / 2, 50, area, nullptr, 0, 0);
  debugLine(part, sizeof part, g.buttons[1]);
  std::snprintf(line, sizeof line, "R %s dli%d", part, g.rightHoldMs);
  glColor3f(0.0f, 0.4f, 1.0f);
  render::drawText(line, 4, W / 2, 70, area, nullptr, 0, 0);
  debugLine(part, sizeof part, g.buttons[2]);
  std::snprintf(line, sizeof line, "M %s ignor%d (w%d %d)", part, g.middleIgnoring, g.wheelBack, g.wheelForward);
  glColor3f(1.0f, 1.0f, 0.0f);
  render::drawText(line, 4, W / 2, 90, area, nullptr, 0, 0);
}

// ---- the two screen frames ----------------------------------------------------------------------

// The gesture pad's wheel flags of this frame.
static int wheelBackThisFrame = 0;
static int wheelForwardThisFrame = 0;

// What the glass screen draws that may hold still from frame to frame: the scene, then the widgets
// (the HUD, the panels, the menu over the dimmed rest) and the pause veil.
static int stillFrameFocus = 1;
static void drawGlassStill() {
  glass::drawGlassScene();
  render::beginOrtho2D(0, static_cast<float>(glWindow.windowWidth), 0, static_cast<float>(glWindow.windowHeight));
  ui::drawWidgetTree();
  render::endOrtho2D();
  if (stillFrameFocus == 0) drawPauseOverlay();
}

void glassScreenFrame(int inputFocus) {
  glass::finishSettingsTextEntry();
  glass::applyGlassPanelVisibility();
  if (inputFocus == 1) {
    tickFrameClock();
    readCursor();
    // The menu is chosen with a free pointer; in play the pad holds the cursor in the corner.
    gesturePad.pinOff = glass::settingsMenuShown() ? 1 : 0;
    runGestureStep(gesturePad, tickCount(), wheelBackThisFrame, wheelForwardThisFrame);
    evaluateAllActions();
    applyGlassGestureSignals();
    ui::readFrameInput();
    ui::handleExitPanel();
    // The two-button pause toggle ends the frame at once.
    if (!glass::runGlassGameInput()) return;
  } else {
    clearFiredActions();
  }
  if (shell.skipDrawingOnce == 1) {
    shell.skipDrawingOnce = 0;
    return;
  }
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  // The pointer is routed before the still part: a kept still picture skips the drawing, not
  // the routing.
  ui::routePointer(inputFocus == 1 ? ui::frameInput.click : 0, nullptr);
  glass::prepareGlassDrawing(inputFocus);
  stillFrameFocus = inputFocus;
  uint64_t key = glass::glassStillKey();
  render::StillRegion changed = glass::glassStillRegion();
  if (render::drawStill(drawGlassStill, key, glWindow.windowWidth, glWindow.windowHeight,
                        GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, &changed) == render::StillResult::taken)
    glass::glassStillTaken();
  glass::drawGlassMovingParts();
  if (glass::menuPointerShown()) {
    render::beginOrtho2D(0, static_cast<float>(glWindow.windowWidth), 0, static_cast<float>(glWindow.windowHeight));
    ui::drawPointer(shell.cursorX, shell.cursorY);
    render::endOrtho2D();
  }
  if (shell.debugOverlayOn == 1) drawDebugOverlay();
}

// The still part and the moving parts of the screen shown: the campaign screen's or the title's.
static void drawCampaignFrameWidgets() {
  bool campaignShown = campaign::campaignScreenShown();
  render::StillResult still;
  if (campaignShown) {
    campaign::prepareCampaignDrawing();
    still = render::drawStill(campaign::drawCampaignStill, campaign::campaignStillKey(), glWindow.windowWidth,
                              glWindow.windowHeight, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    ui::prepareScreenDrawing();
    still = render::drawStill(ui::drawScreensStill, ui::screensStillKey(), glWindow.windowWidth,
                              glWindow.windowHeight, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The tooltip is set while the widgets draw: a kept picture brings back the one of the frame
  // it was taken from (frames drawn since then may have set others).
  if (still == render::StillResult::kept) copyTooltipLines(stillTooltip, tooltip);
  else if (still == render::StillResult::taken) copyTooltipLines(tooltip, stillTooltip);
  if (campaignShown) {
    campaign::drawCampaignMovingParts(still);
    campaign::drawNotices();
  } else {
    ui::drawScreenAnimations();
  }
}

void campaignScreenFrame() {
  tickFrameClockScaled();
  campaign::advanceScreenAnimations();
  readCursor();
  tooltip.rememberedCursorY = shell.cursorY;
  if (shell.freeHandMode == 1) {
    gesturePad.pinOff = 0;  // no panel of these screens frees the pointer
    runGestureStep(gesturePad, tickCount(), wheelBackThisFrame, wheelForwardThisFrame);
  }
  evaluateAllActions();
  ui::readFrameInput();
  ui::handleExitPanel();
  if (campaign::campaignScreenShown()) campaign::updateCampaignScreen();
  else ui::routeCampaignScreen();
  if (shell.skipDrawingOnce == 1) {
    shell.skipDrawingOnce = 0;
    return;
  }
  glViewport(0, 0, glWindow.windowWidth, glWindow.windowHeight);
  render::beginOrtho2D(0, static_cast<float>(glWindow.windowWidth), 0, static_cast<float>(glWindow.windowHeight));
  drawCampaignFrameWidgets();
  drawTooltip(ui::screens.noticeStrip);
  if (shell.freeHandMode != 1) ui::drawPointer(shell.cursorX, shell.cursorY);
  render::endOrtho2D();
}

void runFrame(int inputFocus) {
  clearTooltip();
  if (!harness.options.galleryPath.empty()) {
    if (!render::galleryFrame(harness.options.galleryPath.c_str(), glWindow.windowWidth, glWindow.windowHeight))
      shell.quitRequested = 1;
    return;
  }
  if (shell.glassScreenActive) glassScreenFrame(inputFocus);
  else campaignScreenFrame();
  drawScreenshotNotice();
  saveSettingsWhenChanged();
  endFrameInput();
}

// ---- main loop ----------------------------------------------------------------------------------

// The GL driver compiles its drawing code when a new state appears, mostly in the first frames
// of a screen, and frees its working memory again: the heaps' free pages are given back after
// each of a screen's first frames and then now and then.
static constexpr int kEarlyReleaseFrames = 4;
static constexpr int kReleaseEveryFrames = 256;

static void releaseIdleMemory(bool newScreen) {
  static int frames = 0;
  frames = newScreen ? 1 : frames + 1;
  if (frames > kEarlyReleaseFrames && frames % kReleaseEveryFrames != 0) return;
  platform::trimHeaps();
}

void runLoopIteration() {
  Message m;
  if (peekMessage(m)) {
    harnessObserveMessage(m);
    translateMessage(m);
    dispatchMessage(m);
    return;
  }
  if (shell.windowActive == 1) {
    harnessBeginFrame();
    bool glass = shell.glassScreenActive != 0;
    // Big pictures only the other screen draws give their memory back until it returns.
    bool newScreen = render::textureTable.currentScreen != (glass ? 1 : 0);
    if (newScreen) render::enterScreen(glass ? 1 : 0);
    double start = preciseSeconds();
    runFrame(shell.inputFocus);
    harnessFrameDrawn(start, glass);
    swapBuffers(glWindow.windowHandle);
    harnessFramePresented(start);
    releaseIdleMemory(newScreen);
    sleepMs(static_cast<uint32_t>(shell.frameDelayMs));
  } else {
    harnessBeginIdle(kMinimisedNapMs);
    sleepMs(kMinimisedNapMs);
  }
  harnessEndIteration();
}

static void shutDown() {
  saveSettingsWhenChanged();
  glass::storeNameEntryOnExit();  // a score that entered the table is not lost with the window
  audio::stopAllSounds();
  audio::shutdownSound();
  killGLWindow();
  clearLabelTable();
}

int runProgram() {
  startHarness();
  support::seedRandom(harness.seedUsed);
  chooseWindowSize();
  loadLabelTable(kLabelFile);
  glass::setUpGlassScreen();  // its widgets' callbacks before the window builds the screens
  noteStartupStep("size+labels");
  if (!createGLWindow(glWindow.windowWidth, glWindow.windowHeight)) {
    audio::abandonEarlySound();
    render::stopPrefetch();
    finishHarness();
    return kStartupFailedStatus;
  }
  applyWindowIcon();
  audio::initSound();
  noteStartupStep("sound");
  setUpGame();
  loadSettings();
  noteStartupStep("game");
  shell.windowActive = 1;
  showCursor(false);
  harnessBeforeLoop();
  while (!shell.quitRequested) runLoopIteration();
  shutDown();
  int status = finishHarness();
  // Ended by a signal: the status says so, as a shell expects (128 + the signal).
  if (int caught = terminationSignal()) return 128 + caught;
  return status;
}

}  // namespace shell
