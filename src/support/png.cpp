// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/png.h"

#include <png.h>

#include <cstdio>

namespace support {

static int writeRows(const char* path, const uint8_t* rows, int width, int height, bool alpha) {
  if (!path || !rows || width <= 0 || height <= 0) return 0;
  const std::size_t bytesPerPixel = alpha ? 4 : 3;
  FILE* f = std::fopen(path, "wb");
  if (!f) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  int ok = 0;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
      png_write_row(png, const_cast<png_bytep>(rows + static_cast<std::size_t>(y) * width * bytesPerPixel));
    png_write_end(png, nullptr);
    ok = 1;
  }
  png_destroy_write_struct(&png, &info);
  // The last bytes reach the file only as it closes: a full disk shows there.
  if (std::fclose(f) != 0) ok = 0;
  return ok;
}

int writePng(const char* path, const uint8_t* rgb, int width, int height) {
  return writeRows(path, rgb, width, height, false);
}

int writePngRgba(const char* path, const uint8_t* rgba, int width, int height) {
  return writeRows(path, rgba, width, height, true);
}

}  // namespace support
