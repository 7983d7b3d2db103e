#include <vector>

#include "content/office_looks.h"
#include "content/screens_art_parts.h"

namespace cf::ui::screens {

namespace {

// The office screen: the office's name on the band, its view in a frame below, the description
// on the paper and the deposit, rent and recruitment potential on the dark board at the foot.
constexpr int kPanelW = 208, kPanelH = 232;
constexpr int kViewW = 176, kViewH = 72, kViewTop = 24;
constexpr int kBoardTop = kPanelH - 66, kBoardH = 62;

Image office_panel() {
  Image img = headed_paper(kPanelW, kPanelH, 20);
  const int vx = (kPanelW - kViewW) / 2;
  outline_box(img, vx - 2, kViewTop - 2, kViewW + 4, kViewH + 4, px(kPaperDeep));
  outline_box(img, vx - 1, kViewTop - 1, kViewW + 2, kViewH + 2, px(kInk));
  dark_well(img, 4, kBoardTop, kPanelW - 8, kBoardH);
  const std::uint32_t rule = px(mix(kDescBlack, kInk, 0.1));
  for (int row : {kPanelH - 42, kPanelH - 26}) dotted_rule(img, 10, row, kPanelW - 20, rule);
  return img;
}

Image frame_of(const SpriteRegistry& sprites, std::string_view name, int f) {
  const Sprite* s = sprites.get(name);
  if (!s || s->frames.empty()) return Image();
  return s->frames[static_cast<std::size_t>(std::min<int>(f, static_cast<int>(s->frames.size()) - 1))];
}

// Each view is a window onto the room itself: the part of the floor art around the foot of the
// back wall, with the sky behind its windows, and one desk with its chair in the middle.
Image office_view(const SpriteRegistry& sprites, int office) {
  const office::OfficeLook& look = office::kOfficeLooks[static_cast<std::size_t>(office)];
  Image room(256, 384, px(kBlue));
  room.blit(frame_of(sprites, "spr_room_sky", office), 0, 0);
  room.blit(frame_of(sprites, "spr_room_1", office), 0, 0);
  const int floor = look.wall_base + 3;
  const int mid = look.view_x + kViewW / 2;
  room.blit(frame_of(sprites, "spr_chair", office), mid - 7, floor - 8);
  if (look.console_desks)
    room.blit(frame_of(sprites, "spr_desk_space", 0), mid - 18, floor);
  else
    room.blit(frame_of(sprites, "spr_desk", office), mid - 18, floor);

  Image img(kViewW, kViewH);
  for (int y = 0; y < kViewH; ++y)
    for (int x = 0; x < kViewW; ++x) img.set(x, y, room.at(look.view_x + x, look.view_y + y));
  return img;
}

// An office that cannot be rented yet: the view darkened, under a gold padlock.
// clang-format off
constexpr std::array<std::string_view, 16> kPadlock{
    "....kkkkkk....",
    "...kEEEEEEk...",
    "..kEkkkkkkEk..",
    "..kEk....kEk..",
    "..kEk....kEk..",
    "..kEk....kEk..",
    "kkkkkkkkkkkkkk",
    "kYYYYYYYYYYYyk",
    "kYyyyykkyyyyyk",
    "kYyyykkkkyyyyk",
    "kYyyyykkyyyyyk",
    "kYyyyykkyyyyyk",
    "kYyyyykkyyyyyk",
    "kyyyyyyyyyyyck",
    "kcccccccccccck",
    "kkkkkkkkkkkkkk",
};
constexpr std::array<std::string_view, 8> kStarOn{
    "...kk...",
    "..kYyk..",
    "kkkYykkk",
    "kYyyyyyk",
    ".kyyyyk.",
    ".kyyyyk.",
    "kyykkyyk",
    "kkk..kkk",
};
// clang-format on

Image unavailable() {
  Image img(kViewW, kViewH, argb(Rgb{18, 16, 30}, 170));
  // Hazard tape across the middle.
  for (int x = 0; x < kViewW; ++x)
    for (int y = 30; y < 42; ++y)
      img.set(x, y, px(y == 30 || y == 41 ? kInk : ((x + y) / 4) % 2 == 0 ? kGold : kInk));
  const Image lock = icon(kPadlock);
  img.fill_rect(kViewW / 2 - 10, 26, 20, 20, px(kInk));
  img.blit(lock, kViewW / 2 - 7, 28);
  return img;
}

// The recruitment potential: three stars, as many lit as the office's rating.
Image rating(int lit) {
  Image img(44, 8);
  const Image on = icon(kStarOn);
  Image off = on;
  for (std::uint32_t& p : off.pixels)
    if (alpha_of(p) != 0 && p != px(kInk)) p = px(mix(kDescBlack, kPaperDeep, 0.35));
  for (int s = 0; s < 3; ++s) img.blit(s < lit ? on : off, 8 + s * 13, 0);
  return img;
}

}  // namespace

void add_office_screen_sprites(SpriteRegistry& sprites, const Lettering& heading) {
  sprites.add("spr_office_bk", {office_panel()}, kPanelW / 2, kPanelH / 2);
  std::vector<Image> views, ratings;
  for (int o = 0; o < static_cast<int>(office::kOfficeLooks.size()); ++o) {
    views.push_back(office_view(sprites, o));
    ratings.push_back(rating(o));
  }
  sprites.add("spr_office_rmView", std::move(views), kViewW / 2, kViewH / 2);
  sprites.add("spr_office_HR", std::move(ratings), 0, 4);
  sprites.add("spr_office_unavailable", {unavailable()}, kViewW / 2, kViewH / 2);
  // Frame 1: the move cannot be made (the office is not on offer, or its deposit is beyond the
  // money).
  sprites.add("spr_button_office",
              {lettered_button(56, 16, kGreen, "RENT", heading), greyed_button(56, 16, "RENT", heading)}, 28,
              8);

  sprites.add("spr_office_confirmation_bk", {confirm_panel(200, 100, kGreen)}, 100, 50);
  sprites.add(
      "spr_confirm",
      {lettered_button(48, 16, kGreen, "YES", heading), lettered_button(48, 16, kSignalRed, "NO", heading)},
      24, 8);
}

}  // namespace cf::ui::screens
