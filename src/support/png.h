// PNG writing for screenshots and the gallery.
#pragma once

#include <cstdint>

namespace support {

// Writes an RGB image, rows top first, 3 bytes a pixel; 1 on success.
int writePng(const char* path, const uint8_t* rgb, int width, int height);

}  // namespace support
