// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG writing for screenshots, the gallery and the icons.
#pragma once

#include <cstdint>

namespace support {

// Writes an RGB image, rows top first, 3 bytes a pixel; 1 on success.
int writePng(const char* path, const uint8_t* rgb, int width, int height);
// The same with an alpha channel: 4 bytes a pixel (straight, not premultiplied).
int writePngRgba(const char* path, const uint8_t* rgba, int width, int height);

}  // namespace support
