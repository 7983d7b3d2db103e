#include "content/management_placeholders.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "content/pixel_art.h"

namespace cf {

namespace {

enum class Look {
  panel,        // a light board with a darker rim
  two_tone,     // a light board over a dark foot, where light values stand
  button,       // a filled button with each frame's label in light letters
  on_off,       // frame 0 in its colour, frame 1 in the grey of one that cannot be used
  outline,      // a two-pixel frame with a see-through middle, laid over a button
  plus,         // a small green plus sign
  bar,          // a plain bar in its colour
  office_view,  // one small view per office: shed, office, luxury office, space station
  rating,       // four pips, frame k lighting k + 1 of them
  crossed_out,  // a red cross over a see-through middle
};

struct ManagementBox {
  std::string_view name;
  int w, h, frames, xorigin, yorigin;
  Rgb fill;
  Look look;
  std::array<std::string_view, 2> labels;  // per frame, for buttons
};

constexpr Rgb kPanel{229, 214, 178};
constexpr Rgb kGreen{60, 129, 22};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kRed{148, 26, 37};
constexpr Rgb kBlue{27, 117, 167};
constexpr Rgb kYellow{235, 246, 30};
constexpr Rgb kLetters{255, 255, 255};
constexpr Rgb kPanelFoot{40, 52, 72};
constexpr int kFootRows = 62;  // the office screen's deposit, rent and rating stand on the foot

constexpr std::array<ManagementBox, 17> kBoxes{{
    // The staff screen: its panel and the FIRE button (TRAIN is a menu entry's picture).
    {"spr_staff_bk", 224, 112, 1, 112, 56, kPanel, Look::panel, {}},
    {"spr_button_fire", 56, 14, 1, 28, 7, kRed, Look::button, {"FIRE", ""}},
    // The fire confirmation: its panel and the yes and no buttons.
    {"spr_fire_confirm_bk", 200, 140, 1, 100, 70, kPanel, Look::panel, {}},
    {"spr_confirm_fire_yesno", 48, 16, 2, 24, 8, kGreen, Look::button, {"YES", "NO"}},
    // The training screen: its panel, a plan's button (frame 1 when it cannot be bought), the
    // highlight around the selected plan, the plus signs and the energy a plan would take.
    {"spr_train_bk", 224, 112, 1, 112, 56, kPanel, Look::panel, {}},
    {"spr_train_option", 176, 16, 2, 88, 8, kBlue, Look::on_off, {}},
    {"spr_train_option_selected", 180, 20, 1, 90, 10, kYellow, Look::outline, {}},
    {"spr_plus_minus", 5, 5, 1, 0, 2, kYellow, Look::plus, {}},
    {"spr_bar_nrg_lost", 3, 20, 1, 0, 20, kRed, Look::bar, {}},
    // The training event's panel.
    {"spr_train_event_bk", 224, 112, 1, 112, 56, kPanel, Look::panel, {}},
    // The office screen: its panel, the view of each office, the cover of one that cannot be
    // rented, the recruitment rating, the RENT button; the move's confirmation and its buttons.
    {"spr_office_bk", 208, 232, 1, 104, 116, kPanel, Look::two_tone, {}},
    {"spr_office_rmView", 176, 72, 4, 88, 36, kBlue, Look::office_view, {}},
    {"spr_office_unavailable", 176, 72, 1, 88, 36, kRed, Look::crossed_out, {}},
    {"spr_office_HR", 44, 8, 4, 0, 4, kYellow, Look::rating, {}},
    {"spr_button_office", 56, 16, 1, 28, 8, kGreen, Look::button, {"RENT", ""}},
    {"spr_office_confirmation_bk", 200, 100, 1, 100, 50, kPanel, Look::panel, {}},
    {"spr_confirm", 48, 16, 2, 24, 8, kGreen, Look::button, {"YES", "NO"}},
}};

// Letters for the buttons' labels, three pixels by five.
struct Glyph {
  char c;
  std::array<std::string_view, 5> rows;
};
constexpr std::array<Glyph, 9> kGlyphs{{
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'N', {"#.#", "###", "###", "###", "#.#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {"###", "#..", "###", "..#", "###"}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'Y', {"#.#", "#.#", "###", ".#.", ".#."}},
}};
constexpr int kGlyphW = 3, kGlyphH = 5, kGlyphGap = 1;

void draw_label(Image& img, std::string_view label, Rgb colour) {
  const int w = static_cast<int>(label.size()) * (kGlyphW + kGlyphGap) - kGlyphGap;
  int x = (img.width - w) / 2;
  const int y = (img.height - kGlyphH) / 2;
  for (char ch : label) {
    const auto* g = std::find_if(kGlyphs.begin(), kGlyphs.end(), [ch](const Glyph& e) { return e.c == ch; });
    if (g != kGlyphs.end())
      for (int j = 0; j < kGlyphH; ++j)
        for (int i = 0; i < kGlyphW; ++i)
          if (g->rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] == '#')
            img.set(x + i, y + j, argb(colour));
    x += kGlyphW + kGlyphGap;
  }
}

Image outline(int w, int h, Rgb c) {
  Image img(w, h);
  for (int t = 0; t < 2; ++t) {
    img.fill_rect(t, t, w - 2 * t, 1, argb(c));
    img.fill_rect(t, h - 1 - t, w - 2 * t, 1, argb(c));
    img.fill_rect(t, t, 1, h - 2 * t, argb(c));
    img.fill_rect(w - 1 - t, t, 1, h - 2 * t, argb(c));
  }
  return img;
}

// Sky and ground of each office's view, and the colour of its building.
struct View {
  Rgb sky, ground, building;
};
constexpr std::array<View, 4> kViews{{
    {{120, 170, 220}, {60, 129, 22}, {149, 59, 24}},      // a wooden shed in a garden
    {{120, 170, 220}, {110, 110, 110}, {170, 170, 180}},  // a plain block in the street
    {{160, 190, 230}, {110, 110, 110}, {229, 214, 178}},  // a tall tower
    {{10, 12, 30}, {10, 12, 30}, {190, 200, 220}},        // a station among the stars
}};

Image office_view(const ManagementBox& b, int f) {
  const View& v = kViews[static_cast<std::size_t>(f)];
  Image img = placeholder_box(b.w, b.h, v.sky);
  img.fill_rect(1, b.h * 3 / 4, b.w - 2, b.h / 4 - 1, argb(v.ground));
  // The building grows with the office: wider and taller each time.
  const int bw = 30 + 24 * f, bh = 18 + 12 * f;
  const int bx = (b.w - bw) / 2, by = b.h * 3 / 4 - bh;
  img.fill_rect(bx, by, bw, bh, argb(v.building));
  for (int wx = bx + 4; wx + 4 < bx + bw; wx += 8)
    for (int wy = by + 4; wy + 4 < by + bh; wy += 8) img.fill_rect(wx, wy, 4, 4, argb(kYellow));
  if (f == 3)
    for (int s = 0; s < 24; ++s) img.set((s * 37) % b.w, (s * 23) % (b.h / 2), argb(255, 255, 255));
  return img;
}

Image make_frame(const ManagementBox& b, int f) {
  switch (b.look) {
    case Look::panel:
      return placeholder_box(b.w, b.h, b.fill);
    case Look::two_tone: {
      Image img = placeholder_box(b.w, b.h, b.fill);
      img.blit(placeholder_box(b.w - 8, kFootRows, kPanelFoot), 4, b.h - kFootRows - 4);
      return img;
    }
    case Look::button: {
      Image img = placeholder_box(b.w, b.h, b.fill);
      draw_label(img, b.labels[static_cast<std::size_t>(f)], kLetters);
      return img;
    }
    case Look::on_off:
      return placeholder_box(b.w, b.h, f == 0 ? b.fill : kGrey);
    case Look::outline:
      return outline(b.w, b.h, b.fill);
    case Look::plus: {
      Image img(b.w, b.h);
      img.fill_rect(0, b.h / 2, b.w, 1, argb(b.fill));
      img.fill_rect(b.w / 2, 0, 1, b.h, argb(b.fill));
      return img;
    }
    case Look::bar:
      return Image(b.w, b.h, argb(b.fill));
    case Look::office_view:
      return office_view(b, f);
    case Look::rating: {
      Image img(b.w, b.h);
      const int pip = b.w / 4;
      for (int p = 0; p < 4; ++p)
        img.blit(placeholder_box(pip - 2, b.h, p <= f ? b.fill : kGrey), p * pip + 1, 0);
      return img;
    }
    case Look::crossed_out: {
      Image img = outline(b.w, b.h, b.fill);
      for (int i = 0; i < b.w; ++i) {
        const int j = i * b.h / b.w;
        img.fill_rect(i, j, 2, 2, argb(b.fill));
        img.fill_rect(i, b.h - 2 - j, 2, 2, argb(b.fill));
      }
      return img;
    }
  }
  return placeholder_box(b.w, b.h, b.fill);
}

void add_box(SpriteRegistry& sprites, const ManagementBox& b) {
  std::vector<Image> frames;
  for (int f = 0; f < b.frames; ++f) frames.push_back(make_frame(b, f));
  sprites.add(b.name, std::move(frames), b.xorigin, b.yorigin);
}

}  // namespace

void add_management_placeholders(SpriteRegistry& sprites) {
  for (const ManagementBox& b : kBoxes) add_box(sprites, b);
}

}  // namespace cf
