// Every text the game can draw has a glyph in the font it is drawn in: the texts of every table
// and remark list, and everything drawn while a whole first year is played.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/script.h"
#include "content/remarks.h"
#include "model/game.h"
#include "support/test_game.h"

namespace cf {
namespace {

// The characters a text needs from its font ("#" and newlines break lines, spaces advance).
void expect_drawable(const Font& font, std::string_view text, const std::string& where) {
  // Bytes are checked one by one and a failure doesn't stop the loop, so one bad text reports each
  // of its bad characters. A two-byte UTF-8 letter is reported twice, once for each byte.
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (ch == '#' || ch == '\n' || ch == ' ') continue;
    // The cast above matters here: where char is signed, a byte over 127 would be negative and
    // couldn't serve as a glyph number.
    EXPECT_TRUE(c >= 33 && c < 127) << where << ": a character outside the fonts in \"" << text << "\"";
    EXPECT_TRUE(font.has_glyph(c)) << where << ": no glyph for '" << ch << "' in " << font.name << " (\""
                                   << text << "\")";
  }
}

TEST(AllTexts, EveryTableAndRemarkCanBeDrawnInTheBodyAndHeadingFonts) {
  test::TestGame t;
  t.run(2);
  const Game& g = t.game();
  const Font* body = g.world.fonts().get(g.fnt("fnt_mario"));
  const Font* heading = g.world.fonts().get(g.fnt("fnt_luigi"));
  // Both pointers are dereferenced below, so a missing font has to end the test here.
  ASSERT_TRUE(body && heading);
  int texts = 0;
  for (const Table* table : g.tables())
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->cols(); ++c)
        if (table->at(r, c).is_text()) {
          // Counted so that the check at the end can fail when the tables hold hardly any text;
          // with empty tables the loops would pass without having looked at anything.
          ++texts;
          const std::string where = table->name() + "[" + std::to_string(r) + "][" + std::to_string(c) + "]";
          expect_drawable(*body, table->text(r, c), where);
          expect_drawable(*heading, table->text(r, c), where);
        }
  // The four special speakers' lines are checked against the body font only, unlike table texts,
  // which must fit both fonts.
  auto lines = [&](const SpecialLines& s, const std::string& where) {
    for (std::string_view l : {s.vivis, s.alien, s.jackie, s.penny}) expect_drawable(*body, l, where);
  };
  for (int level = 0; level < kMoodLevels; ++level) {
    const std::string at = " at mood " + std::to_string(level);
    for (std::string_view l : greetings()[static_cast<std::size_t>(level)].ordinary)
      expect_drawable(*body, l, "greeting" + at);
    lines(greetings()[static_cast<std::size_t>(level)].special, "greeting" + at);
    expect_drawable(*body, sale_remarks()[static_cast<std::size_t>(level)].ordinary, "sale remark" + at);
    lines(sale_remarks()[static_cast<std::size_t>(level)].special, "sale remark" + at);
    expect_drawable(*body, hangup_remarks()[static_cast<std::size_t>(level)].ordinary, "hang-up remark" + at);
    lines(hangup_remarks()[static_cast<std::size_t>(level)].special, "hang-up remark" + at);
  }
  for (std::string_view l : kComplaintRemarks) expect_drawable(*body, l, "complaint remark");
  lines(kComplaintSpecial, "complaint remark");
  expect_drawable(*body, kGoodbye, "goodbye");
  EXPECT_GT(texts, 100);
}

TEST(AllTexts, EverythingDrawnInAFirstYearHasItsGlyphs) {
  test::TestGame t(5, true, true);
  std::ifstream f(CALLFLOOR_FIXTURES "/campaign_loop.txt");
  ScriptResult s = parse_script(f);
  ASSERT_TRUE(s.ok());
  // Index of the next event to play. Events must come in rising frame order starting at 1 or
  // later: the loop below waits for an exact match, so an event whose frame has already gone by
  // would hold back all that follow it.
  std::size_t next = 0;
  std::set<std::string> seen;
  for (long long frame = 1; frame <= 14600; ++frame) {
    while (next < s.events.size() && s.events[next].frame == frame) {
      const ScriptEvent& e = s.events[next++];
      t.press(e.x, e.y);
    }
    // The presses for a frame go in before that frame is run, and the draw commands are read after
    // it.
    t.run(1);
    for (const DrawCommand& d : t.world().canvas().commands())
      if (const auto* text = std::get_if<DrawTextCmd>(&d)) {
        const Font* font = t.world().fonts().get(text->font);
        ASSERT_NE(font, nullptr) << "\"" << text->text << "\" drawn without a font";
        // Font and text together form the key, so a text that stays on screen for many frames is
        // checked once, but again if another font draws it. The frame in a message is therefore
        // the first one that showed the text.
        if (seen.insert(font->name + "|" + text->text).second)
          expect_drawable(*font, text->text, "frame " + std::to_string(frame));
      }
  }
  EXPECT_GT(seen.size(), 50u);
}

}  // namespace
}  // namespace cf
