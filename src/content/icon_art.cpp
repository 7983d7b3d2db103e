#include "content/icon_art.h"

#include <array>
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
constexpr std::array<std::string_view, 32> kIcon{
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

}  // namespace

Image app_icon() {
  using ui::px;
  const Palette palette{
      {'K', px(ui::kInk)},       {'B', px(ui::kBlue)},  {'b', px(ui::lighter(ui::kBlue, 0.15))},
      {'R', px(ui::kSignalRed)}, {'r', px(ui::kRed)},   {'W', px(ui::kPaperLight)},
      {'S', px(kSkin)},          {'s', px(kSkinShade)}, {'H', px(kHair)},
      {'G', px(ui::kGrey)},      {'Y', px(ui::kGold)},
  };
  return image_from_grid(kIcon, palette);
}

void add_icon_sprite(SpriteRegistry& sprites) { sprites.add("spr_icon", {app_icon()}, 0, 0); }

}  // namespace cf
