// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up decoding on a worker thread: while the main thread opens the window and its context,
// the worker decodes the font sheets of the window's tier, checks every picture of the texture
// list and decodes the pictures of the slots the first screen draws. The loaders take the results
// in their own order and get what reading the files themselves would give, messages included;
// a file the worker did not do (or could not open) they read themselves.
#pragma once

#include "render/image.h"

namespace render {

// Starts the worker; slots = the texture slots whose pictures are decoded ahead (kept until their
// first bind). Does nothing when it already runs.
void startPrefetch(const char* fontDirectory, int windowHeight, const char* textureListFile, const int* slots,
                   int slotCount);
// The decoded picture of fileName, waiting for the worker when it is still on it; false when the
// worker has none for it. A refusal (pixels null) tells its message now, as the decoder would have.
bool takePrefetchedImage(const char* fileName, DecodedImage& image);
// The same for a font sheet, decoded as decodeFontSheet does: a font and a picture never get each
// other's pixels, even when they name one file.
bool takePrefetchedFontSheet(const char* fileName, DecodedImage& sheet);
// The check of a picture fileName (size and depth in info), waiting as above; false when the
// worker has none. passed = whether the picture can be decoded; a refusal tells its message now.
bool takePrefetchedCheck(const char* fileName, DecodedImage& info, bool& passed);
// Stops the worker, waits for it and frees every result not taken. Safe when none runs.
void stopPrefetch();

}  // namespace render
