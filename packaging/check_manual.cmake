# Checks the manual pages installed in STAGE: man finds the English one in an English or a C
# locale and the French one in a French locale, and formats both with no warning.
# cmake -DSTAGE=... -P check_manual.cmake

cmake_minimum_required(VERSION 3.25)

set(pages ${STAGE}/usr/share/man)
foreach(case IN ITEMS "C|man1/vorlix.1.gz|NAME|OPTIONS" "en_GB|man1/vorlix.1.gz|NAME|OPTIONS"
    "fr_FR|fr/man1/vorlix.1.gz|NOM|CODE DE RETOUR" "fr|fr/man1/vorlix.1.gz|NOM|CODE DE RETOUR")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 locale)
  list(GET fields 1 page)
  list(GET fields 2 first_heading)
  list(GET fields 3 heading)
  execute_process(COMMAND env MANPATH=${pages} man -L ${locale} -w vorlix
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT found STREQUAL "${pages}/${page}")
    message(FATAL_ERROR "man -L ${locale} finds ${found}, not ${pages}/${page}")
  endif()
  # What lintian runs on a package's pages; any warning of groff or man is printed.
  execute_process(COMMAND env LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l ${found}
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${found} (status ${result}):\n${warnings}")
  endif()
  # The page as a reader sees it: its sections, and the command line it documents.
  foreach(expected IN ITEMS "\n${first_heading}\n" "\n${heading}\n" "--help" "--version"
      "setups.json" "Vorlix.conf" "QT_QPA_PLATFORM")
    string(FIND "${text}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${found} has no \"${expected}\":\n${text}")
    endif()
  endforeach()
endforeach()
