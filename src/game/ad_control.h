#pragma once
// The advertising controller: created once by the first office room, it owns the banner. On the
// desktop the service is the null one and no banner shows.

#include "model/game_instance.h"

namespace cf {

class ad_control final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"ad_control"};
  ad_control() : GameInstance(kType) {
    persistent = true;
    visible = false;
  }
  void on_create() override;
};

}  // namespace cf
