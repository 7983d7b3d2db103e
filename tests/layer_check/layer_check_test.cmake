# The layer check (cmake/check_layers.cmake) against small trees of its own: each way of reaching
# up a layer must stop it, naming the file and what it reached, and a tree that keeps to its
# layers in every spelling must pass. Run as a script (cmake -P) with CHECK (the check) and WORK (a
# folder of this test's own, removed at the end) set.
file(REMOVE_RECURSE ${WORK})

# A tree with a few headers of the layers (the assembly's controller, a floor object, the clock, the
# model's game), and `text` as src/<file>.
function(make_tree dir file text)
  foreach(h game/control.h floor/desk.h calendar/campaign.h model/game.h ui/widgets.h)
    file(WRITE ${dir}/src/${h} "#pragma once\n")
  endforeach()
  file(WRITE ${dir}/src/${file} "${text}")
endfunction()

function(run_check dir out_code out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -P ${CHECK} RESULT_VARIABLE code OUTPUT_VARIABLE text
                  ERROR_VARIABLE text)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

set(failures)
# Each bypass: the file, its text (no semicolons: the table is a list), and what the check must
# say of it.
set(bypasses
    "a plain include|floor/call.cpp|#include \"game/control.h\"|src/floor/call.cpp includes game/control.h"
    "a relative path|floor/call.cpp|#include \"../game/control.h\"|src/floor/call.cpp includes game/control.h (as \"../game/control.h)"
    "an indented include|floor/call.cpp|  #include \"game/control.h\"|src/floor/call.cpp includes game/control.h"
    "a tab before it|floor/call.cpp|\t#include \"game/control.h\"|src/floor/call.cpp includes game/control.h"
    "a space after the hash|floor/call.cpp|# include \"game/control.h\"|src/floor/call.cpp includes game/control.h"
    "no space before the name|floor/call.cpp|#include\"game/control.h\"|src/floor/call.cpp includes game/control.h"
    "angle brackets|ui/pointer.cpp|#include <floor/desk.h>|src/ui/pointer.cpp includes floor/desk.h"
    "a header beside another folder's|floor/sub/call.cpp|#include \"../../game/control.h\"|src/floor/sub/call.cpp includes game/control.h"
    "a lookup by name|frontend/title_screen.cpp|if (w.exists_named(\"control\")) return|src/frontend/title_screen.cpp looks a type up by its name: exists_named(\"control\")"
    "a lookup in a header|floor/desk.h|inline bool up() { return world.exists_named(\"hiring\") }|src/floor/desk.h looks a type up by its name: exists_named(\"hiring\")"
    "an object folder of a sub-layer above|floor/popups.cpp|#include \"calendar/campaign.h\"|src/floor/popups.cpp includes calendar/campaign.h, a layer above"
    "an object folder beside its own|calendar/campaign.cpp|#include \"persist/save_file.h\"|src/calendar/campaign.cpp includes persist/save_file.h, an object folder beside its own"
    "beside its own, spelt relative|persist/save_file.cpp|#include \"../calendar/campaign.h\"|src/persist/save_file.cpp includes calendar/campaign.h (as \"../calendar/campaign.h), an object folder beside")
set(n 0)
foreach(bypass IN LISTS bypasses)
  string(REPLACE "|" ";" parts "${bypass}")
  list(GET parts 0 what)
  list(GET parts 1 file)
  list(GET parts 2 text)
  list(GET parts 3 says)
  math(EXPR n "${n} + 1")
  make_tree(${WORK}/bypass-${n} "${file}" "${text}\n")
  run_check(${WORK}/bypass-${n} code out)
  if(code EQUAL 0)
    list(APPEND failures "${what}: the check passed")
  else()
    string(FIND "${out}" "${says}" at)
    if(at EQUAL -1)
      list(APPEND failures "${what}: the check failed without saying \"${says}\":\n${out}")
    endif()
  endif()
endforeach()

# Every spelling of an include that keeps to its layers, a commented one, the system's headers and
# a lookup by name where the assembly's programs may make one.
set(clean "#include \"floor/desk.h\"
#include \"desk.h\"
#include \"../model/game.h\"
  #include \"ui/widgets.h\"
# include <model/game.h>
#include <vector>
#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>
// #include \"game/control.h\"
")
make_tree(${WORK}/clean "floor/call.cpp" "${clean}")
file(WRITE ${WORK}/clean/src/app/runner.cpp "#include \"game/control.h\"\nbool up(const World& w) { return w.exists_named(\"control\")\; }\n")
file(WRITE ${WORK}/clean/src/game/rooms.cpp "#include <floor/desk.h>\n#include \"../floor/desk.h\"\n")
# An object folder on the sub-layers below it: the menus on the title's folder and the floor, the
# calendar on the floor.
file(WRITE ${WORK}/clean/src/menus/menu.cpp "#include \"frontend/title_screen.h\"\n#include \"calendar/campaign.h\"\n#include \"floor/desk.h\"\n")
file(WRITE ${WORK}/clean/src/calendar/campaign.cpp "#include \"calendar/campaign.h\"\n#include \"../floor/desk.h\"\n")
run_check(${WORK}/clean code out)
if(NOT code EQUAL 0)
  list(APPEND failures "a clean tree: the check failed:\n${out}")
endif()

file(REMOVE_RECURSE ${WORK})
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
