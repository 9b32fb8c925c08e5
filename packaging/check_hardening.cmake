# Checks the program of the Debian package (PACKAGE), as it is installed, with Debian's
# hardening-check: position independent, stack protector, fortified functions, read-only
# relocations, immediate binding and control-flow protection.
# cmake -DPACKAGE=<.deb> -DOUT=<folder> -DCXX=<compiler> -P check_hardening.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND dpkg-deb -x ${PACKAGE} ${OUT}/root COMMAND_ERROR_IS_FATAL ANY)
set(program ${OUT}/root/usr/bin/vorlix)
execute_process(COMMAND hardening-check ${program}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "${report}")
if(result EQUAL 0)
  return()
endif()

# Debian 12's C start files (Scrt1.o, crti.o and crtn.o of libc6-dev) carry no IBT and SHSTK
# property, so the linker marks no program of that system as control-flow protected, however it
# was compiled (hardening-check fails /usr/bin/ls on the same line). There the line is left to
# what can be read: a program of nothing but main, compiled and linked with -fcf-protection, is
# not marked either, and the package's program was compiled with it, since an indirect call may
# land only on an endbr64: an unprotected build has two, those of the compiler's own start files.
if(NOT report MATCHES "Control flow integrity: no")
  message(FATAL_ERROR "hardening-check fails the program of the package")
endif()
file(WRITE ${OUT}/main.cpp "int main() { return 0; }\n")
execute_process(COMMAND ${CXX} -fcf-protection ${OUT}/main.cpp -o ${OUT}/main
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND readelf -n ${OUT}/main OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(notes MATCHES "x86 feature: IBT, SHSTK")
  message(FATAL_ERROR "This system marks a program compiled with -fcf-protection, and not the "
    "package's program: it was not compiled with it")
endif()
execute_process(COMMAND hardening-check --nocfprotection ${program}
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "hardening-check fails the program of the package on more than control flow")
endif()
execute_process(COMMAND objdump -d ${program} OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\tendbr64" landings "${code}")
list(LENGTH landings count)
if(count LESS 100)
  message(FATAL_ERROR "${count} endbr64 in the program: it was not compiled with -fcf-protection")
endif()
message(STATUS "Control flow: compiled with -fcf-protection (${count} endbr64); the system's C "
  "start files, which carry no IBT and SHSTK property, keep the program from being marked")
