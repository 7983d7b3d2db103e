#include "content/office_art.h"

#include <string>

#include "content/office_furniture.h"
#include "content/office_looks.h"
#include "content/office_rooms.h"
#include "content/office_street.h"

namespace cf {

namespace {
// One frame per office, each painted by its row's painter for that part.
std::vector<Image> frames_of(office::Painter office::OfficeLook::*part) {
  std::vector<Image> frames;
  for (const office::OfficeLook& look : office::kOfficeLooks) frames.push_back((look.*part)());
  return frames;
}
}  // namespace

void add_office_sprites(SpriteRegistry& sprites) {
  using namespace office;
  // The room and the sky fill the room from its top-left corner.
  sprites.add("spr_room_sky", frames_of(&OfficeLook::sky), 0, 0);
  sprites.add("spr_room_1", frames_of(&OfficeLook::room), 0, 0);

  // Desks hang from the top of their top; doors and everything standing stand on their feet.
  sprites.add("spr_desk", frames_of(&OfficeLook::desk), kDeskW / 2, 1);
  sprites.add("spr_desk_space", space_desk_frames(), kDeskW / 2, 1);
  sprites.add("spr_door", frames_of(&OfficeLook::door), kDoorW / 2, kDoorH - 1);
  sprites.add("spr_door_open", frames_of(&OfficeLook::open_door), kDoorW / 2, kDoorH - 1);
  sprites.add("spr_door_final", hatch_frames(), kDoorW / 2, kDoorH - 1);
  sprites.add("spr_chair", frames_of(&OfficeLook::chair), 7, 13);
  sprites.add("spr_wall", frames_of(&OfficeLook::wall), 4, 19);
  sprites.add("spr_water_dispenser", water_dispenser_frames(), 6, 27);
  sprites.add("spr_space_rocket", rocket_frames(), 8, 31);

  sprites.add("spr_manWithDog", man_with_dog_frames(), kWalkerW / 2, kWalkerH - 1);
  sprites.add("spr_manWithDog_look", man_looking_frames(), kWalkerW / 2, kWalkerH - 1);
  for (int kind = 0; kind < kBirdKinds; ++kind)
    sprites.add("spr_bird_0" + std::to_string(kind), bird_frames(kind), kBirdW / 2, kBirdH / 2);
  sprites.add("spr_cloud_00", {small_cloud()}, 24, 10);
  sprites.add("spr_cloud_01", {big_cloud()}, 32, 12);
}

}  // namespace cf
