# Holds every include of the game's sources to the layers: a file may include its own layer's
# headers and those of the layers below, never one above. Run as a script (cmake -P) with
# SOURCE_DIR set; it fails, naming each include that reaches up.
#   0 platform (and platform/headless)   1 content   2 model   3 ui
#   4-7 the objects, one folder per subsystem, in sub-layers:
#       4 floor   5 calendar persist ambience   6 frontend   7 menus
#   8 game     9 the programs: app, autoplay, tools, and the backends platform/sdl and platform/web
# An object folder includes its own headers and those of the sub-layers below it, never those of
# another folder in its own sub-layer: so no two object folders include each other, and a loop
# between them cannot come back.
# Every spelling of an include counts: indented, "# include", a path relative to the file's own
# folder ("../game/control.h"), and angle brackets naming one of the game's folders
# (<floor/desk.h>). Below the assembly no code looks an object type up by its name
# (exists_named("control")): a type it cannot include is one it must not know.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)

set(layer_platform 0)
set(layer_content 1)
set(layer_model 2)
set(layer_ui 3)
set(object_folders floor calendar persist ambience frontend menus)
set(layer_floor 4)
foreach(f calendar persist ambience)
  set(layer_${f} 5)
endforeach()
set(layer_frontend 6)
set(layer_menus 7)
set(layer_game 8)
foreach(f app autoplay tools sdl web)
  set(layer_${f} 9)
endforeach()

# The layer of a path below src/: a backend folder of the runtime counts as a program.
function(layer_of path out)
  string(REGEX MATCH "^platform/(sdl|web)/" backend "${path}")
  if(backend)
    set(${out} ${layer_app} PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "^[a-z_]+/" folder "${path}")
  string(REGEX REPLACE "/$" "" folder "${folder}")
  if(folder AND DEFINED layer_${folder})
    set(${out} ${layer_${folder}} PARENT_SCOPE)
  else()
    set(${out} -1 PARENT_SCOPE)
  endif()
endfunction()

cmake_path(ABSOLUTE_PATH SOURCE_DIR NORMALIZE OUTPUT_VARIABLE src)
set(src ${src}/src)

# The folder of a path below src/ ("floor" for floor/desk.h).
function(folder_of path out)
  string(REGEX MATCH "^[a-z_]+" folder "${path}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# The header an include names, as a path below src/, or "" for one that is not the game's. A quoted
# name is looked for beside the including file first, as the compiler does, then below src/; a
# bracketed one only below src/.
function(included_path file form name out)
  if(form STREQUAL "\"")
    cmake_path(GET file PARENT_PATH dir)
    cmake_path(SET beside NORMALIZE "${src}/${dir}/${name}")
    if(EXISTS "${beside}")
      cmake_path(RELATIVE_PATH beside BASE_DIRECTORY "${src}" OUTPUT_VARIABLE rel)
      set(${out} "${rel}" PARENT_SCOPE)
      return()
    endif()
  endif()
  cmake_path(SET below NORMALIZE "${src}/${name}")
  cmake_path(RELATIVE_PATH below BASE_DIRECTORY "${src}" OUTPUT_VARIABLE rel)
  if(rel MATCHES "^\\.\\./")
    set(rel "")
  endif()
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()

set(include_line "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
file(GLOB_RECURSE sources RELATIVE ${src} ${src}/*.h ${src}/*.cpp)
set(breaches)
foreach(f IN LISTS sources)
  layer_of("${f}" own)
  if(own EQUAL -1)
    list(APPEND breaches "src/${f} is in no layer")
    continue()
  endif()
  file(STRINGS ${src}/${f} lines REGEX "${include_line}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_line}" _ "${line}")
    set(form "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    included_path("${f}" "${form}" "${name}" included)
    if(NOT included)
      continue()
    endif()
    layer_of("${included}" theirs)
    if(theirs GREATER own)
      set(spelt "")
      if(NOT name STREQUAL included)
        set(spelt " (as ${form}${name})")
      endif()
      list(APPEND breaches "src/${f} includes ${included}${spelt}, a layer above its own")
    elseif(theirs EQUAL own)
      folder_of("${f}" mine)
      folder_of("${included}" other)
      if(NOT mine STREQUAL other AND mine IN_LIST object_folders AND other IN_LIST object_folders)
        set(spelt "")
        if(NOT name STREQUAL included)
          set(spelt " (as ${form}${name})")
        endif()
        list(APPEND breaches "src/${f} includes ${included}${spelt}, an object folder beside its own")
      endif()
    endif()
  endforeach()
  if(own LESS ${layer_game})
    file(STRINGS ${src}/${f} lookups REGEX "[a-z_]+_named\\(\"")
    foreach(line IN LISTS lookups)
      string(REGEX MATCH "[a-z_]+_named\\(\"[^\"]*\"\\)?" lookup "${line}")
      if(lookup)
        list(APPEND breaches "src/${f} looks a type up by its name: ${lookup}")
      endif()
    endforeach()
  endif()
endforeach()
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "code that reaches up a layer:\n  ${text}")
endif()
