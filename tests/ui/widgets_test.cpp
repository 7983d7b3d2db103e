/*
 * Runs the game headlessly, frame by frame, and checks how screens, messages, the menu and their
 * widgets open, close and hold the game paused. Two patterns recur: a test creates objects
 * directly or presses at a screen position, advances some frames, then reads the world, the pause
 * value or the sounds played. The frame counts are part of what is tested, because several effects
 * show at once while others wait for the next step. Small screens and widgets defined here stand
 * in for real ones, and the Menu fixture supplies a game already two frames old.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <variant>

#include <cmath>

#include "frontend/title_hooks.h"
#include "frontend/tutorial.h"
#include "menus/menu.h"
#include "menus/train_event.h"
#include "support/test_game.h"
#include "ui/depths.h"
#include "ui/widgets.h"

namespace cf {
namespace {

// A screen with a pager, for the widgets to work on.
class test_screen final : public Screen, public Pager {
 public:
  static constexpr TypeInfo kType{"test_screen"};
  test_screen() : Screen(kType) {}
  // The sprite gives the screen a drawn size, which the close cross test needs to work out where
  // the corner lies.
  void on_create() override { sprite_index = game().spr("spr_info"); }
};

// A screen that holds the game from the moment it comes up.
class held_at_once final : public Screen {
 public:
  static constexpr TypeInfo kType{"held_at_once"};
  held_at_once() : Screen(kType) {}
  void on_create() override {
    sprite_index = game().spr("spr_info");
    // Holding during creation, instead of at the first step as test_screen does, gives the pause
    // test both kinds of screen behaviour to mix.
    hold_from_now();
  }
};

// A management screen as a new one is written: its opening, a button and its cross.
class probe_button final : public Widget {
 public:
  static constexpr TypeInfo kType{"probe_button"};
  probe_button() : Widget(kType) {}
};

class probe_screen final : public ManagementScreen {
 public:
  static constexpr TypeInfo kType{"probe_screen"};
  explicit probe_screen(const ScreenOpening& opening) : ManagementScreen(kType, opening) {}
  // Counters instead of flags, so that a second opening or a second placing of the widgets shows
  // up as 2.
  int opened = 0, placed = 0;

 private:
  void on_open() override { ++opened; }
  void place_widgets() override {
    ++placed;
    // The order button, cross, arrow is relied on by the management screen test, which compares
    // the ids of the three. Change both together.
    add_widget<probe_button>(x, y + 40);
    add_cross();
    add_arrow(1, x + 40, y + 40);
  }
};

struct Menu {
  test::TestGame t;
  Menu() { t.run(2); }
  main& button() { return *t.world().first<main>(); }
  // Presses the middle of the instance's bounding box. The assertion needs a void function and
  // returns from this helper only, so a test whose target has no box records the failure and
  // carries on without a press.
  void press_on(const Instance& i) {
    BBox b;
    ASSERT_TRUE(i.bbox(b));
    t.press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
};

// The screen stack: what holds the game, in the order it came up; the guide holds only while its
// page is open and the tutorial on; a screen's close leaves the pause to another that holds.
TEST(ScreenStack, KnowsWhatHoldsTheGameInTheOrderItCameUp) {
  test::TestGame t;
  t.run(2);
  Game& g = t.game();
  EXPECT_TRUE(screens_up(g).empty());
  g.g.g_setting_tutorial = 1;
  ensure_tutorial_guide(g);
  mrTutorial* guide = g.world.first<mrTutorial>();
  ASSERT_NE(guide, nullptr);
  // The guide's page is closed first so that the list starts from nothing; otherwise the guide
  // itself could appear in it.
  guide->close_page();
  EXPECT_TRUE(screens_up(g).empty()) << "a closed page holds nothing";
  info& first = show_info(g, 0);
  train_event& training = open_train_event(g, kRoomCentreX, kRoomCentreY, 0, 0, 0);
  info& second = show_info(g, 1);
  EXPECT_EQ(screens_up(g), (std::vector<const Instance*>{&first, &training, &second}));
  EXPECT_TRUE(another_holds_the_game(g, second));
  t.world().destroy(training);
  t.world().destroy(second);
  EXPECT_FALSE(another_holds_the_game(g, first));
  t.world().destroy(first);
  EXPECT_EQ(g.g.g_pause, 0) << "the last to go lets the game go";
  t.run_in_step([&] { guide->on_press(); });
  info& third = show_info(g, 0);
  EXPECT_EQ(screens_up(g), (std::vector<const Instance*>{guide, &third}));
  // No frame runs between this change and the check, so the list has to follow the setting at
  // once, while the guide still exists.
  g.g.g_setting_tutorial = 0;
  EXPECT_EQ(screens_up(g), (std::vector<const Instance*>{&third})) << "a guide about to go holds nothing";
}

// Whatever comes up and goes, in whatever order, the pause the frame works out is "anything holds
// the game": held while a screen, a training, the guide's page or the player's pause stands, and
// running once the last has gone.
TEST(ScreenStack, ThePauseIsWhatHoldsTheGameInEveryOrderOfOpeningAndClosing) {
  // The last enumerator is the number of holders and sizes the arrays. The names below are indexed
  // by these values, so a new holder needs a name at the same position and an entry in both
  // permutation arrays.
  enum Holder { message, screen, training, page, player, kHolders };
  constexpr std::array<const char*, kHolders> kNames{"a message", "a screen held at once", "a training",
                                                     "the guide's page", "the player's pause"};
  // Must start in ascending order: next_permutation returns false after the last ordering, so any
  // other start would skip some. Five holders give 120 orders of opening, each tried with 120 of
  // closing, or 14400 runs in all.
  std::array<int, kHolders> opening{0, 1, 2, 3, 4};
  do {
    // A game of its own for each order of opening: its year never runs out under the test.
    test::TestGame t;
    t.run(2);
    Game& g = t.game();
    g.g.g_setting_tutorial = 1;
    ensure_tutorial_guide(g);
    mrTutorial* guide = g.world.first<mrTutorial>();
    ASSERT_NE(guide, nullptr);
    guide->close_page();
    t.run(1);
    // Ids are kept instead of references, so that closing can look up an instance that may already
    // have gone. The page and the player's pause have no instance of their own to record, and
    // their slots stay 0.
    std::array<int, kHolders> ids{};
    auto open = [&](int h) {
      switch (h) {
        case message:
          ids[h] = show_info(g, 0).id;
          break;
        case screen:
          ids[h] = g.world.create<held_at_once>(0, 0).id;
          break;
        case training:
          ids[h] = open_train_event(g, kRoomCentreX, kRoomCentreY, 0, 0, 0).id;
          break;
        case page:
          t.run_in_step([&] { guide->on_press(); });
          break;  // it opens over nothing else
        default:
          hold_for_the_player(g, true);
          break;
      }
    };
    auto close = [&](int h) {
      switch (h) {
        case message:
        case training:
          if (Instance* i = g.world.find(ids[h])) g.world.destroy(*i);
          break;
        case screen:
          destroy_objects(g, ids[h]);
          break;
        case page:
          // The page may never have opened, for instance when its press came while a message was
          // up, so closing it has to ask first.
          if (guide->page_open()) guide->close_page();
          break;
        default:
          hold_for_the_player(g, false);
          break;
      }
    };
    // Works out the expected pause from the player's flag and the screen list, then compares both
    // the reckoning and the stored pause with it. Only the stored pause decides the result, so a
    // wrong reckoning alone is reported without ending the test.
    auto holds_as_it_should = [&](const std::string& at) {
      const bool anything = g.player_holds || !screens_up(g).empty();
      EXPECT_EQ(anything_holds(g), anything) << at;
      EXPECT_EQ(g.g.g_pause, anything ? 1 : 0) << at;
      return g.g.g_pause == (anything ? 1 : 0);
    };
    // Declared inside the outer loop so that each order of opening starts again from the first
    // order of closing. One game therefore runs 120 rounds of ten frames, 1200 in all.
    std::array<int, kHolders> closing{0, 1, 2, 3, 4};
    do {
      std::string at;
      for (int h : opening) {
        open(h);
        t.run(1);
        at += std::string(" +") + kNames[static_cast<std::size_t>(h)];
        // Stops at the first wrong pause, since the remaining orders could repeat the same failure
        // thousands of times. The trail in the message names each step that led there.
        if (!holds_as_it_should(at)) return;
      }
      for (int h : closing) {
        close(h);
        t.run(1);
        at += std::string(" -") + kNames[static_cast<std::size_t>(h)];
        if (!holds_as_it_should(at)) return;
      }
      // The check after each step would accept a pause that some leftover holder still explains.
      // This one demands that nothing is left, which the next order of closing also needs, as it
      // reuses the same game.
      ASSERT_EQ(g.g.g_pause, 0) << at;
    } while (std::next_permutation(closing.begin(), closing.end()));
  } while (std::next_permutation(opening.begin(), opening.end()));
}

TEST(Menu, OpensOnMenuAndTheNextPressAnywhereClosesIt) {
  Menu m;
  m.press_on(m.button());
  m.t.run(1);
  EXPECT_EQ(m.t.world().count<option>(), 4);
  EXPECT_EQ(m.t.times_played("snd_button_00"), 1);
  m.t.run(1);
  EXPECT_EQ(m.t.game().g.g_pause, 1);
  EXPECT_EQ(m.t.world().count<option>(), 4) << "the opening press did not close it";
  m.t.press(200, 300);
  m.t.run(1);
  EXPECT_EQ(m.t.world().count<option>(), 0);
  EXPECT_EQ(m.t.game().g.g_pause, 0);
}

TEST(Menu, MenuPressedWhileOpenClosesItAndDoesNotReopen) {
  Menu m;
  m.press_on(m.button());
  m.t.run(2);
  m.press_on(m.button());
  m.t.run(1);
  EXPECT_EQ(m.t.world().count<option>(), 0);
  // Two more frames give a delayed reopening time to show itself.
  m.t.run(2);
  EXPECT_EQ(m.t.world().count<option>(), 0);
}

TEST(Menu, NothingOpensOverAScreen) {
  Menu m;
  m.t.world().create<test_screen>(128, 192);
  m.t.run(1);
  m.press_on(m.button());
  m.t.run(1);
  EXPECT_EQ(m.t.world().count<option>(), 0);
  // The press still sounds, which shows that it reached the button and that the open screen is
  // what kept the entries away.
  EXPECT_EQ(m.t.times_played("snd_button_00"), 1);
}

TEST(Menu, EntriesLookEnabledByTheirRules) {
  Menu m;
  m.press_on(m.button());
  m.t.run(2);
  const int on = m.t.game().spr("spr_button_options_on"), off = m.t.game().spr("spr_button_options_off");
  std::vector<int> looks;
  m.t.world().each<option>([&](option& o) { looks.push_back(o.sprite_index); });
  EXPECT_EQ(looks, (std::vector<int>{on, on, off, on})) << "Train is off with nobody employed";
}

TEST(Pager, WrapsAroundAndIgnoresEmptyOwners) {
  struct Case {
    double maxVal, from;
    int step;
    double to;
    bool sound;
  };
  // Pages count from 0, so with three of them a step forward from 2 lands on 0 and a step back
  // from 0 lands on 2. A single page turns onto itself and still sounds; with no pages nothing
  // moves and nothing is heard.
  for (Case c : {Case{3, 2, 1, 0, true}, Case{3, 0, -1, 2, true}, Case{3, 1, 1, 2, true},
                 Case{1, 0, 1, 0, true}, Case{1, 0, -1, 0, true}, Case{0, 0, 1, 0, false}}) {
    Menu m;
    test_screen& s = m.t.world().create<test_screen>(128, 192);
    s.maxVal = c.maxVal;
    s.viewing = c.from;
    arrow& a = make_arrow(m.t.game(), s, c.step, 60, 300);
    m.t.run(1);
    m.press_on(a);
    m.t.run(1);
    EXPECT_EQ(s.viewing, c.to) << c.maxVal << " " << c.from << " " << c.step;
    int pages = 0;
    // The page turn has five sound names, ending 00 to 04. Summing them accepts whichever one
    // plays, while still catching two at once.
    for (int i = 0; i < 5; ++i) pages += m.t.times_played("snd_turn_page_0" + std::to_string(i));
    EXPECT_EQ(pages, c.sound ? 1 : 0);
  }
}

TEST(CloseRoutine, RemovesEveryListedWidgetOfEveryScreenThenItsOwn) {
  Menu m;
  Game& g = m.t.game();
  test_screen& first = m.t.world().create<test_screen>(128, 192);
  test_screen& second = m.t.world().create<test_screen>(100, 100);
  // Ids are taken now because the reference to a destroyed screen can't be used after the press.
  const int first_id = first.id, second_id = second.id;
  make_arrow(g, first, -1, 10, 10);
  make_arrow(g, second, 1, 20, 20);
  make_cross(g, second);
  red_cross& x = make_cross(g, first);
  m.t.run(2);
  m.press_on(x);
  m.t.run(1);
  EXPECT_EQ(m.t.world().count<arrow>(), 0);
  EXPECT_EQ(m.t.world().count<red_cross>(), 0);
  EXPECT_FALSE(m.t.world().exists(first_id));
  EXPECT_TRUE(m.t.world().exists(second_id)) << "only the pressed widget's own screen goes";
}

// A management screen stands at the screens' depth with its panel; its widgets stand once, in the
// order it makes them, owned by it and just in front of it, `widget_delay` frames after it opens;
// and it holds the game from when its opening says.
TEST(ManagementScreen, ItsWidgetsStandOnTimeInOrderAndItHoldsWhenItsOpeningSays) {
  struct Case {
    const char* what;
    ScreenOpening opening;
    bool held_as_it_opens, held_the_next_frame;
  };
  // The two flags in each row are the pause expected before any frame has run and after the first
  // one. The last row is the only one still running after a frame; it pauses when its widgets
  // arrive.
  const std::array<Case, 5> cases{{
      {"at once, held by the reckoning", {"spr_info", 0, HoldFrom::next_frame}, false, true},
      {"at once, held as they stand", {"spr_info", 0, HoldFrom::widgets}, true, true},
      {"in 3, held as it opens", {"spr_info", 3, HoldFrom::opening}, true, true},
      {"in 3, held by the reckoning or as they stand", {"spr_info", 3, HoldFrom::widgets}, false, true},
      {"in 3, held only once they stand", {"spr_info", 3, HoldFrom::widgets, true}, false, false},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestGame t;
    t.run(2);
    Game& g = t.game();
    ASSERT_FALSE(g.paused());
    probe_screen& s = g.world.create<probe_screen>(kRoomCentreX, kRoomCentreY, c.opening);
    EXPECT_EQ(s.opened, 1);
    EXPECT_EQ(s.depth, depths::kScreen);
    EXPECT_EQ(s.sprite_index, g.spr("spr_info"));
    EXPECT_EQ(g.paused(), c.held_as_it_opens);
    const int delay = c.opening.widget_delay;
    if (delay > 0) {
      EXPECT_FALSE(s.widgets_placed());
      EXPECT_EQ(g.world.first<probe_button>(), nullptr);
      t.run(1);
      EXPECT_EQ(g.paused(), c.held_the_next_frame);
      // One frame has already run, so with a delay of 3 this runs one more and nothing may stand
      // yet; the third frame then places the widgets. The sum needs a delay of at least 2.
      t.run(delay - 2);
      EXPECT_EQ(s.placed, 0);
      t.run(1);
      EXPECT_TRUE(g.paused()) << "held once its widgets stand";
    } else {
      t.run(1);
      EXPECT_EQ(g.paused(), c.held_the_next_frame);
    }
    EXPECT_TRUE(s.widgets_placed());
    // Ten spare frames would expose a screen that places its widgets again on a later step.
    t.run(10);
    ASSERT_EQ(s.placed, 1);
    const probe_button* b = g.world.first<probe_button>();
    const red_cross* cross = g.world.first<red_cross>();
    const arrow* a = g.world.first<arrow>();
    ASSERT_TRUE(b && cross && a);
    // Ids grow as instances are created, so comparing them reveals the order in which the widgets
    // were made.
    EXPECT_LT(b->id, cross->id);
    EXPECT_LT(cross->id, a->id);
    for (const Widget* w :
         {static_cast<const Widget*>(b), static_cast<const Widget*>(cross), static_cast<const Widget*>(a)}) {
      EXPECT_EQ(w->owner, s.id);
      EXPECT_EQ(w->depth, s.depth - 1);
    }
    EXPECT_EQ(a->val, 1);
  }
}

TEST(CloseCross, SitsAtItsOwnersTopRightInFrontOfIt) {
  Menu m;
  test_screen& s = m.t.world().create<test_screen>(128, 192);
  // Set before the cross is made, so that the final check compares it with this screen's own depth
  // and not with a usual one.
  s.depth = -500;
  red_cross& x = make_cross(m.t.game(), s);
  m.t.run(2);
  // The right edges line up, while the cross stands on the top edge. For a screen 200 wide and a
  // cross 20 wide, x would be 128 + 100 - 10 = 218.
  EXPECT_EQ(x.x, 128 + drawn_width(s) / 2 - drawn_width(x) / 2);
  EXPECT_EQ(x.y, 192 - drawn_height(s) / 2 - drawn_height(x) / 2);
  EXPECT_LT(x.depth, s.depth);
}

// A message a screen opened stays up over the screen that follows; when that one closes, the
// message still holds the game, so no frame of the clock runs under it. A screen handing over to
// newer ones lets go at the handover as it always has: they hold from their first step.
TEST(ScreenStack, AScreenClosingOverAnOlderMessageLeavesTheGameHeld) {
  test::TestGame t;
  t.run(2);
  Game& g = t.game();
  test_screen& chooser = t.world().create<test_screen>(0, 0);
  // The chooser needs this frame to take hold, otherwise the pause of 0 after its destruction
  // would prove nothing.
  t.run(1);
  info& message = show_info(g, 0);
  test_screen& next = t.world().create<test_screen>(0, 0);
  t.world().destroy(chooser);
  EXPECT_EQ(g.g.g_pause, 0) << "the chooser hands over to the message and the next screen";
  t.run(1);
  ASSERT_EQ(g.g.g_pause, 1);
  t.world().destroy(next);
  EXPECT_EQ(g.g.g_pause, 1) << "the message is still up";
  t.run(1);
  EXPECT_EQ(g.g.g_pause, 1);
  t.world().destroy(message);
  EXPECT_EQ(g.g.g_pause, 0) << "the last to go lets the game go";

  test_screen& first = t.world().create<test_screen>(0, 0);
  t.run(1);
  test_screen& second = t.world().create<test_screen>(0, 0);
  t.world().destroy(first);
  EXPECT_EQ(g.g.g_pause, 0) << "a handover lets go; the newer screen holds at its first step";
  t.run(1);
  EXPECT_EQ(g.g.g_pause, 1);
  t.world().destroy(second);
}

TEST(InfoPanel, CannotBeDismissedInItsFirstTenFramesAndHoldsThePause) {
  Menu m;
  info& i = show_info(m.t.game(), 0);
  const int id = i.id;
  m.t.run(1);
  EXPECT_EQ(m.t.game().g.g_pause, 1);
  m.t.press(5, 370);
  m.t.run(1);
  EXPECT_TRUE(m.t.world().exists(id));
  // Two frames have run by now, so these eight make ten. The same press that was ignored in the
  // second frame must dismiss the panel in the eleventh.
  m.t.run(8);
  m.t.press(5, 370);
  m.t.run(1);
  EXPECT_FALSE(m.t.world().exists(id));
  EXPECT_EQ(m.t.game().g.g_pause, 0);
}

// Both messages stand in the middle of the panel: as much paper above their letters as below,
// give or take a pixel.
TEST(InfoPanel, TheMessagesLettersAreCentredOnThePanel) {
  for (int message : {0, 1}) {
    Menu m;
    Game& g = m.t.game();
    info& i = show_info(g, message, 128, 192);
    m.t.run(3);
    const std::string& text = g.ga_info.text(0, message);
    const DrawTextCmd* drawn = nullptr;
    // Finds the message among the frame's draw commands by its exact text; if it was drawn more
    // than once, the last one is measured.
    for (const DrawCommand& d : m.t.world().canvas().commands())
      if (const auto* t = std::get_if<DrawTextCmd>(&d); t && t->text == text) drawn = t;
    ASSERT_NE(drawn, nullptr) << message;
    const Font& f = *m.t.world().fonts().get(drawn->font);
    const TextLayout l = layout_text(f, text, drawn->line_spacing, drawn->wrap_width);
    const double top = drawn->y - l.height / 2.0;
    // The last line ends after the height of its letters, not after a full line step. Three lines
    // with a step of 12 and letters 10 high end at top + 24 + 10.
    const double bottom = top + (static_cast<double>(l.lines.size()) - 1) * l.line_height + f.height;
    const double above = top - (i.y - drawn_height(i) / 2), below = (i.y + drawn_height(i) / 2) - bottom;
    EXPECT_GE(above, 2) << message;
    EXPECT_GE(below, 2) << message;
    EXPECT_LE(std::abs(above - below), 1) << message << ": " << above << " above, " << below << " below";
  }
}

TEST(InfoPanel, GrowsOverSeveralFramesUntilALongMessageFits) {
  Menu m;
  Game& g = m.t.game();
  // The text is replaced before the panel opens, so the panel has the long message from its first
  // frame.
  g.ga_info.set(
      0, 1,
      "A very long message that goes on and on, far beyond one line of the panel, to make it grow taller.");
  info& i = show_info(g, 1);
  std::vector<double> scales;
  for (int f = 0; f < 12; ++f) {
    m.t.run(1);
    scales.push_back(i.image_yscale);
  }
  EXPECT_GT(scales[0], 1);
  EXPECT_GT(scales[2], scales[0]) << "it keeps growing";
  EXPECT_EQ(scales[10], scales[11]) << "then stops once the text fits";
  Canvas& c = m.t.world().canvas();
  // The font has to be chosen before measuring, because the height depends on it. The wrap width
  // is the panel's drawn width less 8, and the wrapped text must be no taller than the panel.
  c.set_font(g.fnt("fnt_mario"));
  EXPECT_LE(c.string_height_ext(g.ga_info.text(0, 1), 12, static_cast<int>(drawn_width(i) - 8)),
            drawn_height(i));
}

}  // namespace
}  // namespace cf
