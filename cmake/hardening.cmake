# Vorlix reads files from elsewhere (shared .vorlix setups), so it is built at least as hardened
# as a Debian package: with what `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives
# (fortified functions, the strong stack protector, read-only relocations bound at load) where
# dpkg-buildflags is installed, and with the same flags written here where it is not. Stack clash
# and control-flow protection come on top where the compiler has them: Debian 12's dpkg-buildflags
# does not give them yet, later ones do. Position independence is already Debian's default (and
# Qt's); it is asked for so that a toolchain without that default gives it too.
#
# Every target of the project is built so, the tests and benchmarks included: they test and
# measure the code the package holds. The sanitizer build leaves out _FORTIFY_SOURCE, whose
# checked copies of memcpy and the like AddressSanitizer does not see into; the fuzz build, which
# never ships, takes none of it (it returns before this file is read).

option(VORLIX_HARDENING "Compile and link with Debian's hardening flags" ON)
if(NOT VORLIX_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

find_program(VORLIX_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(VORLIX_DPKG_BUILDFLAGS)

# The words of `dpkg-buildflags --get <variable>` under DEB_BUILD_MAINT_OPTIONS=<options>.
function(vorlix_dpkg_buildflags options variable out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${options}
            ${VORLIX_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

if(VORLIX_DPKG_BUILDFLAGS)
  # Only what hardening adds: the optimisation and debugging flags (and the prefix map) that both
  # give are the build type's to choose.
  set(hardening_compile)
  set(hardening_link)
  foreach(variable IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    vorlix_dpkg_buildflags(hardening=+all ${variable} hardened)
    vorlix_dpkg_buildflags(hardening=-all ${variable} plain)
    if(plain)
      list(REMOVE_ITEM hardened ${plain})
    endif()
    if(variable STREQUAL "LDFLAGS")
      list(APPEND hardening_link ${hardened})
    else()
      list(APPEND hardening_compile ${hardened})
    endif()
  endforeach()
  set(hardening_source "dpkg-buildflags")
else()
  set(hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                        -Werror=format-security)
  set(hardening_link -Wl,-z,relro -Wl,-z,now)
  set(hardening_source "written in cmake/hardening.cmake, no dpkg-buildflags")
endif()

# What later versions of dpkg-buildflags add: on x86 -fcf-protection, on arm64 its counterpart.
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
  string(MAKE_C_IDENTIFIER "VORLIX_HAS${flag}" known)
  if(NOT flag IN_LIST hardening_compile)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      list(APPEND hardening_compile ${flag})
    endif()
  endif()
endforeach()

if(VORLIX_SANITIZE)
  list(FILTER hardening_compile EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
# glibc warns that fortification needs an optimised build, and warnings are errors in CI.
set(fortify ${hardening_compile})
list(FILTER fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER hardening_compile EXCLUDE REGEX "^-D_FORTIFY_SOURCE")

add_compile_options(${hardening_compile})
foreach(flag IN LISTS fortify)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
add_link_options(${hardening_link})

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

list(APPEND hardening_compile ${fortify})
list(JOIN hardening_compile " " compile_text)
list(JOIN hardening_link " " link_text)
message(STATUS "Hardening (${hardening_source}): ${compile_text}; linked with ${link_text}")
