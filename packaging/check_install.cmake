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
  usr/share/doc/vorlix/changelog.gz
  usr/share/doc/vorlix/copyright
  usr/share/icons/hicolor/32x32/apps/org.vorlix.Vorlix.png
  usr/share/icons/hicolor/scalable/apps/org.vorlix.Vorlix.svg
  usr/share/lintian/overrides/vorlix
  usr/share/man/fr/man1/vorlix.1.gz
  usr/share/man/man1/vorlix.1.gz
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

# The changelog's latest entry is the metainfo's release: the same version, the same day.
file(READ ${STAGE}/usr/share/metainfo/org.vorlix.Vorlix.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${VERSION}\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "The metainfo has no release ${VERSION} with its date")
endif()
set(release_date ${CMAKE_MATCH_1})
execute_process(COMMAND gzip -dc ${STAGE}/usr/share/doc/vorlix/changelog.gz
  OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "." "\\." version_pattern "${VERSION}")
# The entry's lines are blank or indented, up to its trailer line " -- name <address>  date".
set(entry "^vorlix \\(${version_pattern}\\) [^\n]*\n(\n|  [^\n]*\n)+ -- [^\n]+>  ([^\n]+)\n")
if(NOT changelog MATCHES "${entry}")
  message(FATAL_ERROR "The changelog does not start with the entry of ${VERSION}:\n${changelog}")
endif()
execute_process(COMMAND date -u +%F -d "${CMAKE_MATCH_2}"
  OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT changelog_date STREQUAL release_date)
  message(FATAL_ERROR "The changelog's entry is of ${changelog_date}, the release of ${release_date}")
endif()
