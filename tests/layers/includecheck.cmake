# Refuses an #include that climbs with ".." out of the layer folder of the
# file that writes it. The include roots keep the layers apart only for
# includes that name their layer: a quoted include is looked up beside the
# file first, so "../render/renderers.h" compiles in core, and a root's
# folder is a link into the sources, so "core/../render/surface.h" does too.
#
#   cmake -DSOURCE_DIR=<src> [-DEXPECT=<file:line,...>] -P includecheck.cmake
#
# Without EXPECT every climbing include fails the check. With EXPECT the
# climbing includes found (file relative to SOURCE_DIR, and line) must be
# exactly those listed: the check's own test over a tree of known cases.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
file(REAL_PATH "${SOURCE_DIR}" root)
string(APPEND root "/")

# The layer folders, longest first so that ui/common wins over ui.
set(layers ui/common ui/dialogs ui/app core render)

# The layer folder of a path relative to the source root, or "" outside
# every layer.
function(layerof relative out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}/" n)
    string(SUBSTRING "${relative}" 0 ${n} head)
    if(head STREQUAL "${layer}/")
      set(found "${layer}")
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The place an include path reaches, relative to the source root, found
# from base (an absolute folder) by lexical steps; "" when it leaves the
# source root.
function(reach base path out)
  cmake_path(APPEND base "${path}" OUTPUT_VARIABLE full)
  cmake_path(NORMAL_PATH full)
  cmake_path(IS_PREFIX root "${full}" NORMALIZE inside)
  if(inside)
    cmake_path(RELATIVE_PATH full BASE_DIRECTORY "${root}" OUTPUT_VARIABLE relative)
    set(${out} "${relative}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${root}" "${root}*.cpp" "${root}*.h")
list(SORT sources)
set(found)
foreach(source IN LISTS sources)
  layerof("${source}" ownlayer)
  if(ownlayer STREQUAL "")
    continue()
  endif()
  file(STRINGS "${root}${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
      continue()
    endif()
    set(path "${CMAKE_MATCH_1}")
    if(NOT path MATCHES "(^|/)\\.\\.(/|$)")
      continue()
    endif()
    # Beside the file (a quoted include), and through an include root when
    # the path starts with a layer's folder (the root links it to the
    # sources).
    cmake_path(GET source PARENT_PATH folder)
    reach("${root}${folder}" "${path}" besides)
    layerof("${besides}" besideslayer)
    set(climbs FALSE)
    if(NOT besideslayer STREQUAL ownlayer)
      set(climbs TRUE)
    endif()
    layerof("${path}" rootlayer)
    if(NOT rootlayer STREQUAL "")
      reach("${root}" "${path}" throughroot)
      layerof("${throughroot}" throughrootlayer)
      if(NOT throughrootlayer STREQUAL ownlayer)
        set(climbs TRUE)
      endif()
    endif()
    if(climbs)
      list(APPEND found "${source}:${number}")
      message(STATUS "${source}:${number}: #include \"${path}\" climbs out of ${ownlayer}/")
    endif()
  endforeach()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/verdict.cmake)
verdict("${found}" "climbing includes" "an include climbs out of its layer; name the layer \
instead (#include \"render/surface.h\"), and only a layer beneath")
