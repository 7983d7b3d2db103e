#include <gtest/gtest.h>

#include "support/sprite_checks.h"

#include <array>
#include <string_view>

#include "content/assets.h"

namespace cf {
namespace {

const Sprite& sprite(std::string_view name) { return test::registered_sprite(name); }

using Expected = test::ExpectedSprite;

// What the screens that draw and place these pictures rely on.
constexpr std::array<Expected, 39> kSprites{{
    {"spr_camp_bk", 1, 216, 176, 108, 88},
    {"spr_button_camp", 1, 48, 16, 24, 8},
    {"spr_hiring_pre_bk", 1, 208, 192, 104, 96},
    {"spr_hiring_methods", 8, 176, 24, 88, 12},
    {"spr_hiring_methods_grey", 8, 176, 24, 88, 12},
    {"spr_hiring_method_bk", 1, 168, 24, 84, 12},
    {"spr_hiring_bk", 1, 224, 112, 112, 56},
    {"spr_button_hire", 2, 48, 16, 24, 8},
    {"spr_hiring_stamp", 1, 72, 32, 36, 16},
    {"spr_hiring_bars", 1, 36, 5, 0, 2},
    {"spr_train_progress_bk", 1, 30, 5, 0, 2},
    {"spr_train_progress", 1, 30, 5, 0, 2},
    {"spr_staff_bk", 1, 224, 112, 112, 56},
    {"spr_button_fire", 1, 56, 14, 28, 7},
    {"spr_fire_confirm_bk", 1, 200, 140, 100, 70},
    {"spr_confirm_fire_yesno", 2, 48, 16, 24, 8},
    {"spr_train_bk", 1, 232, 112, 116, 56},
    {"spr_train_option", 2, 176, 16, 88, 8},
    {"spr_train_option_selected", 1, 180, 20, 90, 10},
    {"spr_plus_minus", 1, 5, 5, 0, 2},
    // As wide as the energy bar it lies behind.
    {"spr_bar_nrg_lost", 1, 5, 20, 0, 20},
    {"spr_train_event_bk", 1, 232, 112, 116, 56},
    {"spr_office_bk", 1, 208, 232, 104, 116},
    {"spr_office_rmView", 4, 176, 72, 88, 36},
    {"spr_office_unavailable", 1, 176, 72, 88, 36},
    {"spr_office_HR", 4, 44, 8, 0, 4},
    {"spr_button_office", 2, 56, 16, 28, 8},
    {"spr_office_confirmation_bk", 1, 200, 100, 100, 50},
    {"spr_confirm", 2, 48, 16, 24, 8},
    {"spr_title_screen", 1, 256, 384, 0, 0},
    {"spr_title_options", 6, 96, 22, 32, 0},
    {"spr_button_blank", 1, 48, 20, 0, 0},
    {"spr_CREDIT_black", 1, 256, 384, 0, 0},
    {"spr_settings_row", 1, 184, 52, 92, 44},
    {"spr_on_off", 2, 40, 16, 20, 8},
    {"spr_settings_back", 1, 64, 20, 32, 10},
    {"spr_tut_page_00", 1, 224, 330, 0, 0},
    {"spr_mrTutorial", 2, 16, 24, 8, 23},
    {"spr_TUT_red_cross", 1, 14, 14, 7, 7},
}};

TEST(ScreenArt, EverySpriteHasItsFramesSizeAndOrigin) {
  for (const Expected& e : kSprites) test::expect_sprite_as_expected(e);
}

// Each frame stands for something else: a method, a title slot, yes or no, on or off, an office.
TEST(ScreenArt, FramesThatMeanDifferentThingsLookDifferent) {
  for (std::string_view name :
       {"spr_hiring_methods", "spr_hiring_methods_grey", "spr_button_hire", "spr_confirm_fire_yesno",
        "spr_train_option", "spr_office_rmView", "spr_office_HR", "spr_confirm", "spr_title_options",
        "spr_on_off", "spr_mrTutorial"}) {
    const Sprite& s = sprite(name);
    for (int a = 0; a < s.frame_count(); ++a)
      for (int b = a + 1; b < s.frame_count(); ++b)
        EXPECT_NE(s.frames[static_cast<std::size_t>(a)].pixels, s.frames[static_cast<std::size_t>(b)].pixels)
            << name << " frames " << a << " and " << b;
  }
  const Sprite& on = sprite("spr_hiring_methods");
  const Sprite& grey = sprite("spr_hiring_methods_grey");
  for (int f = 0; f < on.frame_count() && f < grey.frame_count(); ++f)
    EXPECT_NE(on.frames[static_cast<std::size_t>(f)].pixels, grey.frames[static_cast<std::size_t>(f)].pixels)
        << "method " << f;
}

// The screens draw these over the room or over other pictures: a labelled button or a panel
// must be solid, the selection frame and the stamp must leave what they frame in view, and the
// title picture must let the office show through.
TEST(ScreenArt, SolidPanelsAndSeeThroughOverlays) {
  auto centre_alpha = [](std::string_view name) {
    const Image& f = sprite(name).frames.at(0);
    return alpha_of(f.at(f.width / 2, f.height / 2));
  };
  for (std::string_view solid :
       {"spr_camp_bk", "spr_hiring_bk", "spr_office_bk", "spr_tut_page_00", "spr_CREDIT_black"})
    EXPECT_EQ(centre_alpha(solid), 255) << solid;
  EXPECT_EQ(centre_alpha("spr_train_option_selected"), 0);
  EXPECT_LT(alpha_of(sprite("spr_office_unavailable").frames.at(0).at(8, 8)), 255);  // beside the lock
  const Image& title = sprite("spr_title_screen").frames.at(0);
  EXPECT_LT(alpha_of(title.at(128, 250)), 160);  // where the title slots stand
}

}  // namespace
}  // namespace cf
