#include <vector>

#include "content/screens_art_parts.h"

namespace cf::ui::screens {

namespace {

constexpr int kTrainMargin = 4;  // the training cards' extra width at each side

// clang-format off

// The chooser's figures, one small picture beside each: the bonus and the months, the money a
// sale brings and the kind of campaign, the target and the complaints allowed.
constexpr std::array<std::string_view, 8> kTrophy{
    "kkkkkkkk",
    "kYyyyyyk",
    "kYyyyyyk",
    ".kyyyyk.",
    "..kyyk..",
    "...kk...",
    "..kyyk..",
    ".kkkkkk.",
};
constexpr std::array<std::string_view, 8> kCalendar{
    ".k....k.",
    "kkkkkkkk",
    "krrrrrrk",
    "kwwwwwwk",
    "kwkwkwwk",
    "kwwwwwwk",
    "kwkwkwwk",
    "kkkkkkkk",
};
constexpr std::array<std::string_view, 8> kCoin{
    "..kkkk..",
    ".kyyyyk.",
    "kyYYyyyk",
    "kyYyyyyk",
    "kyYyyyyk",
    "kyyyyyyk",
    ".kyyyyk.",
    "..kkkk..",
};
constexpr std::array<std::string_view, 8> kStar{
    "...kk...",
    "..kYyk..",
    "kkkYykkk",
    "kYyyyyyk",
    ".kyyyyk.",
    ".kyyyyk.",
    "kyykkyyk",
    "kkk..kkk",
};
constexpr std::array<std::string_view, 8> kTarget{
    "..kkkk..",
    ".krrrrk.",
    "krwwwwrk",
    "krwrrwrk",
    "krwrrwrk",
    "krwwwwrk",
    ".krrrrk.",
    "..kkkk..",
};
constexpr std::array<std::string_view, 8> kCross{
    "..kkkk..",
    ".kiiiik.",
    "kikiikik",
    "kiiiiiik",
    "kiikkiik",
    "kikiikik",
    ".kiiiik.",
    "..kkkk..",
};

// The recruitment methods' pictures, in the methods' order.
constexpr std::array<std::string_view, 10> kFriends{
    ".kk....kk.",
    "kssk..kssk",
    "kssk..kssk",
    ".kk....kk.",
    "kbbk..kyyk",
    "kbbk..kyyk",
    "kbbkkkkyyk",
    "kbbk..kyyk",
    "kkkk..kkkk",
    "..........",
};
constexpr std::array<std::string_view, 10> kPoster{
    "....r.....",
    "kkkkkkkkk.",
    "kyyyyyyyk.",
    "kybbbbbyk.",
    "kybwwwbyk.",
    "kybbbbbyk.",
    "kyyyyyyyk.",
    "kykkkkkyk.",
    "kyyyyyyyk.",
    "kkkkkkkkk.",
};
constexpr std::array<std::string_view, 10> kForum{
    "kkkkkk....",
    "kwwwwk....",
    "kwkkwk....",
    "kkwkkkkkkk",
    ".kk.kBBBBk",
    "....kBkkBk",
    "....kBBBBk",
    "....kkkBkk",
    "......kk..",
    "..........",
};
constexpr std::array<std::string_view, 10> kNewspaper{
    "kkkkkkkkk.",
    "kwwwwwwwk.",
    "kwkkkkkwk.",
    "kwwwwwwwk.",
    "kwkkwrrwk.",
    "kwwwwrrwk.",
    "kwkkwwwwk.",
    "kwwwwwwwkk",
    ".kkkkkkkkk",
    "..........",
};
constexpr std::array<std::string_view, 10> kRadio{
    ".......k..",
    "......k...",
    ".....k....",
    "kkkkkkkkkk",
    "kcCcCryyrk",
    "kCcCcrkkrk",
    "kcCcCrkkrk",
    "kCcCcryyrk",
    "kkkkkkkkkk",
    ".k......k.",
};
constexpr std::array<std::string_view, 10> kBrowser{
    "kkkkkkkkkk",
    "kbbbbbbrwk",
    "kkkkkkkkkk",
    "kwwwwwwwwk",
    "kwyyyyywwk",
    "kwyyyyywwk",
    "kwwwwwwwwk",
    "kwkkkkkkwk",
    "kwwwwwwwwk",
    "kkkkkkkkkk",
};
constexpr std::array<std::string_view, 10> kHeart{
    "..........",
    ".kk...kk..",
    "kwrk.krrk.",
    "krrrkrrrk.",
    "krrrrrrrk.",
    ".krrrrrk..",
    "..krrrk...",
    "...krk....",
    "....k.....",
    "..........",
};
constexpr std::array<std::string_view, 10> kBriefcase{
    "..........",
    "...kkkk...",
    "...k..k...",
    "kkkkkkkkkk",
    "kCCCCCCCCk",
    "kcccccccck",
    "kkkkyykkkk",
    "kcccyyccck",
    "kcccccccck",
    "kkkkkkkkkk",
};

// A small gold plus, lit at its middle: it lies on a stat bar, and reads on the dark trough and
// on the green fill alike.
constexpr std::array<std::string_view, 5> kPlus{
    "..y..",
    "..y..",
    "yyYyy",
    "..y..",
    "..y..",
};

// clang-format on

constexpr std::array<std::string_view, 8> kMethodNames{"Friends",  "Posters",     "Online Forum", "Local Ad",
                                                       "Radio Ad", "Internet Ad", "Social Media", "Job Site"};
constexpr std::array<std::span<const std::string_view>, 8> kMethodIcons{
    kFriends, kPoster, kForum, kNewspaper, kRadio, kBrowser, kHeart, kBriefcase};

// Everything a picture of the screens turns grey with: its own light, kept, in grey.
Image greyed(const Image& img) {
  Image out = img;
  for (std::uint32_t& p : out.pixels) {
    if (alpha_of(p) == 0) continue;
    const int r = static_cast<int>((p >> 16) & 0xff), g = static_cast<int>((p >> 8) & 0xff),
              b = static_cast<int>(p & 0xff);
    const auto l = static_cast<std::uint8_t>((r * 30 + g * 59 + b * 11) / 100);
    p = px(mix(Rgb{l, l, l}, kGrey, 0.35));
  }
  return out;
}

// The campaign chooser: the campaign's name on the band, its blurb on the paper and its figures
// on the dark board at the foot, in two columns 50 either side of the middle.
constexpr int kChooserW = 216, kChooserH = 176;
constexpr int kBoardTop = kChooserH - 64, kBoardH = 60;

Image chooser_panel() {
  Image img = headed_paper(kChooserW, kChooserH, 21);
  dark_well(img, 4, kBoardTop, kChooserW - 8, kBoardH);
  const std::uint32_t rule = px(mix(kDescBlack, kInk, 0.1));
  for (int row : {kBoardTop + 20, kBoardTop + 36}) dotted_rule(img, 10, row, kChooserW - 20, rule);
  img.fill_rect(kChooserW / 2, kBoardTop + 4, 1, kBoardH - 8, rule);
  const std::array<std::span<const std::string_view>, 6> marks{kTrophy, kCalendar, kCoin,
                                                               kStar,   kTarget,   kCross};
  for (int i = 0; i < 6; ++i) {
    const int line = kChooserH - 52 + 16 * (i / 2);
    img.blit(icon(marks[static_cast<std::size_t>(i)]), i % 2 == 0 ? 12 : kChooserW / 2 + 6, line - 4);
  }
  return img;
}

// The recruitment screen: heading and prompt on the paper, the method buttons on a pale plate.
constexpr int kMethodsW = 208, kMethodsH = 192;
Image methods_panel() {
  Image img = headed_paper(kMethodsW, kMethodsH, 21);
  pale_well(img, 12, 76, kMethodsW - 24, 82);
  return img;
}

constexpr int kMethodW = 176, kMethodH = 24;
Image method_button(int m, const Lettering& heading) {
  // A round token for the method's picture, then its name; the price goes at the right end.
  Image img = button_face(kMethodW, kMethodH, kGreen);
  img.blit(badge(kPaperLight), 4, 4);
  img.blit(icon(kMethodIcons[static_cast<std::size_t>(m)]), 6, 6);
  const std::string_view name = kMethodNames[static_cast<std::size_t>(m)];
  heading.stamp_raised(img, name, 23 + heading.width(name) / 2, 7, px(kWhite), px(darker(kGreen, 0.55)));
  return img;
}

Image method_plate() {
  Image img(168, 24);
  dark_well(img, 0, 0, 168, 24);
  return img;
}

// The stat bar: a dark trough and the green that fills it, stretched from the left.
Image bar_trough(int w) {
  Image img(w, 5, px(Rgb{86, 66, 58}));
  img.fill_rect(1, 1, w - 2, 1, px(Rgb{64, 48, 44}));
  outline_box(img, 0, 0, w, 5, px(kInk));
  round_corners(img, 0, 0, w, 5, 1);
  return img;
}

Image bar_fill(int w) {
  Image img(w, 5);
  img.fill_rect(1, 1, w - 2, 3, px(kGreen));
  img.fill_rect(1, 1, w - 2, 1, px(lighter(kGreen, 0.35)));
  img.fill_rect(1, 3, w - 2, 1, px(darker(kGreen, 0.25)));
  return img;
}

// The HIRED stamp: red ink pressed a little unevenly, a double frame round the word.
Image hired_stamp(const Lettering& heading) {
  constexpr int w = 72, h = 32;
  Image img(w, h);
  const std::uint32_t ink = px(kSignalRed), pale = px(mix(kSignalRed, kPink, 0.5));
  outline_box(img, 0, 0, w, h, ink);
  outline_box(img, 1, 1, w - 2, h - 2, ink);
  outline_box(img, 4, 4, w - 8, h - 8, ink);
  round_corners(img, 0, 0, w, h, 2);
  heading.stamp_centred(img, "HIRED", w / 2, 11, ink);
  // Where the stamp missed the paper, the ink is thin.
  for (int i = 0; i < w * h; i += 7) {
    const int x = (i * 13) % w, y = (i * 5) % h;
    if (alpha_of(img.at(x, y)) != 0 && (x + y) % 3 == 0) img.set(x, y, pale);
  }
  return img;
}

// The plans of the training screen: blue while one can be bought, dark grey when not; the
// selected plan wears a gold frame.
constexpr int kPlanW = 176, kPlanH = 16;
// A plan out of reach is a dark slate: the game writes its name and price in a mid grey, which
// needs the dark face to read.
Image plan_button(bool can) { return button_face(kPlanW, kPlanH, can ? kBlue : mix(kGrey, kInk, 0.82)); }

Image plan_highlight() {
  constexpr int w = 180, h = 20;
  Image img(w, h);
  outline_box(img, 0, 0, w, h, px(kInk));
  outline_box(img, 1, 1, w - 2, h - 2, px(kYellow));
  outline_box(img, 2, 2, w - 4, h - 4, px(kGold));
  round_corners(img, 0, 0, w, h, 2);
  // Bright corners, like a cursor.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, h - 3}, std::pair{w - 3, h - 3}})
    img.set(x, y, px(kSnow));
  return img;
}

// The energy the selected plan would take: the back layer of the agent's energy bar, the same
// bar in red.
Image energy_lost() {
  constexpr int w = 5, h = 20;
  Image img(w, h, px(kSignalRed));
  img.fill_rect(1, 0, 1, h, px(lighter(kSignalRed, 0.45)));
  img.fill_rect(w - 2, 0, 1, h, px(darker(kSignalRed, 0.3)));
  outline_box(img, 0, 0, w, h, px(kInk));
  return img;
}

}  // namespace

void add_menu_screen_sprites(SpriteRegistry& sprites, const Lettering& heading) {
  sprites.add("spr_camp_bk", {chooser_panel()}, kChooserW / 2, kChooserH / 2);
  sprites.add("spr_button_camp", {lettered_button(48, 16, kGreen, "TAKE", heading)}, 24, 8);

  sprites.add("spr_hiring_pre_bk", {methods_panel()}, kMethodsW / 2, kMethodsH / 2);
  std::vector<Image> methods, grey;
  for (int m = 0; m < 8; ++m) {
    methods.push_back(method_button(m, heading));
    grey.push_back(greyed(methods.back()));
  }
  sprites.add("spr_hiring_methods", std::move(methods), kMethodW / 2, kMethodH / 2);
  sprites.add("spr_hiring_methods_grey", std::move(grey), kMethodW / 2, kMethodH / 2);
  sprites.add("spr_hiring_method_bk", {method_plate()}, 84, 12);

  sprites.add("spr_hiring_bk", {agent_card(kBlue)}, kCardW / 2, kCardH / 2);
  sprites.add("spr_button_hire",
              {greyed_button(48, 16, "HIRE", heading), lettered_button(48, 16, kGreen, "HIRE", heading)}, 24,
              8);
  sprites.add("spr_hiring_stamp", {hired_stamp(heading)}, 36, 16);
  sprites.add("spr_hiring_bars", {bar_trough(36)}, 0, 2);
  sprites.add("spr_train_progress_bk", {bar_trough(30)}, 0, 2);
  sprites.add("spr_train_progress", {bar_fill(30)}, 0, 2);

  sprites.add("spr_staff_bk", {agent_card(kGreen)}, kCardW / 2, kCardH / 2);
  sprites.add("spr_button_fire", {lettered_button(56, 14, kSignalRed, "FIRE", heading)}, 28, 7);
  sprites.add("spr_fire_confirm_bk", {confirm_panel(200, 140, kSignalRed)}, 100, 70);
  sprites.add(
      "spr_confirm_fire_yesno",
      {lettered_button(48, 16, kGreen, "YES", heading), lettered_button(48, 16, kSignalRed, "NO", heading)},
      24, 8);

  // The training cards are a little wider: the plan's energy cost stands left of the energy bar,
  // which stands left of the portrait.
  sprites.add("spr_train_bk", {agent_card(kGold, kTrainMargin)}, kCardW / 2 + kTrainMargin, kCardH / 2);
  sprites.add("spr_train_option", {plan_button(true), plan_button(false)}, kPlanW / 2, kPlanH / 2);
  sprites.add("spr_train_option_selected", {plan_highlight()}, 90, 10);
  sprites.add("spr_plus_minus", {icon(kPlus)}, 0, 2);
  sprites.add("spr_bar_nrg_lost", {energy_lost()}, 0, 20);
  sprites.add("spr_train_event_bk", {agent_card(kGold, kTrainMargin)}, kCardW / 2 + kTrainMargin, kCardH / 2);
}

}  // namespace cf::ui::screens
