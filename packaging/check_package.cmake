# Builds the Debian package with cpack into OUT and checks its control fields, and that it holds
# exactly the files cmake --install put into STAGE. Needs neither root nor an installation.
# cmake -DCPACK=... -DBUILD_DIR=... -DOUT=... -DSTAGE=... -DVERSION=... -P check_package.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${OUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# The name the README's apt-get command installs.
set(package ${OUT}/vorlix_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${package})
  file(GLOB built ${OUT}/*.deb)
  message(FATAL_ERROR "No ${package}; cpack built: ${built}")
endif()

function(expect_field name pattern)
  execute_process(COMMAND dpkg-deb -f ${package} ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: \"${value}\" does not match \"${pattern}\"")
  endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
expect_field(Package "^vorlix$")
expect_field(Version "^${version_pattern}$")
expect_field(Architecture "^${architecture}$")
# libqt6widgets6, libqt6charts6, libqt6printsupport6 and libqt6svg6 come from dpkg-shlibdeps
# reading the program; the platform plugin and Qt's translations, which no library names, are
# listed by hand.
expect_field(Depends "(^|, )libqt6widgets6( |,|$)")
expect_field(Depends "(^|, )libqt6charts6( |,|$)")
expect_field(Depends "(^|, )libqt6printsupport6( |,|$)")
expect_field(Depends "(^|, )libqt6svg6( |,|$)")
expect_field(Depends "(^|, )qt6-qpa-plugins( |,|$)")
expect_field(Depends "(^|, )qt6-translations-l10n( |,|$)")

execute_process(COMMAND dpkg-deb -c ${package}
  OUTPUT_VARIABLE listing OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${listing}")
set(packaged)
foreach(line IN LISTS lines)
  # -rwxr-xr-x root/root  164192 2026-12-22 13:37 ./usr/bin/vorlix
  if(line MATCHES "^(-[rwx-]+) +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.+)$")
    set(mode ${CMAKE_MATCH_1})
    set(owner ${CMAKE_MATCH_2})
    set(path ${CMAKE_MATCH_3})
    list(APPEND packaged ${path})
    if(path STREQUAL "usr/bin/vorlix" AND NOT mode STREQUAL "-rwxr-xr-x")
      message(FATAL_ERROR "usr/bin/vorlix is not executable by all: ${line}")
    endif()
    if(NOT owner STREQUAL "root/root")
      message(FATAL_ERROR "Not owned by root: ${line}")
    endif()
  endif()
endforeach()
list(SORT packaged)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
if(NOT packaged STREQUAL installed)
  message(FATAL_ERROR "The package holds:\n${listing}\ncmake --install gives: ${installed}")
endif()
