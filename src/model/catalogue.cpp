#include "model/catalogue.h"

#include "content/clients.h"
#include "model/calendar_time.h"
#include "platform/random.h"

namespace cf {

namespace {

// Modifiers of a row: a base and a step per stage, for the deadline, the money (bonus and per
// sale), the sales target and the complaint limit.
struct Modifier {
  double base, per_stage;
  constexpr double at(int s) const { return base + per_stage * s; }
};
struct Modifiers {
  Modifier deadline, money, sales, fails;
};
constexpr Modifiers kStoryModifiers{{0.75, -0.05}, {2.5, 4}, {1.5, 0.5}, {0.75, -0.05}};
// Side campaigns by their place in their stage's group: slow and poorly paid first, fast and
// well paid last.
constexpr std::array<Modifiers, 3> kSideModifiers{{
    {{1.5, -0.05}, {0.75, 4}, {1.25, 0.5}, {1, -0.05}},
    {{1, -0.05}, {1, 4}, {1, 0.5}, {1, -0.05}},
    {{0.75, -0.05}, {2, 4}, {1.5, 0.5}, {0.75, -0.05}},
}};

// The bounds the header gives hold for every stage of every kind of row.
constexpr bool within_the_bounds(const Modifiers& m) {
  for (int s = 0; s < kMaxStages; ++s) {
    if (a_camp_base_stats[0] * m.deadline.at(s) > camp::kMostDeadline) return false;
    if (a_camp_base_stats[3] * m.sales.at(s) > camp::kMostTarget) return false;
    if (a_camp_base_stats[4] * m.fails.at(s) > camp::kMostComplaintLimit) return false;
  }
  return true;
}
static_assert(within_the_bounds(kStoryModifiers) && within_the_bounds(kSideModifiers[0]) &&
              within_the_bounds(kSideModifiers[1]) && within_the_bounds(kSideModifiers[2]));

void set_numbers(Table& t, int row, const Modifiers& m, int s, double days_in_a_month) {
  const double deadline = round_half_even(a_camp_base_stats[0] * m.deadline.at(s));
  t.set(row, camp::deadline, deadline);
  t.set(row, camp::bonus, round_half_even(a_camp_base_stats[1] * m.money.at(s)));
  t.set(row, camp::per_sale, round_half_even(a_camp_base_stats[2] * m.money.at(s)));
  t.set(row, camp::target, round_half_even(a_camp_base_stats[3] * m.sales.at(s)));
  t.set(row, camp::complaint_limit, round_half_even(a_camp_base_stats[4] * m.fails.at(s)));
  // The chooser's months are the game's own: four weeks of the day counter, which turns at
  // g_daysInAMonth, so a week is one frame less. 7000 frames are 23.4 weeks: "6mth".
  const double frames_a_month = (days_in_a_month - 1) * kWeeksAMonth;
  t.set(row, camp::months_shown, round_half_even(deadline / frames_a_month));
}

}  // namespace

std::vector<ClientEntry> build_client_list() {
  std::vector<ClientEntry> out;
  for (const Client& c : kClients) out.push_back(ClientEntry{std::string(c.name), std::string(c.blurb)});
  return out;
}

Table build_catalogue(const std::vector<ClientEntry>& a_bio, double g_max_stages, double g_days_in_a_month) {
  Table t("ga_camp", camp::kRows, camp::kColumns, Cell(0.0));
  auto set_text = [&](int row) {
    // A client's place in the list is its row; rows past the end of the list get empty texts.
    if (row < static_cast<int>(a_bio.size())) {
      t.set(row, camp::name, a_bio[static_cast<std::size_t>(row)].name);
      t.set(row, camp::blurb, a_bio[static_cast<std::size_t>(row)].blurb);
    } else {
      t.set(row, camp::name, "");
      t.set(row, camp::blurb, "");
    }
  };
  const int story_rows = static_cast<int>(g_max_stages);
  for (int a = 0; a < story_rows && a < camp::kRows; ++a) {
    set_text(a);
    t.set(a, camp::counter, 0);
    t.set(a, camp::stage, a);
    t.set(a, camp::story, 1);
    t.set(a, camp::plan, a);
    t.set(a, camp::available, 1);
    t.set(a, camp::available_again, 0);
    set_numbers(t, a, kStoryModifiers, a, g_days_in_a_month);
  }
  for (int r = story_rows; r < camp::kRows; ++r) {
    // With 9 story rows, row 14 is 5 places in: stage 1, third place. Row 33 is 24 places in:
    // stage 8, first place.
    const int s = (r - story_rows) / 3;
    const int p = (r - story_rows) % 3;
    set_text(r);
    t.set(r, camp::counter, 0);
    t.set(r, camp::stage, s);
    t.set(r, camp::story, 0);
    // The -1 marks a side campaign, and check_campaigns relies on it to leave story rows alone.
    t.set(r, camp::plan, -1);
    t.set(r, camp::available, 1);
    t.set(r, camp::available_again, 0);
    set_numbers(t, r, kSideModifiers[static_cast<std::size_t>(p)], s, g_days_in_a_month);
  }
  for (int r = 0; r < camp::kRows; ++r) {
    const int stage = static_cast<int>(t.num(r, camp::stage));
    for (int c = camp::first_mix; c <= camp::last_mix; ++c) t.set(r, c, 0);
    // One type gets the full 100, so generate_cx is certain to return it. Stage 0 gets type 30,
    // while stages 7 and 8 both get 37 because the column is capped.
    t.set(r, std::min(stage + camp::first_mix, camp::last_mix), 100);
  }
  return t;
}

// A cooldown that ends exactly today counts as passed. As available_again starts at 0, a side
// campaign taken off offer returns at the next call unless that column is set to a later day.
void check_campaigns(Table& t, double total_days_passed) {
  for (int r = 0; r < t.rows(); ++r)
    if (t.num(r, camp::plan) == -1 && t.num(r, camp::available_again) <= total_days_passed)
      t.set(r, camp::available, 1);
}

void mark_offers_after_take(Table& t, const std::vector<double>& offered, int taken) {
  for (double r : offered) t.set(static_cast<int>(r), camp::available, 1);
  t.set(taken, camp::available, 0);
}

}  // namespace cf
