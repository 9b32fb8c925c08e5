# Fails when a file includes a header of a folder its library does not link: every include of
# the project's own headers names its folder ("core/quantity.h", "ui/toolkit/form.h"), and a
# folder may reach only its own headers and those of the libraries it links, directly or through
# another.
# cmake -DSOURCE_DIR=... -DLAYERS=<file written by tests/CMakeLists.txt> -P check_layering.cmake

cmake_minimum_required(VERSION 3.25)

# LAYERS holds one line per folder: the folder, a colon, then the folders it may include.
file(STRINGS ${LAYERS} layers)
set(problems)
foreach(layer IN LISTS layers)
  string(REGEX REPLACE ":.*" "" folder "${layer}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${layer}")
  separate_arguments(allowed)
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
      # Qt's generated meta-object code sits beside the file.
      if(header MATCHES "\\.moc$")
        continue()
      endif()
      get_filename_component(reached "${header}" DIRECTORY)
      if(NOT reached IN_LIST allowed)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        list(APPEND problems "${shown} includes \"${header}\"")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "Includes that reach a folder the library does not link (or that do not "
    "name their folder):\n  ${problems}")
endif()
