/*
 * Checks the fonts at two levels: the metrics that place text (advance, height, separation) and
 * the pixels of the glyphs themselves. A fixture starts a test game, looks fonts up by name in its
 * world, and follows each glyph to its frame in the shared sprite assets. The body and heading
 * fonts must cover all printable characters in pure white, while the number fonts need only digits
 * and a few signs, each in a fill colour with a darker outline.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "content/assets.h"
#include "support/test_game.h"

namespace cf {
namespace {

// The fonts as the controller makes them at start-up.
class Fonts : public ::testing::Test {
 protected:
  const Font& font(std::string_view name) {
    const Font* f = t_.world().fonts().get(t_.world().fonts().find(name));
    EXPECT_NE(f, nullptr) << name;
    return *f;
  }
  // A glyph holds no pixels, only a frame number in the font's sprite. The character is cast to
  // unsigned because it indexes the glyph table.
  const Image& frame(const Font& f, char c) {
    const Sprite* sheet = shared_assets().sprites.get(f.sprite);
    return sheet->frames[static_cast<std::size_t>(f.glyphs[static_cast<unsigned char>(c)].frame)];
  }
  // The colours of a glyph's pixels, with how many pixels have each.
  std::map<std::uint32_t, int> inks(const Font& f, char c) {
    // Keyed by the full colour value, alpha included. Clear pixels are left out, so an empty map
    // means that the character draws nothing.
    std::map<std::uint32_t, int> out;
    for (std::uint32_t p : frame(f, c).pixels)
      if (alpha_of(p) != 0) ++out[p];
    return out;
  }

  // Google Test builds a new fixture for each test, so no test sees a game that another one has
  // used.
  test::TestGame t_;
};

TEST_F(Fonts, BodyAndHeadingFontsDrawEveryPrintableCharacterInWhite) {
  for (std::string_view name : {"fnt_mario", "fnt_luigi"}) {
    const Font& f = font(name);
    // 33 to 126 are the printable ASCII characters without the space, which is tested by its
    // advance below.
    for (int c = 33; c <= 126; ++c) {
      const char ch = static_cast<char>(c);
      ASSERT_TRUE(f.has_glyph(static_cast<unsigned char>(c))) << name << " '" << ch << "'";
      const auto colours = inks(f, ch);
      EXPECT_FALSE(colours.empty()) << name << " draws nothing for '" << ch << "'";
      for (const auto& [colour, count] : colours)
        EXPECT_EQ(colour, argb(255, 255, 255)) << name << " '" << ch << "' is tinted";
    }
    EXPECT_GT(f.advance(' '), f.separation) << name << ": a space must leave a gap";
  }
}

TEST_F(Fonts, BodyFontIsFixedWidthAndTheOthersProportional) {
  const Font& mario = font("fnt_mario");
  EXPECT_FALSE(mario.proportional);
  // Starts at 32, so the space must be as wide as the letters too; otherwise columns of body text
  // would not line up.
  for (int c = 32; c <= 126; ++c)
    EXPECT_EQ(mario.advance(static_cast<unsigned char>(c)), mario.advance('M')) << static_cast<char>(c);
  EXPECT_GE(mario.height, 8) << "room for the descenders of g, j, p, q, y";

  const Font& luigi = font("fnt_luigi");
  EXPECT_TRUE(luigi.proportional);
  EXPECT_LT(luigi.advance('i'), luigi.advance('m'));
  EXPECT_LT(luigi.advance('l'), luigi.advance('W'));
  EXPECT_LT(luigi.advance('.'), luigi.advance('0'));
  EXPECT_GT(luigi.height, mario.height) << "headings stand taller than body text";
  for (int c = 33; c <= 126; ++c) {
    // x0 is where the glyph begins within its frame, so x0 + width is its right edge and must not
    // pass the frame's. The frame of 'A' gives the width for all characters, as they share one
    // sheet.
    const Glyph& g = luigi.glyphs[static_cast<std::size_t>(c)];
    EXPECT_GT(g.width, 0) << static_cast<char>(c);
    EXPECT_LE(g.x0 + g.width, frame(luigi, 'A').width) << static_cast<char>(c);
  }
}

TEST_F(Fonts, NumberFontsDrawTheirSignsInTheirOwnColoursWithADarkerOutline) {
  struct Case {
    std::string_view name;
    Rgb fill;
  };
  const Case cases[] = {
      {"fnt_green_numbers", {60, 129, 22}},
      {"fnt_pink_numbers", {255, 166, 166}},
      {"fnt_blue_numbers", {27, 117, 167}},
  };
  // The sum of red, green and blue, from 0 to 765, with alpha ignored. The green fill gives 60 +
  // 129 + 22 = 211, so its outline must stay below that.
  auto brightness = [](std::uint32_t p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff); };
  for (const Case& k : cases) {
    const Font& f = font(k.name);
    EXPECT_TRUE(f.proportional) << k.name;
    for (char ch : std::string_view("0123456789/.K$x+-:")) {
      ASSERT_TRUE(f.has_glyph(static_cast<unsigned char>(ch))) << k.name << " '" << ch << "'";
      const auto colours = inks(f, ch);
      // Exactly two colours also rules out blended shades along the edges.
      ASSERT_EQ(colours.size(), 2u) << k.name << " '" << ch << "': a fill and an outline";
      ASSERT_TRUE(colours.contains(argb(k.fill))) << k.name << " '" << ch << "'";
      for (const auto& [colour, count] : colours)
        if (colour != argb(k.fill)) {
          EXPECT_LT(brightness(colour), brightness(argb(k.fill))) << k.name;
        }
    }
    EXPECT_LT(f.advance('1'), f.advance('0')) << k.name;
    EXPECT_LT(f.advance('.'), f.advance('0')) << k.name;
    // A character the font does not draw is a blank that advances like a space.
    EXPECT_TRUE(inks(f, 'Q').empty()) << k.name;
    EXPECT_EQ(f.advance('Q'), f.advance(' ')) << k.name;
    // Each advance includes the gap after its character. Four characters have only three gaps
    // between them, so the one after the last is taken off again.
    EXPECT_EQ(text_width(f, "3/15"),
              f.advance('3') + f.advance('/') + f.advance('1') + f.advance('5') - f.separation);
  }
}

}  // namespace
}  // namespace cf
