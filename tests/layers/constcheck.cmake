# Refuses a const_cast in the render layer other than of a picture's pixels.
# A paint is handed the model as a const reference, and a write to it does
# not compile there, nor does a C-style cast that takes its constness away
# (-Werror=cast-qual); but a const_cast of the model, of one of its tables or
# of one of its numbers compiles, and writes the user's model behind the
# paint. The one const_cast the render layer needs writes into a picture's
# pixels: const_cast<uchar*>(picture.constBits()).
#
#   cmake -DSOURCE_DIR=<folder> [-DEXPECT=<file:line,...>] -P constcheck.cmake
#
# Without EXPECT every other const_cast fails the check. With EXPECT the ones
# found (file relative to SOURCE_DIR, and line) must be exactly those listed:
# the check's own test over a tree of known cases.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
file(REAL_PATH "${SOURCE_DIR}" root)

set(cast "const_cast")
string(LENGTH "${cast}" castlength)
set(pixels "^const_cast<uchar ?\\*>\\([A-Za-z_][A-Za-z0-9_]*(\\.|->)constBits\\(\\)\\)")

file(GLOB_RECURSE sources RELATIVE "${root}" "${root}/*.cpp" "${root}/*.h")
list(SORT sources)
set(found)
foreach(source IN LISTS sources)
  file(READ "${root}/${source}" rest)
  set(line 1)
  while(TRUE)
    string(FIND "${rest}" "${cast}" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines count)
    math(EXPR line "${line} + ${count}")
    # The line up to the cast: a comment, or a longer name that ends in it,
    # holds no cast.
    string(FIND "${before}" "\n" end REVERSE)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${before}" ${end} -1 head)
    if(NOT head MATCHES "//" AND NOT head MATCHES "[A-Za-z0-9_]$" AND NOT rest MATCHES "${pixels}")
      list(APPEND found "${source}:${line}")
      message(STATUS "${source}:${line}: a const_cast that is not of a picture's pixels")
    endif()
    string(SUBSTRING "${rest}" ${castlength} -1 rest)
  endwhile()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/verdict.cmake)
verdict("${found}" "const_casts" "a const_cast in the render layer can write the model a \
paint reads; a paint reads the model it is handed and never writes it")
