// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/icon.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "render/image.h"
#include "shell/window.h"
#include "support/files.h"

namespace shell {

void applyWindowIcon() {
  support::ByteReader file;
  if (!support::loadFile(file, kWindowIconFile, nullptr, nullptr)) return;
  render::ImageErrorReporter reporter = render::imageErrorReporter;
  render::imageErrorReporter = nullptr;  // an icon that cannot be read is not worth a message box
  render::DecodedImage image = render::decodeTga(file.data.get(), static_cast<std::size_t>(file.length));
  render::imageErrorReporter = reporter;
  if (!image.pixels || image.bitsPerPixel != 32) return;
  // The decoder gives rows bottom first; the window system takes them top first.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  std::vector<uint8_t> rgba(row * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    std::memcpy(rgba.data() + row * static_cast<std::size_t>(y),
                image.pixels.get() + row * static_cast<std::size_t>(image.height - 1 - y), row);
  platform::setWindowIcon(glWindow.windowHandle, rgba.data(), image.width, image.height);
}

}  // namespace shell
