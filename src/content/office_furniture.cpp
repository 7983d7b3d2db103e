/*
 * Paints the furniture, doors, partitions and props as images from text pictures in which a
 * character is an ink key. Larger shapes are run tables, a row of text with a repeat count, while
 * small ones go through grid directly. A desk is a body with two small items laid over it, and a
 * door is a jamb with a leaf or the view beyond laid inside it. Animations repaint or copy the
 * same base for each frame and change a few pixels. The tables are constant, and pixel positions
 * in one often refer to rows in another, so the two must change together.
 */
#include "content/office_furniture.h"

#include <array>
#include <span>
#include <string_view>

#include "content/office_kit.h"

namespace cf::office {

namespace {

// ---------------------------------------------------------------------------------------------
// Desks. Row 0 is the far edge of the top, rows 1-5 the top seen from above, then the front.
// The agent sits behind the middle (columns 10-25) with the body above row 0, so whatever
// stands on a desk keeps to the two ends.

constexpr std::array<RowRun, 15> kWorkbench{{
    {".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", 1},
    {"koooooooooOoooooooooooooOooooooooook", 1},
    {"kBBBBBBBBBbBBBBBBBBBBBBBBdBBBBBBBBBk", 1},
    {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", 1},  // the gap between the two boards
    {"kooooOooooooooooooooooooooOooooooook", 1},
    {"kBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBk", 1},
    {"kbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbk", 1},
    {".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", 1},
    {"..kBk..........................kBk..", 2},
    {"..kBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBk..", 1},  // the shelf underneath
    {"..kBkooooooooooooooooooooooooookBk..", 1},
    {"..kBkbbbbbbbbbbbbbbbbbbbbbbbbbbkBk..", 1},
    {"..kBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBk..", 1},
    {"..kBk..........................kBk..", 1},
    {"..kkk..........................kkk..", 1},
}};

// Fifteen runs make sixteen rows, because the second band of the top counts twice. The panel fills
// columns 4 to 23 and the drawer unit starts at column 24. A change to one count needs an opposite
// change elsewhere to keep the height.
constexpr std::array<RowRun, 15> kOfficeDesk{{
    {".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", 1},
    {"k6666666666666666666666666666666666k", 1},
    {"k5555555555555555555555555555555555k", 2},
    {"k4444444444444444444444444444444444k", 1},
    {"k3333333333333333333333333333333333k", 1},
    {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", 1},
    {".k2k33333333333333333333k555555555k.", 1},  // the modesty panel, then the drawers
    {".k2k33333333333333333333k5555kk555k.", 1},
    {".k2k33333333333333333333k444444444k.", 1},
    {".k2k22222222222222222222kkkkkkkkkkk.", 1},
    {".k2kkkkkkkkkkkkkkkkkkkkkk555555555k.", 1},
    {".k2k....................k5555kk555k.", 1},
    {".k2k....................k444444444k.", 1},
    {".k2k....................k222222222k.", 1},
    {".kkk....................kkkkkkkkkkk.", 1},
}};

// Sixteen single rows, the same height as the other desks. The opening between the two pedestals
// is columns 12 to 23, under the agent's place behind the middle.
constexpr std::array<RowRun, 16> kLuxuryDesk{{
    {".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", 1},
    {"kBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBk", 1},  // polished mahogany
    {"kbbggggggggggggggggggggggggggggggbbk", 1},  // the leather inlay
    {"kbbhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhbbk", 1},
    {"kbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbk", 1},
    {"knnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnk", 1},  // the gilt edge
    {"kddddddddddddddddddddddddddddddddddk", 1},
    {"kbBBBBBBBBdkddddddddddddkbBBBBBBBBdk", 1},
    {"kbBBBnnBBBdkKKKKKKKKKKKKkbBBBnnBBBdk", 1},
    {"kbbbbbbbbbdkKKKKKKKKKKKKkbbbbbbbbbdk", 1},
    {"kddddddddddkKKKKKKKKKKKKkddddddddddk", 1},
    {"kbBBBBBBBBdkKKKKKKKKKKKKkbBBBBBBBBdk", 1},
    {"kbBBBnnBBBdkKKKKKKKKKKKKkbBBBnnBBBdk", 1},
    {"kbbbbbbbbbdkKKKKKKKKKKKKkbbbbbbbbbdk", 1},
    {"knnnnnnnnnnkKKKKKKKKKKKKknnnnnnnnnnk", 1},
    {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", 1},
}};

// kConsoleLights refers to this picture by pixel, so a row added or removed above the sockets
// would leave the lights beside them. Counting repeats, the sockets fall on row 9 and the
// read-outs on rows 11 and 12: the rows above the sockets are 1 + 1 + 2 + 1 + 1 + 1 + 1 + 1 = 9.
constexpr std::array<RowRun, 15> kConsole{{
    {".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk.", 1},
    {"k6666666666666666666666666666666666k", 1},
    {"k5555555555555555555555555555555555k", 2},
    {"k4444444444444444444444444444444444k", 1},
    {"kUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUk", 1},  // the glowing edge
    {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", 1},
    {"k3333333333k111111111111k3333333333k", 1},
    {"k3222222223kxxxxxxxxxxxxk3222222223k", 1},
    {"k3212121223kxxxxxxxxxxxxk3212121223k", 1},  // light sockets
    {"k3222222223kxxxxxxxxxxxxk3222222223k", 1},
    {"k32vvvvvv23kxxxxxxxxxxxxk32vvvvvv23k", 2},  // two little read-outs
    {"k2222222222kxxxxxxxxxxxxk2222222222k", 1},
    {"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", 1},
    {".kUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUk.", 1},  // it floats on a blue glow
}};

// Nine columns wide, so placed at x 0 it ends at column 8 and stays clear of the middle.
Image rotary_phone() {
  return grid({
      ".kkkkkkk.",
      "kRRRRRRRk",
      "kkRkkkRkk",
      ".kRWWWRk.",
      "kRRWkWRRk",
      "kkkkkkkkk",
  });
}

// Eight columns wide; at x 27 it covers columns 27 to 34, just inside the desk's right outline at
// column 35.
Image radio() {
  return grid({
      "k.......",
      ".k......",
      "kkkkkkkk",
      "kKbKbnBk",
      "kbKbKBBk",
      "kkkkkkkk",
  });
}

Image desk_phone() {
  return grid({
      ".kkkkkkk.",
      "k2222222k",
      "kk2kkk2kk",
      "k3545453k",
      "k3333333k",
      ".kkkkkkk.",
  });
}

// Nine wide and seven tall. From x 26 it ends at column 34, so a wider screen would have to start
// inside the agent's columns or run over the outline.
Image crt_monitor() {
  return grid({
      ".kkkkkkk.",
      "keeeeeeek",
      "keQUUUUek",
      "keUUUUuek",
      "keuuuuuek",
      "kEEEEEEEk",
      ".kkEEEkk.",
  });
}

Image gilt_phone() {
  return grid({
      ".kkkkkk.",
      "knnnnnnk",
      "kkekkekk",
      "keWeWeek",
      "kkkkkkkk",
  });
}

// The shade takes up all nine columns while the foot needs only five, so the shade decides where
// the lamp fits at the right end of the desk.
Image bankers_lamp() {
  return grid({
      ".kkkkkkk.",
      "kGGGGGGGk",
      "kgggggggk",
      ".kYYYYYk.",
      "...kNk...",
      "...kNk...",
      "..knnnk..",
  });
}

// The keys drawn as '1' on row 2 are at x 2, 4 and 6. The keypad is placed at 0, 0, so the lights
// at 2, 2 and 4, 2 land exactly on the first two of them.
Image keypad() {
  return grid({
      ".kkkkkkkk.",
      "k55555555k",
      "k51515155k",
      "k44444444k",
      "kkkkkkkkkk",
  });
}

// Two of the console's lights flicker inside this screen. With the screen at x 27, the light at
// 29, 1 is its own pixel 2, 1 and the one at 31, 2 is its pixel 4, 2, both within the border.
Image holo_screen() {
  return grid({
      "uUUUUUUu",
      "UiwwiwiU",
      "UwiwiiwU",
      "uUUUUUUu",
      "...kk...",
      "..k33k..",
  });
}

// A small picture and the desk pixel for its top-left corner.
struct Placed {
  // A function rather than a finished image, so the tables below can be constants and the picture
  // is painted only when a desk is. It is called without a check, so an entry must name a painter.
  Image (*item)();
  int x, y;
};

// The body goes down first and the items over it in table order, so a later item would cover an
// earlier one where they overlap. The body's repeat counts should add up to the desk's height.
Image desk_from(std::span<const RowRun> body, std::span<const Placed> items) {
  Image img(kDeskW, kDeskH);
  img.blit(image_from_runs(body), 0, 0);
  for (const Placed& p : items) img.blit(p.item(), p.x, p.y);
  return img;
}

// In these four tables the left item ends by column 9 and the right one starts at column 26 or
// later, which keeps columns 10 to 25 free. The keypad is the widest on the left: x 0 plus ten
// columns ends at 9.
constexpr std::array<Placed, 2> kWorkbenchItems{{{rotary_phone, 0, 0}, {radio, 27, 0}}};
constexpr std::array<Placed, 2> kOfficeDeskItems{{{desk_phone, 1, 0}, {crt_monitor, 26, 0}}};
constexpr std::array<Placed, 2> kLuxuryDeskItems{{{gilt_phone, 2, 0}, {bankers_lamp, 26, 0}}};
constexpr std::array<Placed, 2> kConsoleItems{{{keypad, 0, 0}, {holo_screen, 27, 0}}};

// The console's lights: where each sits and its ink in each of the four frames ('.' is dark).
// At 0.2 images a frame the four frames make one blink cycle a third of a second long.
struct Blinker {
  // Desk pixels, not positions within the keypad or the screen.
  int x, y;
  // Needs at least four characters, since space_desk_frames indexes it by frame number without a
  // bounds check.
  std::string_view inks;  // one key per frame
};
// The first twelve sit in the sockets and read-outs of kConsole; the last four sit on the keypad
// and the holo screen. Moving one of those items in kConsoleItems means moving its lights by the
// same amount.
constexpr std::array<Blinker, 16> kConsoleLights{{
    {3, 9, "G..G"},
    {5, 9, ".G.."},
    {7, 9, "..G."},
    {27, 9, "RRR."},
    {29, 9, ".y.y"},
    {31, 9, "y.y."},
    {3, 11, "GHGH"},
    {5, 12, "H.G."},
    {7, 11, ".GH."},
    {28, 12, "U.UU"},
    {30, 11, "UU.U"},
    {32, 12, ".UU."},
    {2, 2, "yRyR"},
    {4, 2, "R.R."},
    {29, 1, "Qi.i"},
    {31, 2, "i.Qi"},
}};

// ---------------------------------------------------------------------------------------------
// Doors: a jamb two pixels wide each side and a lintel, around a leaf 14 wide and 32 tall.
// The open door shows the passage beyond with the leaf swung in against the left jamb.

constexpr int kLeafX = 3, kLeafY = 3, kLeafW = 14, kLeafH = 32;

// Counts add up to 32, the leaf's height. The straps are on columns 0 to 3 and the latch is at the
// right, which matches open_door folding the leaf against the left side.
constexpr std::array<RowRun, 19> kShedLeaf{{
    {"GggghGggghGggg", 3}, {"kkkkkkkkkkkkkk", 1},  // the upper ledge, with its hinge strap
    {"KKKKGGGGGGGGGG", 1}, {"KKKKhhhhhhhhhh", 1}, {"kkkkkkkkkkkkkk", 1},
    {"GggghGggghGggg", 5}, {"GggghGghghGggg", 1}, {"GggghGggghGggg", 3},
    {"GggghGggghkKKk", 1},  // the latch
    {"GggghGggghGKgg", 1}, {"GggghGggghGggg", 5}, {"GggghGgghhGggg", 1},
    {"kkkkkkkkkkkkkk", 1},  // the lower ledge
    {"KKKKGGGGGGGGGG", 1}, {"KKKKhhhhhhhhhh", 1}, {"kkkkkkkkkkkkkk", 1},
    {"GggghGggghGggg", 2}, {"hggghhggghhggg", 1}, {"hhhhhhhhhhhhhh", 1},
}};

// The window spans columns 2 to 9. Of the columns open_door picks out, 4 is glass and 9 is the
// window's frame, so the window can still be made out when the leaf is seen edge-on.
constexpr std::array<RowRun, 16> kOfficeLeaf{{
    {"55555555555555", 1},
    {"44444444444444", 3},
    {"44kkkkkkkk4444", 1},  // the wired-glass window
    {"44kQiiUUUk4444", 1},
    {"44kiiUUUUk4444", 6},
    {"44kUUUUUUk4444", 2},
    {"44kkkkkkkk4444", 1},
    {"44444444444444", 2},
    {"444444444kkkk4", 1},  // the lever handle
    {"4444444444kk44", 1},
    {"44444444444444", 8},
    {"33333333333333", 1},  // the kick plate
    {"55555555555555", 1},
    {"44444444444444", 1},
    {"33333333333333", 1},
    {"22222222222222", 1},
}};

// The panels are arranged so that the edge-on view, columns 0, 4, 9 and 13, takes in both outer
// borders and one column from each panel.
constexpr std::array<RowRun, 13> kLuxuryLeaf{{
    {"dddddddddddddd", 1},
    {"dBBBBkddBBBBkd", 1},  // two raised panels above
    {"dBbbbkddBbbbkd", 9},
    {"dkkkkkddkkkkkd", 1},
    {"dddddddddddddd", 1},
    {"dddddddddddnyd", 1},  // the brass knob
    {"dddddddddddNnd", 1},
    {"dBBBBkddBBBBkd", 1},  // two below
    {"dBbbbkddBbbbkd", 11},
    {"dkkkkkddkkkkkd", 1},
    {"dddddddddddddd", 1},
    {"nnnnnnnnnnnnnn", 1},  // the brass kick plate
    {"NNNNNNNNNNNNNN", 2},
}};

// Two halves that slide apart, seven columns each.
constexpr std::array<RowRun, 16> kHatchLeaf{{
    {"544444kk444443", 4},
    {"5444kkkkkk4443", 1},  // the split porthole
    {"544kiUkkUUk443", 4},
    {"5444kkkkkk4443", 1},
    {"544444kk444443", 6},
    {"5R4444kk4444g3", 1},
    {"544444kk444443", 6},
    {"333333kk333333", 1},
    {"yykkyykkyykkyy", 1},  // the warning stripes
    {"ykkyykkyykkyyk", 1},
    {"kkyykkyykkyykk", 1},
    {"kyykkyykkyykky", 1},
    {"yykkyykkyykkyy", 1},
    {"ykkyykkyykkyyk", 1},
    {"222222kk222222", 1},
    {"111111kk111111", 1},
}};

// What lies beyond an open door, as bands of rows from top to bottom.
struct Band {
  // The heights in a table should total kLeafH, 32; a smaller total would leave the bottom of the
  // opening unpainted.
  int rows;
  char colour;
};

// Read downwards, the first band covers rows 0 to 4, the second rows 5 to 10, and so on to the
// last at rows 28 to 31.
constexpr std::array<Band, 8> kGardenBeyond{
    {{5, 'U'}, {6, 'i'}, {2, 'h'}, {3, 'g'}, {1, 'h'}, {5, 'g'}, {6, 'G'}, {4, 'H'}}};
// This table and the next two share the heights 2, 2, 16, 1, 1, 5, 5, so the dark line between
// wall and floor falls on row 21 in each.
constexpr std::array<Band, 7> kCorridorBeyond{
    {{2, '1'}, {2, '2'}, {16, '3'}, {1, '2'}, {1, 'k'}, {5, '4'}, {5, '5'}}};
constexpr std::array<Band, 7> kHallBeyond{
    {{2, 'd'}, {2, 'N'}, {16, 'n'}, {1, 'N'}, {1, 'k'}, {5, 'r'}, {5, 'R'}}};
constexpr std::array<Band, 7> kAirlockBeyond{
    {{2, 'x'}, {2, 'v'}, {16, 'u'}, {1, 'U'}, {1, 'k'}, {5, '1'}, {5, '2'}}};

// Everything that tells one door from another; the painters below work from this alone. The spans
// and the view own nothing and point at the constant tables, which last as long as the program.
struct DoorStyle {
  std::span<const RowRun> leaf;
  // Must not be empty, because door_jamb takes the index modulo its length. One key gives a solid
  // jamb.
  std::string_view jamb;  // the jamb's ink down the rows and along the lintel, cycling
  std::span<const Band> beyond;
};

constexpr DoorStyle kShedDoor{kShedLeaf, "d", kGardenBeyond};
constexpr DoorStyle kOfficeDoor{kOfficeLeaf, "5", kCorridorBeyond};
constexpr DoorStyle kLuxuryDoor{kLuxuryLeaf, "n", kHallBeyond};
// Four keys make stripes: index 1 gives 'y', 2 and 3 give 'k', 4 and 5 give 'y' again, so the
// colour changes every two pixels.
constexpr DoorStyle kHatchDoor{kHatchLeaf, "yykk", kAirlockBeyond};

// The frame shared by closed, open and sliding doors. The inside stays solid 'k' until the caller
// covers it from kLeafX, kLeafY, which leaves a dark line between the jamb and whatever is laid
// in.
Image door_jamb(const DoorStyle& s) {
  Image img(kDoorW, kDoorH);
  const auto jamb = [&](std::size_t i) { return ink(s.jamb[i % s.jamb.size()]); };
  // Filling first gives the outline without drawing it: the loops below leave column 0, the last
  // column and row 0 untouched.
  fill(img, {0, 0, kDoorW, kDoorH}, ink('k'));
  for (int x = 1; x < kDoorW - 1; ++x) img.set(x, 1, jamb(static_cast<std::size_t>(x)));
  // Runs to the very last row, so the jamb meets the floor with no outline beneath. It also
  // repaints both ends of the lintel, so at the right corner the stripe follows the row, not the
  // column.
  for (int y = 1; y < kDoorH; ++y) {
    img.set(1, y, jamb(static_cast<std::size_t>(y)));
    img.set(kDoorW - 2, y, jamb(static_cast<std::size_t>(y)));
  }
  return img;
}

// Stacks the bands from the top, each starting where the one before ended, into an image the size
// of the leaf that can be laid in its place.
Image beyond(const DoorStyle& s) {
  Image img(kLeafW, kLeafH);
  int y = 0;
  for (const Band& b : s.beyond) {
    fill(img, {0, y, kLeafW, b.rows}, ink(b.colour));
    y += b.rows;
  }
  return img;
}

Image closed_door(const DoorStyle& s) {
  Image img = door_jamb(s);
  img.blit(image_from_runs(s.leaf), kLeafX, kLeafY);
  return img;
}

// The view goes in first and the leaf over its left edge; the other way round the view would hide
// the leaf. Four leaf columns and one dark line take five of the fourteen, leaving nine for the
// passage.
Image open_door(const DoorStyle& s) {
  Image img = door_jamb(s);
  img.blit(beyond(s), kLeafX, kLeafY);
  // The leaf swung in, seen edge-on: four of its columns against the hinge side.
  const Image leaf = image_from_runs(s.leaf);
  // Spread across the leaf, from its first column to its last, so borders and panels survive the
  // squeeze. Each must be below kLeafW.
  constexpr std::array<int, 4> kSeen{0, 4, 9, 13};
  for (int i = 0; i < 4; ++i)
    for (int y = 0; y < kLeafH; ++y)
      img.set(kLeafX + i, kLeafY + y, leaf.at(kSeen[static_cast<std::size_t>(i)], y));
  // The leaf's near edge, a dark line that parts it from the passage.
  for (int y = 0; y < kLeafH; ++y) img.set(kLeafX + 4, kLeafY + y, ink('k'));
  return img;
}

// How far each half of the hatch has slid into the wall, frame by frame.
constexpr std::array<int, 6> kHatchSlide{0, 1, 2, 4, 6, 7};

// slide is how many pixels each half has moved, from 0, shut, to 7, gone. At 4 the left half shows
// its columns 4 to 6 at x 3 to 5, the right half its columns 0 to 2 at x 14 to 16, and the view
// shows through the eight columns between.
Image hatch(int slide) {
  const DoorStyle& s = kHatchDoor;
  Image img = door_jamb(s);
  img.blit(beyond(s), kLeafX, kLeafY);
  const Image leaf = image_from_runs(s.leaf);
  const int half = kLeafW / 2;
  for (int y = 0; y < kLeafH; ++y)
    for (int i = 0; i < half; ++i) {
      const int left = kLeafX + i - slide, right = kLeafX + half + i + slide;
      // Pixels pushed past the opening are dropped, so a half seems to slide into the wall instead
      // of being drawn over the jamb. At slide 7 the left half would end at x 2 and the right
      // begin at x 17, so neither draws anything.
      if (left >= kLeafX) img.set(left, kLeafY + y, leaf.at(i, y));
      if (right < kLeafX + kLeafW) img.set(right, kLeafY + y, leaf.at(half + i, y));
    }
  return img;
}

// ---------------------------------------------------------------------------------------------
// Chairs, seen from the front, and the low partitions between desks.

}  // namespace

// The four chairs are all 14 by 14 with their feet on the last row. They are registered as frames
// of one sprite with one origin, 7, 13, so a chair of another height would float or sink.
Image shed_chair() {
  return grid({
      "...kkkkkkkk...",
      "...kOooooBk...",
      "...kbbbbbbk...",
      "...kBk..kBk...",
      "...kBkkkkBk...",
      "...kBoooBBk...",
      "...kBkkkkBk...",
      "..kkkkkkkkkk..",
      "..kOooooooBk..",
      "..kbbbbbbbbk..",
      "..kkkkkkkkkk..",
      "..kBk....kBk..",
      "..kBk....kBk..",
      "..kkk....kkk..",
  });
}

Image office_chair() {
  return grid({
      "....kkkkkk....",
      "...kUUUUUUk...",
      "...kUuuuuuk...",
      "...kuuuuuuk...",
      "...kuuuuuuk...",
      "....kkkkkk....",
      ".....k22k.....",
      "..kkkkkkkkkk..",
      "..kUUUUUUUUk..",
      "..kvvvvvvvvk..",
      "...kkkkkkkk...",
      ".....k22k.....",
      "..kk222222kk..",
      "..kk..kk..kk..",
  });
}

// The arms reach the full width, columns 0 to 13, so there is no room to widen it without changing
// the shared size.
Image leather_chair() {
  return grid({
      "...kkkkkkkk...",
      "..kMMMMMMMMk..",
      "..kMmnmmnmMk..",
      "..kmmmmmmmmk..",
      "..kmnmmmmnmk..",
      "kkkmmmmmmmmkkk",
      "kMMkkkkkkkkMMk",
      "kmmkMMMMMMkmmk",
      "kmmkmmmmmmkmmk",
      "kmmkkkkkkkkmmk",
      "kmmmmmmmmmmmmk",
      "kkkkkkkkkkkkkk",
      ".kNk......kNk.",
      ".kkk......kkk.",
  });
}

Image pod_chair() {
  return grid({
      "....kkkkkk....",
      "...k666666k...",
      "..k66UUUU66k..",
      "..k6UuuuuU6k..",
      "..k6uuuuuu6k..",
      "..k6uuuuuu6k..",
      "..k55555555k..",
      ".kk5kkkkkk5kk.",
      ".k65UUUUUU56k.",
      ".k5544444455k.",
      "..kkkkkkkkkk..",
      ".....k33k.....",
      "....kUUUUk....",
      "...kkkkkkkk...",
  });
}

namespace {

// Like the three screens after it, eight columns wide and 20 rows tall once repeats are counted.
// They share the origin 4, 19, which is the bottom row.
constexpr std::array<RowRun, 17> kPlankScreen{{
    {"kkkkkkkk", 1},
    {"kOoooBBk", 1},
    {"kkkkkkkk", 1},  // the top rail
    {"kdoooodk", 1},
    {"kdBBBBdk", 2},
    {"kdkkkkdk", 1},  // three boards between posts
    {"kdooOodk", 1},
    {"kdBBBBdk", 2},
    {"kdkkkkdk", 1},  //
    {"kdoooodk", 1},
    {"kdBBbBdk", 2},
    {"kdkkkkdk", 1},  //
    {"kdoooodk", 1},
    {"kdBBBBdk", 1},
    {"kdbbbbdk", 1},  // and the bottom one
    {"kdk..kdk", 1},
    {"kkk..kkk", 1},
}};

// The fabric run of 13 rows makes up most of the height; it is the one to adjust if a rail or foot
// changes, to keep the total at 20.
constexpr std::array<RowRun, 7> kCubicleScreen{{
    {"kkkkkkkk", 1},
    {"k666666k", 1},
    {"k5kkkk4k", 1},
    {"k5JjJj4k", 13},
    {"k5kkkk4k", 1},
    {"k2k..k2k", 2},
    {"kkk..kkk", 1},
}};

// The sheen moves one column right on each of four rows, so those rows are separate runs; the
// plain glass below is one run of ten.
constexpr std::array<RowRun, 11> kGlassScreen{{
    {"kkkkkkkk", 1},
    {"knnnnnnk", 1},
    {"kdkkkkdk", 1},
    {"kd6iiidk", 1},  // frosted glass with a sheen across it
    {"kdi6iidk", 1},
    {"kdii6idk", 1},
    {"kdiii6dk", 1},
    {"kdiiiidk", 10},
    {"kdkkkkdk", 1},
    {"kNk..kNk", 1},
    {"kkk..kkk", 1},
}};

// Rivet rows are placed symmetrically, the fourth from the top and the fifth from the bottom,
// counting the doubled last run as two.
constexpr std::array<RowRun, 11> kBulkheadScreen{{
    {"kkkkkkkk", 1},
    {"k555554k", 1},
    {"k433332k", 1},
    {"k4k33k2k", 1},  // rivets
    {"k43iU32k", 1},
    {"k43UU32k", 9},
    {"k43uu32k", 1},
    {"k4k33k2k", 1},
    {"k433332k", 1},
    {"k222221k", 1},
    {"kkkkkkkk", 2},
}};

// ---------------------------------------------------------------------------------------------
// The water cooler: a bubble rises through the bottle, one step a frame.

Image water_cooler() {
  return grid({
      "...kkkkkk...", "..kiiiiiik..", ".kiQwwwwwik.", ".kiwwwwwwik.", ".kiwwwwwwik.",
      ".kkkkkkkkkk.", ".kiwwwwwwik.", ".kiwwwwwwik.", ".kiwwwwwwuk.", "..kiwwwwuk..",
      "...kiwwuk...", "..kkkkkkkk..", ".k55555555k.", ".k66666665k.", ".k6KKKKKK5k.",
      ".k6KRKKuK5k.",  // hot and cold taps
      ".k6KkKKkK5k.", ".k6KKKKKK5k.",
      ".k64444445k.",  // the drip tray
      ".k66666665k.", ".k66666665k.", ".k66666665k.",
      ".k6k6k6k65k.",  // the vent
      ".k66666665k.", ".k66666665k.", ".k55555555k.", ".kkkkkkkkkk.", "..k3k..k3k..",
  });
}

struct Point {
  int x, y;
};
// Top-left corners, in frame order from the bottom of the bottle to the top. Positions step over
// row 5, the dark band across the bottle, so the bubble is not drawn on it.
constexpr std::array<Point, 6> kBubblePath{{{5, 9}, {5, 7}, {4, 6}, {5, 3}, {4, 2}, {5, 2}}};

// Two pixels square, so at 5, 9 it covers rows 9 and 10, the lowest water in the bottle.
Image bubble() { return grid({"Qi", "ii"}); }
Image small_bubble() { return grid({"Q"}); }

// ---------------------------------------------------------------------------------------------
// The model rocket hovers over its stand on a flame that never settles.

Image rocket_body() {
  return grid({
      ".......kk.......", "......kRRk......", "......kRRk......", ".....kRRRrk.....", ".....kRRRrk.....",
      "....kRRRRRrk....", "....k666665k....", "....k6kkk65k....", "....kkUiUk5k....", "....kkuUUk5k....",
      "....k6kkk65k....", "....k666665k....", "....k666665k....", "...kk6RRR65kk...", "..kRk666665kRk..",
      ".kRRk666665kRRk.", ".kRRk666665kRRk.", "kRRRk666665kRRRk", "kRRrkk5555kkrRRk", "kkkk.k3333k.kkkk",
      ".....k2222k.....",
  });
}

// Four rows tall, to fill rows 28 to 31 under the flame.
Image rocket_stand() {
  return grid({
      "...kkkkkkkkkk...",
      "..k5555555555k..",
      "..k3R33G33R33k..",
      "..kkkkkkkkkkkk..",
  });
}

// clang-format off
constexpr std::array<std::array<std::string_view, 7>, 4> kFlames{{
    {
        "......RyyR......",
        "......yYYy......",
        "......yYYy......",
        ".......yy.......",
        ".......Ry.......",
        "........R.......",
        "................",
    },
    {
        "......RyyR......",
        ".....RyYYyR.....",
        "......yYYy......",
        "......Ryyy......",
        ".......yR.......",
        ".......R........",
        "................",
    },
    {
        "......RyyR......",
        "......yYYy......",
        ".....RyYYy......",
        "......yYyR......",
        ".......yy.......",
        ".......Ry.......",
        "........R.......",
    },
    {
        "......RyyR......",
        "......yYYyR.....",
        "......yYYy......",
        ".......yyR......",
        "......Ry........",
        "................",
        "................",
    },
}};
// clang-format on

}  // namespace

Image workbench() { return desk_from(kWorkbench, kWorkbenchItems); }
Image office_desk() { return desk_from(kOfficeDesk, kOfficeDeskItems); }
Image luxury_desk() { return desk_from(kLuxuryDesk, kLuxuryDeskItems); }

// The desk is painted once and copied for each frame, so a light from one frame does not linger in
// the next.
std::vector<Image> space_desk_frames() {
  const Image base = desk_from(kConsole, kConsoleItems);
  std::vector<Image> frames;
  for (std::size_t f = 0; f < 4; ++f) {
    Image img = base;
    for (const Blinker& b : kConsoleLights)
      if (b.inks[f] != '.') img.set(b.x, b.y, ink(b.inks[f]));
    frames.push_back(std::move(img));
  }
  return frames;
}

Image shed_door() { return closed_door(kShedDoor); }
Image shed_door_open() { return open_door(kShedDoor); }
Image office_door() { return closed_door(kOfficeDoor); }
Image office_door_open() { return open_door(kOfficeDoor); }
Image luxury_door() { return closed_door(kLuxuryDoor); }
Image luxury_door_open() { return open_door(kLuxuryDoor); }
Image hatch_door() { return closed_door(kHatchDoor); }
// Uses the last slide position, so the still picture matches the final frame of hatch_frames and
// the animation can end on it without a jump.
Image hatch_door_open() { return hatch(kHatchSlide.back()); }

// Six frames from shut to open. The steps are 1, 1, 2, 2 and 1 pixels, so the halves start slowly,
// speed up and ease off at the end.
std::vector<Image> hatch_frames() {
  std::vector<Image> frames;
  for (int slide : kHatchSlide) frames.push_back(hatch(slide));
  return frames;
}

Image plank_screen() { return image_from_runs(kPlankScreen); }
Image cubicle_screen() { return image_from_runs(kCubicleScreen); }
Image glass_screen() { return image_from_runs(kGlassScreen); }
Image bulkhead_screen() { return image_from_runs(kBulkheadScreen); }

std::vector<Image> water_dispenser_frames() {
  const Image base = water_cooler();
  std::vector<Image> frames;
  for (const Point& p : kBubblePath) {
    Image img = base;
    // The three positions at row 3 or above get the single-pixel bubble, the three lower ones the
    // larger.
    img.blit(p.y <= 3 ? small_bubble() : bubble(), p.x, p.y);
    frames.push_back(std::move(img));
  }
  return frames;
}

std::vector<Image> rocket_frames() {
  std::vector<Image> frames;
  for (const auto& flame : kFlames) {
    // The parts stack without overlap: the body fills rows 0 to 20, the flame rows 21 to 27 and
    // the stand rows 28 to 31. A taller flame picture would run under the stand, which is laid
    // last.
    Image img(16, 32);
    img.blit(rocket_body(), 0, 0);
    img.blit(image_from_grid(flame, palette()), 0, 21);
    img.blit(rocket_stand(), 0, 28);
    frames.push_back(std::move(img));
  }
  return frames;
}

}  // namespace cf::office
