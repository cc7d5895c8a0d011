# `make fuzz` installs what it builds with: clang and libFuzzer's runtime
# (which clang itself only recommends).
#
#   cmake -DSOURCE_DIR=<repository> -P fuzzdeps.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND make --no-print-directory -n -C ${SOURCE_DIR} fuzz
  RESULT_VARIABLE result
  OUTPUT_VARIABLE steps
  TIMEOUT 30)
if(NOT result EQUAL 0 OR NOT steps MATCHES "install-deps\\.sh fuzz")
  message(FATAL_ERROR "make fuzz does not install the fuzz target's packages:\n${steps}")
endif()

execute_process(
  COMMAND ${SOURCE_DIR}/scripts/install-deps.sh --list fuzz
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listed
  TIMEOUT 30)
string(REPLACE "\n" ";" packages "${listed}")
foreach(needed clang libclang-rt-dev)
  if(NOT result EQUAL 0 OR NOT needed IN_LIST packages)
    message(FATAL_ERROR "the fuzz target's packages lack ${needed}: [${packages}]")
  endif()
endforeach()
