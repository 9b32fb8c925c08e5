# Runs the program (PROGRAM) with no display: in an environment with none named, and with one
# named that no server answers (nothing here serves :4999). Each time it must end with status 1
# and one line saying so.
foreach(display IN ITEMS "" "DISPLAY=:4999")
  # A cleared environment: no display, no platform chosen.
  execute_process(COMMAND env -i ${display} ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 20)
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "with '${display}': exit status ${status}, not 1; output:\n${output}")
  endif()
  if(NOT output MATCHES
      "^Vorlix : aucun affichage graphique trouvé / no graphical display found[^\n]*\n$")
    message(FATAL_ERROR "with '${display}': not the one line about the display:\n${output}")
  endif()
endforeach()
