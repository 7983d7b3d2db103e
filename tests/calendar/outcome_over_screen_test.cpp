// An outcome screen or the yearly report can open over a management screen the player has open:
// the last sale pop-up finishes under it and wins the campaign, a complaint ends it, or the year
// turns in the frame a screen opened from the menu. Neither may take the other's widgets: closing
// the one on top goes back to the one below, whole and still holding the pause.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/camp_fail.h"
#include "calendar/camp_ok.h"
#include "calendar/camp_success.h"
#include "calendar/outcome_screens.h"
#include "calendar/yearly_report.h"
#include "floor/popups.h"
#include "menus/hiring.h"
#include "menus/hiring_methods.h"
#include "menus/menu.h"
#include "menus/office_screen.h"
#include "menus/staff_screen.h"
#include "menus/train_event.h"
#include "support/floor_fixture.h"

namespace cf {
namespace {

enum class Over { success, failure, report };

struct ScreenCase {
  const char* name;
  std::function<void(test::FloorGame&)> open;
};

struct OverlayCase {
  Over kind;
  const char* name;
};

void press_on(test::FloorGame& t, const Instance& i) {
  BBox b;
  ASSERT_TRUE(i.bbox(b)) << i.object_name();
  t.press((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// Opens a screen the way the player does: MENU, then the entry.
void open_entry(test::FloorGame& t, int entry) {
  press_on(t, *t.world().first<main>());
  t.run(2);
  option* o = nullptr;
  t.world().each<option>([&](option& e) {
    if (e.entry() == entry) o = &e;
  });
  ASSERT_NE(o, nullptr);
  press_on(t, *o);
  t.run(1);
}

const std::vector<ScreenCase>& screens() {
  static const std::vector<ScreenCase> cases{
      {"hiring_pre", [](test::FloorGame& t) { open_entry(t, 0); }},
      {"staff_train", [](test::FloorGame& t) { open_entry(t, 2); }},
      {"office_browse", [](test::FloorGame& t) { open_entry(t, 3); }},
      {"hiring", [](test::FloorGame& t) { t.run_in_step([&] { open_interviews(t.game(), 0); }); }},
  };
  return cases;
}

constexpr OverlayCase kOverlays[] = {
    {Over::success, "success"}, {Over::failure, "failure"}, {Over::report, "yearly report"}};

// A side campaign running; for a win, one sale short of its target with the pop-up of that last
// sale on the floor.
struct Meeting {
  test::FloorGame t;
  Over kind;
  Instance* screen = nullptr;
  explicit Meeting(Over k) : kind(k) {
    t.hire({0});
    t.take(9);
    if (kind != Over::success) return;
    t.game().running.a_tempCamp[0] = t.game().running.a_tempCamp[2] - 1;
    make_sale_popup(t.game(), 60, 300, -300, 1, 8);
  }
  void open(const ScreenCase& s) {
    s.open(t);
    // Its widgets come a few frames after it.
    t.run(10);
    for (Instance* i : t.world().live())
      if (i->object_name() == s.name) screen = i;
  }
  std::vector<Widget*> all_widgets() {
    std::vector<Widget*> out;
    for (Instance* i : t.world().live())
      if (auto* w = dynamic_cast<Widget*>(i)) out.push_back(w);
    return out;
  }
  // The screen's widgets on the floor, by id.
  std::vector<int> widgets() {
    std::vector<int> out;
    for (const Widget* w : all_widgets())
      if (screen && w->owner == screen->id) out.push_back(w->id);
    return out;
  }
  Instance* overlay() {
    switch (kind) {
      case Over::success:
        return t.world().first<camp_success>();
      case Over::failure:
        return t.world().first<camp_fail>();
      case Over::report:
        return t.world().first<yearly_report>();
    }
    return nullptr;
  }
  // Brings the overlay up the way the game does.
  void bring() {
    if (kind == Over::failure) t.game().running.a_tempCamp[1] = t.game().running.a_tempCamp[3];
    if (kind == Over::report) t.game().calendar.reportTimer = 0;
    t.run_until([&] { return overlay() != nullptr; }, 200);
  }
  // The widget that closes the overlay: the OK button, or the report's own cross.
  Widget* closer() {
    const Instance* o = overlay();
    for (Widget* w : all_widgets())
      if (o && w->owner == o->id && (w->object_name() == "camp_ok" || w->object_name() == "red_cross"))
        return w;
    return nullptr;
  }
  // Waits for the closer, pressing the report's panel to hurry its count.
  Widget* wait_for_closer() {
    for (int i = 0; i < 200 && !closer(); ++i) {
      if (kind == Over::report && i == 70) press_on(t, *overlay());
      t.run(1);
    }
    t.run(1);  // in front of its screen
    return closer();
  }
  Widget* own_cross() {
    Widget* found = nullptr;
    t.world().each<red_cross>([&](red_cross& c) {
      if (screen && c.owner == screen->id) found = &c;
    });
    return found;
  }
};

void goes_back_whole(const ScreenCase& s, const OverlayCase& over) {
  SCOPED_TRACE(std::string(over.name) + " over " + s.name);
  Meeting m(over.kind);
  m.open(s);
  ASSERT_NE(m.screen, nullptr);
  const int screen_id = m.screen->id;
  const std::vector<int> before = m.widgets();
  ASSERT_FALSE(before.empty());
  m.bring();
  ASSERT_NE(m.overlay(), nullptr);
  ASSERT_TRUE(m.t.world().exists(screen_id));
  Widget* ok = m.wait_for_closer();
  ASSERT_NE(ok, nullptr) << "the report shows its own cross beside the screen's";
  press_on(m.t, *ok);
  m.t.run(1);
  EXPECT_EQ(m.overlay(), nullptr);
  ASSERT_TRUE(m.t.world().exists(screen_id));
  EXPECT_EQ(m.widgets(), before) << "the screen keeps every widget it had";

  // It still holds the game: the clock stands from the press on.
  const double days = m.t.game().calendar.total_days_passed;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(m.t.game().g.g_pause, 1) << "frame " << i;
    m.t.run(1);
  }
  EXPECT_EQ(m.t.game().calendar.total_days_passed, days);
  if (over.kind == Over::report) {
    EXPECT_EQ(m.t.game().calendar.reportTimer, 12);
  }

  // And its own cross takes the player back to the floor.
  ASSERT_NE(m.own_cross(), nullptr);
  press_on(m.t, *m.own_cross());
  m.t.run(1);
  EXPECT_FALSE(m.t.world().exists(screen_id));
  EXPECT_EQ(m.t.game().g.g_pause, 0);
  m.t.run(1);
  EXPECT_GT(m.t.game().calendar.total_days_passed, days);
}

TEST(OutcomeOverAScreen, ClosingTheOneOnTopGoesBackToTheScreenWholeAndPaused) {
  for (const ScreenCase& s : screens())
    for (const OverlayCase& over : kOverlays) goes_back_whole(s, over);
}

void leaves_the_way_out(const OverlayCase& over) {
  SCOPED_TRACE(over.name);
  Meeting m(over.kind);
  m.open(screens()[1]);
  ASSERT_NE(m.screen, nullptr);
  const int screen_id = m.screen->id;
  m.bring();
  Widget* ok = m.wait_for_closer();
  ASSERT_NE(ok, nullptr);
  const int ok_id = ok->id;
  ASSERT_NE(m.own_cross(), nullptr);
  press_on(m.t, *m.own_cross());
  m.t.run(1);
  EXPECT_FALSE(m.t.world().exists(screen_id));
  ASSERT_TRUE(m.t.world().exists(ok_id)) << "the screen's close leaves the other's button";
  m.t.run(1);
  EXPECT_EQ(m.t.game().g.g_pause, 1);
  press_on(m.t, *m.t.world().find(ok_id));
  m.t.run(1);
  EXPECT_EQ(m.overlay(), nullptr);
  EXPECT_EQ(m.t.game().g.g_pause, 0) << "nothing is left to hold the game";
}

TEST(OutcomeOverAScreen, TheScreenClosedFirstLeavesTheOneOnTopItsWayOut) {
  for (const OverlayCase& over : kOverlays) leaves_the_way_out(over);
}

// However it closes, an overlay leaves the pause to whatever still stands below it: a management
// screen, a bought plan's panel, the info panel.
TEST(OutcomeOverAScreen, TheOneOnTopLetsThePauseGoOnlyWithNothingBelow) {
  const std::vector<std::pair<const char*, std::function<void(Game&)>>> below{
      {"nothing", [](Game&) {}},
      {"staff_train", [](Game& g) { open_staff_train(g); }},
      {"train_event", [](Game& g) { open_train_event(g, 128, 192, 0, 0, 0); }},
      {"info", [](Game& g) { show_info(g, 1); }},
  };
  for (const auto& [name, open] : below)
    for (const OverlayCase& over : kOverlays) {
      SCOPED_TRACE(std::string(over.name) + " over " + name);
      Meeting m(over.kind);
      open(m.t.game());
      switch (over.kind) {
        case Over::success:
          open_success_screen(m.t.game(), 9, 0, 75);
          break;
        case Over::failure:
          open_failure_screen(m.t.game(), "You ran out of time...");
          break;
        case Over::report:
          open_yearly_report(m.t.game());
          break;
      }
      m.t.run(1);
      m.t.world().destroy(*m.overlay());
      EXPECT_EQ(m.t.game().g.g_pause, std::string_view(name) == "nothing" ? 0 : 1);
    }
}

}  // namespace
}  // namespace cf
