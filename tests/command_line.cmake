# Runs the program (PROGRAM) with a table of command lines, each in a cleared environment with
# no display: the help and the version need none, a refused command line says so in one line
# with status 2, and a display or a platform Qt cannot open in one line with status 1, naming
# it, instead of Qt's abort.
# cmake -DPROGRAM=... -DVERSION=... -P command_line.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "." "\\." version "${VERSION}")
set(help "^Utilisation : vorlix \\[options\\] \\[fichier\\.vorlix…\\]\n.*\n  -h, --help +[^\n]+\n")
string(APPEND help "  -v, --version +[^\n]+\n.*\nPage de manuel : man vorlix\n$")
# "." where the line has ";", which would cut a row of the table below.
set(platform "^Vorlix : la plateforme graphique « garbage » n'a pas pu être ouverte / the ")
string(APPEND platform "graphical platform \"garbage\" could not be opened . disponibles / available: ")
string(APPEND platform "[^\n]*offscreen[^\n]*\n$")

# arguments | environment | exit status | standard output | standard error (patterns)
set(cases
  "--help||0|${help}|^$"
  "-h a.vorlix||0|${help}|^$"
  "--version||0|^Vorlix ${version}\n$|^$"
  "-v||0|^Vorlix ${version}\n$|^$"
  "--bogus a.vorlix||2|^$|^Vorlix : option inconnue « --bogus » / unknown option '--bogus' \\(vorlix --help\\)\n$"
  "-x --help|DISPLAY=:4999|2|^$|^Vorlix : option inconnue « -x » [^\n]*\n$"
  "a.vorlix -platform||2|^$|^Vorlix : il manque la valeur de l'option « -platform » / option '-platform' needs a value \\(vorlix --help\\)\n$"
  "---help||2|^$|^Vorlix : option inconnue « ---help » / unknown option '---help' [^\n]*\n$"
  "--help=x||2|^$|^Vorlix : l'option « --help=x » ne prend pas de valeur / option '--help=x' takes no value \\(vorlix --help\\)\n$"
  "-platform=offscreen a.vorlix||2|^$|^Vorlix : Qt ne lit pas « -platform=offscreen » : écrivez « -platform offscreen » / [^\n]*\n$"
  "a.vorlix file:///tmp/a%00b.vorlix||2|^$|^Vorlix : l'adresse « file:///tmp/a%00b.vorlix » contient un caractère nul \\(%00\\)[^\n]*\n$"
  "-platform garbage||1|^$|${platform}"
  "a.vorlix|QT_QPA_PLATFORM=garbage|1|^$|${platform}"
  "-display :4999||1|^$|^Vorlix : aucun affichage graphique trouvé / no graphical display found \\(-display :4999\\)\n$"
  "--display :4999|DISPLAY=:4998|1|^$|^Vorlix : aucun affichage graphique trouvé / [^\n]* \\(-display :4999\\)\n$"
  "a.vorlix|QT_QPA_PLATFORM=xcb DISPLAY=:4999|1|^$|^Vorlix : la plateforme graphique « xcb » n'a pas pu être ouverte / [^\n]* \\(DISPLAY=:4999\\)[^\n]*\n$"
)
set(failures)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 arguments)
  list(GET fields 1 environment)
  list(GET fields 2 expected_status)
  list(GET fields 3 expected_output)
  list(GET fields 4 expected_error)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  separate_arguments(environment UNIX_COMMAND "${environment}")
  execute_process(COMMAND env -i ${environment} ${PROGRAM} ${arguments}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 20)
  set(shown "'${fields}': status ${status}, output:\n${output}\nerror:\n${error}")
  if(NOT status STREQUAL expected_status)
    list(APPEND failures "exit status ${status}, not ${expected_status}, with ${shown}")
  elseif(NOT output MATCHES "${expected_output}")
    list(APPEND failures "not the output expected with ${shown}")
  elseif(NOT error MATCHES "${expected_error}")
    list(APPEND failures "not the error line expected with ${shown}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
