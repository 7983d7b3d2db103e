#include "content/icon_art.h"

#include <array>
#include <span>
#include <string_view>

#include "content/pixel_art.h"
#include "content/ui_parts.h"

namespace cf {

namespace {

constexpr Rgb kSkin{240, 184, 140};
constexpr Rgb kSkinShade{200, 140, 100};
constexpr Rgb kHair{110, 60, 30};

// K outline, B brand blue (b its lighter top), R shirt (r its shade), W collar, S skin (s shade),
// H hair, G the headset's band and boom, Y its ear pads and microphone.
constexpr std::array<std::string_view, 32> kIcon32{
    "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..", ".KbbbbbbbbbbbbbbbbbbbbbbbbbbbbK.",
    "KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK", "KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK",
    "KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK", "KbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbK",
    "KbbbbbbbbbbbGGGGGGGGbbbbbbbbbbbK", "KbbbbbbbbbbGGKKHHKKGGbbbbbbbbbbK",
    "KbbbbbbbbbGKKHHHHHHKKGbbbbbbbbbK", "KbbbbbbbbGKHHHHHHHHHHKGbbbbbbbbK",
    "KbbbbbbbGGKHHHHHHHHHHKGGbbbbbbbK", "KbbbbbbbGKHSSSSSSSSSSHKGbbbbbbbK",
    "KBBBBBKKKKHSSSSSSSSSSHKKKKBBBBBK", "KBBBBBKYKKSSSSSSSSSSSSKKYKBBBBBK",
    "KBBBBBKYKSSSSSSSSSSSSSSKYKBBBBBK", "KBBBBBKYKSSSSKSSSSKSSSSKYKBBBBBK",
    "KBBBBBKYKKSSSSSSSSSSSSKKYKBBBBBK", "KBBBBBKYKKSSSSSSSSSSSSKKYKBBBBBK",
    "KBBBBBKKGKSSSSSSSSSSSSKKKKBBBBBK", "KBBBBBBBGBKSSKSSSSKSSKBBBBBBBBBK",
    "KBBBBBBBBGKSYSKKKKSSSKBBBBBBBBBK", "KBBBBBBBBBGGYKSSSSSKKBBBBBBBBBBK",
    "KBBBBBBBBBBBBKsSSsKBBBBBBBBBBBBK", "KBBBBBBBBBBBBBssssBBBBBBBBBBBBBK",
    "KBBBBBBBBBBrRRSSSSRRrBBBBBBBBBBK", "KBBBBBBBBrRRRWWRRWWRRRrBBBBBBBBK",
    "KBBBBBBBrRRRRRRRRRRRRRRrBBBBBBBK", "KBBBBBrRRRRRRRRRRRRRRRRRRrBBBBBK",
    "KBBBBrRRRRRRRRRRRRRRRRRRRRrBBBBK", "KBBrRRRRRRRRRRRRRRRRRRRRRRRRrBBK",
    ".KRRRRRRRRRRRRRRRRRRRRRRRRRRRRK.", "..KKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
};

// The same agent drawn again for the small sizes a desktop shows in menus and panels, where the
// big drawing scaled down would lose the eyes and the microphone to blur.
constexpr std::array<std::string_view, 24> kIcon24{
    "..KKKKKKKKKKKKKKKKKKKK..", ".KbbbbbbbbbbbbbbbbbbbbK.", "KbbbbbbbbbbbbbbbbbbbbbbK",
    "KbbbbbbbGGGGGGGGbbbbbbbK", "KbbbbbbGKKHHHHKKGbbbbbbK", "KbbbbbGKHHHHHHHHKGbbbbbK",
    "KbbbbbGKHSSSSSSHKGbbbbbK", "KBBBKKKHSSSSSSSSHKKKBBBK", "KBBBKYKSSSSSSSSSSKYKBBBK",
    "KBBBKYKSSKSSSSKSSKYKBBBK", "KBBBKYKSSSSSSSSSSKYKBBBK", "KBBBKKGKSSSSSSSSKKKKBBBK",
    "KBBBBBGKSKSSSSKSKBBBBBBK", "KBBBBBBGYSKKKKSKBBBBBBBK", "KBBBBBBBBKSSSSKBBBBBBBBK",
    "KBBBBBBBBBsSSsBBBBBBBBBK", "KBBBBBBBrRRSSRRrBBBBBBBK", "KBBBBBBrRRWRRWRRrBBBBBBK",
    "KBBBBBrRRRRRRRRRRrBBBBBK", "KBBBBrRRRRRRRRRRRRrBBBBK", "KBBrRRRRRRRRRRRRRRRRrBBK",
    "KBrRRRRRRRRRRRRRRRRRRrBK", ".KRRRRRRRRRRRRRRRRRRRRK.", "..KKKKKKKKKKKKKKKKKKKK..",
};

constexpr std::array<std::string_view, 16> kIcon16{
    "..KKKKKKKKKKKK..", ".KbbbbbbbbbbbbK.", "KbbbbbGGGGbbbbbK", "KbbbbGKHHKGbbbbK",
    "KbbbGKHHHHKGbbbK", "KBBKKHSSSSHKKBBK", "KBKYKSSSSSSKYKBK", "KBKYKSKSSKSKYKBK",
    "KBKKGSSSSSSKKKBK", "KBBBBYSKKSKBBBBK", "KBBBBBKSSKBBBBBK", "KBBBBrRssRrBBBBK",
    "KBBBrRWRRWRrBBBK", "KBBrRRRRRRRRrBBK", ".KrRRRRRRRRRRrK.", "..KKKKKKKKKKKK..",
};

Palette icon_palette() {
  using ui::px;
  return Palette{
      {'K', px(ui::kInk)},       {'B', px(ui::kBlue)},  {'b', px(ui::lighter(ui::kBlue, 0.15))},
      {'R', px(ui::kSignalRed)}, {'r', px(ui::kRed)},   {'W', px(ui::kPaperLight)},
      {'S', px(kSkin)},          {'s', px(kSkinShade)}, {'H', px(kHair)},
      {'G', px(ui::kGrey)},      {'Y', px(ui::kGold)},
  };
}

}  // namespace

Image app_icon() { return image_from_grid(kIcon32, icon_palette()); }

Image app_icon_drawing(int size) {
  // The largest drawing that goes into the size a whole number of times: 48 is the 24 doubled,
  // 64 and up the 32 blown up.
  for (const std::span<const std::string_view> drawing :
       {std::span<const std::string_view>(kIcon32), std::span<const std::string_view>(kIcon24),
        std::span<const std::string_view>(kIcon16)}) {
    const int side = static_cast<int>(drawing.size());
    if (size >= side && size % side == 0) return image_from_grid(drawing, icon_palette());
  }
  return Image();
}

void add_icon_sprite(SpriteRegistry& sprites) { sprites.add("spr_icon", {app_icon()}, 0, 0); }

}  // namespace cf
