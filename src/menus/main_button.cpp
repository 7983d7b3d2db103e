#include "menus/main_button.h"

namespace cf {

main::main() : GameInstance(kType) {
  persistent = true;
  depth = -1000;  // over the floor
}

}  // namespace cf
