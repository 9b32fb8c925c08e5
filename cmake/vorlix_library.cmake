# A library of one folder of the program: its sources, the project's root as the root of every
# include ("core/gearing.h"), and the libraries it links. A file of the folder may include only
# the folder's own headers and those of the libraries the folder links itself, which the layering
# test reads off the link graph.
#   vorlix_add_library(<name> SOURCES <files…> [LINKS <public…>] [PRIVATE_LINKS <private…>])
function(vorlix_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()
