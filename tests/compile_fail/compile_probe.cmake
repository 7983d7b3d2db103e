# Compiles one probe of const_draw_probe.cpp on its own, syntax only, against the game's headers.
# Run as a script (cmake -P) with COMPILER, INCLUDE (the game's src folder) and SOURCE set, and
#   PROBE unset: the probe must compile, warnings as errors (so the refusals below are not a
#                header that fails to compile anyway);
#   PROBE and MARK: the probe must not compile, and the compiler must refuse the line marked
#                "refused: MARK" as a write through something const (a typo on it fails otherwise).
set(command ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I${INCLUDE})
if(DEFINED PROBE)
  list(APPEND command -DPROBE_${PROBE})
endif()
execute_process(COMMAND ${command} ${SOURCE} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)

if(NOT DEFINED PROBE)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the probe's reading draw does not compile:\n${out}")
  endif()
  return()
endif()
if(code EQUAL 0)
  message(FATAL_ERROR "a const draw compiles that writes: ${MARK}")
endif()
# The compilers show the line they refuse; the mark names it.
string(FIND "${out}" "refused: ${MARK}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the probe '${MARK}' failed to compile elsewhere than on its marked line:\n${out}")
endif()
# GCC and Clang's words for a write through something const.
set(const_words "read-only|discards qualifiers|drops 'const' qualifier|not marked const|returns a const value|const-qualified")
if(NOT out MATCHES "${const_words}")
  message(FATAL_ERROR "the probe '${MARK}' failed to compile, but not as a write through something const:\n${out}")
endif()
