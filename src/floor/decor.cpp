/*
 * Dresses the office. Each object looks up its sprite when it is created and holds one frame,
 * except the two animated props. The picture and the sky refresh their frame from current_office
 * at each step, while chairs and walls keep the frame build_office_layout gives them.
 */
#include "floor/decor.h"

#include "floor/office_layout.h"
#include "platform/canvas.h"
#include "ui/depths.h"

namespace cf {

namespace {
constexpr double kWaterSpeed = 0.2;  // images per frame
constexpr double kRocketSpeed = 0.05;
}  // namespace

room_1::room_1() : GameInstance(kType) {
  image_speed = 0;
  depth = depths::kPicture;
}
void room_1::on_create() { sprite_index = game().spr("spr_room_1"); }
void room_1::begin_step() { image_index = current_office(game()); }

room_sky::room_sky() : GameInstance(kType) {
  image_speed = 0;
  depth = depths::kSky;
}
void room_sky::on_create() { sprite_index = game().spr("spr_room_sky"); }
void room_sky::begin_step() { image_index = current_office(game()); }

chair::chair() : GameInstance(kType) { image_speed = 0; }
void chair::on_create() { sprite_index = game().spr("spr_chair"); }
void chair::draw_step() { set_depth(*this); }

wall::wall() : GameInstance(kType) { image_speed = 0; }
void wall::on_create() { sprite_index = game().spr("spr_wall"); }
void wall::draw_step() { set_depth(*this); }

water_dispenser::water_dispenser() : GameInstance(kType) { image_speed = kWaterSpeed; }
// The depth is taken once, at creation, so moving the dispenser later would leave it sorted by its
// old y. Chairs and walls sort themselves anew at each draw step.
void water_dispenser::on_create() {
  sprite_index = game().spr("spr_water_dispenser");
  set_depth(*this);
}

space_rocket::space_rocket() : GameInstance(kType) { image_speed = kRocketSpeed; }
void space_rocket::on_create() {
  sprite_index = game().spr("spr_space_rocket");
  set_depth(*this);
}

}  // namespace cf
