#pragma once
// What the screens' pictures share beyond the interface kit: lettered buttons, the agent card,
// the light heading band and the dark figure well, small icons, and lettering blown up for signs.

#include <span>
#include <string_view>

#include "content/ui_parts.h"

namespace cf::ui::screens {

// A raised button in one colour with its word in the heading font, lit from above; a greyed one
// carries its word the same way in a pale grey, and is hatched with the other disabled looks.
Image lettered_button(int w, int h, Rgb face, std::string_view label, const Lettering& heading);
Image greyed_button(int w, int h, std::string_view label, const Lettering& heading);

// A paper panel whose heading stands on a pale band, ruled off from the paper below.
Image headed_paper(int w, int h, int band_rows);
// A confirmation's paper: a coloured band with a yellow badge marked "!" over the top edge; the
// question stands in the middle and the yes and no buttons near the foot.
Image confirm_panel(int w, int h, Rgb band);
// A dark, sunken board for light figures.
void dark_well(Image& img, int x, int y, int w, int h);
// A sunken pale plate.
void pale_well(Image& img, int x, int y, int w, int h);
// Every other pixel along a row.
void dotted_rule(Image& img, int x, int y, int w, std::uint32_t p);

// The card an agent is shown on: name and portrait at the left, the words at the right, the
// stat bars along the foot; a thin stripe of the screen's own colour under the top edge. A margin
// widens it by that much at each side around the same layout.
inline constexpr int kCardW = 224, kCardH = 112;
Image agent_card(Rgb stripe, int margin = 0);

// A small picture from a grid, on the palette every icon shares: k ink, w white, and the rest.
Image icon(std::span<const std::string_view> rows);
// Each pixel of img as a k × k block.
Image scaled(const Image& img, int k);
// Lettering at k times its size, ringed in ink, over a shadow k pixels deep.
void stamp_sign(Image& img, const Lettering& font, std::string_view text, int cx, int top, int k,
                std::uint32_t ink, std::uint32_t ring, std::uint32_t shadow);

void add_menu_screen_sprites(SpriteRegistry& sprites, const Lettering& heading);
void add_office_screen_sprites(SpriteRegistry& sprites, const Lettering& heading);
void add_front_end_sprites(SpriteRegistry& sprites, const Lettering& heading, const Lettering& body);

}  // namespace cf::ui::screens
