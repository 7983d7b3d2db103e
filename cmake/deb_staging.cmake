# Run by CPack between its staging install and the making of the package (CPACK_PRE_BUILD_SCRIPTS),
# for the Debian package only: what Debian's own packaging does to a game's files.
# - Debian's policy has a game's program in /usr/games, where the plain install (cmake --install)
#   keeps it in bin, so the package moves it there (nothing to move where the build was told
#   -DCMAKE_INSTALL_BINDIR=games already).
# - CPack strips the program as plain strip does; Debian's strip also drops the compilers' names
#   (.comment) and the .note section, which nothing reads at run time.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(from "${root}/${CPACK_CALLFLOOR_INSTALL_BINDIR}")
set(to "${root}/games")
set(program "${to}/${CPACK_CALLFLOOR_PROGRAM}")
if(NOT from STREQUAL to AND EXISTS "${from}/${CPACK_CALLFLOOR_PROGRAM}")
  file(MAKE_DIRECTORY "${to}")
  file(RENAME "${from}/${CPACK_CALLFLOOR_PROGRAM}" "${program}")
  # The bin folder goes too once it is empty, so the package holds no empty folder.
  file(GLOB left "${from}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${from}")
  endif()
endif()
if(NOT EXISTS "${program}")
  message(FATAL_ERROR "the staged package holds no ${CPACK_CALLFLOOR_PROGRAM} in ${from} or ${to}")
endif()
if(CPACK_STRIP_FILES)
  execute_process(COMMAND "${CPACK_CALLFLOOR_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CPACK_CALLFLOOR_STRIP} could not strip ${program}: ${rc}")
  endif()
endif()
