# Installs the build into a fresh prefix and checks that the binary, the desktop entry, the
# metainfo, the manual page, the licence, the copyright file, the changelog and the README are
# there, and an icon of each size, the icons as PNGs of their size.
string(REPLACE "," ";" SIZES "${SIZES}")
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/callfloor share/applications/${ID}.desktop share/metainfo/${ID}.metainfo.xml
          share/man/man6/callfloor.6.gz share/doc/callfloor/LICENSE share/doc/callfloor/README.md
          share/doc/callfloor/docs/screenshot.png share/doc/callfloor/copyright share/doc/callfloor/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(size IN LISTS SIZES)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${ID}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: ${icon}")
  endif()
  # A PNG's signature, then its IHDR chunk with the width and height as 32-bit big-endian numbers.
  file(READ ${icon} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 16 dims)
  math(EXPR expected_dim "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex "${expected_dim}")
  string(LENGTH "${hex}" len)
  math(EXPR pad "8 - ${len}")
  string(REPEAT "0" ${pad} zeros)
  set(dim "${zeros}${hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dims STREQUAL "${dim}${dim}")
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${head})")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
