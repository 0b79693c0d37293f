// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the drawn frame back, for screenshots.
#pragma once

namespace render {

// Writes the back buffer (width x height) to a PNG file; 1 on success.
int saveScreenshot(const char* path, int width, int height);
// Waits until the GL has finished drawing (frame statistics measure the whole drawing).
void finishDrawing();

}  // namespace render
