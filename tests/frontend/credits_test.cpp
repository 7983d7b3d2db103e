/*
 * Opens the credits from the title menu and follows the roll, comparing what is alive in the world
 * and what the last frame drew with fixed positions and frame numbers. The fixture presses the
 * credits slot while it is being built, so a test body starts with the frame of the press already
 * run and the first line under way. From there the tests advance the frames themselves and look
 * lines up by number. Some let the roll finish; the last one cuts it short with the back button
 * and checks that the title menu stands again and that no line follows.
 */
#include <gtest/gtest.h>

#include <array>

#include "frontend/credits.h"
#include "frontend/front_fixture.h"

namespace cf {
namespace {

struct Credits : test::FrontGame {
  Credits() { click_slot(title_slot::credits); }
  // Null until that line has been sent in. A caller that dereferences the result must know that
  // enough frames have run.
  credit_line* line(int n) {
    credit_line* found = nullptr;
    for (Instance* i : world().live())
      if (auto* l = dynamic_cast<credit_line*>(i); l && l->line() == n) found = l;
    return found;
  }
  int lines() {
    int n = 0;
    for (Instance* i : world().live()) n += dynamic_cast<credit_line*>(i) != nullptr;
    return n;
  }
};

TEST(Credits, OpenWithTheBackdropTheFirstLineAndTheBackButtonInTheCorner) {
  Credits t;
  Game& g = t.game();
  EXPECT_EQ(t.world().count<title_button>(), 0);
  const CREDIT_MANAGER* m = t.world().first<CREDIT_MANAGER>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->x, 0);
  EXPECT_EQ(m->y, 0);
  // The back button is placed by the size of the blank button sprite, so that its far edges meet x
  // 256 and y 384.
  const Sprite* blank = g.assets.sprites.get("spr_button_blank");
  const CREDIT_back* back = t.world().first<CREDIT_back>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->x, 256 - blank->width);
  EXPECT_EQ(back->y, 384 - blank->height);
  EXPECT_EQ(t.lines(), 1);
  ASSERT_NE(t.line(0), nullptr);
  EXPECT_EQ(t.line(0)->object_name(), "credit_00");
  EXPECT_EQ(t.line(0)->y, 60);
  EXPECT_EQ(t.line(0)->xstart, 256 + g.assets.sprites.get("spr_guy_down_05")->width);
  EXPECT_EQ(t.sprites_drawn("spr_CREDIT_black").size(), 1u);
}

// Each line walks in at its speed, stops once at or past x 30, shows its text from that frame
// on and sends the next line once. Frames count from the press, whose frame moves the first line.
TEST(Credits, TheRollTimedToTheFrame) {
  Credits t;
  const double start = t.line(0)->xstart;
  // The numbers fit a start at x 272 with steps of 2 for the first two lines and 3 for the rest:
  // 272 - 121 * 2 = 30, and 272 - 81 * 3 = 29, one past the stop. A change of speed or of sprite
  // width moves all the later arrivals, since a line starts when the one before it stops.
  constexpr std::array<int, 6> kArrives{120, 241, 322, 403, 484, 565};
  constexpr std::array<double, 6> kStopsAt{30, 30, 29, 29, 29, 29};
  constexpr std::array<std::string_view, 6> kShown{"The Callfloor Team",    "Callfloor Studio Art",
                                                   "Callfloor Sound Desk",  "free to share and change",
                                                   "Callfloor Playtesters", "(callfloor)"};
  std::array<int, 6> arrived{-1, -1, -1, -1, -1, -1};
  std::array<int, 6> appeared{0, -1, -1, -1, -1, -1};
  for (int frame = 0; frame <= 700; ++frame) {
    // Frame 0 was run by the press itself; running again here would shift the whole table by one.
    if (frame > 0) t.run(1);
    for (int n = 0; n < 6; ++n) {
      credit_line* l = t.line(n);
      if (!l) continue;
      if (appeared[static_cast<std::size_t>(n)] < 0) {
        appeared[static_cast<std::size_t>(n)] = frame;
        EXPECT_EQ(l->xstart, start) << n;
        EXPECT_EQ(l->y, kCreditRows[static_cast<std::size_t>(n)].y) << n;
      }
      const bool shown = t.text_drawn(kShown[static_cast<std::size_t>(n)]) != nullptr;
      if (arrived[static_cast<std::size_t>(n)] < 0 && l->x <= 30) {
        arrived[static_cast<std::size_t>(n)] = frame;
        EXPECT_EQ(l->x, kStopsAt[static_cast<std::size_t>(n)]) << n;
      }
      // The arrival is recorded just above, so the text has to be drawn in the very frame of the
      // stop and in none before it.
      EXPECT_EQ(shown, arrived[static_cast<std::size_t>(n)] >= 0) << n << " at frame " << frame;
    }
    EXPECT_LE(t.lines(), 6);
  }
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(arrived[static_cast<std::size_t>(n)], kArrives[static_cast<std::size_t>(n)]) << n;
    if (n > 0) {
      EXPECT_EQ(appeared[static_cast<std::size_t>(n)], kArrives[static_cast<std::size_t>(n) - 1]) << n;
    }
    EXPECT_EQ(t.line(n)->x, kStopsAt[static_cast<std::size_t>(n)]) << "it stays where it stopped";
    EXPECT_EQ(t.line(n)->spawnedNext, 1);
  }
  EXPECT_EQ(t.lines(), 6) << "each line sent the next one once";
}

TEST(Credits, HeadingsWalkInWithTheirLinesAndTheTextsStandBesideTheFigures) {
  Credits t;
  // The last line arrives in frame 565, so after 700 all six figures stand still beside their
  // texts.
  t.run(700);
  struct Expect {
    std::string_view text;
    int line;
    double dy;  // from the figure's vertical centre
  };
  for (Expect e : {Expect{"PROGRAMMING", 0, -20}, Expect{"GRAPHICS", 1, -20}, Expect{"MUSIC", 2, -20},
                   Expect{"MIT License", 3, 0}, Expect{"free to share and change", 3, 16}}) {
    const DrawTextCmd* d = t.text_drawn(e.text);
    ASSERT_NE(d, nullptr) << e.text;
    const credit_line& l = *t.line(e.line);
    // y less the origin is the top edge of the sprite, and half the height below that is its
    // centre, wherever the origin lies.
    const double centre = l.y - l.sprite()->yorigin + l.sprite_height() / 2.0;
    EXPECT_EQ(d->x, l.x + 20) << e.text;
    EXPECT_EQ(d->y, centre + e.dy) << e.text;
    EXPECT_EQ(d->color, kCreditRows[static_cast<std::size_t>(e.line)].colour) << e.text;
  }
  // The music credit: three body-font lines 12 apart, from half a line under the figure's top.
  const credit_line& last = *t.line(5);
  const double top = last.y - last.sprite()->yorigin;
  // Matching x as well as the text keeps a same-worded draw elsewhere from being taken. The three
  // lines come at 4.5, 16.5 and 28.5 below the top, halves that a double holds exactly.
  for (std::size_t i = 0; i < kMusicCredit.size(); ++i) {
    const DrawTextCmd* found = nullptr;
    for (const DrawCommand& c : t.world().canvas().commands())
      if (const auto* d = std::get_if<DrawTextCmd>(&c);
          d && d->text == kMusicCredit[i] && d->x == last.x + 20)
        found = d;
    ASSERT_NE(found, nullptr) << kMusicCredit[i];
    EXPECT_EQ(found->y, top + 4.5 + 12.0 * static_cast<double>(i));
    EXPECT_EQ(found->font, t.game().fnt("fnt_mario"));
  }
  // The figures walk: one picture every five frames.
  EXPECT_DOUBLE_EQ(t.line(0)->image_speed, 0.2);
}

TEST(Credits, BackStopsTheRollEarlySilentlyAndBringsTheTitleMenuBack) {
  Credits t;
  // Frame 150 lies between the first arrival at 120 and the second at 241, so exactly two lines
  // are out.
  t.run(150);
  ASSERT_EQ(t.lines(), 2);
  const int clicks = t.times_played("snd_button_00");
  t.click(*t.world().first<CREDIT_back>());
  EXPECT_EQ(t.lines(), 0);
  EXPECT_FALSE(t.world().exists<CREDIT_MANAGER>());
  EXPECT_FALSE(t.world().exists<CREDIT_back>());
  EXPECT_EQ(t.world().count<title_button>(), 6);
  EXPECT_EQ(t.times_played("snd_button_00"), clicks) << "the back button plays no sound";
  // Uninterrupted, the roll would have ended at frame 565, well inside these 600 frames, so a
  // surviving spawner would show itself.
  t.run(600);
  EXPECT_EQ(t.lines(), 0) << "nothing walks in any more";
  EXPECT_EQ(t.title_frames_drawn(), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace cf
