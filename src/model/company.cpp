/*
 * Builds the small tables the game starts with: the player's numbers, the yearly report, interface
 * texts, messages and offices. Texts are fixed here, while office rows are copied from
 * office_info. mark_offices_after_move then changes the office table as the company moves.
 */
#include "model/company.h"

#include <array>
#include <string_view>

namespace cf {

namespace {

struct Label {
  int index;
  std::string_view text;
};
// The index is the column in ga_txt; columns not listed stay empty. The months fill 30 to 41
// without a gap.
constexpr std::array<Label, 21> kLabels{{
    {0, "Hire"},  {2, "WOR"},  {3, "INT"},  {4, "PIT"},  {5, "CLO"},  {6, "NRG"},  {9, "RENT"},
    {19, "Take"}, {30, "Jan"}, {31, "Feb"}, {32, "Mar"}, {33, "Apr"}, {34, "May"}, {35, "Jun"},
    {36, "Jul"},  {37, "Aug"}, {38, "Sep"}, {39, "Oct"}, {40, "Nov"}, {41, "Dec"}, {52, "Train"},
}};

// The position is the message number that show_info takes, so reordering changes which message
// appears.
constexpr std::array<std::string_view, 2> kInfo{
    "TRAINING#unlocked!",
    "You have the maximum Agents this office allows.",
};

}  // namespace

Table make_player_table() {
  Table t("ga_player", 1, 4, Cell(0.0));
  t.set(0, 500);
  return t;
}

Table make_yr_report_table() { return Table("ga_yr_report", 1, 5, Cell(0.0)); }

Table make_txt_table() {
  Table t("ga_txt", 1, 53, Cell(""));
  for (const Label& l : kLabels) t.set(l.index, std::string(l.text));
  return t;
}

Table make_info_table() {
  Table t("ga_info", 1, static_cast<int>(kInfo.size()), Cell(""));
  for (std::size_t i = 0; i < kInfo.size(); ++i) t.set(static_cast<int>(i), std::string(kInfo[i]));
  return t;
}

Table make_office_table() {
  Table t("ga_office", office::kRows, office::kColumns, Cell(0.0));
  for (int r = 0; r < office::kRows; ++r) {
    const OfficeInfo& o = office_info(r);
    t.set(r, office::name, std::string(o.name));
    t.set(r, office::deposit, o.deposit);
    t.set(r, office::rent, o.rent);
    t.set(r, office::desks, o.desks);
    t.set(r, office::hr_rating, o.hr_rating);
    t.set(r, office::number, o.number);
    t.set(r, office::description, std::string(o.description));
    t.set(r, office::available, o.available);
  }
  return t;
}

// Withdraws office v and every office with the same or a smaller deposit; none is put back on
// offer. A row outside the table changes nothing.
void mark_offices_after_move(Table& t, int v) {
  if (v < 0 || v >= t.rows()) return;
  const double limit = t.num(v, office::deposit);
  for (int r = 0; r < t.rows(); ++r)
    if (t.num(r, office::deposit) <= limit) t.set(r, office::available, 0);
}

}  // namespace cf
