/*
 * Encodes an RGB buffer into a PNG file through libpng, and reports success only if both the
 * encoding and the closing of the file worked.
 */
#include "support/png.h"

#include <png.h>

#include <cstdio>

namespace support {

int writePng(const char* path, const uint8_t* rgb, int width, int height) {
  if (!path || !rgb || width <= 0 || height <= 0) return 0;
  FILE* f = std::fopen(path, "wb");
  if (!f) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  int ok = 0;
  // libpng reports an error by jumping back here with a non-zero result. The block is then skipped
  // with ok still 0, and the clean-up below runs as usual.
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
      png_write_row(png, const_cast<png_bytep>(rgb + static_cast<std::size_t>(y) * width * 3));
    png_write_end(png, nullptr);
    ok = 1;
  }
  png_destroy_write_struct(&png, &info);
  // The last bytes reach the file only as it closes: a full disk shows there.
  if (std::fclose(f) != 0) ok = 0;
  return ok;
}

}  // namespace support
