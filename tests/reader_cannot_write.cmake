# Builds the probe that writes the main window's fields through what the reader holds, and passes
# only when every line marked "must not compile" is refused by the compiler for writing through
# a const object.
# cmake -DBUILD_DIR=... -DPROBE=<write_probe.cpp> -DTARGET=<probe's target> -P reader_cannot_write.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The probe compiled: the reader's fields can be written.")
endif()
file(STRINGS ${PROBE} lines)
set(number 0)
set(missing)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "// must not compile")
    if(NOT output MATCHES "write_probe.cpp:${number}:[0-9]+: error: [^\n]*(discards qualifiers|const)")
      list(APPEND missing ${number})
    endif()
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Lines ${missing} of the probe failed for another reason, or not at all:\n${output}")
endif()
message(STATUS "Every write through the reader's fields is refused by the compiler.")
