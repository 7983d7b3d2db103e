#include "content/office_street.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "content/office_kit.h"

namespace cf::office {

namespace {

// ---------------------------------------------------------------------------------------------
// The man and his dog, both facing left: the dog on the left on its lead, the man behind it.

constexpr int kManX = 18, kDogY = 14;

// His head turned left (walking), to us, and back over his shoulder.
// clang-format off
constexpr std::array<std::string_view, 9> kHeadLeft{
    "...kkkk.....",
    "..kbbbbk....",
    ".kbbbbbbk...",
    "kkkkkkkkk...",
    ".kskssddk...",
    "ksssssSdk...",
    ".kssssSdk...",
    "..kssSkk....",
    "...kSSk.....",
};
constexpr std::array<std::string_view, 9> kHeadFront{
    "...kkkk.....",
    "..kbbbbk....",
    ".kbbbbbbk...",
    ".kkkkkkkk...",
    ".kskssksk...",
    ".kssssssk...",
    ".ksssSssk...",
    "..kssssk....",
    "...kSSk.....",
};
constexpr std::array<std::string_view, 9> kHeadBack{
    "...kkkk.....",
    "..kbbbbk....",
    ".kbbbbbbk...",
    "..kkkkkkkkk.",
    "..kddssksk..",
    "..kdSssssk..",
    "..kdSsssk...",
    "...kkSssk...",
    "....kSSk....",
};
// clang-format on

// A red jumper, the arm out in front holding the lead.
// clang-format off
constexpr std::array<std::string_view, 8> kBody{
    "..kkRRRkk...",
    ".kRRRRRRRk..",
    ".kRrrRRRRk..",
    ".krrRRRRRk..",
    "krrkRRRRRk..",
    "kssRRRRRRk..",
    ".kkRRRRRRk..",
    "...kvvvvk...",
};
// clang-format on

// His legs, stride by stride: near leg navy, far leg darker.
// clang-format off
constexpr std::array<std::array<std::string_view, 7>, 4> kLegs{{
    {
        "...kvvvvk...",
        "..kvv11vk...",
        "..kvvk11k...",
        ".kvvk.k11k..",
        ".kvk...k11k.",
        "kvvk....k1k.",
        "kkkk....kkkk",
    },
    {
        "...kvvvvk...",
        "...kvv1k....",
        "...kvv1k....",
        "...kvv1k....",
        "...kvv1k....",
        "...kvk1k....",
        "..kkkkkk....",
    },
    {
        "...kvvvvk...",
        "..kv11vvk...",
        "..k11kvvk...",
        ".k11k.kvvk..",
        ".k1k...kvvk.",
        "k11k....kvk.",
        "kkkk....kkkk",
    },
    {
        "...kvvvvk...",
        "...k1vvk....",
        "...k1vvk....",
        "...k1vvk....",
        "...k1vvk....",
        "...k1kvk....",
        "..kkkkkk....",
    },
}};
// clang-format on

// The dog: a brown terrier, tail up. Two tail positions and two of the legs.
// clang-format off
constexpr std::array<std::string_view, 7> kDogBody{
    "..kk............",
    ".kBBk...........",
    "kkBoBk..........",
    "kBkBBk..........",
    "kkBBBBkkkkkkkk..",
    ".kBBooBBBBBBBBk.",
    "..kBBBBBBBBBBk..",
};
constexpr std::array<std::array<std::string_view, 4>, 2> kDogTail{{
    {
        "..............k.",
        ".............kBk",
        "............kBk.",
        "............kBk.",
    },
    {
        "............k...",
        "...........kBk..",
        "............kBk.",
        "............kBk.",
    },
}};
constexpr std::array<std::array<std::string_view, 3>, 2> kDogLegs{{
    {
        "..kBkBk...kBkBk.",
        ".kBk.kBk.kBk.kBk",
        ".kk..kk..kk..kk.",
    },
    {
        "..kBkBk...kBkBk.",
        "..kBBBk...kBBBk.",
        "..kkkkk...kkkkk.",
    },
}};
// clang-format on

Image rows_image(std::span<const std::string_view> rows) { return image_from_grid(rows, palette()); }

void lead(Image& img, int x0, int y0, int x1, int y1) {
  // A straight lead from his hand to the collar, a pixel a column.
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const int x = x0 + (x1 - x0) * i / std::max(1, steps), y = y0 + (y1 - y0) * i / std::max(1, steps);
    img.set(x, y, ink('K'));
  }
}

struct WalkerPose {
  const std::array<std::string_view, 9>* head;
  int legs;  // which stride of his legs
  int dog_legs, tail;
};

Image walker(const WalkerPose& p) {
  Image img(kWalkerW, kWalkerH);
  lead(img, kManX + 1, 14, 5, kDogY + 4);
  img.blit(rows_image(kDogBody), 0, kDogY);
  img.blit(rows_image(kDogTail[static_cast<std::size_t>(p.tail)]), 0, kDogY - 1);
  img.blit(rows_image(kDogLegs[static_cast<std::size_t>(p.dog_legs)]), 0, kDogY + 7);
  img.blit(rows_image(*p.head), kManX, 0);
  img.blit(rows_image(kBody), kManX, 9);
  img.blit(rows_image(kLegs[static_cast<std::size_t>(p.legs)]), kManX, 17);
  return img;
}

constexpr std::array<WalkerPose, 4> kWalking{{
    {&kHeadLeft, 0, 0, 0},
    {&kHeadLeft, 1, 1, 1},
    {&kHeadLeft, 2, 0, 0},
    {&kHeadLeft, 3, 1, 1},
}};

// Standing still he looks at us, then back the way he came; the dog wags on.
constexpr std::array<WalkerPose, 4> kLooking{{
    {&kHeadFront, 1, 1, 0},
    {&kHeadBack, 1, 1, 1},
    {&kHeadFront, 1, 1, 0},
    {&kHeadLeft, 1, 1, 1},
}};

// ---------------------------------------------------------------------------------------------
// Birds, flying right: one template per wing position, recoloured for each kind.
// Keys: X back and head, Z breast, V wing, T beak.

// clang-format off
constexpr std::array<std::array<std::string_view, 8>, 4> kWings{{
    {
        "..kk......",
        "..kVk.kk..",
        "...kVkXXk.",
        "k..kVkXkXT",
        "kXkkXXXXXk",
        ".kXXXXXZk.",
        "..kkZZZk..",
        "....kkk...",
    },
    {
        "..........",
        "......kk..",
        ".....kXXk.",
        "k...kXXkXT",
        "kXkkXXXXXk",
        ".kXVVVVZk.",
        "..kkZZZk..",
        "....kkk...",
    },
    {
        "..........",
        "......kk..",
        ".....kXXk.",
        "k...kXXkXT",
        "kXkkXXXXXk",
        ".kXXVVXZk.",
        "..kkVVZk..",
        "...kVkk...",
    },
    {
        "..........",
        "......kk..",
        ".....kXXk.",
        "k...kXXkXT",
        "kXkkXXXXXk",
        ".kXVVVVZk.",
        "..kkZZZk..",
        "....kkk...",
    },
}};
// clang-format on

struct BirdKind {
  char back, breast, wing, beak;
};
// A blue tit, a robin, a sparrow and a goldfinch.
constexpr std::array<BirdKind, kBirdKinds> kBirds{{
    {'u', 'y', 'U', 'K'},
    {'b', 'R', 'B', 'K'},
    {'B', 'A', 'd', 'n'},
    {'O', 'e', 'y', 'p'},
}};

// ---------------------------------------------------------------------------------------------
// Clouds, puff by puff: a dark rim, white on top, a blue-grey shade underneath.

struct Puff {
  int x, y, r;
};

Image cloud(int w, int h, std::span<const Puff> puffs) {
  Image img(w, h);
  auto disc = [&](int cx, int cy, int r, std::uint32_t c) {
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r) img.set(x, y, c);
  };
  for (const Puff& p : puffs) disc(p.x, p.y, p.r + 1, ink('4'));
  for (const Puff& p : puffs) disc(p.x, p.y, p.r, ink('5'));
  for (const Puff& p : puffs) disc(p.x, p.y - 1, p.r - 1, ink('6'));
  for (const Puff& p : puffs) disc(p.x - 1, p.y - 2, p.r - 3, ink('Q'));
  // A flat base.
  for (int y = h - 2; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (alpha_of(img.at(x, y)) != 0) img.set(x, y, ink(y == h - 1 ? '4' : '5'));
  return img;
}

constexpr std::array<Puff, 5> kSmallPuffs{{{10, 12, 6}, {20, 8, 7}, {30, 9, 6}, {38, 12, 5}, {24, 13, 5}}};
constexpr std::array<Puff, 6> kBigPuffs{
    {{10, 15, 7}, {22, 10, 9}, {34, 7, 9}, {46, 11, 8}, {55, 15, 6}, {30, 16, 6}}};

}  // namespace

std::vector<Image> man_with_dog_frames() {
  std::vector<Image> frames;
  for (const WalkerPose& p : kWalking) frames.push_back(walker(p));
  return frames;
}

std::vector<Image> man_looking_frames() {
  std::vector<Image> frames;
  for (const WalkerPose& p : kLooking) frames.push_back(walker(p));
  return frames;
}

std::vector<Image> bird_frames(int kind) {
  const BirdKind& k = kBirds[static_cast<std::size_t>(kind)];
  Palette pal = palette();
  pal.set('X', ink(k.back));
  pal.set('Z', ink(k.breast));
  pal.set('V', ink(k.wing));
  pal.set('T', ink(k.beak));
  std::vector<Image> frames;
  for (const auto& w : kWings) frames.push_back(image_from_grid(w, pal));
  return frames;
}

Image small_cloud() { return cloud(48, 20, kSmallPuffs); }
Image big_cloud() { return cloud(64, 24, kBigPuffs); }

}  // namespace cf::office
