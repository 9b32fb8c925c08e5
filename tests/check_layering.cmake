# Fails when a file includes a header of a folder its library does not link: every include of
# the project's own headers names its folder ("core/quantity.h", "ui/toolkit/form.h"), and a
# folder may reach only its own headers and those of the libraries it links itself. A file belongs
# to the library of the deepest folder that holds it, so that a subfolder with no library of its
# own ("core/extra/") is held to its parent's links.
# cmake -DSOURCE_DIR=... -DLAYERS=<file written by tests/CMakeLists.txt> -P check_layering.cmake

cmake_minimum_required(VERSION 3.25)

# LAYERS holds one line per library: its folder, a colon, then the folders it may include. The
# libraries of one folder (app/'s library and the program) share what they may reach.
file(STRINGS ${LAYERS} layers)
set(folders)
foreach(layer IN LISTS layers)
  string(REGEX REPLACE ":.*" "" folder "${layer}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${layer}")
  separate_arguments(allowed)
  list(APPEND folders ${folder})
  list(APPEND allowed_${folder} ${allowed})
endforeach()
list(REMOVE_DUPLICATES folders)

# The folder of the library a file belongs to: the longest library folder its path starts with.
function(owner source out)
  set(best "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if((source MATCHES "^${folder}/") AND length GREATER best_length)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(problems)
set(sources)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp
       ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)
foreach(source IN LISTS sources)
  owner(${source} folder)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
    # Qt's generated meta-object code sits beside the file.
    if(header MATCHES "\\.moc$")
      continue()
    endif()
    get_filename_component(reached "${header}" DIRECTORY)
    if(NOT reached IN_LIST allowed_${folder})
      list(APPEND problems "${source} includes \"${header}\"")
    endif()
  endforeach()
endforeach()
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "Includes that reach a folder the library does not link (or that do not "
    "name their folder):\n  ${problems}")
endif()
