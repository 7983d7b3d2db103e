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
# The game's code compiled once, for the page's program and for the icon builder.
set(web_main ${CMAKE_CURRENT_SOURCE_DIR}/src/app/web/page_main.cpp)
list(REMOVE_ITEM web_sources ${web_main})
add_library(callfloor_web_objects OBJECT ${web_sources})
target_include_directories(callfloor_web_objects PUBLIC src bench)
# SDL's headers as SDL's own CMake files name them (SDL.h, not SDL2/SDL.h); the header-only
# libraries from the folder web.sh lays out, never the whole of the desktop's /usr/include.
target_include_directories(callfloor_web_objects SYSTEM PUBLIC ${web_prefix}/include/SDL2 ${web_prefix}/include
                                                           ${CALLFLOOR_WEB_DEPS}/include)
target_compile_definitions(callfloor_web_objects PUBLIC CALLFLOOR_VERSION="${PROJECT_VERSION}"
                                                        CALLFLOOR_DESKTOP_ID="${CALLFLOOR_ID}")
target_link_libraries(callfloor_web_objects PUBLIC callfloor_warnings)
set(web_libs ${web_prefix}/lib/libSDL2_mixer.a ${web_prefix}/lib/libSDL2_image.a ${web_prefix}/lib/libSDL2.a)

add_executable(callfloor ${web_main})
set_target_properties(callfloor PROPERTIES SUFFIX ".js")
target_link_libraries(callfloor PRIVATE callfloor_web_objects ${web_libs})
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

# The desktop's icon, drawn by the same builder built for WebAssembly and run by node at build
# time (it writes through node to the build folder): the page's favicon and the installed app's
# icons, 192 and 512 as launchers ask.
add_executable(callfloor_icon src/tools/export_icon.cpp)
set_target_properties(callfloor_icon PROPERTIES SUFFIX ".js")
target_link_libraries(callfloor_icon PRIVATE callfloor_web_objects ${web_libs})
# Compiled at once, not fetched: node has a fetch of its own that cannot read a path.
target_link_options(callfloor_icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
                    -sALLOW_MEMORY_GROWTH=1 -lidbfs.js -lGL)
find_program(web_node NAMES node nodejs REQUIRED)
set(web_icon_sizes 16 32 192 512)
set(web_icons)
foreach(size IN LISTS web_icon_sizes)
  list(APPEND web_icons ${CMAKE_CURRENT_BINARY_DIR}/icons/callfloor-${size}.png)
endforeach()
add_custom_command(OUTPUT ${web_icons}
                   COMMAND ${web_node} $<TARGET_FILE:callfloor_icon>
                           ${CMAKE_CURRENT_BINARY_DIR}/icons ${web_icon_sizes}
                   DEPENDS callfloor_icon
                   COMMENT "Drawing the page's icons")

# The page, its manifest and its service worker, beside the program. The worker's cache is named
# after a hash of the files it keeps, so each build that changes any of them replaces the cache.
set(web_page_files index.html manifest.webmanifest)
foreach(name IN LISTS web_page_files)
  configure_file(web/${name} ${CMAKE_CURRENT_BINARY_DIR}/${name} COPYONLY)
endforeach()
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js
                           -DOUT=${CMAKE_CURRENT_BINARY_DIR}/sw.js -DDIR=${CMAKE_CURRENT_BINARY_DIR}
                           -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_worker.cmake
                   DEPENDS callfloor ${web_icons} ${CMAKE_CURRENT_SOURCE_DIR}/web/sw.js
                           ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_worker.cmake
                           ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest
                   COMMENT "Writing the page's service worker")
# A gzip copy of each text and program file, made once here, which the page's server sends to
# browsers that take gzip (the wasm goes over the wire at a third of its size).
set(web_compressed callfloor.wasm callfloor.js index.html manifest.webmanifest sw.js)
set(web_gz)
foreach(name IN LISTS web_compressed)
  list(APPEND web_gz ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
find_program(web_gzip gzip REQUIRED)
add_custom_command(OUTPUT ${web_gz}
                   COMMAND ${web_gzip} -9 -n -k -f ${web_compressed}
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                   DEPENDS callfloor ${CMAKE_CURRENT_BINARY_DIR}/sw.js
                           ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest
                   COMMENT "Compressing the page's files")
add_custom_target(callfloor_page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/sw.js ${web_gz})
