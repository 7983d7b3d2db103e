#pragma once
// The pieces the cast is assembled from: body templates for every pose frame, head sets with
// their expressions, hair styles and accessories as overlay grids, and the cast list that picks
// and recolours them for each of the 32 characters.
//
// Grid keys shared by every template (the character's own colours; upper case is the shade):
//   o outline   s skin     e eyes    m lips (M an open mouth)
//   h hair (i highlight)
//   n neckline  c top      v the shirt under a jacket   t tie, zip or strings
//   u sleeve    l forearm  b belt    q thigh (trousers, skirt, shorts)   r shin   f shoes
//   x accent (hats, bows, headbands)   z the inner colour again, as a second accent
// Fixed colours: w pale, y gold (Y deep gold), k black, K dark grey, g glasses, a tears and
//   screen glow, d dark screen, p blush, j clown red.
// Keys drawn over the head and hair (hands at the ear, arms raised): # outline, % skin,
//   = sleeve, - forearm, & handset, ^ handset shine, * gold sparkle, : pale sparkle.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/image.h"

namespace cf::cast {

using Grid = std::span<const std::string_view>;

inline constexpr int kFrameW = 16;
inline constexpr int kFrameH = 24;
inline constexpr int kSeatedRows = 12;  // a seated pose shows rows 0-11; the desk hides the rest
inline constexpr int kHeadBoxW = 10;
// Hair may spill past the head box, two pixels each side; wider overlays are centred on it.
inline constexpr int kOverlayMaxW = kHeadBoxW + 4;

enum class Build : std::uint8_t { slim, broad };
// Tall characters stand 22 pixels; the others lose one or two rows of leg.
enum class Height : std::uint8_t { tall, mid, low };
enum class HeadKind : std::uint8_t { human, robot, alien };

enum class Face : std::uint8_t {
  neutral,
  talk,
  talk_wide,
  smile,
  grin,
  joy,  // eyes shut with delight
  sad,
  tear1,
  tear2,
  tear3,
  back,
  count
};

enum class Hair : std::uint8_t {
  bald,
  buzz,
  crop,
  messy,
  spiky,
  parted,
  slick,
  curly,
  mohawk,
  fringe,
  bob,
  long_straight,
  ponytail,
  pigtails,
  bun,
  afro,
  big,
  sage,
  wild,
  count
};

enum class Acc : std::uint8_t {
  none,
  glasses,
  shades,
  star_shades,
  cap,
  beanie,
  top_hat,
  headset,
  beard,
  sage_beard,
  moustache,
  stubble,
  freckles,
  blush,
  earrings,
  bow,
  headband,
  chain,
  bowtie,
  ruff,
  red_nose,
  clown_paint,
  lipstick,  // no overlay: reddens the mouth
  count
};

// How the top's colours fall on the body: a tee bares the forearms, a vest shows the shirt's
// sleeves, a suit opens on the shirt and tie, a gi wraps over bare chest, a plate is a robot's casing.
enum class Top : std::uint8_t { tee, hoodie, shirt, vest, suit, dress, gi, plate };
enum class Legs : std::uint8_t { trousers, skirt, shorts };
enum class Pattern : std::uint8_t { plain, stripes, sequins };

struct CastMember {
  Build build;
  Height height;
  HeadKind head;
  Rgb skin;
  Hair hair;
  Rgb hair_colour;
  Top top;
  Rgb top_colour;
  Rgb inner;  // collar, the shirt under a jacket, a hoodie's strings, the stripes
  Rgb tie;    // the centre line; the inner colour when there is none
  Legs legs;
  Rgb legs_colour;
  Rgb shoes;
  Rgb accent;
  Pattern pattern;
  std::array<Acc, 4> accessories;
};

inline constexpr int kCastCount = 32;
std::span<const CastMember> cast_list();

// One frame of a pose: the body grid, where the 10-wide head box goes and which face it wears.
struct PoseFrame {
  Grid body;
  int head_x;
  int head_y;
  Face face;
  bool mirrored;  // the body is drawn flipped: the other foot forward
};

enum class Pose : std::uint8_t { in, out, idle, phone, sale, sad, train, aura };
inline constexpr int kPoseCount = 8;

// The frames of a pose; aura borrows the phone frames and adds its glow.
std::span<const PoseFrame> pose_frames(Pose pose);
bool pose_is_seated(Pose pose);

Grid head_grid(HeadKind kind, Face face);
// The plain standing body, front view, its head box left empty (rows 0-8).
Grid stand_front_body();
// Overlays in the head box; the back view is used when the figure faces away.
Grid hair_grid(Hair hair, bool back);
Grid accessory_grid(Acc acc, bool back);

}  // namespace cf::cast
