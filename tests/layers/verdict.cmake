# The verdict of a check that scans sources for places (file:line) it
# refuses, included by includecheck.cmake and constcheck.cmake. With EXPECT
# (file:line,...) the places found must be exactly those listed: the check's
# own test over a tree of known cases. Without it any place found fails the
# check, with the reason given.
function(verdict found what reason)
  list(SORT found)
  if(DEFINED EXPECT)
    string(REPLACE "," ";" expected "${EXPECT}")
    list(SORT expected)
    if(NOT "${found}" STREQUAL "${expected}")
      message(FATAL_ERROR "${what} found: [${found}], expected: [${expected}]")
    endif()
  elseif(found)
    message(FATAL_ERROR "${reason}")
  endif()
endfunction()
