#include <vector>

#include "content/cast_parts.h"
#include "content/screens_art_parts.h"

namespace cf::ui::screens {

namespace {

constexpr int kRoomW = 256, kRoomH = 384;

// clang-format off

// A telephone handset for the sign's crest.
constexpr std::array<std::string_view, 12> kHandset{
    ".kkkk..........kkkk.",
    "kBbbbk........kBbbbk",
    "kbbbbbkkkkkkkkbbbbbk",
    "kbbbbbbBBBBBBbbbbbbk",
    ".kbbbbbbbbbbbbbbbbk.",
    "..kkkbbbbbbbbbbkkk..",
    "....kkkkkkkkkkkk....",
    ".......kbbbbk.......",
    "......kbbbbbbk......",
    ".....kbbwbbwbbk.....",
    ".....kbbbbbbbbk.....",
    ".....kkkkkkkkkk.....",
};

// The guide: a friendly manager in a blue suit, red tie and parted hair. Frame 0 stands, frame 1
// (the one shown) waves.
// Frame 0 wears the cast's own standing body under this head.
constexpr std::array<std::string_view, 9> kGuideHead{
    "................",
    "................",
    "....oooooooo....",
    "...ohihhhhhho...",
    "...ohhhhhhhho...",
    "...ohhhsssshho..",
    "...osesssesso...",
    "...osmssssmso...",
    "...ossmmmmsso...",
};
constexpr std::array<std::string_view, 24> kGuideWave{
    "................",
    "............oo..",
    "....oooooooosso.",
    "...ohihhhhhhosso",
    "...ohhhhhhhhosso",
    "...ohhhsssshoso.",
    "...osesssessolo.",
    "...osmssssmsolo.",
    "...ossmmmmssolo.",
    "....oonnnnooUo..",
    "...oUcvttvccUo..",
    "...oUccttccco...",
    "...olccttcco....",
    "...olcccccco....",
    "...osbbbbbbo....",
    "...ooqqqqqqo....",
    "....oqqqqqqo....",
    "....oqqooqqo....",
    "....oqqooqqo....",
    "....oqqooqqo....",
    "....orroorro....",
    "....orroorro....",
    "...offfoofffo...",
    "...oooo..oooo...",
};

// clang-format on

const Palette& guide_palette() {
  constexpr Rgb kSkin{241, 194, 150}, kHair{118, 70, 40}, kSuit{27, 88, 140}, kTrousers{58, 62, 84};
  static const Palette kGuide{
      {'o', px(kInk)},
      {'s', px(kSkin)},
      {'e', px(Rgb{36, 28, 40})},
      {'m', px(mix(kSkin, Rgb{104, 28, 40}, 0.55))},
      {'h', px(kHair)},
      {'i', px(lighter(kHair, 0.3))},
      {'n', px(kSnow)},
      {'v', px(kSnow)},
      {'t', px(kSignalRed)},
      {'c', px(kSuit)},
      {'U', px(darker(kSuit, 0.3))},
      {'l', px(kSuit)},
      {'b', px(kInk)},
      {'q', px(kTrousers)},
      {'r', px(darker(kTrousers, 0.2))},
      {'f', px(Rgb{30, 28, 36})},
  };
  return kGuide;
}

Image guide_standing() {
  Image img = image_from_grid(cast::stand_front_body(), guide_palette());
  img.blit(image_from_grid(kGuideHead, guide_palette()), 0, 0);
  return img;
}

// The title: the room dimmed a little, the name on a night-blue sign hung from the top bar with
// a handset on its crest, and the tagline on a red ribbon across its foot. The slots below stand
// on the room itself.
constexpr int kSignX = 18, kSignY = 56, kSignW = 220, kSignH = 84;

Image title_picture(const Lettering& heading, const Lettering& body) {
  Image img(kRoomW, kRoomH, argb(Rgb{18, 16, 30}, 96));
  const Rgb night{20, 40, 74};
  // The chains it hangs by.
  for (int x : {kSignX + 24, kSignX + kSignW - 25})
    for (int y = 46; y < kSignY; ++y) {
      img.set(x, y, px(y % 3 == 0 ? kInk : kGrey));
      img.set(x + 1, y, px(y % 3 == 0 ? kInk : lighter(kGrey, 0.3)));
    }
  Image sign = button_face(kSignW, kSignH, night);
  outline_box(sign, 3, 3, kSignW - 6, kSignH - 6, px(kBlue));
  round_corners(sign, 3, 3, kSignW - 6, kSignH - 6, 1);
  // A few stars: from shed to space.
  for (auto [x, y] :
       {std::pair{14, 12}, std::pair{30, 70}, std::pair{52, 9}, std::pair{172, 11}, std::pair{198, 24},
        std::pair{205, 66}, std::pair{12, 46}, std::pair{186, 74}, std::pair{110, 8}})
    sign.set(x, y, px(y % 2 == 0 ? kWhite : kYellow));
  img.blit(sign, kSignX, kSignY);
  img.blit(icon(kHandset), kRoomW / 2 - 10, kSignY - 6);

  const int k = heading.width("CALLFLOOR") * 3 <= kSignW - 20 ? 3 : 2;
  stamp_sign(img, heading, "CALLFLOOR", kRoomW / 2, kSignY + 16, k, px(kYellow), px(kInk), px(kTitleBrown));

  // The ribbon, its ends folded back behind it.
  constexpr int kRibbonY = kSignY + kSignH - 18, kRibbonH = 15;
  const int rw = body.width("TELESALES FROM SHED TO SPACE") + 16, rx = kRoomW / 2 - rw / 2;
  for (int side : {0, 1}) {
    const int ex = side == 0 ? rx - 10 : rx + rw - 2;
    img.fill_rect(ex, kRibbonY + 4, 12, kRibbonH, px(darker(kSignalRed, 0.35)));
    outline_box(img, ex, kRibbonY + 4, 12, kRibbonH, px(kInk));
    for (int j = 0; j < 4; ++j)
      img.set(side == 0 ? ex + j : ex + 11 - j, kRibbonY + 4 + kRibbonH / 2 - 2 + j, 0);
  }
  Image ribbon = button_face(rw, kRibbonH, kSignalRed);
  img.blit(ribbon, rx, kRibbonY);
  body.stamp_raised(img, "TELESALES FROM SHED TO SPACE", kRoomW / 2, kRibbonY + 3, px(kWhite), px(kRed));
  return img;
}

Image settings_card() {
  Image img = headed_paper(184, 52, 18);
  return img;
}

// The tutorial page: ruled notebook paper under a heading band.
Image tutorial_page() {
  constexpr int w = 224, h = 330;
  Image img = headed_paper(w, h, 30);
  for (int y = 48; y < h - 30; y += 11) img.fill_rect(10, y, w - 20, 1, px(mix(kPaper, kBlue, 0.18)));
  img.fill_rect(8, 34, 1, h - 40, px(mix(kPaper, kSignalRed, 0.35)));
  return img;
}

Image credits_back() {
  Image img(kRoomW, kRoomH, px(Rgb{16, 12, 20}));
  for (int i = 0; i < 60; ++i) {
    const int x = (i * 97 + 31) % kRoomW, y = (i * 61 + 17) % kRoomH;
    img.set(x, y, px(i % 3 == 0 ? mix(kWhite, kInk, 0.4) : mix(kBlue, kInk, 0.3)));
  }
  return img;
}

}  // namespace

void add_front_end_sprites(SpriteRegistry& sprites, const Lettering& heading, const Lettering& body) {
  sprites.add("spr_title_screen", {title_picture(heading, body)}, 0, 0);

  // The last is the way out, in the brown of the other ways back (the browser's page shows none).
  constexpr std::array<std::string_view, 6> kSlots{"CONTINUE", "NEW GAME", "LOAD",
                                                   "SETTINGS", "CREDITS",  "QUIT"};
  std::vector<Image> slots;
  for (std::string_view label : kSlots)
    slots.push_back(lettered_button(96, 22, label == "QUIT" ? kTitleBrown : kGreen, label, heading));
  sprites.add("spr_title_options", std::move(slots), 32, 0);

  sprites.add("spr_button_blank", {button_face(48, 20, kTitleBrown)}, 0, 0);
  sprites.add("spr_CREDIT_black", {credits_back()}, 0, 0);
  sprites.add("spr_settings_row", {settings_card()}, 92, 44);
  sprites.add("spr_on_off", {button_face(40, 16, kGreen), button_face(40, 16, kPaperShade)}, 20, 8);
  sprites.add("spr_settings_back", {lettered_button(64, 20, kTitleBrown, "BACK", heading)}, 32, 10);

  sprites.add("spr_tut_page_00", {tutorial_page()}, 0, 0);
  sprites.add("spr_mrTutorial", {guide_standing(), image_from_grid(kGuideWave, guide_palette())}, 8, 23);
  if (const Sprite* cross = sprites.get("spr_red_cross"))
    sprites.add("spr_TUT_red_cross", cross->frames, cross->xorigin, cross->yorigin);
  // The credits measure their entry point by a walking figure: a cast member walking in serves.
  if (const Sprite* walker = sprites.get("spr_ppl_05_in"))
    sprites.add("spr_guy_down_05", walker->frames, walker->xorigin, walker->yorigin);
}

}  // namespace cf::ui::screens
