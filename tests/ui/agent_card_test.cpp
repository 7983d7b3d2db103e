/*
 * Checks the agent card by drawing it onto a test game's canvas and reading back the recorded draw
 * commands, so no pixels are compared. Each test builds its own game, changes table cells first if
 * it needs to, draws, then filters the commands by kind. The expected positions are offsets from
 * the centre passed to the draw call. Several checks pick texts by their place in the list, so
 * they depend on the order in which the card draws its parts.
 */
#include "ui/agent_card.h"

#include <gtest/gtest.h>

#include "model/staff.h"
#include "support/test_game.h"
#include "ui/palette.h"

namespace cf {
namespace {

// Returns the commands by value, so later use of the canvas, such as setting a font to measure
// text, leaves the result alone.
struct Card {
  test::TestGame t;
  Canvas& canvas() { return t.world().canvas(); }
  // Draws the card of roster row `row` at (cx, cy) and returns what it drew.
  std::vector<DrawCommand> draw(int row, double cx, double cy, std::string_view line = "A line") {
    canvas().begin_frame(true);
    draw_agent_card(canvas(), t.game(), t.game().ga_worker, row, line, cx, cy);
    return canvas().commands();
  }
};

// Keeps the drawing order within the chosen kind, which lets callers index the result or step from
// a label to its value.
template <typename T>
std::vector<T> of_kind(const std::vector<DrawCommand>& cmds) {
  std::vector<T> out;
  for (const DrawCommand& c : cmds)
    if (const auto* p = std::get_if<T>(&c)) out.push_back(*p);
  return out;
}

TEST(AgentCard, PortraitNameAndTextStandAroundTheCentre) {
  Card c;
  const Game& g = c.t.game();
  const auto cmds = c.draw(3, 100, 200, "Hello there");
  const auto sprites = of_kind<DrawSpriteCmd>(cmds);
  ASSERT_FALSE(sprites.empty());
  EXPECT_EQ(sprites[0].sprite, g.ga_worker.num(3, staff::spr_walk_in));
  EXPECT_EQ(sprites[0].frame, 0);
  EXPECT_EQ(sprites[0].x, 100 - 82);
  EXPECT_EQ(sprites[0].y, 200 + 6);
  const auto texts = of_kind<DrawTextCmd>(cmds);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, g.ga_worker.text(3, staff::name));
  EXPECT_EQ(texts[0].x, 100 - 82 - 18);
  EXPECT_EQ(texts[0].y, 200 + 6 - 42);
  EXPECT_EQ(texts[0].halign, HAlign::left);
  EXPECT_EQ(texts[0].color, colour::black);
  EXPECT_EQ(texts[1].text, "Hello there");
  // 30 right of the centre at 100; centred and wrapped at 140, the line may span x 60 to 200.
  EXPECT_EQ(texts[1].x, 130);
  EXPECT_EQ(texts[1].y, 200 + 6 - 26);
  EXPECT_EQ(texts[1].halign, HAlign::center);
  EXPECT_EQ(texts[1].wrap_width, 140);
  EXPECT_EQ(texts[1].line_spacing, 16);
}

TEST(AgentCard, FiveBarsInThreeColumnsScaledByTheirValueAndUnclamped) {
  Card c;
  Game& g = c.t.game();
  const int row = 9;                        // WOR 34, INT 25, PIT 37, CLO 34, NRG 12
  g.ga_worker.set(row, staff::close, 150);  // beyond the bar: it overflows
  const auto cmds = c.draw(row, 128, 192);
  const int fill = g.spr("spr_train_progress"), back = g.spr("spr_train_progress_bk");
  std::vector<DrawSpriteCmd> fills, backs;
  // Both lists keep drawing order, so entry i of each belongs to the same bar.
  for (const DrawSpriteCmd& s : of_kind<DrawSpriteCmd>(cmds)) {
    if (s.sprite == fill) fills.push_back(s);
    if (s.sprite == back) backs.push_back(s);
  }
  ASSERT_EQ(fills.size(), 5u);
  ASSERT_EQ(backs.size(), 5u);
  // Energy is scaled against 30 and the other four against 100. CLO at 150 gives 1.5, where a
  // clamped bar would give 1.
  const std::array<double, 5> scales{34 / 100.0, 25 / 100.0, 37 / 100.0, 1.5, 12 / 30.0};
  const std::array<std::string, 5> labels{"WOR", "INT", "PIT", "CLO", "NRG"};
  const std::array<std::string, 5> values{"34", "25", "37", "150", "12"};
  const double slot = g.assets.sprites.get("spr_hiring_bars")->width;
  const auto texts = of_kind<DrawTextCmd>(cmds);
  Canvas& pen = c.canvas();
  // Widths depend on the font, so it must be set before the labels are measured below.
  pen.set_font(g.fnt("fnt_mario"));
  for (int s = 0; s < 5; ++s) {
    const auto i = static_cast<std::size_t>(s);
    // Bars fill each column downwards before moving right: s = 0 stands at (29, 216), 1 at (29,
    // 232), 2 at (101, 216) and 4 alone at (173, 216).
    const double lx = 128 - 99 + 72 * (s / 2), ly = 192 + 24 + 16 * (s % 2);
    const double lw = pen.string_width(labels[i]);
    EXPECT_DOUBLE_EQ(fills[i].xscale, scales[i]) << labels[i];
    EXPECT_EQ(fills[i].x, lx + lw + 2) << labels[i];
    EXPECT_EQ(fills[i].y, ly);
    EXPECT_EQ(backs[i].x, fills[i].x);
    const auto label =
        std::find_if(texts.begin(), texts.end(), [&](const DrawTextCmd& t) { return t.text == labels[i]; });
    ASSERT_NE(label, texts.end());
    EXPECT_EQ(label->x, lx);
    EXPECT_EQ(label->y, ly);
    // The value must be the very next text drawn after its label. The check above keeps this from
    // stepping past the end.
    const auto value = std::next(label);
    ASSERT_NE(value, texts.end());
    EXPECT_EQ(value->text, values[i]);
    EXPECT_EQ(value->x, lx + lw + slot) << labels[i];
  }
}

TEST(AgentCard, ReadsAStaffSlotAsWellAsARosterRow) {
  Card c;
  Game& g = c.t.game();
  fill_slot(g.ga_staff, g.ga_worker, 20);
  g.ga_staff.set(0, staff::energy, 3);  // tired since the hire
  c.canvas().begin_frame(true);
  draw_agent_card(c.canvas(), g, g.ga_staff, 0, "Tired", 128, 192);
  const auto texts = of_kind<DrawTextCmd>(c.canvas().commands());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].text, g.ga_worker.text(20, staff::name));
  ASSERT_GE(texts.size(), 2u);
  // The energy value comes just before the closing call record; the size check above keeps the
  // subtraction from wrapping.
  EXPECT_EQ(texts[texts.size() - 2].text, "3");
  EXPECT_EQ(texts.back().text, "No calls");
}

// The card's corner after the energy says the share of the agent's ended calls that sold, and its
// tooltip the counts behind it.
TEST(AgentCard, SaysTheShareOfItsCallsThatSold) {
  Card c;
  Game& g = c.t.game();
  fill_slot(g.ga_staff, g.ga_worker, 20);
  for (const auto& [column, n] :
       {std::pair{staff::sales, 5.0}, {staff::complaints, 1.0}, {staff::hang_ups, 2.0}, {staff::calls, 7.0}})
    g.ga_staff.set(0, column, n);  // a bonus sale: five sales from four selling calls of seven
  c.canvas().begin_frame(true);
  draw_agent_card(c.canvas(), g, g.ga_staff, 0, "", 128, 192);
  const auto texts = of_kind<DrawTextCmd>(c.canvas().commands());
  ASSERT_FALSE(texts.empty());
  const DrawTextCmd& record = texts.back();
  // Taking the complaint and two hang-ups from seven calls leaves four that sold, and 4 / 7 is
  // 57%. Dividing the five sales by seven would give 71%.
  EXPECT_EQ(record.text, "Sold 57%");
  const Font* font = g.world.fonts().get(record.font);
  ASSERT_NE(font, nullptr);
  EXPECT_LE(record.x + text_width(*font, record.text), 256) << "in the room";
  TipText tip;
  // The pointer is placed just inside the drawn record, using the same centre as the draw call, so
  // the tooltip's hit area must agree with the drawing.
  ASSERT_TRUE(explain_card_bar(g, g.ga_staff, 0, 128, 192, record.x + 2, record.y, tip));
  EXPECT_EQ(std::string(tip.view()), "Sales 5, complaints 1#hang-ups 2 of 7 calls#57% of its calls sold");
}

}  // namespace
}  // namespace cf
