/*
 * Lays out and draws one agent's card from a record row, and says what a point on it means.
 * Positions derive from the panel's centre: card_column_x gives a column's edge, and
 * stat_bar_place adds the row and the label's measured width. Drawing and explain_card_bar share
 * these two, so a bar and its tooltip move together. Nothing is kept between calls.
 */
#include "ui/agent_card.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/company.h"
#include "model/game.h"
#include "model/staff.h"
#include "platform/canvas.h"
#include "platform/number_chars.h"
#include "platform/short_text.h"
#include "ui/palette.h"

namespace cf {

using namespace agent_card;

std::string number_text(double v) { return format_double(v); }

// A column past the last is valid input: explain_card_bar asks for column + 1 as a right edge, so
// column 3 gives cx - 99 + 72 * 3 = cx + 117.
double card_column_x(int column, double cx) { return cx + kBarsDx + kBarColumnStep * column; }

// Places fill downwards, then across: stat 3 is column 3 / 2 = 1, row 3 % 2 = 1, so its label
// stands at cx - 27, cy + 40. The label is measured in fnt_mario, so it must be drawn in that font
// too. A missing font or sprite counts as width 0.
StatBarPlace stat_bar_place(const Game& g, int stat, double cx, double cy) {
  StatBarPlace p;
  p.label_x = card_column_x(stat / kBarRows, cx);
  p.y = cy + kBarsDy + kBarRowStep * (stat % kBarRows);
  const Font* body = g.world.fonts().get(g.fnt("fnt_mario"));
  const double label_w = body ? text_width(*body, g.ga_txt.text(0, txt::wor + stat)) : 0;
  const Sprite* slot = g.assets.sprites.get("spr_hiring_bars");
  p.bar_x = p.label_x + label_w + kLabelGap;
  p.value_x = p.label_x + label_w + (slot ? slot->width : 0);
  return p;
}

// Reads neighbouring columns from staff::work_rate on, so their order in the record must match the
// labels' order from txt::wor.
StatValues card_stats(const Table& record, int row) {
  StatValues v{};
  for (int s = 0; s < kStats; ++s) v[static_cast<std::size_t>(s)] = record.num(row, staff::work_rate + s);
  return v;
}

void draw_card_portrait(Canvas& canvas, const Table& record, int row, double cx, double cy) {
  canvas.draw_sprite(static_cast<int>(record.num(row, staff::spr_walk_in)), 0, cx + kPortraitDx,
                     cy + kPortraitDy);
}

void draw_card_name(Canvas& canvas, const Game& g, std::string_view name, double cx, double cy) {
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_color(colour::black);
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text(cx + kPortraitDx + kNameDx, cy + kPortraitDy + kNameDy, name);
}

void draw_card_text(Canvas& canvas, const Game& g, std::string_view text, double cx, double cy) {
  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.draw_text_ext(cx + kTextDx, cy + kPortraitDy + kTextDy, text, kTextLineSpacing, kTextWrap);
}

void draw_card_bars(Canvas& canvas, const Game& g, const StatValues& values, double cx, double cy) {
  const int back = g.spr("spr_train_progress_bk"), fill = g.spr("spr_train_progress");
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  for (int s = 0; s < kStats; ++s) {
    const StatBarPlace p = stat_bar_place(g, s, cx, cy);
    const double v = values[static_cast<std::size_t>(s)];
    // Energy fills its bar at 30, the skills at 100; a value beyond that overflows the bar.
    const double full = s == kStats - 1 ? kEnergyFull : kSkillFull;
    desc_black(canvas);
    canvas.draw_text(p.label_x, p.y, g.ga_txt.text(0, txt::wor + s));
    canvas.draw_sprite(back, 0, p.bar_x, p.y);
    // The scale is the share of a full bar: a skill of 45 gives 0.45, an energy of 15 gives 0.5.
    canvas.draw_sprite_ext(fill, 0, p.bar_x, p.y, v / full, 1, 0, colour::plain_white, 1);
    canvas.draw_text(p.value_x, p.y, number_text(v));
  }
}

// The share of an agent's ended calls that ended in a sale, in whole percent; nothing before its
// first call.
std::optional<long long> conversion_percent(const Table& record, int row) {
  const double calls = record.num(row, staff::calls);
  if (calls <= 0) return std::nullopt;
  // Counts as sold whatever ended in neither a hang-up nor a complaint; the sales column is not
  // read. With 8 calls, 2 hang-ups and 1 complaint, 5 sold: 62.5 becomes 62, as nearbyint by
  // default takes ties to the even number. The floor of 0 covers a record whose losses exceed its
  // calls.
  const double sold = calls - record.num(row, staff::hang_ups) - record.num(row, staff::complaints);
  return static_cast<long long>(std::nearbyint(100 * std::max(0.0, sold) / calls));
}

namespace {
// The record of the agent's calls stands in the bars' free place, after the energy's column.
constexpr int kRecordPlace = kStats;
}  // namespace

void draw_card_record(Canvas& canvas, const Game& g, const Table& record, int row, double cx, double cy) {
  const std::optional<long long> percent = conversion_percent(record, row);
  // The counts are in its tooltip: the card's corner has room for the share alone.
  ShortText text;
  // Tests whether a share exists, not its value: an agent whose calls all failed shows "Sold 0%",
  // not "No calls".
  if (percent)
    text << "Sold " << *percent << '%';
  else
    text << "No calls";
  canvas.set_font(g.fnt("fnt_mario"));
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  desc_black(canvas);
  canvas.draw_text(card_column_x(kRecordPlace / kBarRows, cx),
                   cy + kBarsDy + kBarRowStep * (kRecordPlace % kBarRows), text.view());
}

namespace {
// What each skill is for, after its label and value: WOR, INT, PIT, CLO.
constexpr std::array<std::string_view, kStats - 1> kSkillMeaning{
    "work rate: the higher,#the sooner each next call",
    "skill at the introduction",
    "skill at the pitch",
    "skill at the close",
};
// With rows 16 apart, the bands end at 30 and start again at 34 below the centre, so no point
// falls in two rows.
constexpr double kBarHalf = 6;  // a bar answers this far above and below its line
}  // namespace

// Tries the sales record's place first, then each stat, and appends to `out` only when it returns
// true.
bool explain_card_bar(const Game& g, const Table& record, int row, double cx, double cy, double px, double py,
                      TipText& out) {
  const auto whole = [](double v) { return static_cast<long long>(std::nearbyint(v)); };
  const double record_y = cy + kBarsDy + kBarRowStep * (kRecordPlace % kBarRows);
  if (py >= record_y - kBarHalf && py <= record_y + kBarHalf &&
      px >= card_column_x(kRecordPlace / kBarRows, cx) &&
      px < card_column_x(kRecordPlace / kBarRows + 1, cx)) {
    out << "Sales " << whole(record.num(row, staff::sales)) << ", complaints "
        << whole(record.num(row, staff::complaints)) << "#hang-ups "
        << whole(record.num(row, staff::hang_ups)) << " of " << whole(record.num(row, staff::calls))
        << " calls";
    if (const std::optional<long long> percent = conversion_percent(record, row))
      out << "#" << *percent << "% of its calls sold";
    return true;
  }
  for (int s = 0; s < kStats; ++s) {
    const StatBarPlace p = stat_bar_place(g, s, cx, cy);
    // The area runs from the label to the next column's edge, so the value beside the bar answers
    // as well.
    if (py < p.y - kBarHalf || py > p.y + kBarHalf || px < p.label_x ||
        px >= card_column_x(s / kBarRows + 1, cx))
      continue;
    // Energy must branch off here: kSkillMeaning has entries for the four skills alone, and index
    // 4 would read past its end.
    if (s == kStats - 1)
      out << "Energy " << whole(record.num(row, staff::energy)) << " of "
          << whole(record.num(row, staff::energy_max)) << ": a call uses 1#Mood "
          << whole(record.num(row, staff::mood)) << " of " << whole(record.num(row, staff::mood_max));
    else
      out << g.ga_txt.text(0, txt::wor + s) << ' ' << whole(record.num(row, staff::work_rate + s)) << ": "
          << kSkillMeaning[static_cast<std::size_t>(s)];
    return true;
  }
  return false;
}

void draw_agent_card(Canvas& canvas, const Game& g, const Table& record, int row, std::string_view text,
                     double cx, double cy) {
  draw_card_portrait(canvas, record, row, cx, cy);
  draw_card_name(canvas, g, record.text(row, staff::name), cx, cy);
  draw_card_text(canvas, g, text, cx, cy);
  draw_card_bars(canvas, g, card_stats(record, row), cx, cy);
  draw_card_record(canvas, g, record, row, cx, cy);
}

}  // namespace cf
