#include <gtest/gtest.h>

#include "frontend/front_fixture.h"
#include "frontend/settings.h"
#include "ui/palette.h"

namespace cf {
namespace {

struct Settings : test::FrontGame {
  Settings() { click_slot(title_slot::settings); }
  template <typename Button>
  Button* button(std::string_view value) {
    Button* found = nullptr;
    world().each<Button>([&](Button& b) {
      if (b.value == value) found = &b;
    });
    return found;
  }
  int clicks() { return times_played("snd_button_00"); }
};

TEST(Settings, OpenAroundTheSettingsSlotInPlaceOfTheTitleMenu) {
  Settings t;
  const double slot_y = kTitleSlotTop + 3 * t.game().assets.sprites.get("spr_title_options")->height;
  EXPECT_EQ(t.world().count<title_button>(), 0);
  const settings_tutorial* tut = t.world().first<settings_tutorial>();
  const settings_music* mus = t.world().first<settings_music>();
  const settings_back* back = t.world().first<settings_back>();
  ASSERT_TRUE(tut && mus && back);
  EXPECT_EQ(tut->x, kTitleSlotX);
  EXPECT_EQ(tut->y, slot_y - 60);
  EXPECT_EQ(mus->y, slot_y);
  EXPECT_EQ(back->y, slot_y + 75);

  struct Expect {
    std::string_view value;
    double row_y;
  };
  for (Expect e : {Expect{kSettingTutorial, tut->y}, Expect{kSettingMusic, mus->y}}) {
    const on* a = t.button<on>(e.value);
    const off* b = t.button<off>(e.value);
    ASSERT_TRUE(a && b) << e.value;
    EXPECT_EQ(a->x, kTitleSlotX - 68);
    EXPECT_EQ(b->x, kTitleSlotX + 68);
    EXPECT_EQ(a->y, e.row_y - 12);
    EXPECT_EQ(b->y, e.row_y - 12);
  }
  t.run(1);
  const DrawTextCmd* tut_heading = t.text_drawn("TUTORIAL");
  const DrawTextCmd* mus_heading = t.text_drawn("MUSIC");
  ASSERT_TRUE(tut_heading && mus_heading);
  EXPECT_EQ(tut_heading->color, colour::green);
  EXPECT_EQ(tut_heading->y, tut->y - 34);
  EXPECT_EQ(mus_heading->color, colour::red);
  EXPECT_EQ(mus_heading->y, mus->y - 34);
}

TEST(Settings, TheButtonMatchingTheSettingIsLit) {
  Settings t;
  t.game().g.g_setting_music = 0;
  t.run(1);
  struct Look {
    const on_off_button* b;
    int frame;
    Rgb text;
  };
  for (Look l : {Look{t.button<on>(kSettingTutorial), 0, colour::plain_white},
                 Look{t.button<off>(kSettingTutorial), 1, colour::black},
                 Look{t.button<on>(kSettingMusic), 1, colour::black},
                 Look{t.button<off>(kSettingMusic), 0, colour::plain_white}}) {
    ASSERT_NE(l.b, nullptr);
    EXPECT_EQ(l.b->frame_drawn(), l.frame) << l.b->value << " " << l.b->object_name();
    bool found = false;
    for (const DrawCommand& c : t.world().canvas().commands())
      if (const auto* txt = std::get_if<DrawTextCmd>(&c); txt && txt->x == l.b->x && txt->y == l.b->y) {
        found = true;
        EXPECT_EQ(txt->color, l.text) << txt->text;
      }
    EXPECT_TRUE(found);
  }
}

TEST(Settings, MusicOffSilencesTheTitleTrackInTheSameFrameAndOnRestartsIt) {
  Settings t;
  Game& g = t.game();
  ASSERT_TRUE(t.playing("snd_INTRO"));
  const int starts = t.times_played("snd_INTRO");

  int clicks = t.clicks();
  t.click(*t.button<on>(kSettingMusic));
  EXPECT_EQ(t.clicks(), clicks + 1) << "pressing ON while on only clicks";
  EXPECT_EQ(g.g.g_setting_music, 1);
  EXPECT_EQ(t.times_played("snd_INTRO"), starts) << "and does not restart the track";

  t.click(*t.button<off>(kSettingMusic));
  EXPECT_EQ(g.g.g_setting_music, 0);
  EXPECT_FALSE(t.playing("snd_INTRO")) << "silent in the frame of the press";
  t.run(30);
  EXPECT_FALSE(t.playing("snd_INTRO"));

  clicks = t.clicks();
  t.click(*t.button<on>(kSettingMusic));
  EXPECT_EQ(t.clicks(), clicks + 1);
  EXPECT_EQ(g.g.g_setting_music, 1);
  EXPECT_TRUE(t.playing("snd_INTRO"));
  EXPECT_EQ(t.times_played("snd_INTRO"), starts + 1);
}

TEST(Settings, TutorialOffRemovesTheGuideWithItsFurnitureAndOnBringsItBackOnThePageOne) {
  Settings t;
  Game& g = t.game();
  ASSERT_NE(t.guide(), nullptr);
  t.guide()->viewing = 5;
  ASSERT_NE(t.cross(), nullptr);
  ASSERT_EQ(t.guide_arrows(), 2);

  t.click(*t.button<off>(kSettingTutorial));
  EXPECT_EQ(g.g.g_setting_tutorial, 0);
  t.run(1);
  EXPECT_EQ(t.world().count<mrTutorial>(), 0);
  EXPECT_EQ(t.world().count<TUT_red_cross>(), 0);
  EXPECT_EQ(t.world().count<arrow>(), 0);
  t.run(20);
  EXPECT_EQ(t.world().count<mrTutorial>(), 0) << "not made again while the setting is off";

  t.click(*t.button<on>(kSettingTutorial));
  ASSERT_NE(t.guide(), nullptr) << "the controller makes it in the frame of the press";
  EXPECT_EQ(t.guide()->tutorialOn, 1);
  EXPECT_EQ(t.guide()->viewing, 0);
  t.run(1);
  EXPECT_NE(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 2);
  EXPECT_EQ(g.g.g_pause, 1);
}

TEST(Settings, BackOrBackspaceBringsTheTitleMenuBack) {
  for (bool by_key : {false, true}) {
    Settings t;
    const int clicks = t.clicks();
    if (by_key) {
      t.key(kKeyBackspace);
      t.run(1);
    } else {
      t.click(*t.world().first<settings_back>());
    }
    EXPECT_EQ(t.clicks(), clicks + 1) << by_key;
    EXPECT_EQ(t.world().count<settings_tutorial>() + t.world().count<settings_music>(), 0);
    EXPECT_EQ(t.world().count<on>() + t.world().count<off>() + t.world().count<settings_back>(), 0);
    ASSERT_EQ(t.world().count<title_button>(), 6);
    EXPECT_FALSE(t.world().ended());
    t.run(1);
    EXPECT_EQ(t.title_frames_drawn(), (std::vector<int>{1, 2, 3, 4, 5})) << by_key;
    t.click_slot(title_slot::settings);
    EXPECT_TRUE(t.world().exists<settings_back>()) << "and the menu works again";
  }
}

}  // namespace
}  // namespace cf
