# Makes the folder of the window tests' homes fresh, before the tests that need it:
#   cmake -DHOMES=<folder> -P test_homes.cmake
# What an earlier run left there goes first. The folder is the user's alone, as a home is.
file(REMOVE_RECURSE "${HOMES}")
if(EXISTS "${HOMES}" OR IS_SYMLINK "${HOMES}")
  message(FATAL_ERROR "${HOMES} is left from another run and cannot be removed")
endif()
file(MAKE_DIRECTORY "${HOMES}")
if(IS_SYMLINK "${HOMES}")
  message(FATAL_ERROR "${HOMES} was made a link by someone else")
endif()
file(CHMOD "${HOMES}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
