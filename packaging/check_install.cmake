# Installs the build into STAGE with the package's prefix, /usr, and checks that it holds the
# program and its desktop files under the names desktops look for, carrying the project's VERSION.
# cmake -DBUILD_DIR=... -DSTAGE=... -DVERSION=... -P check_install.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(expected
  usr/bin/vorlix
  usr/share/applications/org.vorlix.Vorlix.desktop
  usr/share/doc/vorlix/copyright
  usr/share/icons/hicolor/32x32/apps/org.vorlix.Vorlix.png
  usr/share/icons/hicolor/scalable/apps/org.vorlix.Vorlix.svg
  usr/share/metainfo/org.vorlix.Vorlix.metainfo.xml
  usr/share/mime/packages/org.vorlix.Vorlix.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  list(JOIN installed "\n  " installed_text)
  list(JOIN expected "\n  " expected_text)
  message(FATAL_ERROR "Installed:\n  ${installed_text}\nexpected:\n  ${expected_text}")
endif()

# The entry starts the installed program with the installed icon, and with the .vorlix files the
# file manager opens.
file(STRINGS ${STAGE}/usr/share/applications/org.vorlix.Vorlix.desktop entry)
foreach(line IN ITEMS "Exec=vorlix %F" "Icon=org.vorlix.Vorlix" "MimeType=application/x-vorlix;"
    "X-Vorlix-Version=${VERSION}")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "The desktop entry has no line \"${line}\"")
  endif()
endforeach()

file(READ ${STAGE}/usr/share/metainfo/org.vorlix.Vorlix.metainfo.xml metainfo)
string(FIND "${metainfo}" "<release version=\"${VERSION}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The metainfo has no release ${VERSION}")
endif()
