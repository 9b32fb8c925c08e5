# Checks the Debian package (PACKAGE) with lintian, every tag shown: errors, warnings, the
# informational and pedantic tags, the experimental ones. Only the tags of the package's own
# overrides file, each with its reason, may be left, and lintian does not show them.
# cmake -DPACKAGE=<.deb> -P check_lintian.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND lintian --pedantic --display-info --display-experimental
          --fail-on error,warning,info,pedantic,experimental ${PACKAGE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
# lintian's advice to whoever runs it as root, as a test run may.
string(REPLACE "running with root privileges is not recommended!\n" "" error "${error}")
if(NOT result EQUAL 0 OR NOT output STREQUAL "" OR NOT error STREQUAL "")
  message(FATAL_ERROR "lintian (status ${result}):\n${output}${error}")
endif()
