#include "content/placeholder_art.h"

#include <array>
#include <string_view>
#include <vector>

#include "content/pixel_art.h"

namespace cf {

namespace {

struct BoxSprite {
  std::string_view name;
  int w, h, frames, xorigin, yorigin;
  Rgb fill;
};

constexpr std::array<BoxSprite, 10> kBoxes{{
    {"spr_camp_cur_info", 256, 48, 1, 128, 0, {229, 255, 166}},
    {"spr_dayNight", 8, 14, 1, 0, 0, {235, 246, 30}},
    {"spr_gauge_campaign_bk", 100, 5, 1, 0, 0, {77, 60, 52}},
    {"spr_gauge_campaign_green", 100, 5, 1, 0, 0, {60, 129, 22}},
    {"spr_button", 40, 16, 1, 0, 0, {60, 129, 22}},
    {"spr_desk", 32, 16, 4, 16, 8, {149, 59, 24}},
    {"spr_desk_space", 32, 16, 4, 16, 8, {27, 117, 167}},
    {"spr_door", 16, 36, 4, 8, 36, {77, 60, 52}},
    {"spr_door_open", 16, 36, 4, 8, 36, {229, 255, 166}},
    {"spr_door_final", 16, 36, 4, 8, 36, {27, 117, 167}},
}};

}  // namespace

void add_placeholder_sprites(SpriteRegistry& sprites) {
  for (const BoxSprite& b : kBoxes) {
    std::vector<Image> frames;
    for (int f = 0; f < b.frames; ++f) {
      const auto shade = static_cast<std::uint8_t>(f * 24);
      Rgb c{static_cast<std::uint8_t>(std::min(255, b.fill.r + shade)), b.fill.g, b.fill.b};
      frames.push_back(placeholder_box(b.w, b.h, c));
    }
    sprites.add(b.name, std::move(frames), b.xorigin, b.yorigin);
  }
}

}  // namespace cf
