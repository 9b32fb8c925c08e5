# Builds a type database from the MIME package file installed into STAGE, as update-mime-database
# does on a desktop when the package is installed, and checks that it gives .vorlix files MIME_TYPE.
# cmake -DSTAGE=... -DOUT=... -DMIME_TYPE=... -P check_mime_type.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
file(COPY ${STAGE}/usr/share/mime/packages DESTINATION ${OUT}/mime)
# With OUT among the data folders it does not warn that applications will not find the database.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${OUT}
                        update-mime-database ${OUT}/mime
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# It reports a file it cannot read on its error output, yet ends with success.
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "update-mime-database: ${output}")
endif()

file(STRINGS ${OUT}/mime/globs2 globs)
if(NOT "50:${MIME_TYPE}:*.vorlix" IN_LIST globs)
  message(FATAL_ERROR "The type database has no *.vorlix glob for ${MIME_TYPE}: ${globs}")
endif()
file(READ ${OUT}/mime/${MIME_TYPE}.xml type)
foreach(text IN ITEMS "<comment>Vorlix setups</comment>" "<sub-class-of type=\"application/json\"/>")
  string(FIND "${type}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${MIME_TYPE} has no ${text}:\n${type}")
  endif()
endforeach()
