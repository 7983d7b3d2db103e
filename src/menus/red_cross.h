#pragma once
// The close cross of a management screen.

#include "core/game_instance.h"

namespace cf {

class red_cross final : public GameInstance {
 public:
  static constexpr TypeInfo kType{"red_cross"};
  red_cross() : GameInstance(kType) {}

  double owner = kNoInstance;  // the screen it closes

  void dump_fields(FieldSink& out) const override { out.field("owner", owner); }
};

}  // namespace cf
