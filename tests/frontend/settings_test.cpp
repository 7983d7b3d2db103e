/*
 * Drives the two settings pages reached from the title menu: the game's own tutorial and music
 * switches, and the comforts such as volume, speed and scale. The fixture opens the first page
 * while it is being built; tests then find buttons by the setting they carry, press them, and read
 * the game's state, the audio and the last frame's drawing. One test calls the stepping rule
 * directly with plain values, and the page tests after it check that the buttons pass their steps
 * through to the store. Most presses are checked in their own frame, and a further frame is run
 * where drawing or clean-up has to catch up.
 */
#include <gtest/gtest.h>

#include "frontend/front_fixture.h"
#include "frontend/settings.h"
#include "ui/palette.h"

namespace cf {
namespace {

struct Settings : test::FrontGame {
  Settings() { click_slot(title_slot::settings); }
  // The type picks the ON or OFF side and the value picks the row, since both rows use the same
  // two button types. Null when the page is not open.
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
  // Settings is slot 3 counted from 0, so its row begins three sprite heights below the top slot.
  // The page is laid out around that row, the tutorial 60 above it and the back button 75 below.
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
  // Both pairs sit 12 above their row's own y and 68 to either side of the slot's x, so ON and OFF
  // are 136 apart.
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
  // Sets the field without pressing anything, which shows that the buttons follow the setting
  // itself and not the last press.
  t.game().g.g_setting_music = 0;
  t.run(1);
  struct Look {
    const on_off_button* b;
    int frame;
    Rgb text;
  };
  // The tutorial is on and the music now off, so the lit look, frame 0 with white text, falls on
  // ON in the first row and on OFF in the second.
  for (Look l : {Look{t.button<on>(kSettingTutorial), 0, colour::plain_white},
                 Look{t.button<off>(kSettingTutorial), 1, colour::black},
                 Look{t.button<on>(kSettingMusic), 1, colour::black},
                 Look{t.button<off>(kSettingMusic), 0, colour::plain_white}}) {
    ASSERT_NE(l.b, nullptr);
    EXPECT_EQ(l.b->frame_drawn(), l.frame) << l.b->value << " " << l.b->object_name();
    // A label is recognised by being drawn at its button's exact position. Without this flag a
    // label that is not drawn would pass, as the colour check would not run.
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
  // Plays are counted from here because the track has already started with the title screen; a
  // restart shows as one more.
  const int starts = t.times_played("snd_INTRO");

  int clicks = t.clicks();
  t.click(*t.button<on>(kSettingMusic));
  EXPECT_EQ(t.clicks(), clicks + 1) << "pressing ON while on only clicks";
  EXPECT_EQ(g.g.g_setting_music, 1);
  EXPECT_EQ(t.times_played("snd_INTRO"), starts) << "and does not restart the track";

  t.click(*t.button<off>(kSettingMusic));
  EXPECT_EQ(g.g.g_setting_music, 0);
  EXPECT_FALSE(t.playing("snd_INTRO")) << "silent in the frame of the press";
  // Waits a while to catch anything that would start the track again on a later frame while the
  // setting is off.
  t.run(30);
  EXPECT_FALSE(t.playing("snd_INTRO"));

  // Taken afresh, because the OFF press in between clicked too.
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
  // Moves the guide off its first page, so that finding page 0 later proves a new guide was made
  // and the old one was not kept.
  t.guide()->viewing = 5;
  ASSERT_NE(t.cross(), nullptr);
  ASSERT_EQ(t.guide_arrows(), 2);

  t.click(*t.button<off>(kSettingTutorial));
  EXPECT_EQ(g.g.g_setting_tutorial, 0);
  // The guide's cross and arrows are counted one frame after the press, when they have had a frame
  // to follow their owner out.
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
  // The guide exists in the frame of the press, but its cross and arrows are looked for one frame
  // later.
  t.run(1);
  EXPECT_NE(t.cross(), nullptr);
  EXPECT_EQ(t.guide_arrows(), 2);
  EXPECT_EQ(g.g.g_pause, 1);
}

TEST(Settings, BackOrBackspaceBringsTheTitleMenuBack) {
  // Both ways out must click once and leave the same menu, so one body checks them. A fresh game
  // is built for each, as the first leaves the settings open again.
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
    // The menu's buttons are back at once; the extra frame is for what is drawn. Frame 0 is absent
    // because there is no game to continue.
    t.run(1);
    EXPECT_EQ(t.title_frames_drawn(), (std::vector<int>{1, 2, 3, 4, 5})) << by_key;
    t.click_slot(title_slot::settings);
    EXPECT_TRUE(t.world().exists<settings_back>()) << "and the menu works again";
  }
}

TEST(Settings, StepsStayWithinWhatTheWindowCanDo) {
  struct Case {
    Comfort comfort;
    int step;
    ComfortValues before;
    ComfortReach reach;
    ComfortValues after;
  };
  const ComfortValues v;  // 100%, 100%, not muted, 1x scale, 1x speed
  // Starts from a copy of the defaults, so a case names just the field that differs and the cases
  // cannot affect one another.
  const auto with = [&](auto set) {
    ComfortValues out = v;
    set(out);
    return out;
  };
  // The last number is the largest scale: up to 3 in a window, while 0 leaves scale with nothing
  // to step.
  const ComfortReach window{true, true, true, 3}, page{false, false, false, 0};
  // Volumes move by 10 and stay within 0 and 100, so 5 less a step is 0 and 100 plus a step stays
  // 100. Speed doubles from 1 to 2 to 4 and stops there; scale moves by 1 from 1 up to the reach.
  // The switches take the sign as on or off, and fullscreen needs a reach that allows it while
  // muting when unfocused does not.
  const std::vector<Case> cases{
      {Comfort::music, -1, v, window, with([](ComfortValues& o) { o.music_volume = 90; })},
      {Comfort::music, 1, v, window, v},
      {Comfort::effects, -1, with([](ComfortValues& o) { o.effects_volume = 5; }), window,
       with([](ComfortValues& o) { o.effects_volume = 0; })},
      // A volume set is heard, as after the volume keys.
      {Comfort::music, -1, with([](ComfortValues& o) { o.muted = true; }), window,
       with([](ComfortValues& o) { o.music_volume = 90; })},
      {Comfort::scale, 1, v, window, with([](ComfortValues& o) { o.scale = 2; })},
      {Comfort::scale, 1, with([](ComfortValues& o) { o.scale = 3; }), window,
       with([](ComfortValues& o) { o.scale = 3; })},
      {Comfort::scale, -1, v, window, v},
      {Comfort::scale, 1, v, page, v},
      {Comfort::speed, 1, v, window, with([](ComfortValues& o) { o.speed = 2; })},
      {Comfort::speed, 1, with([](ComfortValues& o) { o.speed = 2; }), window,
       with([](ComfortValues& o) { o.speed = 4; })},
      {Comfort::speed, 1, with([](ComfortValues& o) { o.speed = 4; }), window,
       with([](ComfortValues& o) { o.speed = 4; })},
      {Comfort::speed, -1, v, window, v},
      {Comfort::fullscreen, 1, v, window, with([](ComfortValues& o) { o.fullscreen = true; })},
      {Comfort::fullscreen, 1, v, page, v},
      {Comfort::mute_unfocused, 1, v, page, with([](ComfortValues& o) { o.mute_unfocused = true; })},
      {Comfort::mute_unfocused, -1, with([](ComfortValues& o) { o.mute_unfocused = true; }), page, v},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The whole struct is compared, so a step that also disturbed another field would fail. The
    // muted case depends on this: its expected value is built from the unmuted defaults.
    EXPECT_EQ(stepped_comforts(c.before, c.reach, c.comfort, c.step), c.after) << "case " << i;
  }
}

// Starts on the first page like its base and remembers the forward arrow, the one with a positive
// val.
struct ComfortPage : Settings {
  ComfortPage() {
    world().each<settings_arrow>([&](settings_arrow& a) {
      if (a.val > 0) next = &a;
    });
  }
  // Kept across page turns and pressed again after turning back, so the arrows must outlive a
  // turn. It dangles once BACK has closed the settings.
  settings_arrow* next = nullptr;
  // Hides the base's button template, which takes a value string. Tests on this fixture therefore
  // look buttons up by comfort and direction. Null when the comfort is not offered.
  comfort_button* button(Comfort c, int val) {
    comfort_button* found = nullptr;
    world().each<comfort_button>([&](comfort_button& b) {
      if (b.comfort == c && b.val == val) found = &b;
    });
    return found;
  }
  ComfortValues values() { return game().comfort_store.comfort_values(); }
};

TEST(Settings, TheArrowsAndTheWheelTurnToTheComfortsWhoseButtonsChangeThem) {
  ComfortPage t;
  ASSERT_NE(t.next, nullptr);
  EXPECT_EQ(t.world().count<settings_arrow>(), 2);
  t.click(*t.next);
  EXPECT_EQ(t.world().count<settings_tutorial>() + t.world().count<on>(), 0) << "page 0 still stands";
  ASSERT_EQ(t.world().count<settings_comforts>(), 1);
  EXPECT_EQ(t.world().count<comfort_button>(), 12) << "two buttons for each of six settings";
  t.run(1);
  EXPECT_NE(t.text_drawn("MUTE WHEN AWAY"), nullptr);
  EXPECT_NE(t.text_drawn("F11"), nullptr);
  EXPECT_NE(t.text_drawn("100%"), nullptr);

  // Three presses that each change a value, so the store must count exactly three changes.
  t.click(*t.button(Comfort::music, -1));
  t.click(*t.button(Comfort::speed, 1));
  t.click(*t.button(Comfort::fullscreen, 1));
  EXPECT_EQ(t.values().music_volume, 90);
  EXPECT_EQ(t.values().speed, 2);
  EXPECT_TRUE(t.values().fullscreen);
  EXPECT_EQ(t.game().comfort_store.changes(), 3);
  // The new percentage and the lit switch are read after another frame has refreshed them.
  t.run(1);
  EXPECT_NE(t.text_drawn("90%"), nullptr);
  EXPECT_TRUE(t.button(Comfort::fullscreen, 1)->matches());
  EXPECT_EQ(t.button(Comfort::fullscreen, 1)->image_index, 0) << "fullscreen's ON is not lit";
  EXPECT_EQ(t.button(Comfort::fullscreen, -1)->image_index, 1);
  // The top end of a setting clicks and changes nothing.
  t.click(*t.button(Comfort::effects, 1));
  // Effects already stand at 100, so the step up gives equal values and the count stays at 3.
  EXPECT_EQ(t.game().comfort_store.changes(), 3);

  // The wheel turns back, as the arrows do; the game's own settings stand as they were.
  t.world().queue_wheel(-1);
  // The queued wheel turn is taken up by the next frame, not at the call.
  t.run(1);
  EXPECT_EQ(t.world().count<comfort_button>(), 0);
  EXPECT_EQ(t.world().count<settings_comforts>(), 0);
  // One ON for the tutorial and one for the music: the first page has been built again.
  EXPECT_EQ(t.world().count<on>(), 2);

  // BACK from the second page takes it all.
  t.click(*t.next);
  // Leaves from the second page, whose comfort buttons and arrows have to go as well as the back
  // button.
  t.click(*t.world().first<settings_back>());
  EXPECT_EQ(t.world().count<comfort_button>() + t.world().count<settings_comforts>() +
                t.world().count<settings_arrow>(),
            0);
  EXPECT_EQ(t.world().count<title_button>(), 6);
}

TEST(Settings, APageInABrowserShowsOnlyWhatWorksThere) {
  ComfortPage t;
  // Has to come before the page is turned, because the reach decides which buttons are made when
  // the page opens.
  t.game().comfort_store.set_reach(ComfortReach{false, false, false, 0});
  t.click(*t.next);
  // Six settings less two, at two buttons each, make 8.
  EXPECT_EQ(t.world().count<comfort_button>(), 8) << "no fullscreen and no scale";
  EXPECT_EQ(t.button(Comfort::fullscreen, 1), nullptr);
  EXPECT_EQ(t.button(Comfort::scale, 1), nullptr);
  t.run(1);
  EXPECT_EQ(t.text_drawn("FULLSCREEN"), nullptr);
  // The key hints have to go along with the buttons, or the page would name keys that do nothing
  // there.
  EXPECT_EQ(t.text_drawn("F11"), nullptr);
  EXPECT_EQ(t.text_drawn("F12"), nullptr);
  EXPECT_EQ(t.text_drawn("Ctrl+Q"), nullptr);
  EXPECT_NE(t.text_drawn("SPEED"), nullptr);
}

}  // namespace
}  // namespace cf
