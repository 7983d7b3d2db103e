#pragma once
// The agent card: one agent's record drawn on a panel (portrait, name, a line of text and the
// five stat bars). The interview, staff, training and training-event screens all show it; the
// record is a staff slot of ga_staff or a roster row of ga_worker, which share columns 0 to 36.
// Every offset is from the panel's centre.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/table.h"
#include "ui/pointer.h"

namespace cf {

class Canvas;
class Game;

namespace agent_card {
inline constexpr double kPortraitDx = -82, kPortraitDy = 6;
inline constexpr double kNameDx = -18, kNameDy = -42;  // from the portrait
inline constexpr double kTextDx = 30, kTextDy = -26;   // across from the centre, up from the portrait
inline constexpr int kTextWrap = 140;
inline constexpr int kTextLineSpacing = 16;
// The bars: WOR and INT in the first column, PIT and CLO in the second, NRG in the third.
inline constexpr int kStats = 5;
inline constexpr double kBarsDx = -99, kBarsDy = 24;
inline constexpr double kBarColumnStep = 72, kBarRowStep = 16;
inline constexpr int kBarRows = 2;
inline constexpr double kLabelGap = 2;  // pixels from a label to its bar
inline constexpr double kSkillFull = 100;
inline constexpr double kEnergyFull = 30;  // energy fills its bar at 30
}  // namespace agent_card

using StatValues = std::array<double, agent_card::kStats>;  // WOR, INT, PIT, CLO, NRG

// Where one stat's bar stands, in room pixels.
struct StatBarPlace {
  double label_x = 0, y = 0;  // the label, left-aligned and centred on y
  double bar_x = 0;           // the bar's left end
  double value_x = 0;         // the value, left-aligned
};

// The card's pieces, for screens that draw them apart (the training event shows rising values
// and an animated figure instead of the portrait).
double card_column_x(int column, double cx);  // the left edge of bar column 0, 1 or 2
StatBarPlace stat_bar_place(const Game& g, int stat, double cx, double cy);
StatValues card_stats(const Table& record, int row);
void draw_card_portrait(Canvas& canvas, const Table& record, int row, double cx, double cy);
void draw_card_name(Canvas& canvas, const Game& g, std::string_view name, double cx, double cy);
void draw_card_text(Canvas& canvas, const Game& g, std::string_view text, double cx, double cy);
void draw_card_bars(Canvas& canvas, const Game& g, const StatValues& values, double cx, double cy);
// The record of its calls: the share of its calls that sold, after the energy.
void draw_card_record(Canvas& canvas, const Game& g, const Table& record, int row, double cx, double cy);
// The share of its ended calls that sold, in whole percent; nothing before its first call.
std::optional<long long> conversion_percent(const Table& record, int row);

// The whole card for one record.
void draw_agent_card(Canvas& canvas, const Game& g, const Table& record, int row, std::string_view text,
                     double cx, double cy);

// What a bar of the card says under the pointer: a skill's value and what it does, or the energy
// and the mood with their numbers. False when the point is on no bar.
bool explain_card_bar(const Game& g, const Table& record, int row, double cx, double cy, double px, double py,
                      TipText& out);

// A number as the screens show it: whole numbers without a point.
std::string number_text(double v);

}  // namespace cf
