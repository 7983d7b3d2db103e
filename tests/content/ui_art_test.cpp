#include <gtest/gtest.h>

#include "support/sprite_checks.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/assets.h"
#include "content/ui_lettering.h"
#include "platform/fonts.h"

namespace cf {
namespace {

const Sprite& sprite(std::string_view name) { return test::registered_sprite(name); }

using Expected = test::ExpectedSprite;

// What the code that draws and places each picture relies on.
constexpr std::array<Expected, 27> kSprites{{
    {"spr_camp_cur_info", 1, 256, 48, 128, 0},
    {"spr_dayNight", 1, 8, 14, 0, 0},
    {"spr_gauge_campaign_bk", 1, 100, 5, 0, 0},
    {"spr_gauge_campaign_green", 1, 100, 5, 0, 0},
    {"spr_button", 1, 40, 16, 20, 8},
    {"spr_button_options_on", 5, 56, 14, 28, 7},
    {"spr_button_options_off", 5, 56, 14, 28, 7},
    {"spr_arrow", 2, 14, 14, 7, 7},
    {"spr_red_cross", 1, 14, 14, 7, 7},
    {"spr_info", 1, 160, 40, 80, 20},
    {"spr_bk_trans", 1, 256, 384, 0, 0},
    // The call's card: the bar's origin puts it along the card's top, the smiley's pulls it
    // back from x + the card's width onto the card's right edge.
    {"spr_timer_cx_bk", 1, 34, 14, 5, 10},
    // The card of the longer words, centred on the same point as the small one.
    {"spr_timer_cx_wide", 1, 58, 14, 17, 10},
    {"spr_timer_cx_green", 1, 24, 3, 0, 9},
    {"spr_smilies", 5, 7, 7, 6, 7},
    {"spr_cx_faces", 8, 10, 10, 5, 5},
    {"spr_selected", 1, 8, 5, 4, 4},
    {"spr_bar_nrg", 1, 5, 20, 0, 20},
    {"spr_bar_mood", 1, 5, 20, 0, 20},
    // The sale pop-up is wide: the coin hangs a tag under the figures written beside it.
    {"spr_fun_sale", 5, 58, 24, 7, 7},
    {"spr_pop", 5, 16, 16, 8, 8},
    {"spr_pop_red", 5, 16, 16, 8, 8},
    {"spr_text_bubble", 1, 64, 16, 32, 7},
    {"spr_camp_success_bk", 1, 176, 112, 88, 56},
    {"spr_camp_fail_bk", 1, 176, 128, 88, 64},
    {"spr_camp_ok", 1, 40, 16, 20, 8},
    {"spr_yearly_report", 2, 176, 128, 88, 64},
}};

TEST(InterfaceArt, EverySpriteHasItsFramesSizeAndOrigin) {
  for (const Expected& e : kSprites) test::expect_sprite_as_expected(e);
}

TEST(InterfaceArt, FramesThatMeanDifferentThingsLookDifferent) {
  for (std::string_view name :
       {"spr_button_options_on", "spr_button_options_off", "spr_arrow", "spr_smilies", "spr_cx_faces",
        "spr_fun_sale", "spr_pop", "spr_pop_red", "spr_yearly_report"}) {
    const Sprite& s = sprite(name);
    for (int a = 0; a < s.frame_count(); ++a)
      for (int b = a + 1; b < s.frame_count(); ++b)
        EXPECT_NE(s.frames[static_cast<std::size_t>(a)].pixels, s.frames[static_cast<std::size_t>(b)].pixels)
            << name << " frames " << a << " and " << b;
  }
  const Sprite& on = sprite("spr_button_options_on");
  const Sprite& off = sprite("spr_button_options_off");
  for (int f = 0; f < on.frame_count() && f < off.frame_count(); ++f)
    EXPECT_NE(on.frames[static_cast<std::size_t>(f)].pixels, off.frames[static_cast<std::size_t>(f)].pixels)
        << "entry " << f;
}

// The labels are stamped with the game's own heading font: the lettering measures a word exactly
// as the text the game draws in fnt_luigi, spaces included.
TEST(InterfaceArt, LabelsAreLetteredInTheGamesFont) {
  const SpriteRegistry& sprites = shared_assets().sprites;
  FontRegistry fonts;
  const Font* luigi = fonts.get(fonts.add_from_sprite("fnt_luigi", *sprites.get("spr_fnt_luigi"), true, 4));
  const ui::Lettering heading = ui::Lettering::heading(sprites);
  ASSERT_TRUE(heading.ready());
  for (std::string_view word : {"MENU", "Office", "YEARLY REPORT", "OK"})
    EXPECT_EQ(heading.width(word), text_width(*luigi, word)) << word;

  // A stamped word lands in the picture in its ink, and only where the font has ink.
  Image img(40, 12);
  heading.stamp(img, "OK", 2, 1, argb(1, 2, 3));
  int inked = 0;
  for (std::uint32_t p : img.pixels) inked += p == argb(1, 2, 3);
  EXPECT_GT(inked, 20);
  EXPECT_EQ(inked, static_cast<int>(std::count_if(img.pixels.begin(), img.pixels.end(),
                                                  [](std::uint32_t p) { return p != 0; })));
}

TEST(InterfaceArt, TheDimmingLayerIsSemiTransparentEverywhere) {
  const Image& dim = sprite("spr_bk_trans").frames.at(0);
  for (std::uint32_t p : dim.pixels) {
    ASSERT_GE(alpha_of(p), 120);
    ASSERT_LE(alpha_of(p), 160);
  }
}

// The info panel is stretched downward as its message grows: every row of its body must be the
// same, so that stretching only makes it taller.
TEST(InterfaceArt, TheInfoPanelStretchesWithoutStreaks) {
  const Image& info = sprite("spr_info").frames.at(0);
  for (int y = 2; y < info.height - 2; ++y)
    for (int x = 0; x < info.width; ++x) ASSERT_EQ(info.at(x, y), info.at(x, 2)) << x << "," << y;
}

// The call places its pictures from these sprites: the bar at (x, y), the card around it, the
// smiley at x + the card's width, the face centred at (x + half the bar, y - 14). Laid out that
// way, the full bar lies inside the card, the smiley sits on the card's right edge, and the face
// stands on the card's top edge.
TEST(InterfaceArt, TheCallCardHoldsItsBarSmileyAndFace) {
  const Sprite& card = sprite("spr_timer_cx_bk");
  const Sprite& bar = sprite("spr_timer_cx_green");
  const Sprite& smiley = sprite("spr_smilies");
  const Sprite& face = sprite("spr_cx_faces");
  const int card_left = -card.xorigin, card_top = -card.yorigin;
  const int bar_left = -bar.xorigin, bar_top = -bar.yorigin;
  for (const char* name : {"spr_timer_cx_bk", "spr_timer_cx_wide"}) {
    const Sprite& k = sprite(name);
    const int left = -k.xorigin, top = -k.yorigin;
    EXPECT_EQ(2 * left + k.width, 2 * card_left + card.width) << name << " is centred like the small card";
    EXPECT_EQ(top, card_top) << name;
    EXPECT_GT(bar_left, left) << name;
    EXPECT_GT(bar_top, top) << name;
    EXPECT_LT(bar_left + bar.width, left + k.width - 1) << name;
    EXPECT_LT(bar_top + bar.height, top + k.height - 1) << name;
    // The trough under the bar is drawn, and it is not the card's paper.
    const Image& c = k.frames.at(0);
    const std::uint32_t paper = c.at(2, k.height / 2);
    for (int x = bar_left; x < bar_left + bar.width; ++x)
      EXPECT_NE(c.at(x - left, bar_top - top), paper) << name << " " << x;
  }

  const int smiley_left = card.width - smiley.xorigin;
  EXPECT_EQ(smiley_left, card_left + card.width - 1);
  const int smiley_top = -smiley.yorigin;
  EXPECT_GE(smiley_top, card_top);
  EXPECT_LE(smiley_top + smiley.height, card_top + card.height);

  const int face_bottom = -14 - face.yorigin + face.height - 1;
  EXPECT_EQ(face_bottom, card_top);
}

}  // namespace
}  // namespace cf
