// The SDL backend without a display or a sound card: the software renderer behind screenshots,
// the asset export, and the arithmetic of the window and the mixer.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_comforts.h"
#include "platform/sdl/sdl_detail.h"
#include "platform/sdl/sdl_mixing.h"
#include "platform/sdl/sdl_render.h"
#include "support/test_game.h"

namespace cf::sdl {
namespace {

namespace fs = std::filesystem;

// Draw commands built by hand go through Art::render into an in-memory picture that is compared
// pixel by pixel, while screenshots and exports are written into a TempDir and read back as PNG
// pixels or raw bytes. The window and pitch arithmetic is called directly on tables of cases. The
// session and device tests run the real classes on SDL's dummy or disk drivers; each fixture's
// SetUp picks the driver through the environment, so it must run before a WindowSession is opened
// or an SdlAudio is built. The picture helpers count as ink whatever differs from this background,
// so nothing drawn on purpose may have exactly this colour.
constexpr Rgb kBackground{10, 20, 30};
constexpr std::uint32_t kBackgroundPixel = argb(kBackground);

// The path is made of the process id and the running test's name, so tests don't meet in one
// folder. Two of these alive in the same test would share a path, and the second would wipe the
// first one's files.
class TempDir {
 public:
  TempDir()
      : path_(fs::temp_directory_path() / ("callfloor-sdl-" + std::to_string(::getpid()) + "-" + unique())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    // The overload with an error code doesn't throw; an exception leaving a destructor would end
    // the whole test program over a folder that could not be deleted.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  static std::string unique() {
    // No test info exists outside a running test, and the fixed name stands in then.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->name()) : std::string("x");
  }
  fs::path path_;
};

// A PNG read back as 0xAARRGGBB pixels.
std::optional<Image> load_png(const fs::path& path) {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.string().c_str()),
                                                                  &SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  // Converting to ARGB8888 makes each pixel one 32-bit value laid out like argb(), whatever format
  // the PNG was decoded to, so it compares directly with an Image.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
  if (!s) return std::nullopt;
  Image img(s->w, s->h);
  // The pitch is the length of a row in bytes and may include padding, so rows are stepped by
  // pitch / 4 pixels and not by the width.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      img.set(x, y, static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  return img;
}

// A picture with every pixel different, so a misplaced or mirrored one shows.
Image coded(int w, int h) {
  Image img(w, h);
  // Red codes the column (60, 100, 140...) and green the row (70, 120, 170). In the 4x3 and 5x3
  // pictures used here the largest values are 220 and 170, so nothing wraps around in a byte, and
  // the fixed blue of 7 keeps every pixel apart from the background's 30.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.set(x, y, argb(static_cast<std::uint8_t>(40 * x + 60), static_cast<std::uint8_t>(50 * y + 70), 7));
  return img;
}

// A 4x3 coded sprite with its origin at (1, 1), a white pixel, and a fixed-width and a
// proportional font whose glyphs ("!" to "Z") are 3x5.
struct Art {
  SpriteRegistry sprites;
  FontRegistry fonts;
  int box = -1, dot = -1, fixed = -1, narrow = -1;

  Art() {
    box = sprites.add("spr_box", {coded(4, 3)}, 1, 1);
    dot = sprites.add("spr_dot", {Image(1, 1, argb(255, 255, 255))}, 0, 0);
    std::vector<Image> solid, thin;
    // One frame per character in code order, starting at kFirstChar, so "A" (65) is frame 32 when
    // "!" (33) is frame 0. The space lies below that range and has no frame, which is why a test
    // of its own covers how far it advances.
    for (int c = Font::kFirstChar; c <= 'Z'; ++c) {
      solid.emplace_back(3, 5, argb(255, 255, 255));
      Image t(3, 5);
      t.fill_rect(1, 0, 1, 5, argb(255, 255, 255));  // only the middle column is ink
      thin.push_back(t);
    }
    // Each pointer from the registry is used up before the next sprite is added, so nothing here
    // relies on it staying valid while the registry grows.
    const Sprite* s = sprites.get(sprites.add("spr_font_fixed", solid, 0, 0));
    // The expected text rows below show what the last number does: a space advances by it plus one
    // pixel of gap. In this font "A A" puts the second A at 3+1 + 3+1 = 8 pixels; in the thin one
    // "AB A" puts the last A at 1+1 + 1+1 + 2+1 = 7.
    fixed = fonts.add_from_sprite("fnt_fixed", *s, false, 3);
    const Sprite* t = sprites.get(sprites.add("spr_font_thin", thin, 0, 0));
    narrow = fonts.add_from_sprite("fnt_thin", *t, true, 2);
  }

  // The picture is 128x96, so the tests must draw and look inside that. A failed render is
  // reported with EXPECT, because gtest's ASSERT can't be used in a function that returns a value.
  Image render(const std::vector<DrawCommand>& commands) const {
    Image out;
    std::string error;
    EXPECT_TRUE(render_to_image(commands, sprites, fonts, kBackground, 128, 96, out, error)) << error;
    return out;
  }
};

// Everything not passed in keeps the command's defaults, so a test that sets an angle, a blend or
// an alpha afterwards changes just that one thing.
DrawSpriteCmd sprite_at(int sprite, double x, double y, double xs = 1, double ys = 1) {
  DrawSpriteCmd c;
  c.sprite = sprite;
  c.x = x;
  c.y = y;
  c.xscale = xs;
  c.yscale = ys;
  return c;
}

DrawTextCmd text_at(int font, std::string s, double x, double y, HAlign h = HAlign::left,
                    VAlign v = VAlign::top) {
  DrawTextCmd c;
  c.text = std::move(s);
  c.font = font;
  c.x = x;
  c.y = y;
  c.halign = h;
  c.valign = v;
  c.color = Rgb{255, 200, 0};
  return c;
}

// Counts over the whole picture. Together with a check of each expected pixel, an exact count such
// as 12 for a 4x3 sprite shows that nothing was drawn anywhere else.
int count_not_background(const Image& img) {
  int n = 0;
  for (std::uint32_t p : img.pixels) n += p != kBackgroundPixel;
  return n;
}

// --- Sprites ---------------------------------------------------------------------------------

TEST(SdlRender, SpriteOriginLandsOnItsPositionSnappedDown) {
  Art art;
  const Image img = art.render({sprite_at(art.box, 10.7, 20.2)});
  const Image src = coded(4, 3);
  // Origin (1, 1) at (10.7, 20.2): the frame's top-left at (9.7, 19.2), floored.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(img.at(9 + x, 19 + y), src.at(x, y)) << x << "," << y;
  EXPECT_EQ(count_not_background(img), 12);
}

TEST(SdlRender, ScaleMirrorAndTurnGoAroundTheOrigin) {
  Art art;
  const Image src = coded(4, 3);
  {
    // Mirrored: the frame reaches left of the origin, column 0 on the right.
    const Image img = art.render({sprite_at(art.box, 30, 20, -1, 1)});
    // The mirror goes around the pixel edge at x = 30, not around a pixel's centre: the frame
    // covered 29 to 32 and now covers 27 to 30, so source column x lands on 30 - x and the
    // origin's own column 1 on 29.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(img.at(30 - x, 19 + y), src.at(x, y)) << x << "," << y;
    EXPECT_EQ(count_not_background(img), 12);
  }
  {
    // Doubled and upside down: 2x2 blocks, row 0 at the bottom, just below the origin.
    const Image img = art.render({sprite_at(art.box, 50, 20, 2, -2)});
    // The origin is scaled too: the left edge is 50 - 1*2 = 48. Vertically the frame reaches from
    // 1 above the origin to 2 below it, which times -2 is 4 above and 2 below, so rows 16 to 21,
    // with source row 0 in rows 20 and 21.
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x)
        EXPECT_EQ(img.at(48 + x, 16 + y), src.at(x / 2, 2 - y / 2)) << x << "," << y;
    EXPECT_EQ(count_not_background(img), 48);
  }
  {
    // A quarter turn counter-clockwise: the top row becomes the left column, read upwards.
    DrawSpriteCmd c = sprite_at(art.box, 60, 40);
    c.angle = 90;
    const Image img = art.render({c});
    // Turned, the 4x3 frame is 3 wide and 4 high, over columns 59 to 61 and rows 37 to 40. Source
    // row y becomes column 59 + y and source column x becomes row 40 - x, so the top-left pixel
    // ends at the bottom left.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(img.at(59 + y, 40 - x), src.at(x, y)) << x << "," << y;
    EXPECT_EQ(count_not_background(img), 12);
  }
}

TEST(SdlRender, BlendColourAndAlphaTintTheSprite) {
  Art art;
  DrawSpriteCmd c = sprite_at(art.dot, 5, 5);
  c.blend = Rgb{255, 0, 0};
  DrawSpriteCmd faded = sprite_at(art.dot, 6, 5);
  faded.alpha = 0.5;
  DrawSpriteCmd gone = sprite_at(art.dot, 7, 5);
  gone.alpha = 0;
  const Image img = art.render({c, faded, gone});
  // White times the blend colour gives the blend colour itself, so an opaque tinted dot can be
  // compared exactly.
  EXPECT_EQ(img.at(5, 5), argb(255, 0, 0));
  const std::uint32_t half = img.at(6, 5);
  // Half white over the background, channel by channel: red (255 + 10) / 2 = 132. One half has no
  // exact value in 8 bits, hence the tolerance of 2.
  EXPECT_NEAR((half >> 16) & 0xFF, (255 + 10) / 2, 2);
  EXPECT_NEAR((half >> 8) & 0xFF, (255 + 20) / 2, 2);
  EXPECT_NEAR(half & 0xFF, (255 + 30) / 2, 2);
  EXPECT_EQ(img.at(7, 5), kBackgroundPixel);
}

// --- Text ------------------------------------------------------------------------------------

// The columns of a row that are not background, as a string of '#' and '.', from x0 on.
std::string row(const Image& img, int y, int x0, int x1) {
  std::string s;
  for (int x = x0; x < x1; ++x) s += img.at(x, y) == kBackgroundPixel ? '.' : '#';
  return s;
}

TEST(SdlRender, TextAlignsEachLineAndTheBlock) {
  Art art;
  struct Case {
    const char* what;
    DrawTextCmd cmd;
    // The glyphs are solid over their height, so one row through a line shows its horizontal
    // layout. Lines are 5 pixels high with no gap: two lines from y = 50 fill rows 50 to 54 and 55
    // to 59, and row 57 reads the second.
    int row_y;
    const char* row_from_90;  // columns 90..109 of that row
    int first_ink_row, last_ink_row;
  };
  // "AB" is 3 + 1 + 3 = 7 pixels wide, with no gap counted after the last glyph. Right-aligned at
  // 100 it therefore covers 93 to 99, and centred it starts at 100 - 3.5 = 96.5, floored to 96.
  const Case cases[] = {
      {"left/top, snapped down", text_at(art.fixed, "AB", 100.6, 50.3), 52, "..........###.###...", 50, 54},
      {"right", text_at(art.fixed, "AB", 100, 50, HAlign::right), 52, "...###.###..........", 50, 54},
      {"centre of an odd width floors", text_at(art.fixed, "AB", 100, 50, HAlign::center), 52,
       "......###.###.......", 50, 54},
      {"each line against its own width", text_at(art.fixed, "AB#A", 100, 50, HAlign::right), 57,
       ".......###..........", 50, 59},
      {"bottom: the block ends above y", text_at(art.fixed, "A#A", 100, 60, HAlign::left, VAlign::bottom), 52,
       "..........###.......", 50, 59},
      {"middle", text_at(art.fixed, "A#A", 100, 60, HAlign::left, VAlign::middle), 57, "..........###.......",
       55, 64},
      {"a space advances", text_at(art.fixed, "A A", 90, 50), 52, "###.....###.........", 50, 54},
      {"proportional glyphs draw their ink columns", text_at(art.narrow, "AB A", 100, 50), 52,
       "..........#.#....#..", 50, 54},
  };
  for (const Case& c : cases) {
    const Image img = art.render({c.cmd});
    EXPECT_EQ(row(img, c.row_y, 90, 110), c.row_from_90) << c.what;
    int first = -1, last = -1;
    // This scan takes the full width, so ink outside the twenty columns compared above still moves
    // the first or last row. Both stay -1 when nothing was drawn.
    for (int y = 0; y < img.height; ++y)
      if (row(img, y, 0, img.width).find('#') != std::string::npos) {
        if (first < 0) first = y;
        last = y;
      }
    EXPECT_EQ(first, c.first_ink_row) << c.what;
    EXPECT_EQ(last, c.last_ink_row) << c.what;
  }
}

TEST(SdlRender, TextTakesItsColourAndAlpha) {
  Art art;
  DrawTextCmd c = text_at(art.fixed, "A", 10, 10);
  DrawTextCmd faded = text_at(art.fixed, "A", 20, 10);
  faded.alpha = 0.5;
  const Image img = art.render({c, faded});
  // The glyph starts at column 10 and is 3 wide, so 11, 12 is well inside it. The faded copy is
  // checked on its green channel, half of 200 over the background's 20, which is 110.
  EXPECT_EQ(img.at(11, 12), argb(255, 200, 0));
  EXPECT_NEAR((img.at(21, 12) >> 8) & 0xFF, (200 + 20) / 2, 2);
}

// --- Rectangles ------------------------------------------------------------------------------

DrawRectCmd rect(double x1, double y1, double x2, double y2, bool outline, bool rounded) {
  DrawRectCmd c;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = Rgb{0, 255, 0};
  c.outline = outline;
  c.rounded = rounded;
  return c;
}

// The window as one string per row, so a failure prints the two shapes as pictures.
std::vector<std::string> rows(const Image& img, int x, int y, int w, int h) {
  std::vector<std::string> out;
  for (int j = y; j < y + h; ++j) out.push_back(row(img, j, x, x + w));
  return out;
}

TEST(SdlRender, RectanglesIncludeBothCornersAndRoundOnesCutThem) {
  // Corners are floored and both belong to the shape: 1.9, 1.2 to 4.5, 3 becomes 1, 1 to 4, 3,
  // which is 4 columns by 3 rows. Ending one pixel earlier, as a width computed by x2 - x1 would,
  // shows up in the first picture.
  Art art;
  using Rows = std::vector<std::string>;
  // Drawn from 1,1 in a 12x12 window so the bars around show nothing spills.
  EXPECT_EQ(rows(art.render({rect(1.9, 1.2, 4.5, 3, false, false)}), 0, 0, 6, 5),
            (Rows{"......", ".####.", ".####.", ".####.", "......"}));
  EXPECT_EQ(rows(art.render({rect(1, 1, 8, 6, true, false)}), 0, 0, 10, 8),
            (Rows{"..........", ".########.", ".#......#.", ".#......#.", ".#......#.", ".#......#.",
                  ".########.", ".........."}));
  EXPECT_EQ(
      rows(art.render({rect(1, 1, 10, 10, true, true)}), 0, 0, 12, 12),
      (Rows{"............", "...######...", "..#......#..", ".#........#.", ".#........#.", ".#........#.",
            ".#........#.", ".#........#.", ".#........#.", "..#......#..", "...######...", "............"}));
  // The filled shape must have the same silhouette as the outline above, losing two pixels at each
  // end of the first row and one at each end of the second.
  EXPECT_EQ(
      rows(art.render({rect(1, 1, 10, 10, false, true)}), 0, 0, 12, 12),
      (Rows{"............", "...######...", "..########..", ".##########.", ".##########.", ".##########.",
            ".##########.", ".##########.", ".##########.", "..########..", "...######...", "............"}));
  // A small box loses one pixel at each corner.
  EXPECT_EQ(rows(art.render({rect(1, 1, 4, 4, true, true)}), 0, 0, 6, 6),
            (Rows{"......", "..##..", ".#..#.", ".#..#.", "..##..", "......"}));
}

TEST(SdlRender, TranslucentOutlineCoversEachPixelOnce) {
  Art art;
  DrawRectCmd plain = rect(1, 1, 8, 6, true, false), round = rect(20, 1, 31, 12, true, true);
  plain.alpha = round.alpha = 0.5;
  const Image img = art.render({plain, round});
  // The distinct colours other than the background. A pixel covered twice, such as a corner shared
  // by two sides of an outline, would be blended twice and give a second colour. Both shapes have
  // the same colour and alpha and stand apart, so exactly one is expected.
  std::vector<std::uint32_t> inks;
  for (std::uint32_t p : img.pixels)
    if (p != kBackgroundPixel && std::find(inks.begin(), inks.end(), p) == inks.end()) inks.push_back(p);
  EXPECT_EQ(inks.size(), 1u);
}

// --- Screenshots -----------------------------------------------------------------------------

TEST(SdlScreenshot, GameFrameIsTheRoomAtTheAskedScale) {
  test::TestGame g;
  g.run(2);
  TempDir dir;
  std::string error;
  ASSERT_TRUE(save_screenshot(g.world(), (dir.path() / "one.png").string(), 1, error)) << error;
  ASSERT_TRUE(save_screenshot(g.world(), (dir.path() / "two.png").string(), 2, error)) << error;
  const auto one = load_png(dir.path() / "one.png");
  const auto two = load_png(dir.path() / "two.png");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->width, 256);
  EXPECT_EQ(one->height, 384);
  ASSERT_EQ(two->width, 512);
  ASSERT_EQ(two->height, 768);
  // Each pixel of the large picture is looked up at half its coordinates, so 511, 767 must equal
  // 255, 383. Any smoothing or offset in the scaling would give mismatches.
  int mismatches = 0;
  for (int y = 0; y < two->height; ++y)
    for (int x = 0; x < two->width; ++x) mismatches += two->at(x, y) != one->at(x / 2, y / 2);
  EXPECT_EQ(mismatches, 0) << "scale 2 is not whole 2x2 blocks of scale 1";
}

TEST(SdlScreenshot, ShowsTheBackgroundAndWhatIsDrawnWhereItIsDrawn) {
  test::TestGame g;
  g.run(2);
  World& w = g.world();
  ASSERT_NE(w.room(), nullptr);
  ASSERT_FALSE(w.fonts().all().empty());
  // A game sprite with an opaque pixel to look for.
  const Sprite* shown = nullptr;
  int px = 0, py = 0;
  for (const Sprite& s : w.sprites().all()) {
    // The size limit keeps the picture tidy for the checks: with its origin inside the frame, a
    // sprite of at most 64x64 at 100, 200 stays within columns 36 to 164 and rows 136 to 264,
    // clear of the two corners and of the text at row 300.
    if (s.frames.empty() || s.width > 64 || s.height > 64) continue;
    // Both loops stop at the first fully opaque pixel. It has to be opaque because its colour is
    // later compared exactly, and a translucent one would be mixed with the background.
    for (int y = 0; y < s.height && !shown; ++y)
      for (int x = 0; x < s.width && !shown; ++x)
        if (alpha_of(s.frames[0].at(x, y)) == 255) {
          shown = &s;
          px = x;
          py = y;
        }
    if (shown) break;
  }
  ASSERT_NE(shown, nullptr);

  // Only what this test draws: a sprite, and a word in the game's first font.
  Canvas& canvas = w.canvas();
  canvas.begin_frame(true);
  canvas.draw_sprite(shown->id, 0, 100, 200);
  // All the text state is set here, since the canvas may still hold what the game's own frames
  // left in it. The measuring below must come after the font is chosen.
  canvas.set_font(w.fonts().all().front().id);
  canvas.set_color(Rgb{255, 0, 255});
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::top);
  canvas.set_alpha(1);
  canvas.draw_text(20, 300, "CALLFLOOR");
  const int text_w = canvas.string_width("CALLFLOOR"), text_h = canvas.string_height("CALLFLOOR");
  ASSERT_GT(text_w, 0);

  TempDir dir;
  std::string error;
  ASSERT_TRUE(save_screenshot(w, (dir.path() / "shot.png").string(), 1, error)) << error;
  const auto img = load_png(dir.path() / "shot.png");
  ASSERT_TRUE(img);
  ASSERT_EQ(img->width, 256);
  ASSERT_EQ(img->height, 384);
  const std::uint32_t bg = argb(w.room()->background);
  EXPECT_EQ(img->at(0, 0), bg);
  EXPECT_EQ(img->at(255, 383), bg);
  EXPECT_EQ(img->at(100 - shown->xorigin + px, 200 - shown->yorigin + py), shown->frames[0].at(px, py));

  // Each pixel that isn't background must lie in the sprite's box or in the measured text box,
  // otherwise it is stray. Ink in the text box shows that the word was drawn at all; the sprite
  // was proved by the single pixel above.
  const int sl = 100 - shown->xorigin, st = 200 - shown->yorigin;
  int text_ink = 0, stray = 0;
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x) {
      if (img->at(x, y) == bg) continue;
      const bool in_sprite = x >= sl && x < sl + shown->width && y >= st && y < st + shown->height;
      const bool in_text = x >= 20 && x < 20 + text_w && y >= 300 && y < 300 + text_h;
      text_ink += in_text;
      stray += !in_sprite && !in_text;
    }
  EXPECT_GT(text_ink, 0);
  EXPECT_EQ(stray, 0);
}

TEST(SdlScreenshot, UnwritablePathIsAClearError) {
  test::TestGame g;
  g.run(1);
  std::string error;
  // The message has to contain the path, so that a user can see which file was meant.
  EXPECT_FALSE(save_screenshot(g.world(), "/nonexistent-callfloor-dir/shot.png", 1, error));
  EXPECT_NE(error.find("/nonexistent-callfloor-dir/shot.png"), std::string::npos) << error;
  // The folder exists here, so it is the scale of 0 that must be refused.
  EXPECT_FALSE(save_screenshot(g.world(), "/tmp/never.png", 0, error));
}

// --- Export ----------------------------------------------------------------------------------

std::vector<std::uint8_t> slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
// Put together byte by byte, lowest first, so the result doesn't depend on the machine's byte
// order. The top byte is widened to unsigned before the shift, because 128 << 24 does not fit in
// an int. The caller must make sure that four bytes are there.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

TEST(SdlExport, WritesStripsWavsAndAContactSheet) {
  SpriteRegistry sprites;
  // Four frames of 5x3 make a strip 20 wide. The third is a plain colour so that its place shows:
  // frame 2 starts at column 10.
  sprites.add("spr_box", {coded(5, 3), coded(5, 3), Image(5, 3, argb(1, 2, 3)), coded(5, 3)}, 0, 0);
  sprites.add("spr_dot", {Image(2, 2, argb(9, 9, 9))}, 0, 0);
  SoundRegistry sounds;
  std::vector<std::int16_t> samples(1001);
  // A rising ramp with known ends: sample 0 is -32000 and sample 1000 is 64000 - 32000 = 32000,
  // both within 16 bits. Reading back just these two shows that no sample was dropped, shifted or
  // clipped at either end.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 64 - 32000);
  sounds.add("snd_beep", samples, 22050, false);

  TempDir dir;
  // Neither folder level exists yet, so the export has to create both.
  const fs::path out = dir.path() / "new" / "assets";
  std::string error;
  ASSERT_TRUE(export_assets(sprites, sounds, out.string(), error)) << error;

  const auto box = load_png(out / "spr_box.png");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->width, 20);
  EXPECT_EQ(box->height, 3);
  EXPECT_EQ(box->at(10, 1), argb(1, 2, 3));  // the third frame
  EXPECT_EQ(box->at(15 + 4, 2), coded(5, 3).at(4, 2));
  const auto dot = load_png(out / "spr_dot.png");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->width, 2);
  const auto sheet = load_png(out / "contact_sheet.png");
  ASSERT_TRUE(sheet);
  // Only lower bounds are checked on the contact sheet, so its layout is free to change.
  EXPECT_GE(sheet->width, 5 + 2);
  EXPECT_GE(sheet->height, 3);

  const auto wav = slurp(out / "snd_beep.wav");
  // A 44-byte header and two bytes per sample: 44 + 2002 = 2046. The RIFF size leaves out the
  // first 8 bytes, so it reads 2038, and the data size is 2002.
  ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
  EXPECT_EQ(tag(wav, 0), "RIFF");
  EXPECT_EQ(u32(wav, 4), wav.size() - 8);
  EXPECT_EQ(tag(wav, 8), "WAVE");
  EXPECT_EQ(tag(wav, 12), "fmt ");
  EXPECT_EQ(u32(wav, 16), 16u);
  EXPECT_EQ(u16(wav, 20), 1);  // PCM
  EXPECT_EQ(u16(wav, 22), 1);  // mono
  EXPECT_EQ(u32(wav, 24), 22050u);
  EXPECT_EQ(u32(wav, 28), 44100u);  // bytes per second
  EXPECT_EQ(u16(wav, 32), 2);
  EXPECT_EQ(u16(wav, 34), 16);
  EXPECT_EQ(tag(wav, 36), "data");
  EXPECT_EQ(u32(wav, 40), 2 * samples.size());
  EXPECT_EQ(static_cast<std::int16_t>(u16(wav, 44)), -32000);
  EXPECT_EQ(static_cast<std::int16_t>(u16(wav, 44 + 2 * 1000)), 32000);
}

TEST(SdlExport, NamesNeverLeaveTheFolder) {
  SpriteRegistry sprites;
  // Names that climb out of the folder or start at the root keep just their last part. ".." has no
  // usable last part, so its file name isn't checked, but it must still produce a file to reach
  // the count below.
  sprites.add("../../escaped", {Image(1, 1, argb(1, 1, 1))}, 0, 0);
  sprites.add("..", {Image(1, 1, argb(1, 1, 1))}, 0, 0);
  SoundRegistry sounds;
  sounds.add("/tmp/snd_abs", {1, 2, 3}, 44100, false);
  TempDir dir;
  const fs::path out = dir.path() / "out";
  std::string error;
  ASSERT_TRUE(export_assets(sprites, sounds, out.string(), error)) << error;
  EXPECT_TRUE(fs::exists(out / "escaped.png"));
  EXPECT_TRUE(fs::exists(out / "snd_abs.wav"));
  int inside = 0;
  // The walk starts at the temporary folder and not at the output folder, so a file put one level
  // too high is found too. One that went further out would leave the count below four.
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
    if (!e.is_regular_file()) continue;
    EXPECT_EQ(e.path().parent_path(), out) << e.path();
    ++inside;
  }
  EXPECT_EQ(inside, 4);  // two sprites, a sound, the contact sheet
}

TEST(SdlExport, AFolderThatCannotBeMadeIsAClearError) {
  TempDir dir;
  // A regular file where a folder is needed makes the creation fail whatever rights the tests run
  // with.
  std::ofstream(dir.path() / "file") << "x";
  SpriteRegistry sprites;
  SoundRegistry sounds;
  std::string error;
  EXPECT_FALSE(export_assets(sprites, sounds, (dir.path() / "file" / "sub").string(), error));
  EXPECT_NE(error.find("file/sub"), std::string::npos) << error;
}

// --- The window's arithmetic -----------------------------------------------------------------

TEST(SdlWindow, LetterboxMapsWindowPixelsToTheRoom) {
  struct Case {
    int win_w, win_h;
    double wx, wy;
    std::optional<RoomPixel> expected;
  };
  // The room covers the left and top edge but not the right and bottom: at scale 2, x = 511 gives
  // 255 and x = 512 is already outside. The -0.5 case needs flooring, since truncating would turn
  // it into column 0. For 200x300 the offsets are negative, (200 - 256) / 2 = -28 and (300 - 384)
  // / 2 = -42, so the window's corner shows room pixel 28, 42.
  const Case cases[] = {
      // Exactly twice the room.
      {512, 768, 0, 0, RoomPixel{0, 0}},
      {512, 768, 1.9, 1.2, RoomPixel{0, 0}},
      {512, 768, 3, 5, RoomPixel{1, 2}},
      {512, 768, 511, 767, RoomPixel{255, 383}},
      {512, 768, 512, 10, std::nullopt},
      {512, 768, -0.5, 10, std::nullopt},
      // Resized wider than tall: scale 1, bars left and right of 322 pixels, 58 above.
      {900, 500, 450, 250, RoomPixel{128, 192}},
      {900, 500, 322, 58, RoomPixel{0, 0}},
      {900, 500, 321, 58, std::nullopt},
      {900, 500, 322, 57, std::nullopt},
      {900, 500, 577, 441, RoomPixel{255, 383}},
      {900, 500, 578, 441, std::nullopt},
      // A full screen: scale 2, centred.
      {1280, 800, 640, 400, RoomPixel{128, 192}},
      {1280, 800, 383, 400, std::nullopt},
      {1280, 800, 384, 16, RoomPixel{0, 0}},
      {1280, 800, 895, 783, RoomPixel{255, 383}},
      // Smaller than the room: scale 1, the room cut on every side.
      {200, 300, 0, 0, RoomPixel{28, 42}},
  };
  for (const Case& c : cases) {
    const Letterbox box = fit_letterbox(c.win_w, c.win_h, 256, 384);
    EXPECT_EQ(window_to_room(box, c.wx, c.wy), c.expected)
        << c.win_w << "x" << c.win_h << " at " << c.wx << "," << c.wy;
  }
  EXPECT_EQ(fit_letterbox(512, 768, 256, 384).scale, 2);
  // The smaller side decides: 1279 / 256 is just under 5, but 1200 / 384 is just over 3.
  EXPECT_EQ(fit_letterbox(1279, 1200, 256, 384).scale, 3);
  EXPECT_EQ(fit_letterbox(100, 100, 256, 384).scale, 1);
}

// The window sizes that went black or cut-off in fullscreen among them: the room at the largest
// whole scale that fits, centred, the odd pixel of a bar on the right or at the bottom.
struct Fit {
  int w, h, scale, x, y;
};
// The session test below uses this table by position: the first entry must be the window as opened
// at scale 2, the third is the size set while paused, and the last is the size the window returns
// to after fullscreen. As an example of an odd bar, 1279x1199 at scale 3 leaves 511 and 47 pixels,
// so the offsets are 255 and 23.
constexpr Fit kFits[] = {
    {512, 768, 2, 0, 0},    {1920, 1080, 2, 704, 156}, {1280, 1200, 3, 256, 24},  {1279, 1199, 3, 255, 23},
    {900, 500, 1, 322, 58}, {257, 385, 1, 0, 0},       {1024, 1150, 2, 256, 191}, {3840, 2160, 5, 1280, 120},
    {768, 1152, 3, 0, 0},   {767, 1152, 2, 127, 192},
};

TEST(SdlWindow, TheRoomTakesTheLargestWholeScaleThatFitsCentred) {
  for (const Fit& f : kFits) {
    const Letterbox box = fit_letterbox(f.w, f.h, 256, 384);
    EXPECT_EQ(box.scale, f.scale) << f.w << "x" << f.h;
    EXPECT_EQ(box.x, f.x) << f.w << "x" << f.h;
    EXPECT_EQ(box.y, f.y) << f.w << "x" << f.h;
  }
}

TEST(SdlWindow, NewWindowTakesTheLargestScaleThatFitsTheDesktop) {
  struct Case {
    int w, h, scale;
  };
  // A picture that only just goes in doesn't count as fitting: at scale 2 it is 768 high, yet a
  // desktop of 800 gets scale 1, while 1040 leaves 272 pixels over and gets 2. A window thus needs
  // more space than the room's own pixels, unlike the letterbox.
  for (const Case& c : {Case{1920, 1040, 2}, Case{2560, 1400, 3}, Case{1280, 800, 1}, Case{800, 600, 1},
                        Case{3840, 2120, 5}, Case{1920, 800, 1}})
    EXPECT_EQ(pick_window_scale(c.w, c.h, 256, 384), c.scale) << c.w << "x" << c.h;
}

TEST(SdlWindow, AChosenScaleIsHeldToWhatTheScreenHolds) {
  // None chosen: the comfortable one, with room for a frame. One chosen (on the command line, or
  // kept from a session on a bigger screen): the largest the usable desktop holds, frame or not;
  // a screen of unknown size takes it as chosen.
  for (const int usable_h : {1000, 1200, 768, 2160}) {
    const int most = most_window_scale(1920, usable_h, 256, 384);
    EXPECT_LE(384 * most, usable_h) << usable_h;
    EXPECT_GT(384 * (most + 1), usable_h) << usable_h;
  }
  struct Asked {
    int asked, most, fits, scale;
  };
  for (const Asked& a : {Asked{0, 3, 3, 3}, Asked{0, 0, 0, 1}, Asked{16, 2, 2, 2}, Asked{3, 2, 1, 2},
                         Asked{16, 0, 0, 16}, Asked{5, 5, 4, 5}, Asked{2, 4, 3, 2}}) {
    EXPECT_EQ(window_scale(a.asked, a.most, a.fits), a.scale)
        << a.asked << " asked, most " << a.most << ", fits " << a.fits;
  }
  EXPECT_EQ(scale_held_notice(3, 2), "3X DOES NOT FIT THE SCREEN#SHOWN AT 2X");
}

TEST(SdlWindow, KeysReadAsTheGameCodes) {
  struct Case {
    SDL_Keycode key;
    int code;
  };
  // Letters give their capital's code, the keypad gives the same codes as the main keys, and a key
  // the game has no code for gives -1.
  for (const Case& c : {Case{SDLK_ESCAPE, 27}, Case{SDLK_BACKSPACE, 8}, Case{SDLK_RETURN, 13},
                        Case{SDLK_KP_ENTER, 13}, Case{SDLK_SPACE, 32}, Case{SDLK_0, 48}, Case{SDLK_1, 49},
                        Case{SDLK_9, 57}, Case{SDLK_KP_1, 49}, Case{SDLK_KP_0, 48}, Case{SDLK_a, 65},
                        Case{SDLK_z, 90}, Case{SDLK_F1, -1}, Case{SDLK_LEFT, -1}, Case{SDLK_LSHIFT, -1}})
    EXPECT_EQ(game_key_code(c.key), c.code) << SDL_GetKeyName(c.key);
}

// SDL's dummy video driver: a real window and renderer with no screen behind them, on a display
// of 1024 by 768.
class SdlWindowSession : public ::testing::Test {
 protected:
  // SDL reads these when it starts a subsystem, so they are set before each test opens anything.
  // They overwrite the values already there and stay set afterwards, which is why every fixture
  // that needs a driver sets its own.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
};

// What is wrong with a picture of the window that should show the world's last frame at `fit`:
// empty when nothing is.
std::string misfit(const Image& shown, const World& world, const Fit& fit) {
  const std::string where = std::to_string(fit.w) + "x" + std::to_string(fit.h) + ": ";
  // A picture of the wrong size is reported at once, because the loops below index it by
  // coordinates computed for the expected size.
  if (shown.width != fit.w || shown.height != fit.h)
    return where + "the picture is " + std::to_string(shown.width) + "x" + std::to_string(shown.height);
  Image room;
  std::string error;
  // The reference is the world's current draw commands rendered in software at scale 1, so it must
  // be taken before the game draws another frame.
  if (!render_to_image(world.canvas().commands(), world.sprites(), world.fonts(), world.room()->background,
                       world.room_width(), world.room_height(), room, error))
    return where + error;
  // Only the colour is compared; the alpha read back from a window needn't match that of the
  // reference.
  constexpr std::uint32_t kRgb = 0xFFFFFF;
  const int right = fit.x + room.width * fit.scale, bottom = fit.y + room.height * fit.scale;
  int wrong_room = 0, wrong_bars = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      // A window pixel goes back to its room pixel by whole division: with offsets 256, 24 and
      // scale 3, the pixel 260, 30 must show room pixel 1, 2. Everything outside the room has to
      // be black.
      const std::uint32_t p = shown.at(x, y) & kRgb;
      if (x >= fit.x && x < right && y >= fit.y && y < bottom)
        wrong_room += p != (room.at((x - fit.x) / fit.scale, (y - fit.y) / fit.scale) & kRgb);
      else
        wrong_bars += p != 0;
    }
  if (wrong_room == 0 && wrong_bars == 0) return {};
  return where + std::to_string(wrong_room) + " room pixels and " + std::to_string(wrong_bars) +
         " bar pixels are wrong";
}

// The safety net of the session tests: if the expected picture never comes, this posts a quit so
// that run() returns and the test fails instead of hanging. SDL calls it from a thread of its own,
// where pushing an event is allowed. Returning 0 keeps the timer from repeating.
Uint32 SDLCALL give_up(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

void press_key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

TEST_F(SdlWindowSession, AfterEveryChangeOfSizeTheRoomIsDrawnCentredAtTheLargestScaleThatFits) {
  test::TestGame g;
  WindowOptions options;
  options.scale = 2;
  WindowSession session(options);
  if (!session.open(g.world().room_width(), g.world().room_height()))
    GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);

  // Each step changes the window, and the next picture must show the room as `after` says,
  // paused or not (paused, no game frame runs: only the change itself can bring a new picture).
  struct Step {
    // A step's action is done right after the previous step's picture was checked, and the very
    // next picture is measured against `after`. A stale picture shown after a change therefore
    // fails.
    const char* what;
    std::function<void(SDL_Window*)> act;
    Fit after;
  };
  auto resize = [](int w, int h) { return [w, h](SDL_Window* win) { SDL_SetWindowSize(win, w, h); }; };
  // This first action is never called, since opening the window is the change it stands for.
  std::vector<Step> steps{{"opened", [](SDL_Window*) {}, kFits[0]}};
  for (const Fit& f : kFits) steps.push_back({"resized", resize(f.w, f.h), f});
  // On the 1024x768 display the height allows scale 2, 512x768, which leaves bars of 256 on the
  // left and right.
  steps.push_back({"fullscreen", [](SDL_Window*) { press_key(SDLK_F11); }, Fit{1024, 768, 2, 256, 0}});
  steps.push_back(
      {"back in a window", [](SDL_Window*) { press_key(SDLK_F11); }, kFits[std::size(kFits) - 1]});
  steps.push_back({"paused", [](SDL_Window*) { press_key(SDLK_SPACE); }, kFits[std::size(kFits) - 1]});
  steps.push_back({"resized while paused", resize(1280, 1200), kFits[2]});
  steps.push_back(
      {"fullscreen while paused", [](SDL_Window*) { press_key(SDLK_F11); }, Fit{1024, 768, 2, 256, 0}});

  std::size_t shown_steps = 0;
  session.set_on_present([&](const WindowSession::Shown& shown) {
    const Step& step = steps[shown_steps];
    EXPECT_EQ(misfit(shown.picture, g.world(), step.after), "") << step.what;
    // Returning false ends the run after the last step; otherwise the action of the next one is
    // started, so the index never passes the end of the list.
    if (++shown_steps == steps.size()) return false;
    steps[shown_steps].act(SDL_GetWindowFromID(shown.window_id));
    return true;
  });
  const SDL_TimerID timer = SDL_AddTimer(5000, give_up, nullptr);
  session.run(g.world());
  // Removed as soon as the run is over, so that a late quit doesn't end the run of a later
  // session.
  SDL_RemoveTimer(timer);
  EXPECT_EQ(shown_steps, steps.size())
      << "no picture came after: " << steps[std::min(shown_steps, steps.size() - 1)].what;
}

// The dummy display is 1024 by 768: it holds the room at 2x at most. A 3x chosen (asked, or kept
// from a bigger screen) opens at 2x, and 3x stays the choice the quit keeps; a scale chosen on the
// settings page is the one kept, whatever the window shows.
TEST_F(SdlWindowSession, AChosenScaleIsKeptAndTheWindowNeverOpensLargerThanTheScreen) {
  test::TestGame g;
  WindowOptions options;
  options.scale = 3;
  WindowSession session(options);
  if (!session.open(g.world().room_width(), g.world().room_height()))
    GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  ASSERT_LT(usable.h, 384 * 3) << "the dummy display holds 3x: the case is not made";
  EXPECT_EQ(session.comfort_values().scale, usable.h / 384);
  EXPECT_EQ(session.kept().scale, 3) << "the choice is kept for a screen that holds it";
  ComfortValues v = session.comfort_values();
  v.scale = 1;
  session.change_comforts(v);
  EXPECT_EQ(session.kept().scale, 1);
}

// F3, F5 to F8, M and F11 are kept at once, as the settings page's changes are.
TEST_F(SdlWindowSession, TheComfortKeysAreKeptAtOnce) {
  test::TestGame g;
  WindowSession session(WindowOptions{});
  if (!session.open(g.world().room_width(), g.world().room_height()))
    GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  std::vector<WindowSession::Kept> kept;
  session.set_on_kept([&](const WindowSession::Kept& k) { kept.push_back(k); });
  int shown = 0;
  session.set_on_present([&](const WindowSession::Shown&) {
    if (++shown == 1)
      for (SDL_Keycode k : {SDLK_F3, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_m, SDLK_F11, SDLK_F11})
        press_key(k);
    return shown < 10;
  });
  const SDL_TimerID timer = SDL_AddTimer(5000, give_up, nullptr);
  session.run(g.world());
  SDL_RemoveTimer(timer);
  ASSERT_EQ(kept.size(), 8u) << "every key's change is written as it is made";
  EXPECT_EQ(kept[0].comforts.speed, 4);
  EXPECT_EQ(kept[1].comforts.music_volume, 90);
  EXPECT_EQ(kept[2].comforts.music_volume, 100);
  EXPECT_EQ(kept[3].comforts.effects_volume, 90);
  EXPECT_EQ(kept[4].comforts.effects_volume, 100);
  EXPECT_TRUE(kept[5].comforts.muted);
  EXPECT_TRUE(kept[6].fullscreen);
  EXPECT_FALSE(kept[7].fullscreen);
}

// Closing the window or Ctrl+Q tells the host first, while the game still runs, so it can keep the
// game; a host that could not keep it answers to stay, and the window goes on until the next quit.
// Without a hook Ctrl+Q is no key of the window's (a page has no quit).
TEST_F(SdlWindowSession, ClosingOrCtrlQTellsTheHostBeforeTheRunEnds) {
  for (const bool by_key : {true, false}) {
    SCOPED_TRACE(by_key ? "Ctrl+Q" : "the window closed");
    test::TestGame g;
    WindowSession session(WindowOptions{});
    if (!session.open(g.world().room_width(), g.world().room_height()))
      GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    int quits = 0, shown = 0, shown_at_first_quit = 0;
    session.set_on_quit([&] {
      ++quits;
      EXPECT_FALSE(g.world().ended()) << "told before the run ends";
      if (quits == 1) shown_at_first_quit = shown;
      return quits == 2;  // the first time the host could not keep the game
    });
    session.set_on_present([&](const WindowSession::Shown&) {
      ++shown;
      if (shown != 1 && shown != 5) return true;
      SDL_Event e{};
      if (by_key) {
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_q;
        e.key.keysym.mod = KMOD_LCTRL;
      } else {
        e.type = SDL_QUIT;
      }
      SDL_PushEvent(&e);
      return true;
    });
    const SDL_TimerID timer = SDL_AddTimer(5000, give_up, nullptr);
    EXPECT_EQ(session.run(g.world()), 0);
    SDL_RemoveTimer(timer);
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(shown_at_first_quit, 1);
    EXPECT_GE(shown, 5) << "the window went on after the first quit";
  }
  // No hook: Ctrl+Q goes by, and only the close ends the run.
  test::TestGame g;
  WindowSession session(WindowOptions{});
  ASSERT_TRUE(session.open(g.world().room_width(), g.world().room_height()));
  int shown = 0;
  session.set_on_present([&](const WindowSession::Shown&) {
    if (++shown == 1) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = SDLK_q;
      e.key.keysym.mod = KMOD_LCTRL;
      SDL_PushEvent(&e);
    }
    return shown < 30;
  });
  const SDL_TimerID timer = SDL_AddTimer(5000, give_up, nullptr);
  session.run(g.world());
  SDL_RemoveTimer(timer);
  EXPECT_EQ(shown, 30) << "the run went on after Ctrl+Q";
}

// --- The mixer -------------------------------------------------------------------------------

TEST(SdlMixer, PitchResamplesToTheRightLength) {
  std::vector<std::int16_t> ramp(1000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 10);
  EXPECT_EQ(resample_linear(ramp, 1.0), ramp);
  const auto up = resample_linear(ramp, 2.0);
  // At pitch 2 every second sample is taken: output 1 is input 2, which is 20, and output 499 is
  // input 998, which is 9980. At 1.5 the length of 666.67 is cut to 666.
  ASSERT_EQ(up.size(), 500u);
  EXPECT_EQ(up[1], 20);
  EXPECT_EQ(up[499], 9980);
  const auto down = resample_linear(ramp, 0.5);
  ASSERT_EQ(down.size(), 2000u);
  EXPECT_EQ(down[1], 5);        // halfway between the first two samples
  EXPECT_EQ(down[1999], 9990);  // the end holds the last sample
  EXPECT_EQ(resample_linear(ramp, 1.5).size(), 666u);
  // Pitches are told apart by hundredths, so 1.004 shares its key with 1.0.
  EXPECT_EQ(pitch_key(1.004), 100);
  EXPECT_EQ(pitch_key(1.25), 125);
}

// The dummy driver mixes into nothing at the real pace, so the channels behave as on a sound card.
class SdlMixerDevice : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlMixerDevice, PitchedCopiesStillPlayingAreKeptAndStopTakesEveryPitch) {
  SoundRegistry sounds;
  // Two seconds of sound, so that even the copy at the highest pitch, 1.19, is still playing when
  // the channels are counted.
  const int tone = sounds.add("snd_tone", std::vector<std::int16_t>(44100 * 2, 1000), 44100, false);
  const int other = sounds.add("snd_other", std::vector<std::int16_t>(44100 * 2, 1000), 44100, false);
  SdlAudio audio(sounds);
  if (!audio.ok()) GTEST_SKIP() << "no dummy audio driver: " << SDL_GetError();

  // More pitches than the cache keeps: none of the copies sounding may be dropped.
  constexpr int kPitches = 70;
  // The pitches run from 0.50 to 1.19 in steps of a hundredth, so no two share a pitch key and
  // each needs its own resampled copy.
  for (int i = 0; i < kPitches; ++i) audio.play(tone, false, 0.5 + i * 0.01);
  audio.play(other, false, 1.0);
  // With -1 SDL_mixer counts all the playing channels, so one copy cut off early or refused a
  // channel would show as a number below 71.
  EXPECT_EQ(Mix_Playing(-1), kPitches + 1);
  EXPECT_TRUE(audio.is_playing(tone));

  audio.stop(tone);
  EXPECT_FALSE(audio.is_playing(tone));
  EXPECT_TRUE(audio.is_playing(other));
  EXPECT_EQ(Mix_Playing(-1), 1);

  audio.play(tone, true, 1.0);
  EXPECT_TRUE(audio.is_playing(tone));
  audio.stop_all();
  EXPECT_FALSE(audio.is_playing(tone));
  EXPECT_FALSE(audio.is_playing(other));
}

TEST_F(SdlMixerDevice, ASoundAskedForInOneDisplayFrameStartsOnceAtTheLastPitch) {
  SoundRegistry sounds;
  const int tick = sounds.add("snd_tick", std::vector<std::int16_t>(44100, 1000), 44100, false);
  const int other = sounds.add("snd_other", std::vector<std::int16_t>(44100, 1000), 44100, false);
  SdlAudio audio(sounds);
  if (!audio.ok()) GTEST_SKIP() << "no dummy audio driver: " << SDL_GetError();
  // The bytes of a stereo 16-bit copy of the tick at a pitch.
  auto bytes_at = [](double pitch) {
    // The length of the chunk serves to tell the pitch: one second at pitch 2.0 is 22050 samples
    // of 4 bytes, 88200, while the other sound at 1.0 has 176400.
    return resample_linear(std::vector<std::int16_t>(44100), pitch).size() * 4;
  };
  auto playing_of_length = [](std::size_t bytes) {
    int n = 0;
    // Asking for -1 channels only returns how many there are. Whether a channel is playing is
    // tested before its chunk is looked at, as an idle channel may have none.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
      if (Mix_Playing(ch) && Mix_GetChunk(ch)->alen == bytes) ++n;
    return n;
  };

  // Four game frames of one display frame at 4x, each asking for the tick.
  audio.begin_display_frame();
  for (double pitch : {1.0, 1.25, 1.5, 2.0}) audio.play(tick, false, pitch);
  audio.play(other, false, 1.0);
  EXPECT_TRUE(audio.is_playing(tick)) << "a start held for the end of the display frame is playing";
  // Nothing may sound before the display frame ends, because a later request can still change the
  // pitch and a stop can still cancel the start.
  EXPECT_EQ(Mix_Playing(-1), 0);
  audio.end_display_frame();
  EXPECT_EQ(Mix_Playing(-1), 2);
  EXPECT_EQ(playing_of_length(bytes_at(2.0)), 1) << "the tick did not start at the last pitch asked for";

  // Stopped in the display frame that asked for it: it does not start.
  audio.stop_all();
  audio.begin_display_frame();
  audio.play(tick, false, 1.0);
  audio.play(other, false, 1.0);
  audio.stop(tick);
  EXPECT_FALSE(audio.is_playing(tick));
  audio.end_display_frame();
  EXPECT_FALSE(audio.is_playing(tick));
  // Only the other sound starts; the stop took back the tick's pending start.
  EXPECT_EQ(Mix_Playing(-1), 1);

  // The next display frame starts it again, even while the last start still sounds.
  for (int frame = 0; frame < 2; ++frame) {
    audio.begin_display_frame();
    audio.play(other, false, 1.0);
    audio.end_display_frame();
  }
  // One from the display frame before and one from each of these two. The sound lasts a second, so
  // all three still overlap; merging applies within a display frame, not across them.
  EXPECT_EQ(Mix_Playing(-1), 3);
  audio.stop_all();
}

// The disk driver writes the device's output to a file, at the real pace, so what a player would
// hear can be read back.
class SdlMixerOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file().c_str(), 1);
  }
  fs::path file() const { return dir_.path() / "out.raw"; }
  // Must be called after the SdlAudio is gone, so that the device is closed and the file complete.
  // That is why the tests build it in an inner block. The values are the interleaved 16-bit
  // samples of both channels.
  std::vector<std::int16_t> output() const {
    const std::vector<std::uint8_t> raw = slurp(file());
    std::vector<std::int16_t> s(raw.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(u16(raw, 2 * i));
    return s;
  }
  static int peak(const std::vector<std::int16_t>& s) {
    int p = 0;
    // Widened to int first, since -32768 has no positive counterpart in 16 bits. Silence or an
    // empty output gives 0.
    for (std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
  }

 private:
  TempDir dir_;
};

// A square wave of 0.3 s, starting on its high side.
std::vector<std::int16_t> square(std::int16_t height) {
  std::vector<std::int16_t> s(44100 * 3 / 10);
  // The sign flips every 50 samples, so at 44100 Hz this is a tone of 441 Hz that reaches its full
  // height in each half wave.
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = (i / 50) % 2 ? static_cast<std::int16_t>(-height) : height;
  return s;
}

TEST_F(SdlMixerOutput, EightFullScaleSoundsAtOnceStayUnderFullScale) {
  SoundRegistry sounds;
  const int loud = sounds.add("snd_loud", square(32767), 44100, false);
  const int music = sounds.add("snd_music", square(20000), 44100, true);
  {
    SdlAudio audio(sounds);
    if (!audio.ok()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
    audio.play_music(music);
    // Slightly different pitches make eight different copies, which drift in and out of step with
    // each other and with the music while they play.
    for (int i = 0; i < 8; ++i) audio.play(loud, false, 1.0 + 0.01 * i);
    // The audio is mixed in real time, so the test has to wait for it; half a second outlasts the
    // 0.3 s sounds.
    SDL_Delay(500);
  }
  const std::vector<std::int16_t> out = output();
  // 22050 values are 11025 stereo frames, a quarter of a second. Without this check an empty file
  // would pass the upper limit below.
  ASSERT_GT(out.size(), 44100u / 2) << "the disk driver wrote less than a quarter second";
  EXPECT_LE(peak(out), PeakLimiter::kCeiling);
  EXPECT_GE(peak(out), PeakLimiter::kCeiling * 9 / 10) << "held down, not silenced";
}

TEST_F(SdlMixerOutput, ALoudSoundOverTheMusicIsHeldDownWithItNotClippedFirst) {
  // A square of full scale over a music track held at +20000: the sum swings between +52767
  // and -12767. Held down as a whole it keeps its shape, the low side at 12767 * ceiling / 52767;
  // clipped at full scale before being held down, the low side would come out at 12767 *
  // ceiling / 32767.
  SoundRegistry sounds;
  const int loud = sounds.add("snd_loud", square(32767), 44100, false);
  const int music = sounds.add("snd_music", std::vector<std::int16_t>(44100, 20000), 44100, true);
  {
    SdlAudio audio(sounds);
    if (!audio.ok()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
    audio.play_music(music);
    // Lets the music start by itself, so that the loud sound comes in over a level already being
    // played.
    SDL_Delay(100);
    audio.play(loud, false, 1.0);
    SDL_Delay(500);
  }
  const std::vector<std::int16_t> out = output();
  // The music alone never goes below zero, so the lowest value can only come from the low half of
  // the square wave over it.
  const int lowest = *std::min_element(out.begin(), out.end());
  EXPECT_NEAR(lowest, -12767 * PeakLimiter::kCeiling / 52767, 3);
  EXPECT_LE(peak(out), PeakLimiter::kCeiling);
}

TEST_F(SdlMixerOutput, AQuietSoundComesOutAtItsVolumeUntouched) {
  SoundRegistry sounds;
  const int quiet = sounds.add("snd_quiet", square(10000), 44100, false);
  {
    SdlAudio audio(sounds);
    if (!audio.ok()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
    audio.set_volumes(100, 50);
    audio.play(quiet, false, 1.0);
    SDL_Delay(400);
  }
  // The expected volume is worked out from the second value given to set_volumes, which is the one
  // this sound follows. The comparison is exact: a peak this far down must pass the limiter with
  // no change. A mixer volume of 64 out of 128, for example, would give 5000.
  const int volume = mixer_volume(50);
  EXPECT_EQ(peak(output()), 10000 * volume / MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace cf::sdl
