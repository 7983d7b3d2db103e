#include "frontend/tutorial.h"

#include <string>

#include "content/tutorial_texts.h"
#include "frontend/title_hooks.h"
#include "model/company.h"
#include "platform/canvas.h"
#include "ui/depths.h"
#include "ui/palette.h"

namespace cf {

namespace {

// The page furniture, from the page's edges.
constexpr double kCrossInsideRight = 9;
constexpr double kCrossBelowTop = 8;
constexpr double kLeftArrowInside = 20;
constexpr double kRightArrowInside = 21;
constexpr double kArrowsBelowPageHeight = 14;  // the arrows' y is the page's height plus this

// The writing on the page.
constexpr double kTextMargin = 14;
constexpr double kHeadingDown = 20;
constexpr double kTextDown = 38;
constexpr int kTextLineSpacing = 11;
constexpr double kTextClearOfArrows = 12;

constexpr int kPageFrame = 0;  // one page picture serves every page

}  // namespace

Table make_tutorial_table() {
  Table t("ga_tutorial", 1, static_cast<int>(kTutorialPages.size()), Cell(""));
  for (std::size_t i = 0; i < kTutorialPages.size(); ++i)
    t.set(static_cast<int>(i), std::string(kTutorialPages[i].text));
  return t;
}

PageBox page_box(const Game& g) {
  const Sprite* s = g.assets.sprites.get("spr_tut_page_00");
  const double w = s ? s->width : 0, h = s ? s->height : 0;
  PageBox b{};
  b.left = kRoomCentreX - w / 2;
  b.top = kRoomCentreY - h / 2;
  b.width = w;
  b.height = h;
  b.text_left = b.left + kTextMargin;
  b.text_top = b.top + kTextDown;
  b.text_width = w - 2 * kTextMargin;
  b.text_bottom = h + kArrowsBelowPageHeight - kTextClearOfArrows;
  b.line_spacing = kTextLineSpacing;
  return b;
}

mrTutorial* the_guide(Game& g) { return g.world.first<mrTutorial>(); }
const mrTutorial* the_guide(const Game& g) { return g.world.first<mrTutorial>(); }

mrTutorial& create_tutorial_guide(Game& g) { return g.world.create<mrTutorial>(kGuideStartX, kGuideStartY); }

mrTutorial::mrTutorial() : GameInstance(kType), HoldsTheGame(static_cast<GameInstance&>(*this)) {
  persistent = true;  // it follows the company to the next office
  image_speed = 0;
}

void mrTutorial::on_create() {
  Game& g = game();
  set_sprite(g.spr("spr_mrTutorial"), kFigureFrame);
  tutorialOn = 1;
  viewing = 0;
  maxVal = g.ga_tutorial.cols();
  alarm[kFurnitureAlarm] = 1;
  settle_depth();
}

void mrTutorial::begin_step() {
  Game& g = game();
  if (g.g.g_setting_tutorial == 0) {
    remove_furniture();
    g.world.destroy(*this);
    return;
  }
  // An open page lacking its cross (a room change took it) gets its furniture again this frame;
  // so does one whose arrows were swept away with another screen's widgets.
  int arrows = 0;
  g.world.each<arrow>([&](const arrow& a) { arrows += a.owner == id; });
  if (page_open() && (!g.world.exists<TUT_red_cross>() || arrows < 2)) alarm[kFurnitureAlarm] = 1;
  if (const int o = office_of_room(g.world.room_name()); o >= 0) {
    x = office_info(o).guide_x;
    y = office_info(o).guide_y;
  }
  settle_depth();
  show_furniture(!title_screen_open(g));
}

void mrTutorial::on_alarm(int n) {
  if (n == kFurnitureAlarm) make_furniture();
}

void mrTutorial::make_furniture() {
  Game& g = game();
  // Whatever is left of an earlier set goes first, so there is never a second pair of arrows.
  remove_furniture();
  const PageBox b = page_box(g);
  TUT_red_cross& c = g.world.create<TUT_red_cross>(kRoomCentreX + b.width / 2 - kCrossInsideRight,
                                                   kRoomCentreY - b.height / 2 + kCrossBelowTop);
  c.owner = id;
  c.depth = depth - 1;
  const double ay = b.height + kArrowsBelowPageHeight;
  make_arrow(g, *this, -1, b.left + kLeftArrowInside, ay);
  make_arrow(g, *this, 1, b.left + b.width - kRightArrowInside, ay);
  show_furniture(!title_screen_open(g));
}

// The page waits behind the title screen, so its cross and arrows do too.
void mrTutorial::show_furniture(bool shown) {
  Game& g = game();
  g.world.each<TUT_red_cross>([&](TUT_red_cross& c) { c.visible = shown; });
  g.world.each<arrow>([&](arrow& a) {
    if (a.owner == id) a.visible = shown;
  });
}

void mrTutorial::remove_furniture() {
  Game& g = game();
  g.world.destroy_all<TUT_red_cross>();
  g.world.each<arrow>([&](arrow& a) {
    if (a.owner == id) g.world.destroy(a);
  });
}

// Its open page holds the game, while the tutorial is on (a guide about to go holds nothing).
bool mrTutorial::holding() const { return page_open() && game().g.g_setting_tutorial == 1; }

// While its page is open the guide stands over the floor and the screens (the title screen stays
// in front); with the page closed it takes its place among the figures on the floor.
void mrTutorial::settle_depth() { depth = page_open() ? depths::kGuidePage : -y; }

void mrTutorial::on_press() {
  Game& g = game();
  if (a_screen_holds_the_game(g) || page_open()) return;
  tutorialOn = 1;
  settle_the_pause(g);
  alarm[kFurnitureAlarm] = 1;
  settle_depth();
}

void mrTutorial::close_page() {
  Game& g = game();
  g.world.each<arrow>([&](arrow& a) {
    if (a.owner == id) g.world.destroy(a);
  });
  tutorialOn = 0;
  let_the_game_go(g);
}

// An open page holds the game; a guide about to go (the tutorial was switched off) no longer does.
// Where a screen closed over the open page let the game go, the page takes it back here, in the
// same frame's draw step.
void mrTutorial::draw_step() {
  Game& g = game();
  if (holding() && !g.paused()) settle_the_pause(g);
}

void mrTutorial::draw(Canvas& canvas) const {
  const Game& g = game();
  draw_self(canvas);
  if (page_open() && g.g.g_setting_tutorial == 1 && !title_screen_open(g)) draw_page(canvas);
}

void mrTutorial::draw_page(Canvas& canvas) const {
  const Game& g = game();
  const PageBox b = page_box(g);
  const int page = static_cast<int>(viewing);
  const Sprite* s = g.assets.sprites.get("spr_tut_page_00");
  if (s) canvas.draw_sprite(s->id, kPageFrame, b.left + s->xorigin, b.top + s->yorigin);

  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_font(g.fnt("fnt_luigi"));
  title_brown(canvas);
  if (page >= 0 && page < static_cast<int>(kTutorialPages.size()))
    canvas.draw_text(kRoomCentreX, b.top + kHeadingDown,
                     kTutorialPages[static_cast<std::size_t>(page)].heading);

  canvas.set_font(g.fnt("fnt_mario"));
  desc_black(canvas);
  canvas.draw_text(kRoomCentreX, b.height + kArrowsBelowPageHeight,
                   std::to_string(page + 1) + "/" + std::to_string(static_cast<int>(maxVal)));
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::top);
  canvas.draw_text_ext(b.text_left, b.text_top, g.ga_tutorial.text(0, page), b.line_spacing,
                       static_cast<int>(b.text_width));
}

void mrTutorial::dump_fields(FieldSink& out) const {
  out.field("tutorialOn", tutorialOn);
  out.field("viewing", viewing);
  out.field("maxVal", maxVal);
}

TUT_red_cross::TUT_red_cross() : Widget(kType) { image_speed = 0; }

void TUT_red_cross::on_create() {
  sprite_index = game().spr("spr_TUT_red_cross");
  alarm[0] = 1;
}

void TUT_red_cross::on_alarm(int n) {
  if (n != 0) return;
  if (const Instance* o = owner_instance()) depth = o->depth - 1;
}

void TUT_red_cross::on_press() {
  Game& g = game();
  snd_button(g);
  // Over the title screen the page stays: the player is still choosing how to play.
  if (title_screen_open(g)) return;
  if (auto* guide = dynamic_cast<mrTutorial*>(owner_instance())) guide->close_page();
  g.world.destroy(*this);
}

}  // namespace cf
