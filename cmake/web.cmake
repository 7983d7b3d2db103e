# The browser build (emcmake, from scripts/web.sh): every source of the game as on the desktop
# but the command line's main and the build-time tools, with the page's own main and the browser's
# storage, against SDL2, SDL2_mixer and SDL2_image built for WebAssembly into CALLFLOOR_WEB_DEPS.
# It makes callfloor.js and callfloor.wasm beside index.html in the build folder.

set(CALLFLOOR_WEB_DEPS "" CACHE PATH "The folder scripts/web.sh built SDL into (prefix/, include/)")
if(NOT EXISTS "${CALLFLOOR_WEB_DEPS}/prefix/lib/libSDL2.a")
  message(FATAL_ERROR "The web build needs SDL built for WebAssembly: run scripts/web.sh")
endif()
set(web_prefix ${CALLFLOOR_WEB_DEPS}/prefix)

add_library(callfloor_warnings INTERFACE)
target_compile_options(callfloor_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                    -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual
                                                    -Wimplicit-fallthrough $<$<BOOL:${CALLFLOOR_WERROR}>:-Werror>)

file(GLOB_RECURSE web_sources CONFIGURE_DEPENDS src/*.cpp)
list(FILTER web_sources EXCLUDE REGEX "/src/(app/main|tools/[^/]*)\\.cpp$")

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
add_executable(callfloor ${web_sources})
set_target_properties(callfloor PROPERTIES SUFFIX ".js")
target_include_directories(callfloor PRIVATE src bench)
# SDL's headers as SDL's own CMake files name them (SDL.h, not SDL2/SDL.h); the header-only
# libraries from the folder web.sh lays out, never the whole of the desktop's /usr/include.
target_include_directories(callfloor SYSTEM PRIVATE ${web_prefix}/include/SDL2 ${web_prefix}/include
                                                    ${CALLFLOOR_WEB_DEPS}/include)
target_compile_definitions(callfloor PRIVATE CALLFLOOR_VERSION="${PROJECT_VERSION}" CALLFLOOR_DESKTOP_ID="${CALLFLOOR_ID}")
target_link_libraries(callfloor PRIVATE callfloor_warnings ${web_prefix}/lib/libSDL2_mixer.a
                                        ${web_prefix}/lib/libSDL2_image.a ${web_prefix}/lib/libSDL2.a)
target_link_options(callfloor PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  # SDL's audio resumes the browser's audio context on the first key, click or touch (the list
  # is read from a file: the names' dollars do not survive CMake's link scripts).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/library_funcs.json
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
  -lidbfs.js
  -lGL)

# The page and its server, beside the program.
configure_file(web/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html COPYONLY)
