// The application icon: a glowing ice cube on a winter-night square, drawn at 256 and 48 pixels.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"
#include "support/png.h"

namespace tools {

static void drawIcon(int size, std::vector<uint8_t>& rgb) {
  rgb.assign(static_cast<std::size_t>(size) * size * 3, 0);
  const float s = static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float u = (static_cast<float>(x) + 0.5f) / s, v = (static_cast<float>(y) + 0.5f) / s;
      // Night sky: deep blue, lighter towards the bottom.
      float r = 0.04f + 0.06f * v, g = 0.06f + 0.12f * v, b = 0.20f + 0.25f * v;
      // The cube: a rounded square with a bright rim and a glow around it.
      float dx = std::fabs(u - 0.5f), dy = std::fabs(v - 0.52f);
      float box = std::fmax(dx, dy);
      float glow = std::exp(-std::fmax(0.0f, box - 0.3f) * 18.0f);
      r += 0.10f * glow;
      g += 0.35f * glow;
      b += 0.45f * glow;
      if (box < 0.3f) {
        float depth = (0.3f - box) / 0.3f;
        r = 0.35f + 0.35f * (1.0f - depth) + 0.25f * (1.0f - v);
        g = 0.70f + 0.25f * (1.0f - depth);
        b = 0.95f;
        if (box > 0.26f) r = g = b = 1.0f;  // frosted rim
        // A snowflake cut into the ice: three crossing bars.
        float cx = u - 0.5f, cy = v - 0.52f;
        float a1 = std::fabs(cy), a2 = std::fabs(0.866f * cx + 0.5f * cy), a3 = std::fabs(0.866f * cx - 0.5f * cy);
        float radius = std::sqrt(cx * cx + cy * cy);
        if (radius < 0.22f && std::fmin(a1, std::fmin(a2, a3)) < 0.018f) {
          r = 0.15f;
          g = 0.35f;
          b = 0.75f;
        }
      }
      uint8_t* p = &rgb[(static_cast<std::size_t>(y) * size + x) * 3];
      p[0] = static_cast<uint8_t>(std::fmin(1.0f, r) * 255.0f);
      p[1] = static_cast<uint8_t>(std::fmin(1.0f, g) * 255.0f);
      p[2] = static_cast<uint8_t>(std::fmin(1.0f, b) * 255.0f);
    }
  }
}

bool writeIcons(const AssetPaths& paths) {
  bool ok = makeDirectories(paths.res + "/icons");
  for (int size : {48, 256}) {
    std::vector<uint8_t> rgb;
    drawIcon(size, rgb);
    std::string file = paths.res + "/icons/brovka-" + std::to_string(size) + ".png";
    ok = support::writePng(file.c_str(), rgb.data(), size, size) == 1 && ok;
  }
  return ok;
}

}  // namespace tools
