/*
 * Paints, pixel by pixel, the four office rooms and the sky picture that belongs behind each one.
 * A room painter starts from a picture filled with one ink and works roughly from back to front:
 * back wall, windows cut through as transparent holes, floor, furniture, then the front wall and
 * the scene outside. Each call overwrites what earlier calls left there, so the order of the calls
 * decides what hides what. Skies share the rooms' size and coordinates, so a sun or a planet is
 * placed by the position of the window it should appear in. No state passes from one painter to
 * the next: inks come from the kit's palette, the line between wall and floor from kOfficeLooks,
 * and irregular detail from a hash of the position.
 */
#include "content/office_rooms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "content/office_kit.h"
#include "content/office_looks.h"

namespace cf::office {

namespace {

// ---------------------------------------------------------------------------------------------
// Drawing moves of the rooms.

// A fixed scatter: the same pixel always gets the same number, so grain, stars and speckle are
// part of the picture and never change between runs.
std::uint32_t scatter(int x, int y, int salt) {
  // All the arithmetic is on unsigned 32-bit values, so negative coordinates and large products
  // wrap around in a defined way. The salt separates patterns: two uses with the same salt and the
  // same coordinates pick out the same pixels.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(salt) * 2246822519u;
  // The shifts fold the high bits into the low ones. Callers take a small remainder such as % 13
  // == 0, which would otherwise show the regular steps of the multiplications as stripes.
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Measures from the nearest centre of a corner circle, so along the straight sides one of the two
// distances is zero and only the corners are cut. The extra radius in the limit stands in for half
// a pixel of reach: with radius 2 the limit is 6, so the pixel at (2, 1), squared distance 5, is
// in, and the one at (2, 2), squared distance 8, is out.
bool in_rounded(Rect r, int radius, int x, int y) {
  if (x < r.x || y < r.y || x >= r.right() || y >= r.bottom()) return false;
  const int cx = std::clamp(x, r.x + radius, r.right() - 1 - radius);
  const int cy = std::clamp(y, r.y + radius, r.bottom() - 1 - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius + radius;
}

// Pixels cut off at the corners keep whatever was there before. Outlined shapes rely on this by
// drawing the largest layer first and smaller ones over it.
void rounded(Image& img, Rect r, int radius, std::uint32_t colour) {
  for (int y = r.y; y < r.bottom(); ++y)
    for (int x = r.x; x < r.right(); ++x)
      if (in_rounded(r, radius, x, y)) img.set(x, y, colour);
}

// The box is 2 * r + 1 wide, so the centre is a real pixel and both clamps in in_rounded land on
// it; the rounded box then becomes a plain circle. Radius 0 gives a single pixel.
void disc(Image& img, int cx, int cy, int r, std::uint32_t colour) {
  rounded(img, {cx - r, cy - r, 2 * r + 1, 2 * r + 1}, r, colour);
}

// Takes `by` pixels off all four sides, so the width and height shrink by twice that: {156, 62,
// 80, 52} inset by 4 is {160, 66, 72, 44}.
Rect inset(Rect r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

using Art = Image (*)();
// Holds a function pointer rather than a picture, which lets the item tables be constexpr. The
// sprite is drawn afresh each time it is placed.
struct Item {
  Art art;
  int x, y;  // where its top-left corner goes
};
// Items are stamped in table order, so a later one covers an earlier one where they overlap. Each
// art pointer is called without a test: an array declared longer than its list would end in items
// with a null pointer, so the count must change together with the list.
void place(Image& img, std::span<const Item> items) {
  for (const Item& i : items) img.blit(i.art(), i.x, i.y);
}

// Boards of wood: a seam, a lit edge, the body and a shaded edge.
struct Wood {
  // Five palette keys, not colours. The tables fill them by position, so the order of these fields
  // must stay as it is.
  char seam, light, body, shade, grain;
};

// Boards run through the list in turn and start again at its end, so the list must not be empty.
// With a width of 10, column 0 is the seam, 1 the lit edge, 2 to 8 the body and 9 the shade.
void vertical_boards(Image& img, Rect area, int width, std::span<const Wood> boards) {
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x) {
      const int board = (x - area.x) / width, c = (x - area.x) % width;
      const Wood& w = boards[static_cast<std::size_t>(board) % boards.size()];
      char key = c == 0 ? w.seam : c == 1 ? w.light : c == width - 1 ? w.shade : w.body;
      // Grain replaces body pixels only, about one streak in thirteen. Dividing the row by 5 holds
      // the hash still for five rows, which turns dots into short upright streaks, and board * 7
      // shifts them so that neighbouring boards do not break on the same rows. The 16 keeps
      // columns of different boards apart for boards up to 16 wide.
      if (key == w.body && scatter(board * 16 + c, (y + board * 7) / 5, 1) % 13 == 0) key = w.grain;
      img.set(x, y, ink(key));
    }
}

// Lays boards in rows, with a dark joint wherever one board ends and the next begins. In rows 9
// high, row 0 is the lit edge, 7 the shade and 8 the seam.
void horizontal_boards(Image& img, Rect area, int height, int length, std::span<const Wood> boards) {
  for (int y = area.y; y < area.bottom(); ++y) {
    const int row = (y - area.y) / height, r = (y - area.y) % height;
    for (int x = area.x; x < area.right(); ++x) {
      // Shifts the rows against each other so the end joints do not line up. With boards 96 long
      // the shift is 0, 37, 74 and then 111 % 96 = 15.
      const int u = x - area.x + row * 37 % length;
      const int board = u / length, c = u % length;
      // The wood is picked by a hash of the board and the row instead of in turn, so no diagonal
      // pattern appears across the floor; two neighbours may get the same wood.
      const Wood& w = boards[scatter(board, row, 2) % boards.size()];
      // The seam is tested first so that joints stay unbroken where they cross a lit or shaded
      // edge.
      char key = r == height - 1 || c == 0 ? w.seam : r == 0 ? w.light : r == height - 2 ? w.shade : w.body;
      // Here the grain lies along the board: u / 6 keeps one hash value for six pixels across.
      if (key == w.body && scatter(u / 6, row * 8 + r, 3) % 11 == 0) key = w.grain;
      img.set(x, y, ink(key));
    }
  }
}

// Speckle: a base ink with a sprinkle of others, one in `one_in` pixels for each.
void speckle(Image& img, Rect area, char base, std::string_view sprinkle, int one_in, int salt) {
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x) {
      char key = base;
      // Each sprinkled ink has its own salt, counted up from `salt`, and where two hit the same
      // pixel the later one in the string wins. Calls whose salts are closer together than the
      // length of the string would share a pattern, hence the steps of 10 in the garden.
      for (std::size_t i = 0; i < sprinkle.size(); ++i)
        if (scatter(x, y, salt + static_cast<int>(i)) % static_cast<std::uint32_t>(one_in) == 0)
          key = sprinkle[i];
      img.set(x, y, ink(key));
    }
}

// A window frame of `width` pixels around a transparent opening, with glazing bars.
struct Window {
  // `border` counts from the outside edge to the opening, including the dark line on either side
  // of the frame: 4 means one dark pixel, two of frame and one dark.
  Rect outer;
  int border;
  int columns, rows;  // panes across and down
  char frame_ink, edge_ink;
};

// Works from the outside in: the dark edge, the frame, the hole, the dark line around the hole,
// then the bars. The hole must be cleared before the bars are drawn or it would wipe them out, and
// whatever belongs in the opening, such as a blind or a cobweb, has to be drawn after this call.
void window(Image& img, const Window& w) {
  fill(img, w.outer, ink(w.edge_ink));
  fill(img, inset(w.outer, 1), ink(w.frame_ink));
  const Rect glass = inset(w.outer, w.border);
  clear(img, glass);
  frame(img, {glass.x - 1, glass.y - 1, glass.w + 2, glass.h + 2}, ink(w.edge_ink));
  for (int i = 1; i < w.columns; ++i) {
    // Centres a bar of four pixels, two light between two dark, on the division. The shed's glass
    // starts at 24 and is 42 wide, so with two columns x is 24 + 21 - 1 = 44, the bar covers 43 to
    // 46 and 19 clear pixels are left on either side. A count of 1 draws no bar.
    const int x = glass.x + glass.w * i / w.columns - 1;
    fill(img, {x - 1, glass.y, 4, glass.h}, ink(w.edge_ink));
    fill(img, {x, glass.y, 2, glass.h}, ink(w.frame_ink));
  }
  for (int i = 1; i < w.rows; ++i) {
    const int y = glass.y + glass.h * i / w.rows - 1;
    fill(img, {glass.x, y - 1, glass.w, 4}, ink(w.edge_ink));
    fill(img, {glass.x, y, glass.w, 2}, ink(w.frame_ink));
  }
}

// A band of rows of plain inks, top to bottom (mouldings, skirting, the top of a wall).
void bands(Image& img, int x, int y, int w, std::string_view inks) {
  // The length of the string is the height of the band. Skirting with n inks therefore starts at
  // base - (n - 1), which puts its last ink on the wall's last row: six inks from base - 5, five
  // from base - 4, four from base - 3.
  for (std::size_t i = 0; i < inks.size(); ++i) fill(img, {x, y + static_cast<int>(i), w, 1}, ink(inks[i]));
}

// ---------------------------------------------------------------------------------------------
// The room's frame: where the floor ends at the front wall, and the top bar that covers the top.
// Where each office's back wall meets its floor is its row's wall_base in kOfficeLooks.

constexpr int kTopBar = 48;
// The floor's last row is 289. The scenes outside are partly placed by plain row numbers such as
// 305 and 307, which are this value plus 15 and plus 17, so they do not follow if it changes.
constexpr int kFloorEnd = 290;  // the first row of the front wall

// ---------------------------------------------------------------------------------------------
// The garden shed.

constexpr std::array<Wood, 3> kShedBoards{{
    {'d', 'o', 'B', 'b', 'b'},
    {'d', 'O', 'o', 'B', 'B'},
    {'d', 'B', 'b', 'd', 'd'},
}};
constexpr std::array<Wood, 3> kShedFloorBoards{{
    {'k', 'b', 'd', 'd', 'K'},
    {'k', 'B', 'b', 'd', 'd'},
    {'k', 'b', 'd', 'd', 'b'},
}};

// The cord starts at row 56 when placed, directly under the eight rows of the top plate, and the
// glass falls around column 128, row 63, where shed_room centres its glow. Move the two together.
Image bare_bulb() {
  return grid({
      "...k...",
      "...k...",
      "..kKk..",
      "..kKk..",
      ".kkkkk.",
      "kYYYYYk",
      "kYQQYYk",
      "kYQYYyk",
      ".kYYyk.",
      "..kyk..",
      "...k...",
  });
}

Image hand_saw() {
  return grid({
      ".kkkkk..............",
      "kBBBBBkkkkkkkkkkkkk.",
      "kBkkkBk555555555555k",
      "kBkkkBk44444444444k.",
      "kBBBBBk4444444kkkk..",
      ".kkkkkk4k4k4kk......",
      "......kkkkkk........",
  });
}

// The repeated rows carry the length. The 28 shaft rows bring the spade to 45 rows, so hung from
// row 63 it ends at row 107.
Image spade() {
  return image_from_runs({
      {".kkkkk.", 1},
      {"kBkkkBk", 1},
      {"kBk.kBk", 1},
      {"kBBBBBk", 1},
      {".kkBkk.", 1},
      {"..kBk..", 28},
      {".kkkkk.", 1},
      {"k55554k", 1},
      {"k44443k", 7},
      {"k33332k", 1},
      {".k332k.", 1},
      {"..kkk..", 1},
  });
}

Image rake() {
  return image_from_runs({
      {"...kBk...", 1},
      {"...kBk...", 32},
      {"kkkkkkkkk", 1},
      {"k4433322k", 1},
      {"kkkkkkkkk", 1},
      {"k.k.k.k.k", 3},
  });
}

Image hammer() {
  return image_from_runs({
      {".kkkkkkk", 1},
      {"k4555532", 1},
      {"kkkkkkkk", 1},
      {"...kBk..", 9},
      {"...kkk..", 1},
  });
}

Image hose_coil() {
  return grid({
      "....kkkkkk....",
      "..kkGGGGGGkk..",
      ".kGGkkkkkkGGk.",
      "kGGkGGGGGGkGGk",
      "kGkGkkkkkkGkGk",
      "kGkGk....kGkGk",
      "kGkGk....kGkGk",
      "kGkGkkkkkkGkGk",
      "kGGkGGGGGGkGGk",
      ".kGGkkkkkkGGkk",
      "..kkGGGGGGkkGk",
      "....kkkkkk.kGk",
      "...........kkk",
  });
}

Image hook() { return grid({".k.", "kKk", ".k."}); }

Image paint_tin() {
  return grid({
      ".kkkkk.",
      "k55555k",
      "kuuuuuk",
      "kuWWWuk",
      "kuuuuuk",
      "kkkkkkk",
  });
}

// Only the label uses 'u', so swapping that one ink changes the paint and leaves the lid and the
// outline alone.
constexpr std::array<ColourSwap, 1> kRedTin{{{'u', 'R'}}};
constexpr std::array<ColourSwap, 1> kGreenTin{{{'u', 'g'}}};
Image red_tin() { return recoloured(paint_tin(), kRedTin); }
Image green_tin() { return recoloured(paint_tin(), kGreenTin); }

Image seedling_pot() {
  return grid({
      ".G...G.",
      "..GgG..",
      "...g...",
      "kkkkkkk",
      "ktttttk",
      ".ktttk.",
      ".kkkkk.",
  });
}

Image shelf() {
  return grid({
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "kOooooooooooooooooooooooooooooBk",
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
      "..kdk..................kdk......",
      "...kdk..................kdk.....",
      "....kk...................kk.....",
  });
}

Image watering_can() {
  return grid({
      "....kkkkk.....",
      "...k.....k....",
      "..kkkkkkkkk..k",
      "k.kGGGGGGGk.kk",
      "kkkGGGGGGGkkk.",
      "..kGGGGGGGkk..",
      "..kgggggggk...",
      "..kkkkkkkkk...",
  });
}

Image flowerpot_stack() {
  return grid({
      "..kkkkkkkk..",
      ".kttttttttk.",
      ".kkkkkkkkkk.",
      "..kttttttk..",
      ".kkkkkkkkkk.",
      ".kttttttttk.",
      ".kkkkkkkkkk.",
      "..kttttttk..",
      "..kttttttk..",
      "...kttttk...",
      "...kkkkkk...",
  });
}

Image gnome() {
  return grid({
      "....kk....",
      "...kRk....",
      "...kRRk...",
      "..kRRRRk..",
      ".kRRRRRRk.",
      ".kkkkkkkk.",
      "..kskskk..",
      ".kQsssSQk.",
      ".kQQQQQQk.",
      "kukQQQQkuk",
      "kuukQQkuuk",
      ".kuuuuuuk.",
      ".kuunnuuk.",
      ".kuuuuuuk.",
      ".kbbkkbbk.",
      ".kkk..kkk.",
  });
}

Image picket() {
  return grid({
      "..k...",
      ".kWk..",
      "kWWWk.",
      "kWWEk.",
      "kWWEk.",
      "kWWEk.",
      "kWWEk.",
      "kWWEk.",
      "kWWEk.",
      "kWWEk.",
      "kWWEk.",
      "kkkkk.",
  });
}

Image tulip() { return grid({"R.R.R", "RRRRR", ".RRR.", "..g..", "g.g.g", ".ggg."}); }
Image daisy() { return grid({".W.W.", "WWyWW", ".WWW.", "..g..", ".gg.g", "..gg."}); }
Image rose() { return grid({".pp..", "pRpp.", ".pp..", "..g..", "gg.g.", ".gg.."}); }
Image marigold() { return grid({"y.y.y", ".yny.", "y.y.y", "..g..", ".gg.g", "..g.."}); }

Image lawnmower() {
  return grid({
      ".....................kkk", "....................kKk.", "...................kKk..",
      "..................kKk...", ".................kKk....", "................kKk.....",
      "...............kKk......", "..............kKk.......", "..kkkkkkkkkkkkKk........",
      ".kRRRRRRRRRRRRRk........", "kRRQRRRRRRRRRRRRk.......", "kRRRRRRRRRRRRRRRk.......",
      "kkkkkkkkkkkkkkkkkk......", "k33333333333333333k.....", "kkkkkkkkkkkkkkkkkkk.....",
      "kk2kk........kk2kk......", "k242k........k242k......", "kk2kk........kk2kk......",
      ".kkk..........kkk.......",
  });
}

// All the outlines are drawn first, then all the bodies, then all the highlights. Drawing one puff
// complete at a time would leave outlines running through the middle of the bush.
Image bush() {
  Image img(26, 18);
  constexpr std::array<std::array<int, 3>, 4> kPuffs{{{6, 10, 6}, {13, 7, 7}, {20, 10, 5}, {12, 12, 6}}};
  for (const auto& p : kPuffs) disc(img, p[0], p[1], p[2] + 1, ink('k'));
  for (const auto& p : kPuffs) disc(img, p[0], p[1], p[2], ink('g'));
  for (const auto& p : kPuffs) disc(img, p[0] - 1, p[1] - 2, p[2] - 3, ink('G'));
  // Dark leaves go only on body pixels, so the outline and the highlights survive. The hash uses
  // the sprite's own coordinates, which makes every bush the same.
  for (int x = 0; x < img.width; ++x)
    for (int y = 0; y < img.height; ++y)
      if (img.at(x, y) == ink('g') && scatter(x, y, 40) % 7 == 0) img.set(x, y, ink('h'));
  return img;
}

// Positions are top-left corners, so something standing on a surface needs y = surface - height.
// The shelf's top is row 104: the tins, 6 rows high, go at 98 and the seedling, 7 rows high, at
// 97. Each hook comes before the tool that hangs over it.
constexpr std::array<Item, 21> kShedItems{{
    // on the back wall: the tools on their hooks, the shelf of tins, the bulb
    {hook, 180, 68},
    {hand_saw, 176, 70},
    {hook, 204, 62},
    {spade, 202, 63},
    {hook, 218, 62},
    {rake, 215, 63},
    {hook, 235, 68},
    {hammer, 231, 69},
    {hook, 184, 96},
    {hose_coil, 178, 97},
    {shelf, 132, 104},
    {paint_tin, 134, 98},
    {red_tin, 142, 98},
    {seedling_pot, 152, 97},
    {green_tin, 140, 146},
    {bare_bulb, 125, 56},
    // on the floor, in the corners away from the desks and the guide's spot
    {flowerpot_stack, 10, 144},
    {watering_can, 24, 148},
    {lawnmower, 222, 140},
    {seedling_pot, 60, 116},
    {seedling_pot, 52, 116},
}};

constexpr std::array<Item, 14> kShedGarden{{
    {gnome, 232, 306},
    {bush, 4, 304},
    {bush, 160, 303},
    {tulip, 10, 356},
    {daisy, 30, 358},
    {marigold, 52, 355},
    {rose, 74, 358},
    {tulip, 96, 355},
    {daisy, 118, 357},
    {marigold, 140, 356},
    {rose, 162, 358},
    {tulip, 184, 355},
    {daisy, 206, 358},
    {marigold, 228, 356},
}};

// Moves each wood ink one step lighter. glow stops at the first match, so a 'd' pixel becomes 'b'
// and is not carried on up to 'O'; the black seams are not listed and stay dark.
constexpr std::array<ColourSwap, 4> kBulbLight{{{'d', 'b'}, {'b', 'B'}, {'B', 'o'}, {'o', 'O'}}};

}  // namespace

Image shed_room() {
  Image img(kRoomW, kRoomH, ink('k'));
  // Wall, skirting and floor follow this value from the office's row in the table. The window, the
  // sill and the items have fixed positions, so a new wall_base means moving those by hand.
  const int base = kOfficeLooks[0].wall_base;
  // The back wall: boards between a top plate and a sole plate, with studs.
  vertical_boards(img, {0, kTopBar, kRoomW, base + 1 - kTopBar}, 10, kShedBoards);
  bands(img, 0, kTopBar, kRoomW, "kdbBBbdk");
  bands(img, 0, base - 5, kRoomW, "kBoBbd");
  // Three fills make one stud: a dark block, the body one pixel in, then a lit left edge. With
  // base 151 they are 90 rows high, from 56 to 145, and exactly fill the space between the top
  // plate and the sole plate.
  for (int x : {0, 86, 164, 250}) {
    fill(img, {x, kTopBar + 8, 6, base - 5 - kTopBar - 8}, ink('k'));
    fill(img, {x + 1, kTopBar + 8, 4, base - 5 - kTopBar - 8}, ink('b'));
    fill(img, {x + 1, kTopBar + 8, 1, base - 5 - kTopBar - 8}, ink('B'));
  }
  // The window, its sill and a cobweb in a corner.
  window(img, {{20, 72, 50, 42}, 4, 2, 2, 'B', 'k'});
  // Starts on the row just under the window, 72 + 42 = 114, and sticks out three pixels on either
  // side of it.
  bands(img, 17, 114, 56, "kOBbk");
  constexpr std::array<std::array<int, 2>, 9> kWeb{
      {{24, 76}, {25, 76}, {26, 76}, {27, 76}, {24, 77}, {24, 78}, {24, 79}, {25, 77}, {26, 78}}};
  // The opening's top-left pixel is (24, 76), so the threads hang in that corner. They have to
  // follow the window call, which clears the opening.
  for (const auto& p : kWeb) img.set(p[0], p[1], ink('A'));
  // The floor boards and the light of the bulb on the wall and the floor.
  horizontal_boards(img, {0, base + 1, kRoomW, kFloorEnd - base - 1}, 9, 96, kShedFloorBoards);
  // Comes after the wall is painted, because it recolours pixels that are already there, and
  // before the items, so that the tools and tins keep their own inks.
  glow(img, 128, 63, 14, 30, kBulbLight);
  place(img, kShedItems);
  // The front wall: its top, cut away, and its outside face of weatherboard.
  bands(img, 0, kFloorEnd, kRoomW, "kBobBdk");
  // Two strips of four rows, 297 to 304, fill the space between the wall's top, which ends at 296,
  // and the lawn at 305.
  for (int y = kFloorEnd + 7; y < kFloorEnd + 15; y += 4) bands(img, 0, y, kRoomW, "oBbk");
  // The garden: lawn, the gravel path the passer-by walks, a flower bed and the fence.
  speckle(img, {0, 305, kRoomW, 79}, 'g', "GhH", 16, 10);
  fill(img, {0, 305, kRoomW, 1}, ink('h'));
  // The path is laid over the lawn, which was painted across the whole garden first. Its edging
  // goes on the rows just outside it, 325 above and 346 to 347 below.
  speckle(img, {0, 326, kRoomW, 20}, 'e', "EfA", 10, 20);
  bands(img, 0, 325, kRoomW, "f");
  bands(img, 0, 346, kRoomW, "Ef");
  speckle(img, {0, 354, kRoomW, 14}, 'd', "bKh", 5, 30);
  bands(img, 0, 353, kRoomW, "h");
  place(img, kShedGarden);
  // The pickets are 6 wide and 6 apart, so they stand side by side without overlapping. They come
  // after the flowers and so stand in front of them.
  for (int x = 0; x < kRoomW; x += 6) img.blit(picket(), x, 370);
  // The rail is two dark rows with the lower one then repainted light, which leaves a single dark
  // line on top.
  fill(img, {0, 375, kRoomW, 2}, ink('k'));
  fill(img, {0, 376, kRoomW, 1}, ink('E'));
  return img;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The plain office.

// Carpet tiles laid with the pile turned on every other one, so they read as a checker.
void carpet(Image& img, Rect area) {
  for (int y = area.y; y < area.bottom(); ++y)
    for (int x = area.x; x < area.right(); ++x) {
      const int u = x - area.x, v = y - area.y;
      // Counts tiles of 16 pixels from the corner of the area. At u = 20, v = 5 the sum is 1 + 0,
      // which is odd, so that tile is turned.
      const bool turned = ((u / 16) + (v / 16)) % 2 != 0;
      char key = turned ? 'j' : 'J';
      if (scatter(x, y, 55) % 5 == 0) key = turned ? 'z' : 'j';
      // The direction of the pile: turned tiles get broken upright lines on every fourth column,
      // the others broken level lines on every fourth row. Salt 56 keeps these apart from the
      // flecks drawn with salt 55.
      if ((turned ? u % 4 : v % 4) == 0 && scatter(x, y, 56) % 3 == 0) key = turned ? 'z' : 'j';
      // Comes last so that the joint on each tile's right and bottom edge is not interrupted by
      // flecks or pile lines.
      if (u % 16 == 15 || v % 16 == 15) key = 'z';
      img.set(x, y, ink(key));
    }
}

Image wall_clock() {
  return grid({
      "....kkkk....",
      "..kk6666kk..",
      ".k66666666k.",
      ".k66k66666k.",
      "k66666k6666k",
      "k66666k6666k",
      "k66666kkk66k",
      "k6666666666k",
      ".k66666666k.",
      ".k66666666k.",
      "..kk6666kk..",
      "....kkkk....",
  });
}

// The repeats add up to 23 rows, so placed at row 129 the cabinet ends on row 151, the office's
// wall_base.
Image filing_cabinet() {
  return image_from_runs({
      {"kkkkkkkkkkkkkkkkkk", 1}, {"k5555555555555554k", 1}, {"k4kkkkkkkkkkkkkk3k", 1},
      {"k4k444k666k4444k3k", 1}, {"k4k444444444444k3k", 1}, {"k4k4444kkkk4444k3k", 1},
      {"k4k444444444444k3k", 2}, {"k4kkkkkkkkkkkkkk3k", 1}, {"k4k444k666k4444k3k", 1},
      {"k4k444444444444k3k", 1}, {"k4k4444kkkk4444k3k", 1}, {"k4k444444444444k3k", 2},
      {"k4kkkkkkkkkkkkkk3k", 1}, {"k4k444k666k4444k3k", 1}, {"k4k444444444444k3k", 1},
      {"k4k4444kkkk4444k3k", 1}, {"k4k444444444444k3k", 2}, {"k4kkkkkkkkkkkkkk3k", 1},
      {"k3333333333333333k", 1}, {"kkkkkkkkkkkkkkkkkk", 1},
  });
}

Image pot_plant() {
  return grid({
      ".......k........", "......kGk...k...", "..k...kGk..kGk..", ".kGk..kGgk.kGk..", ".kGgk.kGgk.kGk..",
      "..kGk.kGgkkGgk..", "..kGgkkGgkGgk...", "k..kGkkGgkGgk.k.", "kGk.kGkGgkGk.kGk", ".kGkkGgGgkGkkGgk",
      ".kGgkkGgGgkkGgk.", "..kGgkGgGgkGgk..", "...kGgkgGkGgk...", "....kkgggggk....", "..kkkkkkkkkkkk..",
      "..ktttttttttRk..", "...kttttttttk...", "...kttttttttk...", "...kttttttttk...", "....kttttttk....",
      "....kkkkkkkk....",
  });
}

Image post_box() {
  return grid({
      "..kkkkkk..",
      ".kRRRRRRk.",
      "kRRRRRRRrk",
      "kkkkkkkkkk",
      "kRkkkkkkrk",
      "kRRRRRRRrk",
      "kRRnnnnRrk",
      "kRRRRRRRrk",
      "kRRRRRRRrk",
      "kRRRRRRRrk",
      "kRRRRRRRrk",
      "kRRRRRRRrk",
      "kRRRRRRRrk",
      "kRRRRRRRrk",
      "kkkkkkkkkk",
      ".k2222222k",
      ".kkkkkkkkk",
  });
}

Image light_switch() { return grid({"kkkk", "k66k", "k6kk", "kkkk"}); }

// The whiteboard's sales chart: bars rising left to right, and the arrow that says it all.
struct Bar {
  // x is the distance from the board's left edge and h the height above the chart's base line. The
  // bars are 4 wide and 6 apart, leaving gaps of 2.
  int x, h;
  char colour;
};
constexpr std::array<Bar, 5> kChartBars{
    {{8, 6, 'u'}, {14, 9, 'u'}, {20, 8, 'R'}, {26, 14, 'u'}, {32, 19, 'g'}}};

// The chart and the notes sit at fixed distances from the board's edges, so a smaller rectangle
// would push them over the frame. The tray is drawn on the three rows below r, which the caller
// has to keep free.
void whiteboard(Image& img, Rect r) {
  fill(img, r, ink('k'));
  fill(img, inset(r, 1), ink('4'));
  fill(img, inset(r, 3), ink('6'));
  fill(img, {r.x + 3, r.y + 3, r.w - 6, 1}, ink('Q'));
  const int floor_y = r.bottom() - 7;
  fill(img, {r.x + 6, floor_y, 34, 1}, ink('K'));
  fill(img, {r.x + 6, floor_y - 22, 1, 22}, ink('K'));
  // A bar ends on the row above the base line, so the line stays visible. The tallest, 19 high at
  // x = 32, ends one row short of the arrow, which is 20 rows above the line at that column.
  for (const Bar& b : kChartBars) fill(img, {r.x + b.x, floor_y - b.h, 4, b.h}, ink(b.colour));
  // The arrow, up and to the right.
  for (int i = 0; i < 10; ++i) img.set(r.x + 28 + i, floor_y - 16 - i, ink('R'));
  // The arrow's shaft ends 37 across and 25 up. The head is two strokes of three pixels from that
  // tip, one to the left and one down.
  for (int i = 0; i < 3; ++i) {
    img.set(r.x + 37 - i, floor_y - 25, ink('R'));
    img.set(r.x + 37, floor_y - 25 + i, ink('R'));
  }
  // Scribbled notes on the right.
  for (int line = 0; line < 4; ++line) {
    // Gives the four lines uneven lengths without a table: 12, 7, 9 and 11 pixels. The hash below
    // drops about one pixel in five, so a line breaks up into words.
    const int len = 12 - (line * 5) % 7;
    for (int x = 0; x < len; ++x)
      if (scatter(x, line, 50) % 5 != 0)
        img.set(r.x + 46 + x, r.y + 8 + line * 5, ink(line == 0 ? 'u' : 'K'));
  }
  // The tray and two markers.
  fill(img, {r.x + 4, r.bottom(), r.w - 8, 2}, ink('3'));
  fill(img, {r.x + 4, r.bottom() + 2, r.w - 8, 1}, ink('k'));
  fill(img, {r.x + 10, r.bottom() - 1, 5, 1}, ink('u'));
  fill(img, {r.x + 18, r.bottom() - 1, 5, 1}, ink('R'));
}

// Slats repeat every three rows, two light and one shaded. The bottom rail, the cord and its end
// hang below r: for the office's blind, whose bottom is row 80, the cord runs from 80 to 89 and
// ends in a dark pixel at 90.
void blinds(Image& img, Rect r) {
  for (int y = r.y; y < r.bottom(); ++y) fill(img, {r.x, y, r.w, 1}, ink((y - r.y) % 3 == 2 ? '4' : '6'));
  fill(img, {r.x, r.bottom(), r.w, 1}, ink('3'));
  fill(img, {r.right() - 4, r.bottom(), 1, 10}, ink('K'));
  img.set(r.right() - 4, r.bottom() + 10, ink('k'));
}

constexpr std::array<Item, 6> kOfficeItems{{
    {wall_clock, 114, 94},
    {light_switch, 103, 126},
    {filing_cabinet, 12, 129},
    {filing_cabinet, 30, 129},
    {pot_plant, 136, 131},
    {pot_plant, 228, 267},
}};

constexpr std::array<Item, 1> kOfficeStreet{{{post_box, 30, 310}}};

}  // namespace

Image office_room() {
  Image img(kRoomW, kRoomH, ink('1'));
  const int base = kOfficeLooks[1].wall_base;
  constexpr int side = 8;
  // Magnolia above the dado rail, a shade darker below, and the skirting.
  fill(img, {0, kTopBar, kRoomW, base + 1 - kTopBar}, ink('e'));
  bands(img, 0, kTopBar, kRoomW, "kfEE");
  fill(img, {0, 121, kRoomW, base + 1 - 121}, ink('E'));
  bands(img, 0, 118, kRoomW, "k5f");
  bands(img, 0, base - 5, kRoomW, "k5443k");
  // The window with its blind half down, and the whiteboard with the month's chart.
  window(img, {{156, 62, 80, 52}, 4, 2, 1, '6', 'k'});
  // Has to come after the window, whose opening it partly closes again: 14 of the 44 clear rows
  // are covered and the sky can show through the rest.
  blinds(img, {160, 66, 72, 14});
  bands(img, 152, 114, 88, "k65k");
  whiteboard(img, {36, 64, 64, 42});
  // Carpet tiles, then the side walls over the edges.
  carpet(img, {0, base + 1, kRoomW, kFloorEnd - base - 1});
  // Both side walls come from the same three fills, mirrored by the x == 0 tests: the dark line is
  // on column 7 of the left wall and column 0 of the right one, so it faces the room both times.
  // They are drawn after the carpet because they cover its edges.
  for (int x : {0, kRoomW - side}) {
    fill(img, {x, kTopBar, side, kFloorEnd - kTopBar}, ink('f'));
    fill(img, {x + (x == 0 ? side - 1 : 0), kTopBar, 1, kFloorEnd - kTopBar}, ink('k'));
    fill(img, {x + (x == 0 ? 1 : 2), kTopBar, side - 3, kFloorEnd - kTopBar}, ink('E'));
  }
  place(img, kOfficeItems);
  // The front wall, the building's face, the pavement and the road.
  bands(img, 0, kFloorEnd, kRoomW, "k5554k");
  fill(img, {0, kFloorEnd + 6, kRoomW, 10}, ink('3'));
  for (int x = 0; x < kRoomW; x += 16) fill(img, {x, kFloorEnd + 6, 1, 10}, ink('2'));
  bands(img, 0, kFloorEnd + 15, kRoomW, "2k");
  for (int y = 307; y < 346; ++y)
    for (int x = 0; x < kRoomW; ++x) {
      // Slabs are 24 wide and 13 high, and each row is shifted by 12, half a slab, so the joints
      // alternate: at x = 0, 24 in the first row and 12, 36 in the second.
      const int row = (y - 307) / 13;
      const bool seam = (y - 307) % 13 == 12 || (x + row * 12) % 24 == 0;
      img.set(x, y, ink(seam ? 'a' : scatter(x, y, 60) % 17 == 0 ? 'a' : 'A'));
    }
  bands(img, 0, 346, kRoomW, "55a4k");
  speckle(img, {0, 351, kRoomW, 33}, '2', "13", 11, 61);
  for (int x = 4; x < kRoomW; x += 32) fill(img, {x, 366, 16, 2}, ink('6'));
  place(img, kOfficeStreet);
  return img;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The luxury office.

Image marble_tile() {
  // The tile is 24 by 24, and luxury_room counts its checker in the same 24. Its last row is the
  // joint towards the tile below.
  return grid({
      "666666666666666666666666", "666665666666666666666665", "666666566666666666666656",
      "666666656666666666666566", "666666665566666666665666", "666666666656666666656666",
      "666666666665666666566666", "666666666666566665666666", "666666666666655556666666",
      "666666666666666666666666", "666666666666666666666666", "666666666666666666666666",
      "566666666666666666666666", "656666666666666666666666", "665666666666666666666666",
      "666566666666666666666666", "666655666666666666666666", "666666566666666666666666",
      "666666656666666666666666", "666666665666666666666666", "666666666566666666666666",
      "666666666656666666666666", "666666666665666666666666", "555555555555555555555555",
  });
}

Image tall_plant() {
  return grid({
      "......k.....k....", ".....kGk...kGk...", "..k..kGk..kGgk...", ".kGk.kGgk.kGk..k.", ".kGgkkGgk.kGk.kGk",
      "..kGkkGgkkGgkkGk.", "k.kGgkGgkGgk.kGgk", "kGkkGgkGgGgkkGgk.", ".kGkkGgGgGgkGgk..", "..kGgkGgGgkGgk...",
      "k..kGgGgGgGgk..k.", "kGk.kGgGgGgk..kGk", ".kGgkkGgGgkkkGgk.", "..kGgGkgGgkGgGk..", "...kkGgggggGkk...",
      "....kkkgggkkk....", "......kkgkk......", "...kkkkkkkkkkk...", "...knnnnnnnnnk...", "...kNnnnnnnnNk...",
      "....kNnnnnnNk....", "....kNnnnnnNk....", "....kNnnnnnNk....", ".....kNnnnNk.....", ".....kkkkkkk.....",
  });
}

Image bust_on_plinth() {
  return grid({
      "....kkkk....", "...knnnnk...", "...knNnnk...", "...knnnNk...", "....knnk....", "..kknnnnkk..",
      ".knnnnnnnnk.", ".kNnnnnnnNk.", "..kkkkkkkk..", ".k66666666k.", ".kkkkkkkkkk.", "..k666665k..",
      "..k666665k..", "..k666665k..", "..k666665k..", "..k666665k..", "..k666665k..", "..k666665k..",
      "..k666665k..", ".kkkkkkkkkk.", ".k55555554k.", ".kkkkkkkkkk.",
  });
}

Image sconce() {
  return grid({
      ".kYk.",
      "kYQYk",
      "kYYYk",
      ".knk.",
      "knnnk",
      ".kNk.",
  });
}

Image sofa() {
  return image_from_runs({
      {"....kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk....", 1},
      {"...kMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMk...", 1},
      {"...kMmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmMk...", 1},
      {"...kmmmmnmmmmmmnmmmmmmnmmmmmmnmmmmmmk...", 1},
      {"...kmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmk...", 2},
      {"...kmmmmmnmmmmmmnmmmmmmnmmmmmmnmmmmmk...", 1},
      {"...kmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmk...", 2},
      {".kkkkmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmkkkk.", 1},
      {"kMMMMkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkMMMMk", 1},
      {"kMmmmkMMMMMMMMMMMMMMkMMMMMMMMMMMMMkmmmMk", 1},
      {"kmmmmkmmmmmmmmmmmmmmkmmmmmmmmmmmmmkmmmmk", 2},
      {"kmmmmkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkmmmmk", 1},
      {"kmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmk", 2},
      {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", 1},
      {".kNk................................kNk.", 1},
      {".kkk................................kkk.", 1},
  });
}

// Built in layers: the ball, its highlight, the trunk over the ball's lowest outline, and the pot
// from row 16, directly under the four rows of trunk.
Image topiary() {
  Image img(14, 24);
  disc(img, 7, 6, 6, ink('k'));
  disc(img, 7, 6, 5, ink('g'));
  disc(img, 6, 5, 2, ink('G'));
  fill(img, {6, 12, 2, 4}, ink('d'));
  img.blit(grid({
               "..kkkkkkkkkk..",
               "..knnnnnnnnk..",
               "...kNNNNNNk...",
               "...kNNNNNNk...",
               "...kNNNNNNk...",
               "...kNNNNNNk...",
               "..kkkkkkkkkk..",
           }),
           0, 16);
  return img;
}

// The abstract on the right of the door and the founder's portrait on its left.
void painting(Image& img, Rect r, std::initializer_list<std::string_view> canvas) {
  // Three borders of one pixel each surround the canvas, so the canvas must be 6 smaller than r
  // both ways: 28 by 24 takes 22 by 18, and 12 by 18 takes 6 by 12. The picture light is drawn
  // above r, on the rows 3 and 2 higher.
  fill(img, r, ink('k'));
  fill(img, inset(r, 1), ink('n'));
  fill(img, inset(r, 2), ink('N'));
  Image art = grid(canvas);
  img.blit(art, r.x + 3, r.y + 3);
  fill(img, {r.x + r.w / 2 - 3, r.y - 3, 7, 1}, ink('N'));
  fill(img, {r.x + r.w / 2 - 2, r.y - 2, 5, 1}, ink('Y'));
}

constexpr std::array<Item, 4> kLuxuryItems{{
    {sconce, 100, 52},
    {sconce, 151, 52},
    {tall_plant, 30, 92},
    {bust_on_plinth, 206, 96},
}};

constexpr std::array<Item, 1> kLuxurySofa{{{sofa, 158, 266}}};

}  // namespace

Image luxury_room() {
  Image img(kRoomW, kRoomH, ink('d'));
  const int base = kOfficeLooks[2].wall_base;
  constexpr int side = 30;
  // Mahogany panelling with a gilt crown and skirting, two tall windows and the art between.
  vertical_boards(img, {0, kTopBar, kRoomW, base + 1 - kTopBar}, 14,
                  std::array<Wood, 1>{{{'k', 'b', 'd', 'd', 'b'}}});
  bands(img, 0, kTopBar, kRoomW, "knNdk");
  bands(img, 0, base - 4, kRoomW, "knNdk");
  window(img, {{34, 54, 60, 56}, 3, 3, 2, 'd', 'k'});
  window(img, {{162, 54, 60, 56}, 3, 3, 2, 'd', 'k'});
  painting(img, {130, 60, 28, 24},
           {
               "RRRRRRRyyyyyyyyyyyyyyy",
               "RRRRRRRyyyyyyyyyyyyyyy",
               "RRRRRRRyyyyyyyyyyyyyyy",
               "RRRRRRRkkkkkkkkkkkkkkk",
               "RRRRRRRkWWWWWWWkuuuuuu",
               "kkkkkkkkWWWWWWWkuuuuuu",
               "uuuuuuukWWWWWWWkuuuuuu",
               "uuuuuuukWWWWWWWkuuuuuu",
               "uuuuuuukWWWWWWWkkkkkkk",
               "uuuuuuukWWWWWWWkRRRRRR",
               "uuuuuuukkkkkkkkkRRRRRR",
               "WWWWWWWWWWWWWWWkRRRRRR",
               "WWWWWWWWWWWWWWWkRRRRRR",
               "WWWWWWWWWWWWWWWkyyyyyy",
               "kkkkkkkkkkkkkkkkyyyyyy",
               "yyyyyyyykRRRRRRkyyyyyy",
               "yyyyyyyykRRRRRRkyyyyyy",
               "yyyyyyyykRRRRRRkyyyyyy",
           });
  painting(img, {96, 62, 12, 18},
           {
               "hhhhhh",
               "hkkkkh",
               "ksssSk",
               "kskskk",
               "ksssSk",
               "hkssKh",
               "hkkkkh",
               "hvvvvh",
               "vvWvvv",
               "vvWvvv",
               "vvvvvv",
               "vvvvvv",
           });
  // Marble, the rug under the desks and the runner from the door.
  // Marble in two kinds, white and cream, laid as a checker.
  const Rect marble{0, base + 1, kRoomW, kFloorEnd - base - 1};
  // The shift of 12 starts the floor with half a tile. The checker below uses the same 12; if the
  // two differed, the cream squares would no longer line up with the joints.
  tile(img, marble_tile(), marble, 12, 0);
  constexpr std::array<ColourSwap, 2> kCream{{{'6', 'e'}, {'5', 'E'}}};
  // Recolours every other tile, vein and joint inks included. At x = 12 the sum reaches 24, so the
  // first cream tile of the top row begins there. The swaps cannot run into each other, because
  // neither new ink is also the source of a swap.
  for (int y = marble.y; y < marble.bottom(); ++y)
    for (int x = marble.x; x < marble.right(); ++x)
      if (((x + 12) / 24 + (y - marble.y) / 24) % 2 != 0)
        for (const ColourSwap& c : kCream)
          if (img.at(x, y) == ink(c.from)) img.set(x, y, ink(c.to));
  constexpr Rect rug{36, 160, 184, 118};
  fill(img, rug, ink('k'));
  fill(img, inset(rug, 1), ink('n'));
  fill(img, inset(rug, 3), ink('r'));
  frame(img, inset(rug, 6), ink('n'));
  for (int y = rug.y + 7; y < rug.bottom() - 7; ++y)
    for (int x = rug.x + 7; x < rug.right() - 7; ++x) {
      // The pattern repeats every 12 pixels, counted from the rug's corner so it moves with the
      // rug. The test draws a diamond's outline with its points 4 pixels from the centre, at 2 and
      // 10, which leaves gaps of three pixels between neighbours.
      const int u = (x - rug.x) % 12, v = (y - rug.y) % 12;
      const bool diamond = std::abs(u - 6) + std::abs(v - 6) == 4;
      if (diamond) img.set(x, y, ink('M'));
    }
  // The runner's outline and gilt stop on row 160, the rug's first row, while its red goes three
  // rows further, over the rug's black and gilt edge to the red that starts at row 163. That joins
  // the two reds without a line between them, and it needs the rug to be drawn first.
  fill(img, {110, base + 1, 20, rug.y - base}, ink('k'));
  fill(img, {111, base + 1, 18, rug.y - base}, ink('n'));
  fill(img, {113, base + 1, 14, rug.y - base + 3}, ink('r'));
  // The glass walls down both sides.
  for (int x : {0, kRoomW - side}) {
    fill(img, {x, kTopBar, side, kFloorEnd - kTopBar}, ink('d'));
    // Two tall panes a side, the bar between them above where the birds fly past.
    window(img, {{x + 1, kTopBar + 2, side - 2, 98}, 3, 2, 1, 'd', 'k'});
    // Starts at row 145, inside the upper pane's rectangle, which ends at 147. The three shared
    // rows are the border of both windows, so the two panes are divided by one bar. The lower one
    // ends at row 285, right above the skirting at 286. Both must follow the marble, which would
    // otherwise fill the openings.
    window(img, {{x + 1, kTopBar + 97, side - 2, kFloorEnd - kTopBar - 101}, 3, 2, 1, 'd', 'k'});
    bands(img, x, kFloorEnd - 4, side, "knNk");
  }
  place(img, kLuxuryItems);
  place(img, kLuxurySofa);
  // The front wall, the marble face of the building and the plaza with its clipped trees.
  bands(img, 0, kFloorEnd, kRoomW, "knNddk");
  fill(img, {0, kFloorEnd + 6, kRoomW, 10}, ink('A'));
  for (int x = 0; x < kRoomW; x += 32) fill(img, {x, kFloorEnd + 6, 1, 10}, ink('a'));
  bands(img, 0, kFloorEnd + 15, kRoomW, "ak");
  for (int y = 307; y < kRoomH; ++y)
    for (int x = 0; x < kRoomW; ++x) {
      const bool seam = (y - 307) % 20 == 19 || (x + ((y - 307) / 20) * 16) % 32 == 0;
      img.set(x, y, ink(seam ? 'a' : ((x / 32 + (y - 307) / 20) % 2 ? 'e' : 'A')));
    }
  for (int x = 14; x < kRoomW; x += 58) img.blit(topiary(), x, 314);
  return img;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The space station.

Image deck_plate() {
  // Only the right column and the bottom row carry the black joint, so plates laid side by side
  // are parted by a single pixel.
  return grid({
      "2222222222222222222222222222222k",
      "2545444444444444444444444444445k",
      "2444443444444444434444444444444k",
      "2444434344444444343444444444444k",
      "2444443444444444434444444444444k",
      "2444444444444443444444444444444k",
      "2444444444444434344444444444444k",
      "2444444444444443444444444444444k",
      "2444444444434444444444434444444k",
      "2444444444343444444444343444444k",
      "2444444444434444444444434444444k",
      "2444443444444444434444444444444k",
      "2444434344444444343444444444444k",
      "2444443444444444434444444444444k",
      "2545444444444444444444444444445k",
      "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
  });
}

// The outline is on the left, right and top but not at the bottom, so when tiled the upright
// joints are two pixels wide and the level ones a single pixel.
Image wall_panel() {
  return grid({
      "kkkkkkkkkkkkkkkkkkkkkkkk",
      "k5644444444444444444645k",
      "k4424444444444444444423k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4433333333333333333443k",
      "k4644444444444444444643k",
      "k5323333333333333333325k",
  });
}

Image cargo_crate() {
  return image_from_runs({
      {"kkkkkkkkkkkkkkkkkkkkkkkk", 1},
      {"k5555555555555555555554k", 1},
      {"k4kkkkkkkkkkkkkkkkkkkk3k", 1},
      {"k4kykkykkykkykkykkykkk3k", 1},
      {"k4kkykkykkykkykkykkykk3k", 1},
      {"k4kkkkkkkkkkkkkkkkkkkk3k", 1},
      {"k4333333333333333333333k", 2},
      {"k4333kkkkkkkkkkk3333333k", 1},
      {"k4333kUUUUUUUUUk3333333k", 3},
      {"k4333kkkkkkkkkkk3333333k", 1},
      {"k4333333333333333333333k", 3},
      {"k2222222222222222222222k", 1},
      {"kkkkkkkkkkkkkkkkkkkkkkkk", 1},
  });
}

Image space_plant() {
  return grid({
      "....kk..kk....",
      "...kCCkkCCk...",
      "..kCcCkkCcCk..",
      "...kCCkkCCk...",
      ".kk.kkCCkk.kk.",
      "kCCk.kCCk.kCCk",
      "kCcCkkGGkkCcCk",
      ".kCCkkGGkkCCk.",
      "..kkkkGGkkkk..",
      "......GG......",
      "...kkkGGkkk...",
      "..kiiiGGiiik..",
      "..kiwwwwwwik..",
      "..kiwwwwwwik..",
      "..kiwwwwwwik..",
      "..kkkkkkkkkk..",
      "..k33333333k..",
      "..kkkkkkkkkk..",
  });
}

Image pipe_joint() { return grid({"kkkk", "k55k", "k44k", "k33k", "k22k", "kkkk"}); }

// The blinking panels right of the door: three read-outs and rows of lamps.
constexpr std::array<std::string_view, 4> kLampRows{"RyGUGyRUyG", "GGyRUUGyRG", "UyGGRyUGyR", "yRUGyGRyUU"};

// Laid out for a rectangle of 86 by 66: the positions are fixed distances from its corner, and
// only the text read-out takes its width from r, here 86 - 70 = 16.
void control_panel(Image& img, Rect r) {
  fill(img, r, ink('k'));
  fill(img, inset(r, 1), ink('2'));
  fill(img, inset(r, 2), ink('1'));
  // A radar, a graph and a readout.
  const Rect radar{r.x + 6, r.y + 6, 22, 22};
  rounded(img, radar, 10, ink('k'));
  rounded(img, inset(radar, 1), 9, ink('h'));
  // The sweep climbs one pixel for every two across, because i / 2 is a whole-number division.
  for (int i = 0; i < 9; ++i) img.set(radar.x + 11 + i, radar.y + 11 - i / 2, ink('G'));
  fill(img, {radar.x + 11, radar.y + 2, 1, 18}, ink('g'));
  fill(img, {radar.x + 2, radar.y + 11, 18, 1}, ink('g'));
  img.set(radar.x + 6, radar.y + 7, ink('H'));
  img.set(radar.x + 15, radar.y + 15, ink('H'));
  const Rect graph{r.x + 32, r.y + 6, 28, 22};
  fill(img, graph, ink('k'));
  fill(img, inset(graph, 1), ink('v'));
  for (int x = 0; x < graph.w - 4; ++x) {
    // A fixed jagged line: x * 7 % 11 jumps about through 0 to 10, and every fourth point is
    // pushed three rows down. The first rows are 13, 3, 7, 0 and 7. The clamp keeps the line
    // inside the frame if the numbers are changed.
    const int y = 10 - ((x * 7) % 11) + (x % 4 == 0 ? 3 : 0);
    img.set(graph.x + 2 + x, graph.y + 2 + std::clamp(y, 0, graph.h - 5), ink('U'));
  }
  const Rect text{r.x + 64, r.y + 6, r.w - 70, 22};
  fill(img, text, ink('k'));
  fill(img, inset(text, 1), ink('x'));
  for (int line = 0; line < 5; ++line)
    for (int x = 0; x < text.w - 5; ++x)
      if (scatter(x, line, 70) % 3 != 0) img.set(text.x + 2 + x, text.y + 3 + line * 4, ink('G'));
  // Lamps and switches.
  for (std::size_t row = 0; row < kLampRows.size(); ++row)
    for (std::size_t i = 0; i < kLampRows[row].size(); ++i) {
      // The lamps are 8 apart across and 7 down. Each is 3 pixels square on a dark square of 5, so
      // the squares do not touch, and the glint goes on last because it replaces the lamp's corner
      // pixel.
      const int x = r.x + 6 + static_cast<int>(i) * 8, y = r.y + 34 + static_cast<int>(row) * 7;
      fill(img, {x - 1, y - 1, 5, 5}, ink('k'));
      fill(img, {x, y, 3, 3}, ink(kLampRows[row][i]));
      img.set(x, y, ink('Q'));
    }
}

// A viewport: a thick rounded frame with bolts around a transparent pane.
void viewport(Image& img, Rect r, int radius) {
  rounded(img, r, radius, ink('k'));
  rounded(img, inset(r, 1), radius, ink('2'));
  rounded(img, inset(r, 2), radius, ink('3'));
  rounded(img, inset(r, 3), std::max(0, radius - 1), ink('k'));
  const Rect pane = inset(r, 4);
  // Writes the transparent pixels one at a time instead of calling clear, which empties a whole
  // rectangle and would take the corners with it.
  for (int y = pane.y; y < pane.bottom(); ++y)
    for (int x = pane.x; x < pane.right(); ++x)
      if (in_rounded(pane, std::max(0, radius - 2), x, y)) img.set(x, y, 0);
  // Bolts keep clear of the corners by the radius. On the big viewport, rows 60 to 125 with radius
  // 10, they fall on rows 70, 82, 94 and 106.
  for (int y = r.y + radius; y < r.bottom() - radius; y += 12) {
    img.set(r.x + 1, y, ink('5'));
    img.set(r.right() - 2, y, ink('5'));
  }
  for (int x = r.x + radius; x < r.right() - radius; x += 12) {
    img.set(x, r.y + 1, ink('5'));
    img.set(x, r.bottom() - 2, ink('5'));
  }
}

constexpr std::array<Item, 2> kStationItems{{
    {space_plant, 26, 124},
    {cargo_crate, 206, 271},
}};

}  // namespace

Image station_room() {
  Image img(kRoomW, kRoomH, ink('x'));
  const int base = kOfficeLooks[3].wall_base;
  constexpr int side = 22;
  // Riveted panels, a pipe along the top, the viewport left of the hatch and the panels right.
  tile(img, wall_panel(), {0, kTopBar + 6, kRoomW, base + 1 - kTopBar - 6}, 4, 0);
  bands(img, 0, kTopBar, kRoomW, "k5443k");
  for (int x = 12; x < kRoomW; x += 40) img.blit(pipe_joint(), x, kTopBar);
  viewport(img, {28, 60, 74, 66}, 10);
  control_panel(img, {140, 60, 86, 66});
  fill(img, {104, 92, 32, 8}, ink('k'));
  // Stripes three pixels wide, yellow first: the 30 columns make five yellow and five black ones
  // inside the dark plate.
  for (int x = 105; x < 135; ++x) fill(img, {x, 93, 1, 6}, ink(((x - 105) / 3) % 2 ? 'k' : 'y'));
  fill(img, {117, 86, 6, 5}, ink('k'));
  fill(img, {118, 87, 4, 3}, ink('R'));
  bands(img, 0, base - 3, kRoomW, "k2Uk");
  // Deck plates, with the grating walkway from the hatch and glowing edges.
  tile(img, deck_plate(), {0, base + 1, kRoomW, kFloorEnd - base - 1}, 0, 0);
  // The walkway covers the deck plates from the hatch down to row 175. Every fourth row and column
  // is a darker bar, leaving 3 by 3 squares, and the yellow edges are set last because they
  // replace the grating.
  for (int y = base + 1; y < 176; ++y)
    for (int x = 108; x < 132; ++x) {
      char key = (x - 108) % 4 == 3 || (y - base - 1) % 4 == 3 ? '1' : '2';
      if (x == 108 || x == 131) key = 'y';
      img.set(x, y, ink(key));
    }
  // The bulkheads down both sides, each with two tall viewports.
  for (int x : {0, kRoomW - side}) {
    fill(img, {x, kTopBar, side, kFloorEnd - kTopBar}, ink('k'));
    fill(img, {x + 1, kTopBar, side - 2, kFloorEnd - kTopBar}, ink('2'));
    // The 2 and the 3 mirror the shading: the wider dark strip is towards the room on both sides.
    fill(img, {x + (x == 0 ? 2 : 3), kTopBar, side - 5, kFloorEnd - kTopBar}, ink('3'));
    viewport(img, {x + 3, 56, side - 6, 76}, 6);
    viewport(img, {x + 3, 138, side - 6, 148}, 6);
    // Two lit columns on the deck, just outside the bulkhead on its room side.
    fill(img, {x == 0 ? side : x - 2, base + 1, 2, kFloorEnd - base - 1}, ink('U'));
  }
  place(img, kStationItems);
  // The edge of the hull, its lights, and open space below with a solar array.
  bands(img, 0, kFloorEnd, kRoomW, "k3443k");
  for (int x = 0; x < kRoomW; ++x) fill(img, {x, kFloorEnd + 6, 1, 4}, ink(((x / 4) % 2) ? 'k' : 'y'));
  bands(img, 0, kFloorEnd + 10, kRoomW, "k3322k");
  for (int x = 8; x < kRoomW; x += 24) fill(img, {x, kFloorEnd + 12, 3, 1}, ink('R'));
  // Empties everything from row 305 down, so the sky picture can show below the hull. The struts,
  // truss and solar wings have to be drawn after this.
  clear(img, {0, kFloorEnd + 15, kRoomW, kRoomH - kFloorEnd - 15});
  // The truss and the solar wings hanging below the floor.
  fill(img, {0, 340, kRoomW, 4}, ink('k'));
  fill(img, {0, 341, kRoomW, 2}, ink('3'));
  for (int x = 0; x < kRoomW; x += 8) {
    img.set(x, 340, ink('4'));
    img.set(x + 4, 343, ink('2'));
  }
  // The struts are 35 rows high, 305 to 339, and reach from the hull to the truss, whose first row
  // is 340.
  for (int x : {118, 134}) fill(img, {x, kFloorEnd + 15, 4, 340 - kFloorEnd - 15}, ink('2'));
  for (int wing : {12, 146}) {
    const Rect w{wing, 324, 98, 38};
    fill(img, w, ink('k'));
    for (int y = w.y + 1; y < w.bottom() - 1; ++y)
      for (int x = w.x + 1; x < w.right() - 1; ++x) {
        // Cell lines every 8 columns and 6 rows are counted from the wing's corner, so both wings
        // have the same grid. The wings cover the truss where they cross it.
        const bool line = (x - w.x) % 8 == 0 || (y - w.y) % 6 == 0;
        img.set(x, y, ink(line ? 'v' : ((x + y) % 9 == 0 ? 'U' : 'u')));
      }
  }
  return img;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Outside: each sky is drawn for its office's windows.

struct Stop {
  // y is the row at which the sky is wholly this colour.
  int y;
  char colour;
};

// Each pair of neighbouring stops is one dithered stretch, so the rows must rise; rows before the
// first stop and after the last are left alone. Between 0 and 60, row 30 gets level 30 * 17 / 60 =
// 8, an even mix. Comparing i + 1 with the size lets an empty list pass without the unsigned size
// wrapping below zero.
void gradient(Image& img, std::span<const Stop> stops) {
  for (std::size_t i = 0; i + 1 < stops.size(); ++i)
    dither_rows(img, {0, stops[i].y, kRoomW, stops[i + 1].y - stops[i].y}, ink(stops[i].colour),
                ink(stops[i + 1].colour));
}

// A cloud in the sky, puff by puff.
void sky_cloud(Image& img, int x, int y, int size) {
  const std::array<std::array<int, 3>, 4> puffs{
      {{0, 0, size}, {size, -size / 2, size + 1}, {2 * size, 0, size}, {size, size / 3, size}}};
  // All the pale blue puffs go down before the white ones. A white puff is one smaller and one
  // higher, so the two tops meet while two blue rows show underneath: a puff of size 4 is blue
  // from y - 4 to y + 4 and white from y - 4 to y + 2.
  for (const auto& p : puffs) disc(img, x + p[0], y + p[1], p[2], ink('i'));
  for (const auto& p : puffs) disc(img, x + p[0], y + p[1] - 1, p[2] - 1, ink('Q'));
}

struct Tower {
  int x, w, top;
  char body, lit;
};

// Towers run down to the picture's bottom and are painted in list order, so what stands nearer has
// to come later in the list. About two windows in three are lit, and the salt gives each city its
// own pattern.
void towers(Image& img, std::span<const Tower> list, int salt) {
  for (const Tower& t : list) {
    fill(img, {t.x, t.top, t.w, kRoomH - t.top}, ink(t.body));
    // Windows start three rows under the roof and two columns in, 2 by 2 pixels with one column
    // and two rows between them. A tower 14 wide has room for four across.
    for (int y = t.top + 3; y < kRoomH; y += 4)
      for (int x = t.x + 2; x < t.x + t.w - 2; x += 3)
        if (scatter(x, y, salt) % 3 != 0) fill(img, {x, y, 2, 2}, ink(t.lit));
  }
}

}  // namespace

Image shed_sky() {
  Image img(kRoomW, kRoomH);
  constexpr std::array<Stop, 3> kSky{{{0, 'u'}, {60, 'U'}, {100, 'i'}}};
  gradient(img, kSky);
  // Placed for the shed's window, whose opening covers columns 24 to 65 and rows 76 to 109 of the
  // room.
  disc(img, 60, 82, 6, ink('Y'));
  disc(img, 60, 82, 4, ink('Q'));
  sky_cloud(img, 30, 86, 4);
  // Trees beyond the garden, a hedge and the lawn.
  for (int x = 0; x < kRoomW; x += 9)
    disc(img, x, 100 + static_cast<int>(scatter(x, 0, 80) % 5), 7, ink('h'));
  // The gradient stops at row 100 and the rest of the picture starts out unpainted. The dark discs
  // above, 7 in radius and 9 apart, overlap and close the rows between the gradient and the hedge
  // line at 105; these smaller ones add lighter leaves on top.
  for (int x = 4; x < kRoomW; x += 9) disc(img, x, 99 + static_cast<int>(scatter(x, 0, 81) % 4), 3, ink('g'));
  fill(img, {0, 106, kRoomW, 278}, ink('G'));
  speckle(img, {0, 106, kRoomW, 278}, 'G', "gH", 12, 82);
  fill(img, {0, 105, kRoomW, 1}, ink('h'));
  return img;
}

namespace {

constexpr std::array<Tower, 9> kTownTowers{{
    {150, 14, 92, '4', '5'},
    {164, 20, 84, '3', '5'},
    {184, 12, 96, '4', '5'},
    {196, 18, 78, '3', '4'},
    {214, 10, 90, '4', '5'},
    {224, 22, 86, '3', '5'},
    {246, 12, 94, '4', '5'},
    {0, 40, 96, '4', '5'},
    {40, 60, 90, '3', '5'},
}};

}  // namespace

Image office_sky() {
  Image img(kRoomW, kRoomH);
  constexpr std::array<Stop, 3> kSky{{{0, 'u'}, {56, 'U'}, {112, 'i'}}};
  gradient(img, kSky);
  sky_cloud(img, 176, 74, 4);
  sky_cloud(img, 216, 70, 3);
  towers(img, kTownTowers, 90);
  // Painted after the towers to hide their feet, since towers draws them down to the bottom of the
  // picture.
  fill(img, {0, 108, kRoomW, 276}, ink('2'));
  return img;
}

namespace {

// The order is the depth: each tower covers those listed before it, so a new one goes where its
// distance belongs and the count must grow with it.
constexpr std::array<Tower, 20> kCityTowers{{
    // far, paler towers first
    {30, 16, 80, 'c', 'C'},
    {60, 22, 70, 'c', 'C'},
    {150, 18, 76, 'c', 'C'},
    {196, 24, 64, 'c', 'C'},
    {240, 16, 120, 'c', 'C'},
    {0, 12, 150, 'c', 'C'},
    // the near ones, dark with their lights on
    {0, 20, 190, 'l', 'y'},
    {36, 14, 92, 'l', 'Y'},
    {50, 10, 84, 'l', 'y'},
    {72, 20, 100, 'l', 'y'},
    {164, 16, 88, 'l', 'Y'},
    {180, 12, 96, 'l', 'y'},
    {204, 20, 82, 'l', 'y'},
    {226, 10, 160, 'l', 'Y'},
    {236, 20, 210, 'l', 'y'},
    {6, 18, 240, 'v', 'y'},
    {232, 24, 250, 'v', 'Y'},
    {14, 14, 130, 'l', 'y'},
    {246, 10, 140, 'l', 'y'},
    {90, 10, 94, 'l', 'Y'},
}};

}  // namespace

Image luxury_sky() {
  Image img(kRoomW, kRoomH);
  // The last two stops share one ink, which keeps the sky a flat pale yellow from row 230 down
  // instead of leaving those rows unpainted.
  constexpr std::array<Stop, 6> kDusk{{{0, 'v'}, {50, 'c'}, {110, 'C'}, {170, 'p'}, {230, 'Y'}, {384, 'Y'}}};
  gradient(img, kDusk);
  disc(img, 240, 176, 12, ink('Y'));
  disc(img, 240, 176, 10, ink('Q'));
  // Follows the sun, so the buildings stand in front of it: the tower at x = 240, whose top is row
  // 120, hides the sun's right half.
  towers(img, kCityTowers, 91);
  return img;
}

Image station_sky() {
  Image img(kRoomW, kRoomH, ink('x'));
  // A faint band of nebula across, then the stars.
  for (int y = 0; y < kRoomH; ++y)
    for (int x = 0; x < kRoomW; ++x) {
      // d is the distance from a slanting line where x + 2 * y is 200, repeated every 400. The
      // dither level falls from 8 sixteenths on that line to 4 at d = 20 and to nothing from d =
      // 36, so the band fades out at its edges.
      const int d = std::abs((x + y * 2) % 400 - 200);
      if (d < 40 && dither_on(x, y, (40 - d) / 5)) img.set(x, y, ink('l'));
    }
  // A second pass over the picture, not part of the loop above: the nebula would otherwise paint
  // over the arms of stars that reach into the next row or column.
  for (int y = 0; y < kRoomH; ++y)
    for (int x = 0; x < kRoomW; ++x) {
      // Out of 900 values, 0 and 1 give a white star, 2 and 3 a pale blue one, 4 and 5 a yellow
      // one, and 7 a bright star with four blue arms.
      const std::uint32_t s = scatter(x, y, 100) % 900;
      if (s < 6) img.set(x, y, ink(s < 2 ? 'Q' : s < 4 ? 'i' : 'Y'));
      if (s == 7) {
        img.set(x, y, ink('Q'));
        img.set(x - 1, y, ink('U'));
        img.set(x + 1, y, ink('U'));
        img.set(x, y - 1, ink('U'));
        img.set(x, y + 1, ink('U'));
      }
    }
  // The Earth, seen through the big viewport, and a moon for the side ports.
  constexpr std::array<std::array<int, 3>, 9> kLand{{
      {56, 98, 9},
      {64, 92, 6},
      {50, 108, 5},
      {78, 118, 8},
      {84, 110, 5},
      {72, 128, 5},
      {88, 96, 3},
      {46, 122, 3},
      {62, 136, 4},
  }};
  disc(img, 70, 112, 35, ink('U'));
  disc(img, 70, 112, 34, ink('u'));
  // Nothing clips the land to the planet, so each disc has to fit inside the radius of 34. The
  // southernmost, at (62, 136) with radius 4, lies about 25 from the centre and reaches about 29.
  for (const auto& l : kLand) disc(img, l[0], l[1], l[2], ink('g'));
  for (const auto& l : kLand) disc(img, l[0] - 1, l[1] - 1, l[2] / 2, ink('G'));
  for (int y = 78; y < 147; ++y)
    for (int x = 35; x < 106; ++x) {
      const std::uint32_t p = img.at(x, y);
      // The box around the planet also takes in sky; pixels in other inks, such as the dark of
      // space, are left as they are.
      if (p != ink('u') && p != ink('g') && p != ink('G') && p != ink('U')) continue;
      // Clouds lie on every sixth row. Dividing x by 4 gives four neighbouring pixels the same
      // hash, so they form dashes instead of dots.
      if (y % 6 == 0 && scatter(x / 4, y, 112) % 3 == 0) img.set(x, y, ink('Q'));
      const int dx = x - 70, dy = y - 112;
      // Night falls towards the lower right, and follows the clouds so that it darkens them too.
      // At dx + dy = 30 the level is 5 sixteenths and at 44 it is 12; beyond 44 the next line
      // turns the pixel into plain space.
      if (dx + dy > 20 && dither_on(x, y, std::min(16, (dx + dy - 20) / 2))) img.set(x, y, ink('v'));
      if (dx + dy > 44) img.set(x, y, ink('x'));
    }
  // The moon sits behind the lower left side port, whose pane lies within columns 7 to 14 and rows
  // 142 to 281. The lighter disc is one smaller and one up and left, which leaves a shaded rim at
  // the lower right.
  disc(img, 11, 200, 6, ink('4'));
  disc(img, 10, 199, 5, ink('5'));
  img.set(9, 197, ink('4'));
  img.set(12, 201, ink('4'));
  return img;
}

}  // namespace cf::office
