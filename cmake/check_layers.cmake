cmake_minimum_required(VERSION 3.25)
# Checks that every include in src/ runs downwards in the layers below, and that only the
# Qt-facing layers include Qt. Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake
set(layers
  base canvas format datasource variables pdf app   # plain building blocks
  barcode objects document evaluation render editing print session   # the core, bottom up
  platform ui automation cli)                        # Qt-facing
set(qt_layers platform ui automation cli)

set(failures "")
file(GLOB_RECURSE files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(file ${files})
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
  string(REGEX MATCH "^[a-z_]+" layer "${relative}")
  list(FIND layers "${layer}" rank)
  if(rank EQUAL -1)
    string(APPEND failures "${relative}: folder ${layer} is in no layer\n")
    continue()
  endif()
  file(STRINGS "${file}" includes REGEX "^#include [\"<]")
  foreach(line ${includes})
    if(line MATCHES "^#include <Q" AND NOT layer IN_LIST qt_layers)
      string(APPEND failures "${relative}: includes Qt (${line})\n")
    elseif(line MATCHES "^#include \"([a-z_]+)/")
      list(FIND layers "${CMAKE_MATCH_1}" target)
      if(target GREATER rank)
        string(APPEND failures "${relative}: ${layer} includes the higher layer ${CMAKE_MATCH_1}\n")
      endif()
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
