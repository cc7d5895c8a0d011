# `make shuffle` stops a test program that hangs and fails, instead of
# stalling CI: run with a program that never ends and a one-second limit.
#
#   cmake -DSOURCE_DIR=<repository> -DHANG=<program> -P shufflehang.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND make --no-print-directory -C ${SOURCE_DIR} -o build shuffle
    SHUFFLE_PROGRAMS=${HANG} SHUFFLE_TIMEOUT=1s
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 45)
if(result MATCHES "timeout")
  message(FATAL_ERROR "make shuffle was still waiting for the hanging program after 45 s")
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "make shuffle passed with a program that never ended:\n${output}")
endif()
if(NOT output MATCHES "did not finish within 1s")
  message(FATAL_ERROR "make shuffle did not say which program hung:\n${output}${errors}")
endif()
