/*
 * Registers simple block figures under the cast's sprite names, building each pose's frames from
 * plain boxes that bob by one pixel on odd frames.
 */
#include "content/cast_placeholder.h"

#include <vector>

#include "content/cast_poses.h"
#include "content/pixel_art.h"

namespace cf {

void add_cast_placeholders(SpriteRegistry& sprites) {
  constexpr int kFrames[8] = {4, 4, 1, 4, 4, 2, 4, 4};
  for (int row = 0; row < kCastSize; ++row) {
    // Row 31 reaches 246 red and 45 green, so the casts never overflow a byte.
    const Rgb shirt{static_cast<std::uint8_t>(60 + row * 6), static_cast<std::uint8_t>(200 - row * 5),
                    static_cast<std::uint8_t>(90 + (row % 4) * 40)};
    for (std::size_t p = 0; p < kPoseSuffixes.size(); ++p) {
      // Indices 2 to 5 and 7 sit; 6 is train, which stands.
      const bool seated = p >= 2 && p != 6;
      std::vector<Image> frames;
      for (int f = 0; f < kFrames[p]; ++f) {
        Image img(16, 24);
        img.blit(placeholder_box(8, 7, Rgb{240, 200, 160}), 4, f % 2);  // head
        img.blit(placeholder_box(12, seated ? 5 : 10, shirt), 2, 7 + f % 2);
        if (!seated) img.blit(placeholder_box(8, 6, Rgb{77, 60, 52}), 4, 17);
        frames.push_back(std::move(img));
      }
      sprites.add(cast_sprite_name(row, kPoseSuffixes[p]), std::move(frames), 8, 23);
    }
  }
}

}  // namespace cf
