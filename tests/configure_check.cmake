# A configure where GoogleTest and Google Benchmark are missing: left alone, the tests and the
# benchmarks turn themselves off and say why, and the game is still configured; asked for, a
# missing library stops the configure and names the package that brings it.
# Usage: cmake -DSOURCE_DIR=... -DWORK=... -P configure_check.cmake
set(missing -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
function(configure name)
  file(REMOVE_RECURSE ${WORK}/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/${name} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(REMOVE_RECURSE ${WORK}/${name})
  set(rc ${rc} PARENT_SCOPE)
  set(out "${out}${err}" PARENT_SCOPE)
endfunction()
function(expect what text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no \"${text}\" in:\n${out}")
  endif()
endfunction()

configure(plain ${missing})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a plain configure without GoogleTest failed (${rc}):\n${out}")
endif()
expect("a plain configure" "not building the tests: GoogleTest (libgtest-dev) not found")
expect("a plain configure" "not building the benchmarks: Google Benchmark (libbenchmark-dev) not found")

foreach(part TESTS BENCH)
  configure(asked ${missing} -DCALLFLOOR_${part}=ON)
  if(rc EQUAL 0)
    message(FATAL_ERROR "-DCALLFLOOR_${part}=ON configured without its library:\n${out}")
  endif()
  expect("-DCALLFLOOR_${part}=ON" "CALLFLOOR_${part} is ON, but the")
endforeach()
