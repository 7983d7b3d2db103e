#include <vector>

#include "content/ui_parts.h"

namespace cf::ui {

namespace {

constexpr Rgb kLabel = kWhite;

struct ButtonSpec {
  int w, h;
  int label_top;  // the top of the heading font's cell
};
constexpr ButtonSpec kMenu{40, 16, 3};
constexpr ButtonSpec kEntry{56, 14, 2};
constexpr ButtonSpec kOk{40, 16, 3};

// The menu entries in frame order; the last is the staff screen's train button.
constexpr std::array<std::string_view, 5> kEntryLabels{"Hire", "Jobs", "Train", "Office", "TRAIN"};

// An off entry is lettered like an on one, in a pale grey over its shadow, and hatched later.
Image labelled(const ButtonSpec& b, Rgb face, std::string_view label, const Lettering& heading, Rgb ink) {
  Image img = button_face(b.w, b.h, face);
  heading.stamp_raised(img, label, b.w / 2, b.label_top, px(ink), px(darker(face, 0.55)));
  return img;
}

}  // namespace

void add_button_sprites(SpriteRegistry& sprites, const Lettering& heading) {
  sprites.add("spr_button", {labelled(kMenu, kGreen, "MENU", heading, kLabel)}, kMenu.w / 2, kMenu.h / 2);

  std::vector<Image> on, off;
  for (std::string_view label : kEntryLabels) {
    on.push_back(labelled(kEntry, kGreen, label, heading, kLabel));
    off.push_back(labelled(kEntry, kGrey, label, heading, lighter(kGrey, 0.65)));
  }
  sprites.add("spr_button_options_on", std::move(on), kEntry.w / 2, kEntry.h / 2);
  sprites.add("spr_button_options_off", std::move(off), kEntry.w / 2, kEntry.h / 2);

  sprites.add("spr_camp_ok", {labelled(kOk, kGreen, "OK", heading, kLabel)}, kOk.w / 2, kOk.h / 2);
}

}  // namespace cf::ui
