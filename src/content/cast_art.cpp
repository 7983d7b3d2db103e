/*
 * Draws the cast's sprites from character grids, in which a key stands for a part of the figure
 * and a palette gives it a colour. For each member, palettes_for turns clothes, skin and hair into
 * four palettes, and render_frame then stacks body, head, hair, accessories, tears and the parts
 * in front of the head for each frame of each pose. Height is applied last, to the finished stack,
 * so that the layers stay aligned. The aura pose gets its glow after that, and the frames are
 * registered under the member's row and the pose's suffix.
 */
#include "content/cast_art.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/cast_parts.h"
#include "content/cast_poses.h"
#include "content/pixel_art.h"

namespace cf {

namespace {

using namespace cast;

static_assert(kCastCount == kCastSize);
// Suffixes are looked up by the pose's number, so their count and two sample places are checked at
// compile time.
static_assert(kPoseSuffixes.size() == kPoseCount &&
              kPoseSuffixes[static_cast<std::size_t>(Pose::in)] == "in" &&
              kPoseSuffixes[static_cast<std::size_t>(Pose::aura)] == "aura");

constexpr Rgb kInk{44, 32, 34};  // every outline: darker than any floor
constexpr Rgb kEyes{36, 28, 40};
constexpr Rgb kPale{229, 255, 166};
constexpr Rgb kGold{235, 246, 30};
constexpr Rgb kAuraGold{242, 192, 42};
constexpr Rgb kBlack{30, 28, 36};
constexpr Rgb kDarkGrey{78, 78, 92};
constexpr Rgb kFrames{150, 150, 172};
constexpr Rgb kTear{124, 206, 250};
constexpr Rgb kScreen{24, 38, 72};
constexpr Rgb kBlush{255, 166, 166};
constexpr Rgb kClownRed{222, 38, 50};
constexpr Rgb kLips{178, 40, 60};
constexpr Rgb kMouth{104, 28, 40};
constexpr Rgb kHandset{27, 117, 167};
constexpr Rgb kHandsetShine{150, 206, 236};

// Clamps before the cast, since converting a double outside the byte's range is undefined; the
// fraction is dropped.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

// Blue keeps the largest share, so shadows turn slightly cool: 200, 200, 200 becomes 144, 140,
// 152.
Rgb shade(Rgb c) { return {channel(c.r * 0.72), channel(c.g * 0.70), channel(c.b * 0.76)}; }
// Moves each channel 30% of the way to white: 100 becomes 146.5, stored as 146.
Rgb highlight(Rgb c) {
  return {channel(c.r + (255 - c.r) * 0.3), channel(c.g + (255 - c.g) * 0.3),
          channel(c.b + (255 - c.b) * 0.3)};
}
// A t of 0 gives a and a t of 1 gives b.
Rgb mix(Rgb a, Rgb b, double t) {
  return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

// A key and its shaded upper-case twin.
void set_pair(Palette& p, char key, Rgb c) {
  p.set(key, argb(c));
  // The key must be a lower-case letter, as the offset turns 's' into 'S'.
  p.set(static_cast<char>(key - 'a' + 'A'), argb(shade(c)));
}

bool wears(const CastMember& m, Acc acc) {
  return std::find(m.accessories.begin(), m.accessories.end(), acc) != m.accessories.end();
}

// Where each of the character's colours lands on the template keys.
struct BodyColours {
  Rgb neck, top, inner, tie, sleeve, forearm, belt, thigh, shin;
};

BodyColours body_colours(const CastMember& m) {
  // The values follow the field order of BodyColours, so a field added or moved there must be
  // matched here. This is the plain case, a top of one cloth with long sleeves; the switch changes
  // only what differs.
  BodyColours b{m.skin,       m.top_colour,         m.top_colour,  m.tie,        m.top_colour,
                m.top_colour, shade(m.legs_colour), m.legs_colour, m.legs_colour};
  switch (m.top) {
    case Top::tee:
      b.forearm = m.skin;
      break;
    case Top::hoodie:  // the strings hang either side of the zip
      b.neck = m.inner;
      b.inner = m.tie;
      b.tie = m.top_colour;
      break;
    case Top::shirt:
      b.neck = m.inner;
      break;
    case Top::vest:
      b.neck = m.inner;
      b.sleeve = b.forearm = m.inner;
      break;
    case Top::suit:
      b.neck = m.inner;
      b.inner = m.inner;
      break;
    case Top::dress:
      b.forearm = m.skin;
      b.belt = shade(m.top_colour);
      break;
    case Top::gi:
      // Both front keys turn to skin to leave the chest open, and the tie colour goes to the belt
      // instead.
      b.inner = b.tie = m.skin;
      b.belt = m.tie;
      break;
    case Top::plate:
      b.neck = kDarkGrey;
      b.sleeve = b.forearm = m.inner;
      b.belt = kDarkGrey;
      break;
  }
  if (m.legs != Legs::trousers) b.shin = m.skin;
  return b;
}

struct Palettes {
  Palette base;     // everything under the head and the head itself
  Palette pattern;  // base, with the top in its pattern colour
  Palette front;    // only the keys drawn over the head
  // Holds only the tear key, so drawing the head grid again with it adds the tears and nothing
  // else.
  Palette tears;
};

Palettes palettes_for(const CastMember& m) {
  Palettes p;
  Palette& b = p.base;
  const BodyColours body = body_colours(m);
  b.set('o', argb(kInk));
  set_pair(b, 's', m.skin);
  b.set('e', argb(m.head == HeadKind::alien ? kBlack : kEyes));
  // 'm' closes the lips, 'M' is an open mouth.
  Rgb mouth = mix(m.skin, kMouth, 0.55);
  if (wears(m, Acc::lipstick)) mouth = mix(m.skin, kLips, 0.65);
  // Tested after the lipstick, so the clown's mouth wins when a member wears both.
  if (wears(m, Acc::clown_paint)) mouth = kClownRed;
  b.set('m', argb(mouth));
  b.set('M', argb(mix(mouth, kMouth, 0.6)));
  set_pair(b, 'h', m.hair_colour);
  b.set('i', argb(highlight(m.hair_colour)));
  set_pair(b, 'n', body.neck);
  set_pair(b, 'c', body.top);
  set_pair(b, 'v', body.inner);
  set_pair(b, 't', body.tie);
  set_pair(b, 'u', body.sleeve);
  set_pair(b, 'l', body.forearm);
  set_pair(b, 'b', body.belt);
  set_pair(b, 'q', body.thigh);
  set_pair(b, 'r', body.shin);
  set_pair(b, 'f', m.shoes);
  set_pair(b, 'x', m.accent);
  set_pair(b, 'z', m.inner);
  b.set('w', argb(kPale));
  // 'Y' and 'K' are colours of their own, not shades of 'y' and 'k', so these letters must not go
  // through set_pair, which writes the upper-case key too.
  b.set('y', argb(kGold));
  b.set('Y', argb(kAuraGold));
  b.set('k', argb(kBlack));
  b.set('K', argb(kDarkGrey));
  b.set('g', argb(kFrames));
  b.set('a', argb(kTear));
  b.set('d', argb(kScreen));
  b.set('p', argb(kBlush));
  set_pair(b, 'j', kClownRed);

  // The pattern runs over every part of the body cut from the top's cloth.
  p.pattern = b;
  const Rgb alt = m.pattern == Pattern::stripes ? m.inner : highlight(m.top_colour);
  const std::pair<char, Rgb> cloth[] = {
      {'c', body.top}, {'v', body.inner}, {'t', body.tie}, {'u', body.sleeve}, {'l', body.forearm}};
  // Cloth is recognised by its colour: a tee's forearm, set to skin, stays plain, while a sleeve
  // in the top's colour takes the pattern.
  for (const auto& [key, colour] : cloth)
    if (colour == m.top_colour) set_pair(p.pattern, key, alt);

  p.tears.set('a', argb(kTear));

  // These keys are kept apart from the base ones because the same body grid is drawn twice: first
  // with the base palette under the head, then with this one, which brings hands and handset in
  // front of it.
  Palette& f = p.front;
  f.set('#', argb(kInk));
  f.set('%', argb(m.skin));
  f.set('=', argb(body.sleeve));
  f.set('-', argb(body.forearm));
  f.set('&', argb(kHandset));
  f.set('^', argb(kHandsetShine));
  f.set('*', argb(kGold));
  f.set(':', argb(kPale));
  return p;
}

// Stripes run across the body; sequins twinkle from frame to frame.
bool pattern_at(Pattern pattern, int x, int y, int frame) {
  switch (pattern) {
    case Pattern::plain:
      return false;
    case Pattern::stripes:
      return y % 2 == 1;
    case Pattern::sequins:
      // Lights one pixel in four along a row. On row 0, frame 0 lights x = 0, 4, 8 and frame 1
      // lights x = 3, 7, while the next row is offset by two.
      return (x + 2 * y + frame) % 4 == 0;
  }
  return false;
}

Image render_body(Grid grid, Pattern pattern, const Palettes& p, int frame) {
  Image img = image_from_grid(grid, p.base);
  if (pattern == Pattern::plain) return img;
  // Both images come from the same grid, so they match pixel for pixel and the pattern merely
  // chooses between them.
  const Image alt = image_from_grid(grid, p.pattern);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (pattern_at(pattern, x, y, frame)) img.set(x, y, alt.at(x, y));
  return img;
}

// A broad build: the outer columns of the torso and legs doubled, arms and feet a pixel further out.
Image widened(const Image& src) {
  Image out(src.width, src.height);
  const int mid = src.width / 2;
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      // For a width of 32, mid is 16: columns 12 and 13 both read 13, and 18 and 19 both read 18.
      // Everything beyond moves one pixel out, and the source's first and last columns fall away.
      int sx = x;
      if (x < mid - 3) sx = x + 1;
      if (x > mid + 2) sx = x - 1;
      out.set(x, y, src.at(sx, y));
    }
  return out;
}

// Takes `count` rows out at `row`; everything above drops down to close the gap.
Image without_rows(const Image& src, int row, int count) {
  Image out(src.width, src.height);
  for (int y = 0; y < src.height; ++y) {
    // Taking 2 rows out at 18 leaves row 20 and below in place, fills row 19 from 17 and row 2
    // from 0, and gives rows 0 and 1 no source. The feet therefore keep their ground line.
    const int sy = y >= row + count ? y : y - count;
    if (sy < 0) continue;
    for (int x = 0; x < src.width; ++x) out.set(x, y, src.at(x, sy));
  }
  return out;
}

// Body and front layer both pass through here, so hands drawn over the head stay joined to their
// arms.
Image shaped_like_body(Image img, const PoseFrame& f, const CastMember& m) {
  if (f.mirrored) img = flipped_horizontally(img);
  if (m.build == Build::broad) img = widened(img);
  return img;
}

constexpr int kLegRow = 18;  // a thigh row in every standing template

Image render_frame(const CastMember& m, const Palettes& p, Pose pose, const PoseFrame& f, int frame) {
  const bool back = f.face == Face::back;
  Image img(kFrameW, kFrameH);
  img.blit(shaped_like_body(render_body(f.body, m.pattern, p, frame), f, m), 0, 0);
  img.blit(image_from_grid(head_grid(m.head, f.face), p.base), f.head_x, f.head_y);
  const auto overlay = [&](Grid grid) {
    const Image o = image_from_grid(grid, p.base);
    // A grid wider than the head box is centred over it, so 4 extra columns shift it 2 to the
    // left; one that is no wider starts at the head's own edge.
    img.blit(o, f.head_x - std::max(0, o.width - kHeadBoxW) / 2, f.head_y);
  };
  overlay(hair_grid(m.hair, back));
  // Drawn in the order of the member's list, so a later accessory covers an earlier one.
  for (Acc acc : m.accessories) overlay(accessory_grid(acc, back));
  img.blit(image_from_grid(head_grid(m.head, f.face), p.tears), f.head_x, f.head_y);  // tears run over beards
  img.blit(shaped_like_body(image_from_grid(f.body, p.front), f, m), 0, 0);

  if (pose_is_seated(pose)) {
    if (m.height == Height::low) img = without_rows(img, kFrameH - 1, 1);
    // Clears everything from the seat line down. It comes after the lowering, which would
    // otherwise push the figure's cut edge a row past that line.
    img.fill_rect(0, kSeatedRows, kFrameW, kFrameH - kSeatedRows, 0);
  } else if (m.height != Height::tall) {
    // Mid height loses one thigh row and low loses two. With all layers already in place, head,
    // hair and hands sink together.
    img = without_rows(img, kLegRow, m.height == Height::mid ? 1 : 2);
  }
  return img;
}

// The aura: a gold ring hugging the figure, its colours running round, with sparks further out.
Image with_aura(const Image& src, int frame) {
  // Tests the bounds first, so places outside the frame count as empty and the ring can be worked
  // out at the edges.
  const auto opaque = [&](int x, int y) { return src.contains(x, y) && alpha_of(src.at(x, y)) != 0; };
  // Searches the whole square around the pixel, corners included, so the ring closes diagonally
  // too.
  const auto near = [&](int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (opaque(x + dx, y + dy)) return true;
    return false;
  };
  constexpr Rgb kRing[3] = {kGold, kAuraGold, kPale};
  // Pixels are tested on src and written to out; testing out would let the ring grow from its own
  // pixels.
  Image out = src;
  for (int y = 0; y < kSeatedRows; ++y)
    for (int x = 0; x < src.width; ++x) {
      if (opaque(x, y)) continue;
      if (near(x, y, 1)) {
        // Where x + y is 6, frames 0, 1 and 2 show gold, aura gold and pale in turn.
        out.set(x, y, argb(kRing[(x + y + frame) % 3]));
      } else if (near(x, y, 2) && (x * 3 + y * 5 + frame * 7) % 11 == 0) {
        out.set(x, y, argb(kPale));
      }
    }
  return out;
}

}  // namespace

void add_cast_sprites(SpriteRegistry& sprites) {
  const std::span<const CastMember> cast = cast_list();
  for (int row = 0; row < kCastSize; ++row) {
    const CastMember& m = cast[static_cast<std::size_t>(row)];
    // Made once per member, as the colours do not depend on the pose.
    const Palettes p = palettes_for(m);
    for (int pose_index = 0; pose_index < kPoseCount; ++pose_index) {
      const auto pose = static_cast<Pose>(pose_index);
      const std::span<const PoseFrame> frames = pose_frames(pose);
      std::vector<Image> images;
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const int n = static_cast<int>(i);
        // The frame's number also drives the sequins and, below, the aura, so they move even where
        // the pose's grid stays the same.
        Image img = render_frame(m, p, pose, frames[i], n);
        if (pose == Pose::aura) img = with_aura(img, n);
        images.push_back(std::move(img));
      }
      // The anchor is the middle of the bottom row, so members of different heights stand on the
      // same line.
      sprites.add(cast_sprite_name(row, kPoseSuffixes[static_cast<std::size_t>(pose_index)]),
                  std::move(images), kFrameW / 2, kFrameH - 1);
    }
  }
}

}  // namespace cf
