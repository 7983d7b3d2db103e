#include "game/ad_control.h"

namespace cf {

void ad_control::on_create() {
  Game& g = game();
  AdService& ads = g.world.ads();
  // The banner sits at the bottom right of the room until the service says it has loaded.
  ads.init(g.options.ad_id);
  g.g.bannerId = g.options.ad_id;
  ads.add_banner(g.world.room_width() - ads.banner_width(), g.world.room_height() - ads.banner_height());
}

}  // namespace cf
