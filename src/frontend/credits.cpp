#include "frontend/credits.h"

#include "content/cast_poses.h"
#include "frontend/title_screen.h"
#include "platform/canvas.h"
#include "ui/depths.h"
#include "ui/palette.h"
#include "ui/pointer.h"

namespace cf {

namespace {

constexpr double kFigureSpeed = 0.2;  // pictures per frame: one every five frames
constexpr double kTextRight = 20;     // the texts start this far right of the figure
constexpr double kHeadingRise = 20;   // the heading stands this far above the figure's centre
constexpr double kContactDrop = 16;   // the contact line under the name
constexpr double kMusicLineGap = 12;  // between the lines of the music credit
constexpr double kLineDepth = depths::kCredits - 1;
constexpr double kBackDepth = depths::kCredits - 2;
constexpr int kLastLine = static_cast<int>(kCreditRows.size()) - 1;

// The lines walk in from just beyond the right edge, a walking figure's width out.
double entry_x(const Game& g) {
  const Sprite* guy = g.assets.sprites.get("spr_guy_down_05");
  return g.world.room_width() + (guy ? guy->width : 0);
}

}  // namespace

// The credits stand on the title screen, which outlasts every room, so they do too: pressed in
// the title room's one frame, they would otherwise go with it and leave the title screen with
// no way on.
CREDIT_MANAGER::CREDIT_MANAGER() : GameInstance(kType) {
  persistent = true;
  image_speed = 0;
  depth = depths::kCredits;
}

void CREDIT_MANAGER::on_create() {
  sprite_index = game().spr("spr_CREDIT_black");
  create_credit_line(game(), 0);
}

void CREDIT_MANAGER::draw(Canvas& canvas) const { canvas.draw_sprite(sprite_index, 0, 0, 0); }

credit_line::credit_line(const TypeInfo& type, int line) : GameInstance(type), line_(line) {
  persistent = true;
  image_speed = kFigureSpeed;
  depth = kLineDepth;
}

void credit_line::on_create() { sprite_index = game().spr(cast_sprite_name(row().cast, "in")); }

// It walks in to its end point, and once there sends the next line.
void credit_line::draw_step() {
  if (x > END_POINT) x -= row().speed;
  if (x > END_POINT) return;
  if (spawnedNext == 0) {
    spawnedNext = 1;
    if (line_ < kLastLine) create_credit_line(game(), line_ + 1);
  }
}

void credit_line::draw(Canvas& canvas) const {
  const Game& g = game();
  const CreditRow& r = row();
  draw_self(canvas);
  const double centre = y - (sprite() ? sprite()->yorigin : 0) + sprite_height() / 2.0;
  canvas.set_halign(HAlign::left);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(r.colour);
  if (!r.heading.empty()) {
    canvas.set_font(g.fnt("fnt_luigi"));
    canvas.draw_text(x + kTextRight, centre - kHeadingRise, r.heading);
  }
  if (x <= END_POINT) draw_credited(canvas);
}

void credit_line::draw_credited(Canvas& canvas) const {
  const Game& g = game();
  const CreditRow& r = row();
  const double top = y - (sprite() ? sprite()->yorigin : 0);
  const double centre = top + sprite_height() / 2.0;
  const double tx = x + kTextRight;
  if (!r.name.empty()) {
    canvas.set_font(g.fnt("fnt_luigi"));
    canvas.draw_text(tx, centre, r.name);
  }
  canvas.set_font(g.fnt("fnt_mario"));
  if (!r.contact.empty()) canvas.draw_text(tx, centre + kContactDrop, r.contact);
  if (line_ == kLastLine) {
    const Font* body = g.world.fonts().get(g.fnt("fnt_mario"));
    const double first = top + (body ? body->height : 0) / 2.0;
    for (std::size_t i = 0; i < kMusicCredit.size(); ++i)
      canvas.draw_text(tx, first + static_cast<double>(i) * kMusicLineGap, kMusicCredit[i]);
  }
}

void credit_line::dump_fields(FieldSink& out) const {
  out.field("END_POINT", END_POINT);
  out.field("spawnedNext", spawnedNext);
}

credit_line* create_credit_line(Game& g, int n) {
  const double ex = entry_x(g);
  const double ey = n >= 0 && n <= kLastLine ? kCreditRows[static_cast<std::size_t>(n)].y : 0;
  switch (n) {
    case 0:
      return &g.world.create<credit_00>(ex, ey);
    case 1:
      return &g.world.create<credit_01>(ex, ey);
    case 2:
      return &g.world.create<credit_02>(ex, ey);
    case 3:
      return &g.world.create<credit_03>(ex, ey);
    case 4:
      return &g.world.create<credit_04>(ex, ey);
    case 5:
      return &g.world.create<credit_05>(ex, ey);
    default:
      return nullptr;
  }
}

void destroy_credit_lines(Game& g) {
  for (Instance* i : g.world.live())
    if (dynamic_cast<credit_line*>(i)) g.world.destroy(*i);
}

CREDIT_back::CREDIT_back() : GameInstance(kType) {
  persistent = true;
  image_speed = 0;
  depth = kBackDepth;
}

void CREDIT_back::on_create() { sprite_index = game().spr("spr_button_blank"); }

// It plays no sound: the roll simply stops.
void CREDIT_back::on_press() {
  Game& g = game();
  destroy_credit_lines(g);
  g.world.destroy_all<CREDIT_MANAGER>();
  create_title_slots(g);
  g.world.destroy(*this);
}

bool CREDIT_back::lit() const { return pointer_on(*this); }

void CREDIT_back::draw(Canvas& canvas) const {
  const Game& g = game();
  draw_self(canvas);
  const Sprite* s = sprite();
  if (!s) return;
  canvas.set_font(g.fnt("fnt_luigi"));
  canvas.set_halign(HAlign::center);
  canvas.set_valign(VAlign::middle);
  canvas.set_color(colour::white);
  canvas.draw_text(x - s->xorigin + s->width / 2.0, y - s->yorigin + s->height / 2.0, "BACK");
}

void open_credits(Game& g) {
  g.world.create<CREDIT_MANAGER>(0, 0);
  const Sprite* b = g.assets.sprites.get("spr_button_blank");
  const double bw = b ? b->width : 0, bh = b ? b->height : 0;
  g.world.create<CREDIT_back>(g.world.room_width() - bw, g.world.room_height() - bh);
}

}  // namespace cf
