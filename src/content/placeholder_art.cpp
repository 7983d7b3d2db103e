/*
 * Fills the sprite registry with plain coloured boxes driven by one constant table. Each row gives
 * a name, a size, a frame count, an origin and a base colour, and the loop builds the frames,
 * brightens the red a little from one to the next, and hands them over under that name.
 */
#include "content/placeholder_art.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "content/pixel_art.h"

namespace cf {

namespace {

// The origin is a pixel offset from the box's top left. Standing things have it at the foot:
// spr_chair is 14 tall with yorigin 13, its bottom row, while spr_door is 36 tall with yorigin 36,
// just below it.
struct BoxSprite {
  std::string_view name;
  int w, h, frames, xorigin, yorigin;
  Rgb fill;
};

constexpr std::array<BoxSprite, 33> kBoxes{{
    {"spr_button_options_on", 56, 14, 5, 28, 7, {60, 129, 22}},
    {"spr_button_options_off", 56, 14, 5, 28, 7, {128, 128, 128}},
    {"spr_arrow", 14, 14, 2, 7, 7, {235, 246, 30}},
    {"spr_red_cross", 14, 14, 1, 7, 7, {148, 26, 37}},
    {"spr_info", 160, 40, 1, 80, 20, {229, 255, 166}},
    {"spr_bk_trans", 256, 384, 1, 0, 0, {20, 20, 30}},

    {"spr_room_1", 256, 384, 4, 0, 0, {94, 62, 40}},
    {"spr_room_sky", 256, 384, 4, 0, 0, {120, 170, 220}},
    {"spr_chair", 14, 14, 4, 7, 13, {149, 59, 24}},
    {"spr_wall", 8, 20, 4, 4, 19, {77, 60, 52}},
    {"spr_water_dispenser", 12, 28, 4, 6, 27, {27, 117, 167}},
    {"spr_space_rocket", 16, 32, 4, 8, 31, {148, 26, 37}},
    {"spr_timer_cx_bk", 24, 4, 1, 0, 0, {77, 60, 52}},
    {"spr_timer_cx_green", 24, 4, 1, 0, 0, {60, 129, 22}},
    {"spr_smilies", 7, 7, 5, 0, 3, {235, 246, 30}},
    {"spr_cx_faces", 10, 10, 8, 5, 5, {255, 166, 166}},
    {"spr_selected", 8, 5, 1, 4, 4, {235, 246, 30}},
    {"spr_bar_nrg", 3, 20, 1, 0, 20, {235, 246, 30}},
    {"spr_bar_mood", 3, 20, 1, 0, 20, {255, 166, 166}},
    {"spr_fun_sale", 14, 14, 5, 7, 7, {60, 129, 22}},
    {"spr_pop", 16, 16, 5, 8, 8, {229, 255, 166}},
    {"spr_pop_red", 16, 16, 5, 8, 8, {148, 26, 37}},
    {"spr_text_bubble", 64, 14, 1, 32, 7, {255, 255, 255}},

    {"spr_camp_cur_info", 256, 48, 1, 128, 0, {229, 255, 166}},
    {"spr_dayNight", 8, 14, 1, 0, 0, {235, 246, 30}},
    {"spr_gauge_campaign_bk", 100, 5, 1, 0, 0, {77, 60, 52}},
    {"spr_gauge_campaign_green", 100, 5, 1, 0, 0, {60, 129, 22}},
    {"spr_button", 40, 16, 1, 20, 8, {60, 129, 22}},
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
      // The longest row has 8 frames, so the step peaks at 7 * 24 = 168. From frame index 11 on,
      // 264 would wrap round to 8.
      const auto shade = static_cast<std::uint8_t>(f * 24);
      // Capped so that red cannot wrap: spr_arrow starts at 235, and its second frame would be 259
      // but stays at 255.
      Rgb c{static_cast<std::uint8_t>(std::min(255, b.fill.r + shade)), b.fill.g, b.fill.b};
      frames.push_back(placeholder_box(b.w, b.h, c));
    }
    // Every pixel is overwritten with a part-transparent colour, so what lies beneath still shows
    // through.
    if (b.name == "spr_bk_trans")  // a dimming layer, not a wall
      for (Image& f : frames) std::fill(f.pixels.begin(), f.pixels.end(), argb(20, 20, 30, 150));
    sprites.add(b.name, std::move(frames), b.xorigin, b.yorigin);
  }
}

}  // namespace cf
