/*
 * Builds the recruitment table from a constant list and turns a roll into an applicant's level.
 * Each method's four thresholds are copied into neighbouring columns, and a roll is compared with
 * them from the highest level down.
 */
#include "model/hiring_table.h"

#include <array>
#include <string>
#include <string_view>

#include "model/roster.h"

namespace cf {

namespace {

struct Method {
  std::string_view name;
  int price, rating, office_level, most, attempts;
  // Each threshold also covers the rolls of the levels above it: Job Site's 50 at level 3 and 100
  // at level 2 split the rolls 1 to 100 evenly between the two.
  std::array<int, 4> thresholds;  // levels 0 to 3
  std::string_view description;
};

constexpr std::array<Method, hiring_pre_col::kRows> kMethods{{
    {"Friends", 50, 0, 0, 3, 4, {100, 0, 0, 0}, "Ask your buddies if they need a job."},
    {"Posters", 200, 1, 0, 3, 4, {100, 50, 0, 0}, "Place some basic posters around town."},
    {"Online Forum", 500, 1, 1, 4, 5, {100, 75, 0, 0}, "Message Users in a Sales Agent forum."},
    {"Local Ad", 1000, 2, 1, 4, 5, {0, 100, 50, 0}, "Place an ad in the newspaper."},
    {"Radio Ad", 2000, 2, 2, 4, 5, {0, 100, 75, 0}, "Get your company's name out there!"},
    {"Internet Ad", 4000, 2, 2, 4, 5, {0, 0, 100, 0}, "Pay for adwords used by Jobhunters"},
    {"Social Media", 8000, 3, 3, 4, 5, {0, 0, 100, 25}, "Pay for ads on MyBook to reach 1000's"},
    {"Job Site", 16000, 3, 3, 6, 6, {0, 0, 100, 50}, "Feature prominently in a leading Job Site."},
}};

}  // namespace

Table make_hiring_pre_table() {
  Table t("ga_hiring_pre", hiring_pre_col::kRows, hiring_pre_col::kColumns, Cell(0.0));
  for (int r = 0; r < hiring_pre_col::kRows; ++r) {
    const Method& m = kMethods[static_cast<std::size_t>(r)];
    t.set(r, hiring_pre_col::name, std::string(m.name));
    t.set(r, hiring_pre_col::price, m.price);
    t.set(r, hiring_pre_col::rating, m.rating);
    t.set(r, hiring_pre_col::office_level, m.office_level);
    t.set(r, hiring_pre_col::most, m.most);
    t.set(r, hiring_pre_col::attempts, m.attempts);
    for (int l = 0; l < roster::kLevels; ++l)
      t.set(r, hiring_pre_col::threshold0 + l, m.thresholds[static_cast<std::size_t>(l)]);
    t.set(r, hiring_pre_col::description, std::string(m.description));
  }
  return t;
}

int hiring_level_for_roll(const Table& t, int method, int roll) {
  // The order matters: Social Media (100 at level 2, 25 at level 3) gives 3 for a roll of 25 and 2
  // for 26, while a scan from level 0 upwards would stop at 2 both times.
  for (int l = roster::kLevels - 1; l >= 0; --l)
    if (t.num(method, hiring_pre_col::threshold0 + l) >= roll) return l;
  // Reached only when the roll is above all four thresholds, such as 101.
  return 0;
}

}  // namespace cf
