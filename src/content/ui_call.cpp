#include <vector>

#include "content/ui_parts.h"

namespace cf::ui {

namespace {

// The call over an agent stands on the agent's head: (x, y) is the left end of the patience bar
// at the top of the agent's picture, the agent's middle is x + 12. Around it, a small card: the
// bar along its top, the step's name (drawn by the game, centred on y) on the paper below it, the
// customer's face on its top edge and the mood smiley at its right end.
constexpr int kCardW = 34, kCardH = 14;
constexpr int kCardX = 5, kCardY = 10;  // the card's origin: it starts 5 left of and 10 above (x, y)
// The ends a call can come to with a longer word ("HUNG UP", "COMPLAINT": nine letters of the body
// font, 53 pixels) stand on a wider card, centred like the small one on the agent's middle, with
// the patience trough in the same place.
constexpr int kWideW = 58;
constexpr int kWideX = kWideW / 2 - (kCardW / 2 - kCardX);
constexpr int kBarW = 24, kBarH = 3;
constexpr int kBarY = 9;  // the bar's origin: its rows are y - 9 to y - 7
constexpr int kSmileyW = 7;
// The game puts the smiley at x + the card's width; this origin pulls it back onto the card's
// right edge, level with the card's middle.
constexpr int kSmileyX = 6, kSmileyY = 7;
constexpr int kFaceW = 10;

// The customer's mood, 0 angry to 4 delighted: the inside of a face on a coloured disc, e the
// eyes, brows and mouth, h a glint.
constexpr int kSmileyInside = kSmileyW - 2;
constexpr std::array<std::array<std::string_view, kSmileyInside>, 5> kSmileys{{
    {"e...e", ".e.e.", ".....", ".eee.", "e...e"},
    {"h....", ".e.e.", ".....", ".eee.", "e...e"},
    {"h....", ".e.e.", ".....", ".eee.", "....."},
    {"h....", ".e.e.", ".....", "e...e", ".eee."},
    {"h....", ".e.e.", ".....", "eeeee", ".eee."},
}};
constexpr std::array<Rgb, 5> kMoodColours{{
    {214, 52, 56},   // angry
    {236, 140, 44},  // cross
    {236, 214, 60},  // unsure
    {156, 206, 62},  // warming
    {76, 174, 44},   // delighted
}};

// The eight customers, from the easiest to the hardest. k outline, s skin, t skin shade, h hair,
// H hair shade, e eyes and brows, m mouth, l lips, p cheeks, c clothes, C clothes shade, w white,
// g glasses, r red, y gold, b the cap.
struct Customer {
  std::string_view who;
  std::array<std::string_view, kFaceW> rows;
  Rgb skin, hair, clothes;
};

// clang-format off
constexpr std::array<Customer, 8> kCustomers{{
    {"a granny with her hair in a bun",
     {"...kkkk...",
      "..khhhhk..",
      ".kHhhhhHk.",
      ".khsssshk.",
      ".ksessesk.",
      ".kpsssspk.",
      "..ksllsk..",
      "...kttk...",
      ".kcwwwwck.",
      "kcccccccck"},
     {246, 204, 166}, {236, 236, 232}, {196, 168, 226}},
    {"a lad in a blue cap",
     {"..kkkkkk..",
      ".kbbbbbbk.",
      ".kbbwbbbk.",
      "kBBBBBBBBk",
      ".ksessesk.",
      ".kpsssspk.",
      "..kmwwmk..",
      "...kttk...",
      ".kcccccck.",
      "kcccccccck"},
     {232, 180, 136}, {214, 112, 44}, {60, 129, 22}},
    {"a mum with curls and gold earrings",
     {"..kkkkkk..",
      ".khhhhhhk.",
      "khhHhhHhhk",
      "khhsssshhk",
      "khsesseshk",
      "khpssssphk",
      "kyksmmskyk",
      "khhkttkhhk",
      "kkcccccckk",
      "kcccccccck"},
     {208, 150, 100}, {92, 58, 36}, {255, 166, 166}},
    {"a bearded dad in a checked shirt",
     {"..kkkkkk..",
      ".khhhhhhk.",
      ".khsssshk.",
      ".ksessesk.",
      ".kssssssk.",
      ".khsssshk.",
      ".khhmmhhk.",
      "..khhhhk..",
      ".kcCcCcCk.",
      "kCcCcCcCck"},
     {246, 204, 166}, {214, 112, 44}, {178, 40, 44}},
    {"a clerk with glasses and a blue tie",
     {"..kkkkkk..",
      ".khhhhhhk.",
      ".khhhhhhk.",
      ".khsssssk.",
      ".kggkkggk.",
      ".kssssssk.",
      "..kseesk..",
      "...kttk...",
      ".kwwbbwwk.",
      "kcwwbbwwck"},
     {146, 94, 58}, {46, 42, 52}, {150, 150, 162}},
    {"a grumpy old man with a moustache",
     {"..kkkkkk..",
      ".kswssssk.",
      "kheesseehk",
      "khsesseshk",
      ".kssssssk.",
      ".kshhhhsk.",
      "..kseesk..",
      "...kttk...",
      ".kcwccwck.",
      "kcccccccck"},
     {232, 180, 136}, {200, 200, 206}, {132, 80, 42}},
    {"a sharp businesswoman",
     {"..kkkkkk..",
      ".khhhhhhk.",
      "khhhhhhhhk",
      "khsssssshk",
      "kheesseehk",
      "khsssssshk",
      "khksrrskhk",
      "khhkttkhhk",
      ".kcwccwck.",
      "kcccccccck"},
     {255, 226, 200}, {30, 28, 36}, {40, 54, 100}},
    {"a fearsome executive",
     {"..kkkkkk..",
      ".khHhhhhk.",
      "khhhhhhhhk",
      "kHesssseHk",
      "kHsessesHk",
      "kHssttssHk",
      ".kseeeesk.",
      "..ksttsk..",
      ".kcwrrwck.",
      "kccwrrwcck"},
     {226, 160, 130}, {36, 32, 40}, {72, 72, 86}},
}};
// clang-format on

Image card(int w, int x) {
  Image img(w, kCardH, px(kPaper));
  // The trough runs one pixel past the bar at each end.
  img.fill_rect(x - 1, kCardY - kBarY, kBarW + 2, kBarH, px(Rgb{86, 66, 58}));
  img.fill_rect(x - 1, kCardY - kBarY + kBarH - 1, kBarW + 2, 1, px(Rgb{64, 48, 44}));
  img.fill_rect(1, kCardH - 2, w - 2, 1, px(kPaperShade));
  outline_box(img, 0, 0, w, kCardH, px(kInk));
  round_corners(img, 0, 0, w, kCardH, 1);
  return img;
}

Image patience_bar() {
  Image img(kBarW, kBarH, px(kGreen));
  img.fill_rect(0, 0, kBarW, 1, px(lighter(kGreen, 0.35)));
  img.fill_rect(0, kBarH - 1, kBarW, 1, px(darker(kGreen, 0.25)));
  return img;
}

std::vector<Image> smileys() {
  std::vector<Image> frames;
  for (std::size_t m = 0; m < kSmileys.size(); ++m) {
    const Rgb c = kMoodColours[m];
    Image img(kSmileyW, kSmileyW, px(c));
    outline_box(img, 0, 0, kSmileyW, kSmileyW, px(kInk));
    round_corners(img, 0, 0, kSmileyW, kSmileyW, 1);
    overlay(img, kSmileys[m], Palette{{'e', px(kInk)}, {'h', px(lighter(c, 0.6))}}, 1, 1);
    frames.push_back(std::move(img));
  }
  return frames;
}

std::vector<Image> faces() {
  std::vector<Image> frames;
  for (const Customer& c : kCustomers) {
    const Palette p{{'k', px(kInk)},
                    {'s', px(c.skin)},
                    {'t', px(darker(c.skin, 0.2))},
                    {'h', px(c.hair)},
                    {'H', px(darker(c.hair, 0.25))},
                    {'e', px(kInk)},
                    {'m', px(Rgb{150, 52, 58})},
                    {'l', px(Rgb{214, 104, 104})},
                    {'p', px(mix(c.skin, kPink, 0.6))},
                    {'c', px(c.clothes)},
                    {'C', px(darker(c.clothes, 0.3))},
                    {'w', px(Rgb{238, 238, 228})},
                    {'g', px(Rgb{206, 226, 244})},
                    {'r', px(Rgb{200, 36, 44})},
                    {'y', px(kGold)},
                    {'b', px(kBlue)},
                    {'B', px(darker(kBlue, 0.35))}};
    frames.push_back(image_from_grid(std::span<const std::string_view>(c.rows), p));
  }
  return frames;
}

// The agent overlay: a marker over a selected agent, and its energy and mood bars, which the game
// stretches upward from their feet by how full they are.
// clang-format off
constexpr std::array<std::string_view, 5> kMarker{
    "kkkkkkkk",
    "khhhhhbk",
    ".kbbbbk.",
    "..kbbk..",
    "...kk...",
};
// clang-format on
// Outlined, so that they read over every floor at the overlay's opacity.
constexpr int kStatBarW = 5, kStatBarH = 20;

Image stat_bar(Rgb c) {
  Image img(kStatBarW, kStatBarH, px(c));
  img.fill_rect(1, 0, 1, kStatBarH, px(lighter(c, 0.45)));
  img.fill_rect(kStatBarW - 2, 0, 1, kStatBarH, px(darker(c, 0.3)));
  outline_box(img, 0, 0, kStatBarW, kStatBarH, px(kInk));
  return img;
}

}  // namespace

void add_call_sprites(SpriteRegistry& sprites) {
  sprites.add("spr_timer_cx_bk", {card(kCardW, kCardX)}, kCardX, kCardY);
  sprites.add("spr_timer_cx_wide", {card(kWideW, kWideX)}, kWideX, kCardY);
  sprites.add("spr_timer_cx_green", {patience_bar()}, 0, kBarY);
  sprites.add("spr_smilies", smileys(), kSmileyX, kSmileyY);
  sprites.add("spr_cx_faces", faces(), kFaceW / 2, kFaceW / 2);

  const Palette marker{{'k', px(kInk)}, {'b', px(kYellow)}, {'h', px(lighter(kYellow, 0.6))}};
  sprites.add("spr_selected", {image_from_grid(std::span<const std::string_view>(kMarker), marker)}, 4, 4);
  sprites.add("spr_bar_nrg", {stat_bar(kYellow)}, 0, kStatBarH);
  sprites.add("spr_bar_mood", {stat_bar(kPink)}, 0, kStatBarH);
}

}  // namespace cf::ui
