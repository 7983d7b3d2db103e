/*
 * Holds the pixel templates for the cast as rows of key characters and hands them out through
 * small lookup functions. pose_frames gives the frames of a pose, each naming a body grid, a head
 * box position, a face and whether the body is flipped; head_grid, hair_grid and accessory_grid
 * then supply the layers that go in that head box. The tables are indexed directly by enum value,
 * so their order has to follow the enums in cast_parts.h. All data is constexpr and the returned
 * spans only point at it. Static assertions check grid sizes during compilation, but not whether
 * the key characters are known.
 */
#include <array>
#include <cstddef>
#include <string_view>

#include "content/cast_parts.h"

namespace cf::cast {

namespace {

// Every grid must fit its frame or box: a stray character would widen the picture.
constexpr bool fits(Grid grid, std::size_t width, std::size_t height) {
  // Only the upper limit is tested, so a grid may stop early: the front buzz cut has 4 rows of a
  // possible 12 and leaves everything below untouched.
  if (grid.size() > height) return false;
  for (std::string_view r : grid)
    if (r.size() > width) return false;
  // An empty grid also ends up here, so a forgotten table entry is not caught by this check.
  return true;
}
// Takes a whole list so that one static_assert can cover a family of grids. The price is that a
// failure does not say which grid was too large.
constexpr bool all_fit(std::span<const Grid> grids, std::size_t width, std::size_t height) {
  for (Grid g : grids)
    if (!fits(g, width, height)) return false;
  return true;
}

// clang-format off

// ---- Bodies -------------------------------------------------------------------------------
// The head box sits over rows 0-8 (the chin on row 8), standing or seated; the body grids leave
// that room empty, and the shoulders start on row 9.

constexpr std::string_view kStandFront[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oonnnnoo....",
    "...oUcvttvcUo...",
    "...oUccttccUo...",
    "...olccttcclo...",
    "...olcccccclo...",
    "...osbbbbbbso...",
    "...ooqqqqqqoo...",
    "....oqqqqqqo....",
    "....oqqooqqo....",
    "....oqqooqqo....",
    "....oqqooqqo....",
    "....orroorro....",
    "....orroorro....",
    "...offfoofffo...",
    "...oooo..oooo...",
};

// One foot lifted and the opposite hand swung forward, the body a pixel lower; mirrored for the
// other step.
constexpr std::string_view kStepFront[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oonnnnoo....",
    "...oUcvttvcUo...",
    "...oUccttccUo...",
    "...olccttcclo...",
    "...oscccccclo...",
    "...oobbbbbbso...",
    "....oqqqqqqoo...",
    "....oqqqqqqo....",
    "....oqqooqqo....",
    "....oqqoorro....",
    "....orroofffo...",
    "....orroooooo...",
    "...offfo........",
    "...oooo.........",
};

// Matches kStandFront cell for cell except that the v and t cells become plain cloth, since shirt
// front and tie cannot be seen from behind. Keeping the limbs identical lets walking in and
// walking out share the same stance.
constexpr std::string_view kStandBack[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oonnnnoo....",
    "...oUccccccUo...",
    "...oUccccccUo...",
    "...olcccccclo...",
    "...olcccccclo...",
    "...osbbbbbbso...",
    "...ooqqqqqqoo...",
    "....oqqqqqqo....",
    "....oqqooqqo....",
    "....oqqooqqo....",
    "....oqqooqqo....",
    "....orroorro....",
    "....orroorro....",
    "...offfoofffo...",
    "...oooo..oooo...",
};

// The raised foot uses F, the shoe's shade, because from behind its sole shows. As in kStepFront,
// the body sits one row lower, so the frame using it must lower the head by one too.
constexpr std::string_view kStepBack[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oonnnnoo....",
    "...oUccccccUo...",
    "...oUccccccUo...",
    "...olcccccclo...",
    "...oscccccclo...",
    "...oobbbbbbso...",
    "....oqqqqqqoo...",
    "....oqqqqqqo....",
    "....oqqooqqo....",
    "....oqqoorro....",
    "....orrooFFFo...",
    "....orroooooo...",
    "...offfo........",
    "...oooo.........",
};

// Has exactly 12 rows, the part visible above the desk. On the last row the skin cells sit on both
// sides of the tie, which brings the hands together in front of the chest.
constexpr std::string_view kSeatIdle[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oonnnnoo....",
    "...oUcvttvcUo...",
    "...olssttsslo...",
};

// The handset at the ear, the other hand resting; then the free hand talking along.
constexpr std::string_view kSeatPhone[] = {
    "................",
    "................",
    "...##...........",
    "..#^&#..........",
    "..#&&#..........",
    "..#&&...........",
    "..#&&...........",
    ".#%%&...........",
    ".#%%#...........",
    "..#-#onnnnoo....",
    "..#-=cvttvcUo...",
    "..#==ccttccso...",
};

// The handset side repeats kSeatPhone, so only the free arm seems to move between frames. That arm
// uses the overlay keys (#, %, =, -) so that it stays in front of wide hair.
constexpr std::string_view kSeatPhoneGesture[] = {
    "................",
    "................",
    "...##...........",
    "..#^&#..........",
    "..#&&#..........",
    "..#&&...........",
    "..#&&.......##..",
    ".#%%&......#%%#.",
    ".#%%#......#%%#.",
    "..#-#onnnno#-#..",
    "..#-=cvttvc=-#..",
    "..#==ccttcc=#...",
};


// The free palm is on rows 5 and 6 instead of 7 and 8, and the forearm gains a row to fill the
// gap. The handset arm must stay the same as in the other phone bodies or it will jitter.
constexpr std::string_view kSeatPhoneGestureHigh[] = {
    "................",
    "................",
    "...##...........",
    "..#^&#..........",
    "..#&&#......##..",
    "..#&&......#%%#.",
    "..#&&......#%%#.",
    ".#%%&.......#-#.",
    ".#%%#.......#-#.",
    "..#-#onnnnoo#-#.",
    "..#-=cvttvc==#..",
    "..#==ccttcc=#...",
};
// Fists pumped at the shoulders, then flung up.
constexpr std::string_view kSeatCheer[] = {
    "................",
    "................",
    "................",
    "................",
    "..##........##..",
    ".#%%#......#%%#.",
    ".#%%#......#%%#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#==#onnnno#==#.",
    "..#==cvttvc==#..",
    "...#UccttccU#...",
};

// The fists rise from rows 5 and 6 in kSeatCheer to rows 2 and 3. Forearm and sleeve take three
// rows each, so the arm stays joined to the shoulder, which does not move.
constexpr std::string_view kSeatArmsUp[] = {
    "................",
    "..##........##..",
    ".#%%#......#%%#.",
    ".#%%#......#%%#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#==#......#==#.",
    ".#==#......#==#.",
    ".#==#onnnno#==#.",
    "..#==cvttvc==#..",
    "...#UccttccU#...",
};

// Holds the arms where kSeatArmsUp has them and adds one pale and two gold sparkles near the
// edges. The one on row 2 uses the last column, 15, so it cannot move further right without
// failing the width check.
constexpr std::string_view kSeatArmsUpSparkle[] = {
    ".*...........:..",
    "..##........##..",
    ".#%%#......#%%#*",
    ".#%%#......#%%#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#==#......#==#.",
    ".#==#......#==#.",
    ".#==#onnnno#==#.",
    "..#==ccttcc==#..",
    "...#UccttccU#...",
};
// Slumped: the head sinks and the shoulders droop; a sob drops them one row more.
constexpr std::string_view kSeatSlump[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "....oonnnnoo....",
    "..ooUcvttvcUoo..",
};

// The neckline drops to row 11, the last visible row, against row 10 in the slump and row 9 when
// upright. kSad lowers the head by 2 to match, which puts the chin on row 10, directly above it.
constexpr std::string_view kSeatSob[] = {
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "..oooonnnnoooo..",
};

// End of training: a double flex in a wide stance, then one arm up with a thumb.
constexpr std::string_view kFlex[] = {
    "................",
    "................",
    "................",
    "................",
    "..##........##..",
    ".#%%#......#%%#.",
    ".#%%#......#%%#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#--#onnnno#--#.",
    ".#--=cvttvc=--#.",
    "..###ccttcc###..",
    "....occttcco....",
    "....occcccco....",
    "....obbbbbbo....",
    "....oqqqqqqo....",
    "....oqqqqqqo....",
    "...oqqqooqqqo...",
    "...oqqo..oqqo...",
    "...oqqo..oqqo...",
    "...orro..orro...",
    "...orro..orro...",
    "..offfo..offfo..",
    "..oooo....oooo..",
};

// Differs from kFlex only on rows 2 to 8, where the fists are two rows higher. Everything from row
// 9 down is the same, so the feet stay planted while the arms pump.
constexpr std::string_view kFlexHigh[] = {
    "................",
    "................",
    "..##........##..",
    ".#%%#......#%%#.",
    ".#%%#......#%%#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#--#......#--#.",
    ".#--#onnnno#--#.",
    ".#--=cvttvc=--#.",
    "..###ccttcc###..",
    "....occttcco....",
    "....occcccco....",
    "....obbbbbbo....",
    "....oqqqqqqo....",
    "....oqqqqqqo....",
    "...oqqqooqqqo...",
    "...oqqo..oqqo...",
    "...oqqo..oqqo...",
    "...orro..orro...",
    "...orro..orro...",
    "..offfo..offfo..",
    "..oooo....oooo..",
};

// The left arm is still flexed as in kFlex; only the right one goes up. The thumb is the single
// skin column on rows 2 and 3, above a fist on rows 4 and 5.
constexpr std::string_view kThumbUp[] = {
    "................",
    ".............#..",
    "............#%#.",
    "...........##%#.",
    "..##.......#%%#.",
    ".#%%#......#%%#.",
    ".#%%#......#--#.",
    ".#--#......#--#.",
    ".#--#......#==#.",
    ".#--#onnnno#==#.",
    ".#--=cvttvc==#..",
    "..###ccttccU#...",
    "....occttcco....",
    "....occcccco....",
    "....obbbbbbo....",
    "....oqqqqqqo....",
    "....oqqqqqqo....",
    "...oqqqooqqqo...",
    "...oqqo..oqqo...",
    "...oqqo..oqqo...",
    "...orro..orro...",
    "...orro..orro...",
    "..offfo..offfo..",
    "..oooo....oooo..",
};

// Same figure as kThumbUp plus two sparkles, at row 0 column 14 and row 3 column 15. A change to
// the arm or legs has to be made in both grids.
constexpr std::string_view kThumbUpSparkle[] = {
    "..............*.",
    ".............#..",
    "............#%#.",
    "...........##%#:",
    "..##.......#%%#.",
    ".#%%#......#%%#.",
    ".#%%#......#--#.",
    ".#--#......#--#.",
    ".#--#......#==#.",
    ".#--#onnnno#==#.",
    ".#--=cvttvc==#..",
    "..###ccttccU#...",
    "....occttcco....",
    "....occcccco....",
    "....obbbbbbo....",
    "....oqqqqqqo....",
    "....oqqqqqqo....",
    "...oqqqooqqqo...",
    "...oqqo..oqqo...",
    "...oqqo..oqqo...",
    "...orro..orro...",
    "...orro..orro...",
    "..offfo..offfo..",
    "..oooo....oooo..",
};

// ---- Heads --------------------------------------------------------------------------------
// A head box is 10 wide: the head's outline on rows 2-8, columns 1-8; eyes on row 5 at columns 3
// and 6, the mouth on row 7. Rows 0-1 leave room for tall hair, rows 9-11 for collars and long hair.

constexpr std::string_view kHumanNeutral[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".osesseso.",
    ".osssssso.",
    ".ossmmsso.",
    "..oooooo..",
};
// Only the two mouth cells change, from lips to the open mouth key, so switching between this and
// the neutral face moves nothing else.
constexpr std::string_view kHumanTalk[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".osesseso.",
    ".osssssso.",
    ".ossMMsso.",
    "..oooooo..",
};
// The mouth opens upwards over rows 6 and 7, keeping the chin outline on row 8 in place.
constexpr std::string_view kHumanTalkWide[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".osesseso.",
    ".ossMMsso.",
    ".ossMMsso.",
    "..oooooo..",
};
// The corners at columns 3 and 6 sit on row 6, one above the middle of the mouth on row 7, which
// curves it upwards. The sad face swaps these two rows.
constexpr std::string_view kHumanSmile[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".osesseso.",
    ".osmssmso.",
    ".ossmmsso.",
    "..oooooo..",
};
// A smile with the middle cells opened, so lips and open mouth appear together.
constexpr std::string_view kHumanGrin[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".osesseso.",
    ".osmssmso.",
    ".ossMMsso.",
    "..oooooo..",
};
// Each eye widens to two cells on the one eye row, columns 2 and 3 on the left and 6 and 7 on the
// right, which reads as shut.
constexpr std::string_view kHumanJoy[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".oeesseeo.",
    ".osmssmso.",
    ".ossMMsso.",
    "..oooooo..",
};
// The mouth is the smile upside down, with the middle on row 6 and the corners on row 7. Two
// shaded skin cells on row 4 stand for lowered brows.
constexpr std::string_view kHumanSad[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".oSssssSo.",
    ".osesseso.",
    ".ossmmsso.",
    ".osmssmso.",
    "..oooooo..",
};
// First of three frames in which one tear falls on the left: row 6 here, row 7 in kHumanTear2 and
// row 9 in kHumanTear3.
constexpr std::string_view kHumanTear1[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".oSssssSo.",
    ".osesseso.",
    ".osasmmso.",
    ".osmssmso.",
    "..oooooo..",
};
// The tear has moved down and out to column 2, next to the outline, so it can leave the face at
// the chin.
constexpr std::string_view kHumanTear2[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".oSssssSo.",
    ".osesseso.",
    ".ossmmsso.",
    ".oamssmso.",
    "..oooooo..",
};
// The tear is now on row 9, below the chin, which makes this grid one row taller than the other
// human faces. With the head lowered by 1 in kSad it lands on frame row 10, still inside the 12
// visible rows.
constexpr std::string_view kHumanTear3[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".oSssssSo.",
    ".osesseso.",
    ".ossmmsso.",
    ".osmssmso.",
    "..oooooo..",
    "..a.......",
};
// No eyes or mouth. The shaded cells low on both sides suggest the nape and show when the hair is
// short or absent.
constexpr std::string_view kHumanBack[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".osssssso.",
    ".osssssso.",
    ".osssssso.",
    ".oSssssSo.",
    ".oSssssSo.",
    "..oooooo..",
};

// A boxy tin head with an antenna and a screen for a face.
constexpr std::string_view kRobotNeutral[] = {
    "....yy....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osdaddadSo",
    "osddddddSo",
    "osssssssSo",
    "oooooooooo",
};
// Screen faces speak by lighting cells: two on row 6 make the small mouth, where the neutral
// screen has none.
constexpr std::string_view kRobotTalk[] = {
    "....yy....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osdaddadSo",
    "osddaaddSo",
    "osssssssSo",
    "oooooooooo",
};
// Lights four cells for the wide mouth and turns the antenna bobble from gold to red.
constexpr std::string_view kRobotTalkWide[] = {
    "....jj....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osdaddadSo",
    "osdaaaadSo",
    "osssssssSo",
    "oooooooooo",
};
// Shares its screen with kRobotTalkWide, so the bobble colour is the only difference between them.
// The face table uses this grid for grin as well.
constexpr std::string_view kRobotSmile[] = {
    "....yy....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osdaddadSo",
    "osdaaaadSo",
    "osssssssSo",
    "oooooooooo",
};
// The eyes become two small peaks: a lit cell on row 4 at column 3 with lit cells below at columns
// 2 and 4, and the mirror of that on the right.
constexpr std::string_view kRobotJoy[] = {
    "....jj....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osdaddadSo",
    "osadaadaSo",
    "osddaaddSo",
    "osssssssSo",
    "oooooooooo",
};
// The eyes flatten into two-cell bars, the mouth goes out and the bobble turns dark grey, which
// marks the mood even at this size.
constexpr std::string_view kRobotSad[] = {
    "....KK....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osaaddaaSo",
    "osddddddSo",
    "osssssssSo",
    "oooooooooo",
};
// The tear uses the same key as the lit eyes, so here it looks like a part of the screen that has
// slipped down.
constexpr std::string_view kRobotTear1[] = {
    "....KK....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osaaddaaSo",
    "osdaddddSo",
    "osssssssSo",
    "oooooooooo",
};
// The tear has run off the screen and onto the casing on row 7.
constexpr std::string_view kRobotTear2[] = {
    "....KK....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osddddddSo",
    "osaaddaaSo",
    "osddddddSo",
    "osasssssSo",
    "oooooooooo",
};
// The drop hangs on row 9, under the casing, at the same column as the human one, so the last tear
// frame works alike for both heads.
constexpr std::string_view kRobotTear3[] = {
    "....KK....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osdadaddSo",
    "osadadaaSo",
    "osddddddSo",
    "osssssssSo",
    "oooooooooo",
    "..a.......",
};
// Alternating shade cells on rows 4 and 5 replace the screen and read as vents. The outline is
// unchanged, so the head does not change size when the robot turns round.
constexpr std::string_view kRobotBack[] = {
    "....yy....",
    ".....o....",
    "oooooooooo",
    "osssssssSo",
    "osSsSsSsSo",
    "osSsSsSsSo",
    "osssssssSo",
    "osssssssSo",
    "oooooooooo",
};

// A tall green head, big black eyes, two feelers with bobbles.
constexpr std::string_view kAlienNeutral[] = {
    ".x......x.",
    "..o....o..",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "osewsseweo",
    ".oeesseeo.",
    "..osmmso..",
    "...oooo...",
};
// The open mouth is drawn in the outline colour instead of the M key, so it stays dark and does
// not follow the lip colour.
constexpr std::string_view kAlienTalk[] = {
    ".x......x.",
    "..o....o..",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "osewsseweo",
    ".oeesseeo.",
    "..osooso..",
    "...oooo...",
};
// The whole mouth row goes dark, and the bobbles move in from columns 1 and 8 to 2 and 7, so the
// feelers move with the speech.
constexpr std::string_view kAlienTalkWide[] = {
    "..x....x..",
    "..o....o..",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "osewsseweo",
    ".oeesseeo.",
    "..oooooo..",
    "...oooo...",
};
// Only the corners are left as lip cells, at columns 3 and 6. There is no row to spare below them,
// as the chin outline follows at once. Also used for grin.
constexpr std::string_view kAlienSmile[] = {
    ".x......x.",
    "..o....o..",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "osewsseweo",
    ".oeesseeo.",
    "..omssmo..",
    "...oooo...",
};
// The feelers spread to the edges of the box, and the eyes shrink to one row with shaded skin
// below, which reads as shut.
constexpr std::string_view kAlienJoy[] = {
    "x........x",
    ".o......o.",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "oseesseeso",
    ".osSssSso.",
    "..oooooo..",
    "...oooo...",
};
// The feelers droop so the bobbles hang on row 1, and the pale glint in each eye moves from row 5
// to row 6, turning the gaze downwards.
constexpr std::string_view kAlienSad[] = {
    "..........",
    ".xo....ox.",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "oseesseeso",
    ".oewsseweo",
    "..osmmso..",
    "...oooo...",
};
// This head narrows towards the chin, so the tear replaces an outline cell on row 7 where the
// human one still runs over skin.
constexpr std::string_view kAlienTear1[] = {
    "..........",
    ".xo....ox.",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "oseesseeso",
    ".oewsseweo",
    "..asmmso..",
    "...oooo...",
};
// The tear takes the place beside the chin on row 8, one row above its last position in
// kAlienTear3.
constexpr std::string_view kAlienTear2[] = {
    "..........",
    ".xo....ox.",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "oseesseeso",
    ".oewsseweo",
    "..osmmso..",
    "..aoooo...",
};
constexpr std::string_view kAlienTear3[] = {
    "..........",
    ".xo....ox.",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "oseesseeso",
    ".oewsseweo",
    "..osmmso..",
    "...oooo...",
    "..a.......",
};
// Feelers and outline match the neutral face, and a wedge of shade narrows towards the neck.
constexpr std::string_view kAlienBack[] = {
    ".x......x.",
    "..o....o..",
    "..oooooo..",
    ".osssssso.",
    "osssssssso",
    "osssssssso",
    ".oSssssSo.",
    "..oSSSSo..",
    "...oooo...",
};

// ---- Hair ---------------------------------------------------------------------------------
// Overlays on the head box: drawn over the bare head, '.' lets the head show through.

constexpr std::string_view kNone[] = {""};

// Drawn in the hair's shade, not its main colour, and starting on the skull's own outline row, so
// it adds no height and looks close-cropped.
constexpr std::string_view kBuzzFront[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".oHHHHHHo.",
};
// Carries the same shade down to row 6, because from behind the whole skull is covered and there
// is no face to leave open.
constexpr std::string_view kBuzzBack[] = {
    "..........",
    "..........",
    "..oooooo..",
    ".oHHHHHHo.",
    ".oHHHHHHo.",
    ".oHHHHHHo.",
    ".oHHHHHHo.",
};

// The outline sits on row 1, one above the skull's, which gives the hair thickness. The dots on
// row 4 leave the forehead free while the sides come down as sideburns.
constexpr std::string_view kCropFront[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    ".ohhhhhho.",
    ".oh....ho.",
};
constexpr std::string_view kCropBack[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".oHhhhhHo.",
};

constexpr std::string_view kMessyFront[] = {
    "...o..o...",
    "..ohoohoo.",
    ".ohhhhhhho",
    ".ohhhhhhho",
    ".oh.hh.ho.",
};
// Uneven shade cells on the last two rows break up the lower edge, so the back looks as untidy as
// the front.
constexpr std::string_view kMessyBack[] = {
    "...o..o...",
    "..ohoohoo.",
    ".ohhhhhhho",
    ".ohhhhhhho",
    ".ohhhhhhho",
    ".ohhhhhho.",
    ".ohHhHhho.",
    ".oHhHhhHo.",
};

// The tips reach row 0, the top of the head box. Anything taller would need the box moved down,
// since a grid has no rows above it.
constexpr std::string_view kSpikyFront[] = {
    ".o..o..o..",
    ".oho.ohoo.",
    ".ohhhhhhho",
    "ohhhhhhhho",
    ".oh....ho.",
};
constexpr std::string_view kSpikyBack[] = {
    ".o..o..o..",
    ".oho.ohoo.",
    ".ohhhhhhho",
    "ohhhhhhhho",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".oHhhhhHo.",
};

// Hair covers columns 2 to 4 on row 4 but only column 7 on the other side, so the fringe is swept
// across the brow.
constexpr std::string_view kPartedFront[] = {
    "..........",
    "..oooooo..",
    ".ohihhhho.",
    ".ohhhhhho.",
    ".ohhh..ho.",
};
// The highlight moves from column 3 to column 6, its mirror position, so it stays on the same side
// of the head when the figure turns round.
constexpr std::string_view kPartedBack[] = {
    "..........",
    "..oooooo..",
    ".ohhhhiho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".oHhhhhHo.",
};

// Two highlight cells side by side give the gloss, and the sides on row 4 are in shade so the hair
// seems combed flat.
constexpr std::string_view kSlickFront[] = {
    "..........",
    "..oooooo..",
    ".ohiihhho.",
    ".ohhhhhho.",
    ".oH....Ho.",
};
constexpr std::string_view kSlickBack[] = {
    "..........",
    "..oooooo..",
    ".ohiihhho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".oHHHHHHo.",
};

constexpr std::string_view kCurlyFront[] = {
    "..o.oo.o..",
    ".ohohhohoo",
    "ohhhhhhhho",
    "ohhihhihho",
    "oh.h..h.ho",
    ".o......o.",
};
// Highlights are scattered over two rows, not placed as one streak, so the surface reads as curls.
constexpr std::string_view kCurlyBack[] = {
    "..o.oo.o..",
    ".ohohhohoo",
    "ohhhhhhhho",
    "ohhihhihho",
    "ohhhhhhhho",
    "ohhihhihho",
    ".ohhhhhho.",
    ".oHhHHhHo.",
};

// The crest takes the main hair colour at columns 4 and 5 and the shaved sides take its shade, so
// one hair colour gives both parts.
constexpr std::string_view kMohawkFront[] = {
    "....oo....",
    "...ohho...",
    "..oohhoo..",
    ".oHHhhHHo.",
};
// The crest runs on down the middle to row 6, with the shaved sides beside it.
constexpr std::string_view kMohawkBack[] = {
    "....oo....",
    "...ohho...",
    "..oohhoo..",
    ".oHHhhHHo.",
    ".oHHhhHHo.",
    ".oHHhhHHo.",
    ".oHHhhHHo.",
};

// Row 4 is filled right across, covering the brow; the eyes begin on row 5, so the fringe ends
// just above them.
constexpr std::string_view kFringeFront[] = {
    "..........",
    "..oooooo..",
    ".ohhhhhho.",
    "ohhhihhhho",
    "ohhhhhhhho",
    "oh......ho",
    "oh......ho",
    "oh......ho",
    ".o......o.",
};
constexpr std::string_view kFringeBack[] = {
    "..........",
    "..oooooo..",
    ".ohhhhhho.",
    "ohhhihhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "oHhhhhhhHo",
    ".oooooooo.",
};

// The sides fill the outermost columns, 0 and 9, outside the face outline, and stop on row 8 level
// with the chin.
constexpr std::string_view kBobFront[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    "ohhhhhhhho",
    "ohh....hho",
    "oh......ho",
    "oh......ho",
    "oH......Ho",
    ".o......o.",
};
constexpr std::string_view kBobBack[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "oHhhhhhhHo",
    ".oooooooo.",
};

// Same cut as the bob as far as row 6, then it runs on to row 11, over the shoulders that start on
// row 9. It uses all 12 rows allowed for an overlay.
constexpr std::string_view kLongFront[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    "ohhhhhhhho",
    "ohh....hho",
    "oh......ho",
    "oh......ho",
    "oh......ho",
    "oh......ho",
    "oh......ho",
    "oH......Ho",
    ".o......o.",
};
// Filled across, so it hides the nape, the neckline and the upper back of the body grid as well as
// the head.
constexpr std::string_view kLongBack[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "oHhhhhhhHo",
    ".oooooooo.",
};

// From the front the tail shows only as a narrow strip at columns 8 and 9, beside the head and
// clear of the face.
constexpr std::string_view kPonytailFront[] = {
    "..........",
    "..oooooo..",
    ".ohhhihhoo",
    ".ohhhhhhho",
    ".oh....hho",
    "........ho",
    "........ho",
    "........o.",
};
// The tail hangs in the middle here. The two x cells on row 5 are the hair tie and take the
// character's accent colour.
constexpr std::string_view kPonytailBack[] = {
    "..........",
    "..oooooo..",
    ".ohhihhho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".ohhxxhho.",
    ".oHohhoHo.",
    "...ohho...",
    "...ohho...",
    "...oHHo...",
    "....oo....",
};

// The x cells at columns 0 and 9 on row 4 are the ties, in the accent colour, with the bunches
// hanging below them outside the face.
constexpr std::string_view kPigtailsFront[] = {
    "..........",
    "..oooooo..",
    ".ohhhihho.",
    ".ohhhhhho.",
    "xoh....hox",
    "oho....oho",
    "ohho..ohho",
    "oHo....oHo",
    ".o......o.",
};
constexpr std::string_view kPigtailsBack[] = {
    "..........",
    "..oooooo..",
    ".ohhhhhho.",
    ".ohhhhhho.",
    "xohhhhhhox",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "oHo....oHo",
    ".o......o.",
};

// The knot sits on rows 0 and 1, above the hairline, so it stays visible from the front as well.
constexpr std::string_view kBunFront[] = {
    "...oooo...",
    "..ohhiho..",
    ".oohhhhoo.",
    ".ohhhhhho.",
    ".oh....ho.",
};
constexpr std::string_view kBunBack[] = {
    "...oooo...",
    "..ohhiho..",
    ".oohhhhoo.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".ohhhhhho.",
    ".oHhhhhHo.",
};

// Begins on row 0 and fills the box from side to side, so a hat drawn over it covers the crown
// while the sides still stick out.
constexpr std::string_view kAfroFront[] = {
    ".oooooooo.",
    "ohhhhihhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohh....hho",
    "oh......ho",
    "oH......Ho",
    ".o......o.",
};
constexpr std::string_view kAfroBack[] = {
    ".oooooooo.",
    "ohhhhihhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "oHhhhhhhHo",
    ".oooooooo.",
};

// Big glamorous waves that spill over the shoulders.
constexpr std::string_view kBigFront[] = {
    ".oooooooo.",
    "ohhhihhhho",
    "ohhhhhihho",
    "ohhhhhhhho",
    "ohh....hho",
    "oh......ho",
    "ohh....hho",
    "oih....hio",
    "ohh....hho",
    "oHh....hHo",
    ".oo....oo.",
};
// The highlights lie on different rows and columns to suggest waves; a single streak would look
// like straight hair.
constexpr std::string_view kBigBack[] = {
    ".oooooooo.",
    "ohhhihhhho",
    "ohhhhhihho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhihhhhho",
    "ohhhhhhiho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "oHhhhhhhHo",
    ".oooooooo.",
};

// A bald crown ringed with long white hair.
constexpr std::string_view kSageFront[] = {
    "..........",
    "..........",
    "..........",
    "..........",
    ".ohh..hho.",
    "oh......ho",
    "oh......ho",
    "oh......ho",
    ".o......o.",
};
// The first four rows are empty, so the bare crown of the head grid shows through from behind too.
constexpr std::string_view kSageBack[] = {
    "..........",
    "..........",
    "..........",
    "..........",
    ".ohhhhhho.",
    "ohhhhhhhho",
    "ohhhhhhhho",
    "ohhhhhhhho",
    ".ohhhhhho.",
    "..oooooo..",
};

// Clown tufts: a bald dome between two wild puffs, wider than the head box.
constexpr std::string_view kWildFront[] = {
    ".o..........o.",
    "..oo......oo..",
    ".ohho....ohho.",
    "ohhh......hhho",
    "oHhh......hhHo",
    "ohhh......hhho",
    "oHhh......hhHo",
    ".oHh......hHo.",
    "..oo......oo..",
};
// Equal to the front, since the puffs are symmetrical and the dome between them is bare. At 14
// cells wide it overlaps the 10-wide head box by 2 on each side, exactly the limit set by
// kOverlayMaxW.
constexpr std::string_view kWildBack[] = {
    ".o..........o.",
    "..oo......oo..",
    ".ohho....ohho.",
    "ohhh......hhho",
    "oHhh......hhHo",
    "ohhh......hhho",
    "oHhh......hhHo",
    ".oHh......hHo.",
    "..oo......oo..",
};

// ---- Accessories --------------------------------------------------------------------------

constexpr std::string_view kGlassesFront[] = {
    "..........", "..........", "..........", "..........",
    "..........",
    ".gg.gg.gg.",
};

// Row 5 is solid over the eye columns 3 and 6, so eye changes do not show; kGlassesFront leaves
// gaps there instead. Row 6 also covers the corners of a smile, leaving row 7 to carry the
// expression.
constexpr std::string_view kShadesFront[] = {
    "..........", "..........", "..........", "..........",
    "..........",
    ".kwkkwkkk.",
    "..kkkkkk..",
};

// Gold-winged stage shades.
constexpr std::string_view kStarShadesFront[] = {
    "..........", "..........", "..........", "..........",
    "y........y",
    "ykwkkwkkky",
    "..kkkkkk..",
};
// Only the gold wings stick out past the head, so they are all that can be seen from behind.
constexpr std::string_view kStarShadesBack[] = {
    "..........", "..........", "..........", "..........",
    "y........y",
    "y........y",
};

// The peak is the row of accent shade on row 3, wider than the crown above it. The pale cell on
// row 2 is a small badge.
constexpr std::string_view kCapFront[] = {
    "..........",
    "..oooooo..",
    ".oxxwxxxo.",
    "oXXXXXXXXo",
    ".oooooooo.",
};
// No peak from behind. The gaps on row 4 let the hair show on both sides of the strap.
constexpr std::string_view kCapBack[] = {
    "..........",
    "..oooooo..",
    ".oxxxxxxo.",
    ".oxxxxxxo.",
    ".oo.xx.oo.",
};

// The cuff alternates the accent's shade with the inner colour, so the hat also picks up a colour
// from the clothes.
constexpr std::string_view kBeanieFront[] = {
    "....oo....",
    "..ooxxoo..",
    ".oxxxxxxo.",
    ".oxxxxxxo.",
    ".oXzXzXzo.",
};
constexpr std::string_view kBeanieBack[] = {
    "....oo....",
    "..ooxxoo..",
    ".oxxxxxxo.",
    ".oxxxxxxo.",
    ".oXzXzXzo.",
};

// The brim spans the whole box on row 3, just above the brow, and the band on row 2 is the only
// part in the accent colour.
constexpr std::string_view kTopHatFront[] = {
    "..oooooo..",
    "..okkkko..",
    "..oxxxxo..",
    "oooooooooo",
};
constexpr std::string_view kTopHatBack[] = {
    "..oooooo..",
    "..okkkko..",
    "..oxxxxo..",
    "oooooooooo",
};

// The earpiece is on the left at rows 5 and 6, and the boom curves from it to end on row 8, under
// the mouth, so talking stays visible.
constexpr std::string_view kHeadsetFront[] = {
    "..........",
    "..KKKKKK..",
    ".K......K.",
    ".K......K.",
    ".K......K.",
    "KK......K.",
    "KK........",
    ".KK.......",
    "...KK.....",
};
// The earpiece moves to the right side, because the view is from behind and it must stay on the
// same ear. The boom is hidden by the head.
constexpr std::string_view kHeadsetBack[] = {
    "..........",
    "..KKKKKK..",
    ".K......K.",
    ".K......K.",
    ".K......K.",
    ".K......KK",
    "........KK",
};

// Uses the hair keys, so it always matches the hair colour. Columns 4 and 5 are left open on row 7
// so that the mouth can still be seen.
constexpr std::string_view kBeardFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    ".oh....ho.",
    ".ohh..hho.",
    "..ohhhho..",
    "...oooo...",
};
// Only the edges of the beard are visible past the jaw, one cell on each side of rows 6 and 7.
constexpr std::string_view kBeardBack[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    ".h......h.",
    ".h......h.",
};

// Includes bushy brows on row 4 and a moustache on row 6, keeps the mouth gap on row 7, and then
// falls over the chest to row 11, the last row an overlay may use.
constexpr std::string_view kSageBeardFront[] = {
    "..........", "..........", "..........", "..........",
    "..hh..hh..",
    "..........",
    ".oh.hh.ho.",
    ".ohh..hho.",
    ".ohhhhhho.",
    "..ohhhho..",
    "..ohhHho..",
    "...oHHo...",
};
constexpr std::string_view kSageBeardBack[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    ".h......h.",
    ".h......h.",
};

constexpr std::string_view kMoustacheFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    "...hhhh...",
};

// Uses the skin's shade and not the hair keys, so it looks like shadow on the jaw and suits each
// skin tone.
constexpr std::string_view kStubbleFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    ".o.S..S.o.",
    "..S....S..",
};

constexpr std::string_view kFrecklesFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    "..S.S.S...",
};

// The cheeks are at columns 2 and 7, just outside the smile's corners at 3 and 6, so the two do
// not collide.
constexpr std::string_view kBlushFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    "..p....p..",
};

// Placed at columns 0 and 9, outside the face outline. Long hair and bobs use those same columns,
// so which layer is drawn last decides what shows.
constexpr std::string_view kEarringsFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    "..........",
    "Y........Y",
};
constexpr std::string_view kEarringsBack[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    "..........",
    "Y........Y",
};

constexpr std::string_view kBowFront[] = {
    "......oo.o",
    ".....oxxox",
    "......oXxo",
    ".......o..",
};
// An exact mirror of the front, so the bow stays on the same side of the head when seen from
// behind.
constexpr std::string_view kBowBack[] = {
    "o.oo......",
    "xoxxo.....",
    "oxXo......",
    "..o.......",
};

constexpr std::string_view kHeadbandFront[] = {
    "..........", "..........", "..........",
    "..........",
    ".xxxxxxxx.",
};
// Adds the knot's loose ends, trailing down to the right over rows 5 to 7, which the front view
// has no sign of.
constexpr std::string_view kHeadbandBack[] = {
    "..........", "..........", "..........",
    "..........",
    ".xxxxxxxx.",
    ".......xxx",
    "........Xx",
    ".........X",
};

// Rows 9 and 10 lie below the chin, on the body. With the box at column 3, the ends land on body
// columns 6 and 9, the edges of the neckline, and the loop closes on the tie.
constexpr std::string_view kChainFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........",
    "...y..y...",
    "....yy....",
};

// Four cells on row 9 cover body columns 6 to 9, exactly the neckline. It takes the accent colour,
// so it can differ from the tie column.
constexpr std::string_view kBowtieFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........",
    "...xXXx...",
};

// A striped ruff around the neck.
constexpr std::string_view kRuffFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........",
    "..........",
    "oxwxwxwxwo",
    ".oxwxwxwo.",
};
// Same as the front, as the ruff goes all the way round the neck.
constexpr std::string_view kRuffBack[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........",
    "..........",
    "oxwxwxwxwo",
    ".oxwxwxwo.",
};

// Sits on row 6, between the eyes on row 5 and the mouth on row 7, in a fixed red that ignores the
// character's colours.
constexpr std::string_view kRedNoseFront[] = {
    "..........", "..........", "..........", "..........", "..........",
    "..........",
    "....jj....",
};

// Painted brows that slant into a scowl, and a grin painted round the mouth whatever the mood.
constexpr std::string_view kClownPaintFront[] = {
    "..........", "..........", "..........",
    "...d..d...",
    "....dd....",
    "..........",
    "..M....M..",
    "...M..M...",
};

// clang-format on

constexpr Grid kStandingBodies[] = {kStandFront, kStepFront, kStandBack, kStepBack,
                                    kFlex,       kFlexHigh,  kThumbUp,   kThumbUpSparkle};
// A body is only checked if it is listed here or above. Seated ones are kept apart because their
// height limit is 12 rows, not 24, and anything lower would stick out below the desk line.
constexpr Grid kSeatedBodies[] = {kSeatIdle,  kSeatPhone,  kSeatPhoneGesture,  kSeatPhoneGestureHigh,
                                  kSeatCheer, kSeatArmsUp, kSeatArmsUpSparkle, kSeatSlump,
                                  kSeatSob};
static_assert(all_fit(kStandingBodies, kFrameW, kFrameH));
// A full standing body placed in this list by mistake stops the build, since its 24 rows exceed
// kSeatedRows.
static_assert(all_fit(kSeatedBodies, kFrameW, kSeatedRows));

// Two views of one overlay. The spans own nothing and refer to the constant grids above, so
// copying a pair is cheap.
struct FacePair {
  Grid front;
  Grid back;
};

// Heads sit with their outline on rows 2-8, standing or seated.
constexpr int kHeadX = 3;
// With the box at the top of the frame, the chin on box row 8 meets the neckline on body row 9.
// Frames whose body sinks add the same number of rows to this value.
constexpr int kStandHeadY = 0;
// Equal to the standing value because seated bodies also have their neckline on row 9. It can be
// changed separately if the seated templates move.
constexpr int kSeatHeadY = 0;

// Stand, step, stand, mirrored step: one step template serves both feet. The step frames lower the
// head by 1 along with the body, which gives the walk its bob. Frame 0 doubles as the portrait, so
// it should remain the neutral standing view.
constexpr PoseFrame kWalkIn[] = {
    {kStandFront, kHeadX, kStandHeadY, Face::neutral, false},
    {kStepFront, kHeadX, kStandHeadY + 1, Face::neutral, false},
    {kStandFront, kHeadX, kStandHeadY, Face::neutral, false},
    {kStepFront, kHeadX, kStandHeadY + 1, Face::neutral, true},
};
// Same rhythm as kWalkIn with the back templates. Face::back belongs with them, as the other faces
// would put eyes on the back of the head.
constexpr PoseFrame kWalkOut[] = {
    {kStandBack, kHeadX, kStandHeadY, Face::back, false},
    {kStepBack, kHeadX, kStandHeadY + 1, Face::back, false},
    {kStandBack, kHeadX, kStandHeadY, Face::back, false},
    {kStepBack, kHeadX, kStandHeadY + 1, Face::back, true},
};
constexpr PoseFrame kIdle[] = {
    {kSeatIdle, kHeadX, kSeatHeadY, Face::neutral, false},
};
// The first two frames share a body, so only the mouth moves before the free hand joins in. Aura
// uses these frames too, so an edit here changes both poses.
constexpr PoseFrame kPhone[] = {
    {kSeatPhone, kHeadX, kSeatHeadY, Face::talk, false},
    {kSeatPhone, kHeadX, kSeatHeadY, Face::smile, false},
    {kSeatPhoneGesture, kHeadX, kSeatHeadY, Face::talk_wide, false},
    {kSeatPhoneGestureHigh, kHeadX, kSeatHeadY, Face::talk, false},
};
// Returns to the first body at the end, so the arms go up and come down again as the loop
// restarts, while grin and joy alternate.
constexpr PoseFrame kSale[] = {
    {kSeatCheer, kHeadX, kSeatHeadY, Face::grin, false},
    {kSeatArmsUp, kHeadX, kSeatHeadY, Face::joy, false},
    {kSeatArmsUpSparkle, kHeadX, kSeatHeadY, Face::grin, false},
    {kSeatCheer, kHeadX, kSeatHeadY, Face::joy, false},
};
// The head offset follows the neckline: 1 for the slump and 2 for the sob. A wrong offset would
// leave a gap at the neck or push the chin into the shoulders.
constexpr PoseFrame kSad[] = {
    {kSeatSlump, kHeadX, kSeatHeadY + 1, Face::sad, false},
    {kSeatSlump, kHeadX, kSeatHeadY + 1, Face::tear1, false},
    {kSeatSob, kHeadX, kSeatHeadY + 2, Face::tear2, false},
    {kSeatSlump, kHeadX, kSeatHeadY + 1, Face::tear3, false},
};
// All four bodies keep the same legs and head position, so only arms and face change.
constexpr PoseFrame kTrain[] = {
    {kFlex, kHeadX, kStandHeadY, Face::grin, false},
    {kFlexHigh, kHeadX, kStandHeadY, Face::joy, false},
    {kThumbUp, kHeadX, kStandHeadY, Face::smile, false},
    {kThumbUpSparkle, kHeadX, kStandHeadY, Face::grin, false},
};

// Listed in the order of Face. Too many entries fail to compile, but a missing one leaves an empty
// grid at the end, which the size checks accept, so a new face must be added to all three tables.
constexpr std::array<Grid, static_cast<std::size_t>(Face::count)> kHumanFaces{
    kHumanNeutral, kHumanTalk,  kHumanTalkWide, kHumanSmile, kHumanGrin, kHumanJoy,
    kHumanSad,     kHumanTear1, kHumanTear2,    kHumanTear3, kHumanBack,
};
// The smile appears twice because this head has no separate grin: Face::grin is index 4 and finds
// kRobotSmile there.
constexpr std::array<Grid, static_cast<std::size_t>(Face::count)> kRobotFaces{
    kRobotNeutral, kRobotTalk,  kRobotTalkWide, kRobotSmile, kRobotSmile, kRobotJoy,
    kRobotSad,     kRobotTear1, kRobotTear2,    kRobotTear3, kRobotBack,
};
// Grin also falls back to the smile here. The repeated entry must stay, or every later face would
// shift by one and joy would show as sad.
constexpr std::array<Grid, static_cast<std::size_t>(Face::count)> kAlienFaces{
    kAlienNeutral, kAlienTalk,  kAlienTalkWide, kAlienSmile, kAlienSmile, kAlienJoy,
    kAlienSad,     kAlienTear1, kAlienTear2,    kAlienTear3, kAlienBack,
};

// Heads are held to the exact box width, while the height limit is 12 rows instead of 9 so that
// the last tear may hang below the chin.
static_assert(all_fit(kHumanFaces, kHeadBoxW, kSeatedRows) && all_fit(kRobotFaces, kHeadBoxW, kSeatedRows) &&
              all_fit(kAlienFaces, kHeadBoxW, kSeatedRows));

// In the order of Hair.
constexpr std::array<FacePair, static_cast<std::size_t>(Hair::count)> kHair{{
    {kNone, kNone},
    {kBuzzFront, kBuzzBack},
    {kCropFront, kCropBack},
    {kMessyFront, kMessyBack},
    {kSpikyFront, kSpikyBack},
    {kPartedFront, kPartedBack},
    {kSlickFront, kSlickBack},
    {kCurlyFront, kCurlyBack},
    {kMohawkFront, kMohawkBack},
    {kFringeFront, kFringeBack},
    {kBobFront, kBobBack},
    {kLongFront, kLongBack},
    {kPonytailFront, kPonytailBack},
    {kPigtailsFront, kPigtailsBack},
    {kBunFront, kBunBack},
    {kAfroFront, kAfroBack},
    {kBigFront, kBigBack},
    {kSageFront, kSageBack},
    {kWildFront, kWildBack},
}};

// In the order of Acc.
constexpr std::array<FacePair, static_cast<std::size_t>(Acc::count)> kAccessories{{
    {kNone, kNone},
    {kGlassesFront, kNone},
    {kShadesFront, kNone},
    {kStarShadesFront, kStarShadesBack},
    {kCapFront, kCapBack},
    {kBeanieFront, kBeanieBack},
    {kTopHatFront, kTopHatBack},
    {kHeadsetFront, kHeadsetBack},
    {kBeardFront, kBeardBack},
    {kSageBeardFront, kSageBeardBack},
    {kMoustacheFront, kNone},
    {kStubbleFront, kNone},
    {kFrecklesFront, kNone},
    {kBlushFront, kNone},
    {kEarringsFront, kEarringsBack},
    {kBowFront, kBowBack},
    {kHeadbandFront, kHeadbandBack},
    {kChainFront, kNone},
    {kBowtieFront, kNone},
    {kRuffFront, kRuffBack},
    {kRedNoseFront, kNone},
    {kClownPaintFront, kNone},
    {kNone, kNone},
}};

// Separate from all_fit because each entry holds two grids and overlays may be 14 wide, where
// heads are limited to 10.
constexpr bool overlays_fit(std::span<const FacePair> overlays) {
  for (const FacePair& o : overlays)
    if (!fits(o.front, kOverlayMaxW, kSeatedRows) || !fits(o.back, kOverlayMaxW, kSeatedRows)) return false;
  return true;
}
// Checks sizes only. Two entries in the wrong order would still pass and give characters the wrong
// hair or accessory.
static_assert(overlays_fit(kHair) && overlays_fit(kAccessories));

}  // namespace

// The returned span points at static tables, so it stays valid and needs no freeing. Frame counts
// differ: idle has one frame and the other poses four, so callers should use the span's size.
std::span<const PoseFrame> pose_frames(Pose pose) {
  switch (pose) {
    case Pose::in:
      return kWalkIn;
    case Pose::out:
      return kWalkOut;
    case Pose::idle:
      return kIdle;
    case Pose::phone:
      return kPhone;
    case Pose::sale:
      return kSale;
    case Pose::sad:
      return kSad;
    case Pose::train:
      return kTrain;
    // Returns the very same frames as phone, so nothing in the result tells the two apart; the
    // glow has to be added by whoever knows the pose.
    case Pose::aura:
      return kPhone;
  }
  // Reached only by a value outside the enumerators. It gives the single idle frame, so the result
  // is never empty.
  return kIdle;
}

// Lists the standing poses and treats the rest as seated, so a new pose counts as seated until it
// is added here. The answer has to agree with the body grids in the pose's frames, 12 rows for
// seated and 24 for standing.
bool pose_is_seated(Pose pose) { return pose != Pose::in && pose != Pose::out && pose != Pose::train; }

// The same grid as the first frame of walking in, offered without a head position or face.
Grid stand_front_body() { return kStandFront; }

// Picks the table by kind and the grid by face. The index is not range-checked, so Face::count
// must not be passed in.
Grid head_grid(HeadKind kind, Face face) {
  const auto i = static_cast<std::size_t>(face);
  switch (kind) {
    case HeadKind::robot:
      return kRobotFaces[i];
    case HeadKind::alien:
      return kAlienFaces[i];
    // Leaves the switch for the return below it, which also makes the human head the result for an
    // unexpected kind.
    case HeadKind::human:
      break;
  }
  return kHumanFaces[i];
}

// The enum value is the table index, so Hair::bob, which is 10, reads the eleventh entry.
// Hair::count is one past the end and must not be used.
Grid hair_grid(Hair hair, bool back) {
  const FacePair& p = kHair[static_cast<std::size_t>(hair)];
  return back ? p.back : p.front;
}

// Works like hair_grid. Lipstick has an entry although it draws nothing, because without it index
// 22 would lie outside the initialised overlays; its effect on the mouth is not applied here.
Grid accessory_grid(Acc acc, bool back) {
  const FacePair& p = kAccessories[static_cast<std::size_t>(acc)];
  return back ? p.back : p.front;
}

}  // namespace cf::cast
