// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <GL/gl.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/platform.h"
#include "render/draw2d.h"
#include "render/screenshot.h"
#include "render/text.h"
#include "shell/window.h"
#include "support/log.h"
#include "support/text.h"

namespace shell {

static constexpr int kMostScreenshotsASecond = 999;
static constexpr int kNoticeFont = 4;

namespace {
// An empty text means no notice; untilMs is the tick count at which it ends.
struct ScreenshotNotice {
  std::string text;
  uint32_t untilMs = 0;
};
ScreenshotNotice notice;
}  // namespace

std::string reserveScreenshotName(const std::string& folder) {
  char stamp[32];
  // The time is taken once, so all the numbered tries share one stamp even if the second changes
  // meanwhile.
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  std::strftime(stamp, sizeof stamp, "brovka-%Y%m%d-%H%M%S", &local);
  std::string prefix = folder.empty() ? std::string() : folder + "/";
  for (int n = 1; n <= kMostScreenshotsASecond; ++n) {
    char name[64];
    if (n == 1) std::snprintf(name, sizeof name, "%s.png", stamp);
    else std::snprintf(name, sizeof name, "%s-%d.png", stamp, n);
    // Created empty and exclusively: the name is ours even against a second game in this folder.
    int fd = ::open((prefix + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      // The empty file stays behind as the reservation; the caller has to fill it or remove it.
      return name;
    }
    // Only a name already in use is worth another number. Other errors, such as a folder that
    // cannot be written, would come back for each name.
    if (errno != EEXIST) return {};
  }
  return {};
}

// Expects a name relative to the working folder, and returns it unchanged when that folder cannot
// be found out.
static std::string absolutePath(const std::string& name) {
  char here[PATH_MAX];
  if (!::getcwd(here, sizeof here)) return name;
  return std::string(here) + "/" + name;
}

void saveKeyScreenshot(int width, int height) {
  std::string name = reserveScreenshotName("");
  bool saved = !name.empty() && render::saveScreenshot(name.c_str(), width, height);
  if (saved) {
    support::logMessage("\n  screenshot saved: %s", absolutePath(name).c_str());
    notice.text = std::string("Снимок экрана сохранён: "_cp) + name;
  } else {
    support::logMessage("\n  screenshot %s could not be saved", name.empty() ? "(no free name)" : absolutePath(name).c_str());
    std::fprintf(stderr, "brovka: cannot write the screenshot %s\n", name.c_str());
    // Removes the reserved file, so a failed save leaves no empty or partial picture behind.
    if (!name.empty()) std::remove(name.c_str());
    notice.text = "Снимок экрана не сохранён"_cp;
  }
  notice.untilMs = platform::tickCount() + kScreenshotNoticeMs;
}

const std::string& screenshotNotice() {
  // The function returns a reference, so the empty answer needs a string that outlives the call.
  static const std::string none;
  if (notice.text.empty()) return none;
  // The signed difference survives the wrap of the 32-bit counter: an end at 256 seen from
  // 4294967040 gives 512 ms left, not a time long past.
  if (static_cast<int32_t>(notice.untilMs - platform::tickCount()) <= 0) notice.text.clear();
  return notice.text;
}

void drawScreenshotNotice() {
  const std::string& text = screenshotNotice();
  if (text.empty()) return;
  int W = glWindow.windowWidth, H = glWindow.windowHeight;
  int tw = render::textWidth(text.c_str(), kNoticeFont), th = render::textHeight(kNoticeFont);
  int pad = th / 2;
  int x = (W - tw) / 2, y = static_cast<int>(0.93 * H) - th;
  render::beginOrtho2D(0, static_cast<float>(W), 0, static_cast<float>(H));
  // The veil reaches past the text on all sides: with a text height of 20, pad is 10, which gives
  // 10 pixels left and right and 5 above and below.
  render::drawVeil(0.02f, 0.05f, 0.15f, 0.85f, static_cast<float>(x - pad), static_cast<float>(y - pad / 2),
                   static_cast<float>(tw + 2 * pad), static_cast<float>(th + pad));
  render::setBlendMode(0);
  render::endOrtho2D();
  glColor4f(0.8f, 1.0f, 0.8f, 1.0f);
  render::drawText(text.c_str(), kNoticeFont, x, y, nullptr, nullptr, 0, 0);
  // The OpenGL colour persists, so white is put back for whatever is drawn next.
  glColor4f(1, 1, 1, 1);
}

}  // namespace shell
